-- Part groups, then parts and materials with their stock.
INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, DC__NHOMDMPTID, TEN_NHOM_DM, GHI_CHU, SU_DUNG, IS_VTDS, IS_VTPT) VALUES
  ('NHO.000001', NULL, 'Phụ tùng động cơ', NULL, TRUE, FALSE, TRUE),
  ('NHO.000002', NULL, 'Phanh và gầm', NULL, TRUE, FALSE, TRUE),
  ('NHO.000003', NULL, 'Dầu mỡ', 'Dùng cho cả xưởng đồng sơn', TRUE, TRUE, TRUE),
  ('NHO.000004', NULL, 'Vật tư đồng sơn', NULL, TRUE, TRUE, FALSE);

INSERT INTO DC_DANH_MUC_VTPT (VTPTID, NHOMDMPTID, TEN_VTPT, GHI_CHU, TEN_DVT, NGUON_GOC, TEN_NHOM_DM,
                              SL_CAN_DH, SL_TON_TT, VAT, SU_DUNG, DANH_DAU, DVTID, DON_GIA_BAN, DON_GIA_DL) VALUES
  ('LOC-DAU-800', 'NHO.000001', 'Lọc dầu động cơ QM800', NULL, 'Cái', 'Chính hãng', 'Phụ tùng động cơ',
   0, 10, 10, TRUE, FALSE, 'DVT000002', 320000, 245000),
  ('LOC-GIO-800', 'NHO.000001', 'Lọc gió động cơ QM800', NULL, 'Cái', 'Chính hãng', 'Phụ tùng động cơ',
   0, 6, 10, TRUE, FALSE, 'DVT000002', 580000, 450000),
  ('MA-PHANH-350', 'NHO.000002', 'Má phanh trước QL350 (bộ 4)', NULL, 'Bộ', 'Chính hãng', 'Phanh và gầm',
   0, 4, 10, TRUE, FALSE, 'DVT000003', 1450000, 1120000),
  ('BAC-DAN-1300', 'NHO.000002', 'Bạc đạn moay ơ sau QB1300', NULL, 'Cái', 'Nhập khẩu', 'Phanh và gầm',
   0, 4, 10, TRUE, FALSE, 'DVT000002', 890000, 690000),
  ('DAU-15W40', 'NHO.000003', 'Dầu động cơ 15W-40', 'Can 18 lít', 'Lít', 'Trong nước', 'Dầu mỡ',
   0, 100, 10, TRUE, FALSE, 'DVT000004', 78000, 61000),
  ('SON-LOT-XAM', 'NHO.000004', 'Sơn lót epoxy xám', NULL, 'Lít', 'Trong nước', 'Vật tư đồng sơn',
   0, 20, 10, TRUE, FALSE, 'DVT000004', 215000, 168000),
  ('MATIT-2K', 'NHO.000004', 'Ma tít 2K', NULL, 'Kg', 'Nhập khẩu', 'Vật tư đồng sơn',
   0, 10, 10, TRUE, FALSE, 'DVT000005', 185000, 142000);

INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO, TONG_TIEN) VALUES
  ('LOC-DAU-800', '1', 24, 'Kệ A1-02', 5880000),
  ('LOC-GIO-800', '1', 9, 'Kệ A1-03', 4050000),
  ('MA-PHANH-350', '1', 6, 'Kệ B2-01', 6720000),
  ('BAC-DAN-1300', '2', 8, 'Kệ C1-04', 5520000),
  ('DAU-15W40', '1', 180, 'Khu dầu nhớt', 10980000),
  ('SON-LOT-XAM', '1', 35, 'Kho sơn', 5880000),
  ('MATIT-2K', '1', 12, 'Kho sơn', 1704000);
