-- Two more open workshop quotations, written at the counter before the customers bring their trucks in.
INSERT INTO PHIEU_BAO_GIA (PHIEUBAOGIAID, SOPHIEUID, USERNAME, KHID, LOAICONGVIECID, TEN_LOAI_CV, TONG_TIEN,
  LOI_NHUAN, YEU_CAU_KH, NGAY_BAO_GIA, HOA_HONG_THUC_CHI, HOA_HONG_CO_THE, CO_CHI_HH, HOAN_TAT, TINH_TRANG,
  BIEN_SO, TEN_KH, DIA_CHI_KH, DIEN_THOAI_KH, FAX_KH, MST_KH, TEN_NLH, DIEN_THOAI_NLH, SO_KM_MOI, TEN_CVDV,
  DIEN_THOAI_CVDV, LUU_Y) VALUES
  ('3d8a5c10-7e2b-4f91-b6c4-1a9e0f5d2c73', 'BG.000002', 'admin', 'KH000002', 'SCTT', 'Sửa chữa thông thường',
   1980000, 680000, 'Phanh kêu, hành trình bàn đạp dài', '2026-12-15', 0, 0, FALSE, FALSE, TRUE, NULL,
   'Công ty TNHH Xây dựng Đông Anh', 'Khu công nghiệp Nguyên Khê, Đông Anh, Hà Nội', '024 3883 6120', NULL,
   '0106227719', 'Trần Quốc Toản', '0983 112 457', 0, 'Quản trị hệ thống', NULL, 'Báo giá có hiệu lực 7 ngày.'),
  ('9b4e2f61-0c7d-4a38-8e15-6f2d3a9c1b84', 'BG.000003', 'admin', 'KH000003', 'BDDK', 'Bảo dưỡng định kỳ',
   1617000, 530000, 'Bảo dưỡng cấp 1, thay dầu và lọc', '2026-12-15', 0, 0, FALSE, FALSE, TRUE, NULL,
   'Công ty TNHH Logistics Sài Gòn Xanh', '142 Quốc lộ 1A, phường Bình Hưng Hòa B, Bình Tân, Hồ Chí Minh',
   '028 3765 4400', '028 3765 4401', '0315874201', 'Lê Thị Thu Hà', '0903 778 216', 0, 'Quản trị hệ thống', NULL,
   'Báo giá có hiệu lực 7 ngày.');

INSERT INTO PHIEU_BAO_GIA_VTPT_GC (PHIEUBAOGIAID, MASCID, VTPTID, TEN_VTPT, TEN_DVT, SL_YEU_CAU, DON_GIA,
  GIAM_GIA, THANH_TIEN, THANH_TIEN_GIAM, VAT, GIA_VON, IS_TAM_XUAT, IS_VT_PHU_TUNG, IS_VT_DONG, IS_VT_SON,
  THANH_TIEN_DOI_TAC, THEO_GIA_BAN, HE_SO_TINH_GIA_VT, DON_GIA_BAN, DON_GIA_DL) VALUES
  ('3d8a5c10-7e2b-4f91-b6c4-1a9e0f5d2c73', 'KH', 'MA-PHANH-350', 'Má phanh trước QL350 (bộ 4)', 'Bộ', 1, 1450000,
   0, 1595000, 0, 10, 1120000, FALSE, TRUE, FALSE, FALSE, 0, TRUE, 1, 1450000, 1120000),
  ('9b4e2f61-0c7d-4a38-8e15-6f2d3a9c1b84', 'KH', 'LOC-DAU-800', 'Lọc dầu động cơ QM800', 'Cái', 2, 320000,
   0, 704000, 0, 10, 490000, FALSE, TRUE, FALSE, FALSE, 0, TRUE, 1, 320000, 245000),
  ('9b4e2f61-0c7d-4a38-8e15-6f2d3a9c1b84', 'KH', 'LOC-GIO-800', 'Lọc gió động cơ QM800', 'Cái', 1, 580000,
   0, 638000, 0, 10, 450000, FALSE, TRUE, FALSE, FALSE, 0, TRUE, 1, 580000, 450000);

INSERT INTO PHIEU_BAO_GIA_CONG_LD (PHIEUBAOGIAID, PHIEUBAOGIACONGLDID, MASCID, CONGLAODONGID, TEN_CONG_LD, TEN_DVT,
  DON_GIA, SO_LUONG, VAT, GIAM, THANH_TIEN, SO_TIEN_GIAM, GIA_VON, THANH_TIEN_DOI_TAC) VALUES
  ('3d8a5c10-7e2b-4f91-b6c4-1a9e0f5d2c73', 'c52e8b17-4d90-4a6f-9e3b-0f7a1d2c8e46', 'KH', 'CLD.000004',
   'Thay má phanh trước', 'Bộ', 350000, 1, 10, 0, 385000, 0, 0, 0),
  ('9b4e2f61-0c7d-4a38-8e15-6f2d3a9c1b84', 'e1f3a9d2-8b6c-4e07-a5d4-3c2b1f0e9a67', 'KH', 'CLD.000001',
   'Thay dầu động cơ và lọc dầu', 'Lần', 250000, 1, 10, 0, 275000, 0, 0, 0);
