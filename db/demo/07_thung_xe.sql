-- Demo truck bodies: specifications, body parts with their allowed specifications and
-- defaults, four templates with their parts and the no-body default. Body types, models: 04_danh_muc_kd.sql.
-- Body builders: the suppliers NCC000001-NCC000003 of 06_phu_kien_ncc.sql.
INSERT INTO QUY_CACH (QUYCACHID, TEN, GIA_CONG_THEM) VALUES
  ('QC000001', 'Inox 430 dày 0,5 mm', NULL),
  ('QC000002', 'Inox 304 dày 0,6 mm', NULL),
  ('QC000003', 'Tôn mạ kẽm dày 0,8 mm', NULL),
  ('QC000004', 'Composite dày 2 mm', NULL),
  ('QC000005', 'Thép CT3 dày 4 mm', NULL),
  ('QC000006', 'Thép Hardox dày 6 mm', NULL),
  ('QC000007', 'Thép U120', NULL),
  ('QC000008', 'Thép U140', NULL),
  ('QC000009', 'Foam PU cách nhiệt 80 mm', NULL),
  ('QC000010', 'Foam PU cách nhiệt 100 mm', NULL),
  ('QC000011', 'Bạt nhựa PVC xanh', NULL),
  ('QC000012', 'Bạt Hàn Quốc 2 lớp', NULL),
  ('QC000013', 'Máy lạnh Thermo King V-300', NULL),
  ('QC000014', 'Máy lạnh Hwasung HT-250', NULL),
  ('QC000015', 'Ben ty đứng Hyva', NULL);

INSERT INTO CHI_TIET_THUNG (CHITIETTHUNGID, QUYCACHID, TEN) VALUES
  ('CT000001', 'QC000007', 'Đà dọc'),
  ('CT000002', 'QC000005', 'Sàn thùng'),
  ('CT000003', 'QC000001', 'Vách hông'),
  ('CT000004', 'QC000001', 'Cửa sau'),
  ('CT000005', 'QC000011', 'Mui bạt'),
  ('CT000006', 'QC000009', 'Lớp cách nhiệt'),
  ('CT000007', 'QC000013', 'Máy lạnh'),
  ('CT000008', 'QC000015', 'Hệ thống nâng ben');

INSERT INTO CHI_TIET_QUY_CACH_THUNG (CHITIETTHUNGID, QUYCACHID) VALUES
  ('CT000001', 'QC000007'), ('CT000001', 'QC000008'),
  ('CT000002', 'QC000003'), ('CT000002', 'QC000005'), ('CT000002', 'QC000006'),
  ('CT000003', 'QC000001'), ('CT000003', 'QC000002'), ('CT000003', 'QC000003'), ('CT000003', 'QC000004'),
  ('CT000004', 'QC000001'), ('CT000004', 'QC000002'), ('CT000004', 'QC000004'),
  ('CT000005', 'QC000011'), ('CT000005', 'QC000012'),
  ('CT000006', 'QC000009'), ('CT000006', 'QC000010'),
  ('CT000007', 'QC000013'), ('CT000007', 'QC000014'),
  ('CT000008', 'QC000015');

INSERT INTO MAU_DONG_THUNG (DONGTHUNGID, NCCID, LOAITHUNGID, MO_TA, TRONG_LUONG_THUNG, TAI_TRONG_HH_DU_KIEN,
                            GIA_NHAP, GIA_BAN, TONG_TRONG_TAI, KICH_THUOC_LOT_LONG_THUNG, KICH_THUOC_PHU_BI,
                            SO_NGUOI_NGOI, MODELXEID, IS_SU_DUNG, MAC_DINH) VALUES
  ('TK-QL350', 'NCC000001', 3, 'Thùng kín inox 430 cho QL350', 1150, 3450, 68000000, 78000000, 7500,
   '5200 x 2050 x 2000', '5400 x 2180 x 2900', 3, 'QL350', TRUE, FALSE),
  ('TB-QB1300', 'NCC000002', 5, 'Thùng ben thép Hardox 10 khối cho QB1300', 4300, 13000, 185000000, 215000000, 24000,
   '4200 x 2300 x 1000', '4400 x 2500 x 1350', 2, 'QB1300', TRUE, FALSE),
  ('DL-QM800', 'NCC000003', 4, 'Thùng đông lạnh composite, máy lạnh Thermo King cho QM800', 2900, 6900, 390000000,
   445000000, 15100, '6900 x 2200 x 2100', '7150 x 2400 x 3150', 3, 'QM800', TRUE, FALSE),
  ('MB-QL190', 'NCC000001', 2, 'Thùng mui bạt 5 bửng cho QL190', 750, 1900, 32000000, 38500000, 4990,
   '4300 x 1850 x 1850', '4500 x 1980 x 2750', 3, 'QL190', TRUE, FALSE),
  -- The default a line without a chosen template takes: no body, of no model, priced 0.
  ('No Rear Body', NULL, 6, NULL, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, TRUE, TRUE);

INSERT INTO MAU_DONG_THUNG_CHI_TIET (DONGTHUNGID, CHITIETTHUNGID, QUYCACHID, TEN) VALUES
  ('TK-QL350', 'CT000001', 'QC000007', 'Thép U120'),
  ('TK-QL350', 'CT000002', 'QC000003', 'Tôn mạ kẽm dày 0,8 mm'),
  ('TK-QL350', 'CT000003', 'QC000001', 'Inox 430 dày 0,5 mm'),
  ('TK-QL350', 'CT000004', 'QC000001', 'Inox 430 dày 0,5 mm'),
  ('TB-QB1300', 'CT000001', 'QC000008', 'Thép U140'),
  ('TB-QB1300', 'CT000002', 'QC000006', 'Thép Hardox dày 6 mm'),
  ('TB-QB1300', 'CT000003', 'QC000003', 'Tôn mạ kẽm dày 0,8 mm'),
  ('TB-QB1300', 'CT000008', 'QC000015', 'Ben ty đứng Hyva'),
  ('DL-QM800', 'CT000001', 'QC000008', 'Thép U140'),
  ('DL-QM800', 'CT000002', 'QC000003', 'Tôn mạ kẽm dày 0,8 mm'),
  ('DL-QM800', 'CT000003', 'QC000004', 'Composite dày 2 mm'),
  ('DL-QM800', 'CT000004', 'QC000004', 'Composite dày 2 mm'),
  ('DL-QM800', 'CT000006', 'QC000010', 'Foam PU cách nhiệt 100 mm'),
  ('DL-QM800', 'CT000007', 'QC000013', 'Máy lạnh Thermo King V-300'),
  ('MB-QL190', 'CT000001', 'QC000007', 'Thép U120'),
  ('MB-QL190', 'CT000002', 'QC000003', 'Tôn mạ kẽm dày 0,8 mm'),
  ('MB-QL190', 'CT000005', 'QC000011', 'Bạt nhựa PVC xanh');
