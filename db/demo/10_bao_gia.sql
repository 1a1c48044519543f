-- Demo quotations made from the contacts TX000002 and TX000005 of 05_khach_hang.sql: four
-- tipper trucks with their bodies, and a refrigerated and a box truck; prices with VAT 10%.
INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, TIEPXUCID, USERNAME, TEN_NGUOI_BAO_GIA, TEN_NGUOI_LIEN_HE,
                          NGAY_BAO_GIA, DIEN_THOAI_NLH, DIA_CHI_CHI_TIET, EMAIL_NLH, FAX,
                          NOI_DUNG_THANH_TOAN_TM, NOI_DUNG_THANH_TOAN_NH, THOI_GIAN_GIAO_XE_DU_KIEN,
                          NGAY_CO_HIEU_LUC_DEN, EMAIL, GHI_CHU_THUNG) VALUES
  ('BG000001', 'KH000002', 'TX000002', 'admin', 'Quản trị hệ thống', 'Anh Toản', '2025-12-03', '0903 456 789',
   'Công trường khu dân cư Nam Sài Gòn, huyện Bình Chánh, TP. Hồ Chí Minh', 'toan.vlxd@gmail.com', NULL,
   'Thanh toán bằng tiền mặt hoặc chuyển khoản: đặt cọc 10% giá trị hợp đồng khi ký, thanh toán đủ phần còn lại trước khi nhận xe.',
   'Thanh toán qua ngân hàng: khách hàng thanh toán tối thiểu 30% giá trị hợp đồng, phần còn lại do ngân hàng cho vay giải ngân trực tiếp vào tài khoản của công ty trước khi giao xe.',
   '45 ngày', '2025-12-18', 'toan.vlxd@gmail.com', 'Thùng ben thép Hardox, ben ty đứng Hyva, sơn theo màu xe'),
  ('BG000002', 'KH000004', 'TX000005', 'admin', 'Quản trị hệ thống', 'Chị Hạnh', '2025-10-28', '0918 223 344',
   'Kho lạnh khu công nghiệp Trà Nóc, quận Bình Thủy, Cần Thơ', 'hanh.thucpham@gmail.com', '0292 3841 200',
   'Thanh toán bằng tiền mặt hoặc chuyển khoản: đặt cọc 10% giá trị hợp đồng khi ký, thanh toán đủ phần còn lại trước khi nhận xe.',
   'Thanh toán qua ngân hàng: khách hàng thanh toán tối thiểu 30% giá trị hợp đồng, phần còn lại do ngân hàng cho vay giải ngân trực tiếp vào tài khoản của công ty trước khi giao xe.',
   '60 ngày (đóng thùng đông lạnh 35 ngày)', '2025-11-12', 'hanh.thucpham@gmail.com',
   'Thùng đông lạnh giữ -18 độ C');

INSERT INTO BANG_BAO_GIA_CHI_TIET (MODELXEID, BAOGIAID, MAUSONID, LOAITHUNGID, LOAIXEID, DONGTHUNGID,
                                   NAM_SAN_XUAT_XE, TONG_TRONG_TAI, SO_LUONG, DON_GIA, VAT, THANH_TIEN,
                                   TRONG_TAI_HH_DU_KIEN, GIA_NHAP, GIA_BAN, KICH_THUOC_LOT_LONG_THUNG,
                                   SO_CHO_NGOI, KICH_THUOC_PHU_BI, KIEU_SX, GIA_BAN_THUNG, GIA_NHAP_THUNG) VALUES
  ('QB1300', 'BG000001', 1, 5, 4, 'TB-QB1300', 2024, 24000, 4, 1831500000, 10, 7326000000, '13000',
   1320000000, 1450000000, '4200 x 2300 x 1000', 2, '4400 x 2500 x 1350', 'nhập khẩu', 215000000, 185000000),
  ('QM800', 'BG000002', 1, 4, 2, 'DL-QM800', 2025, 15100, 2, 1567500000, 10, 3135000000, '6900',
   890000000, 980000000, '6900 x 2200 x 2100', 3, '7150 x 2400 x 3150', 'nhập khẩu', 445000000, 390000000),
  ('QL350', 'BG000002', 4, 3, 1, 'TK-QL350', 2025, 7500, 1, 701800000, 10, 701800000, '3450',
   505000000, 560000000, '5200 x 2050 x 2000', 3, '5400 x 2180 x 2900', 'lắp ráp', 78000000, 68000000);

INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, QUYCACHID, BAOGIAID, MODELXEID, DONGTHUNGID, TEN,
                                             TEN_QUY_CACH, GIA_NHAP, GIA_BAN, IS_THAYDOI, GIA_CONG_THEM,
                                             QUYCACHID_CHUAN) VALUES
  ('CT000001', 'QC000008', 'BG000001', 'QB1300', 'TB-QB1300', 'Đà dọc', 'Thép U140', 0, 0, 0, 0, 'QC000008'),
  ('CT000002', 'QC000006', 'BG000001', 'QB1300', 'TB-QB1300', 'Sàn thùng', 'Thép Hardox dày 6 mm', 0, 0, 0, 0, 'QC000006'),
  ('CT000003', 'QC000003', 'BG000001', 'QB1300', 'TB-QB1300', 'Vách hông', 'Tôn mạ kẽm dày 0,8 mm', 0, 0, 0, 0, 'QC000003'),
  ('CT000008', 'QC000015', 'BG000001', 'QB1300', 'TB-QB1300', 'Hệ thống nâng ben', 'Ben ty đứng Hyva', 0, 0, 0, 0, 'QC000015'),
  ('CT000001', 'QC000008', 'BG000002', 'QM800', 'DL-QM800', 'Đà dọc', 'Thép U140', 0, 0, 0, 0, 'QC000008'),
  ('CT000002', 'QC000003', 'BG000002', 'QM800', 'DL-QM800', 'Sàn thùng', 'Tôn mạ kẽm dày 0,8 mm', 0, 0, 0, 0, 'QC000003'),
  ('CT000003', 'QC000004', 'BG000002', 'QM800', 'DL-QM800', 'Vách hông', 'Composite dày 2 mm', 0, 0, 0, 0, 'QC000004'),
  ('CT000004', 'QC000004', 'BG000002', 'QM800', 'DL-QM800', 'Cửa sau', 'Composite dày 2 mm', 0, 0, 0, 0, 'QC000004'),
  ('CT000006', 'QC000010', 'BG000002', 'QM800', 'DL-QM800', 'Lớp cách nhiệt', 'Foam PU cách nhiệt 100 mm', 0, 0, 0, 0, 'QC000010'),
  ('CT000007', 'QC000014', 'BG000002', 'QM800', 'DL-QM800', 'Máy lạnh', 'Máy lạnh Hwasung HT-250', 0, 0, 1, 0, 'QC000013'),
  ('CT000001', 'QC000007', 'BG000002', 'QL350', 'TK-QL350', 'Đà dọc', 'Thép U120', 0, 0, 0, 0, 'QC000007'),
  ('CT000002', 'QC000003', 'BG000002', 'QL350', 'TK-QL350', 'Sàn thùng', 'Tôn mạ kẽm dày 0,8 mm', 0, 0, 0, 0, 'QC000003'),
  ('CT000003', 'QC000001', 'BG000002', 'QL350', 'TK-QL350', 'Vách hông', 'Inox 430 dày 0,5 mm', 0, 0, 0, 0, 'QC000001'),
  ('CT000004', 'QC000001', 'BG000002', 'QL350', 'TK-QL350', 'Cửa sau', 'Inox 430 dày 0,5 mm', 0, 0, 0, 0, 'QC000001');

INSERT INTO BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM (BAOGIAID, MODELXEID, PHUKIENID, DIEN_GIAI, SO_LUONG, DVTID,
                                                     TEN_DVT, GIA_NHAP, GIA_BAN, VAT, THANH_TIEN, TEN_HINH_THUC,
                                                     PKOKHUYENMAIID, NHA_MAY_QUY_DINH, IS_TINH_TIEN,
                                                     IS_CHI_PHI_LIEN_QUAN) VALUES
  ('BG000001', 'QB1300', 'PK000003', 'Thiết bị giám sát hành trình (hợp chuẩn)', 4, 'DVT000002', 'Cái',
   2600000, 3500000, 10, 14000000, 'Nhà máy trang bị', 'HT000003', 1, 0, 0),
  ('BG000001', 'QB1300', 'PK000001', 'Camera hành trình 2 mắt', 4, 'DVT000002', 'Cái',
   2450000, 3200000, 10, 12800000, 'Khuyến mãi', 'HT000002', 0, 0, 0),
  ('BG000002', 'QM800', 'PK000004', 'Cảm biến áp suất lốp', 2, 'DVT000003', 'Bộ',
   3300000, 4200000, 10, 8400000, 'Bán kèm', 'HT000001', 0, 1, 0),
  ('BG000002', 'QL350', 'PK000002', 'Camera lùi kèm màn hình 7 inch', 1, 'DVT000003', 'Bộ',
   2100000, 2800000, 10, 2800000, 'Khuyến mãi', 'HT000002', 0, 0, 0);

UPDATE NOI_DUNG_TIEP_XUC SET BAOGIAID = 'BG000001' WHERE TIEPXUCID = 'TX000002';
UPDATE NOI_DUNG_TIEP_XUC SET BAOGIAID = 'BG000002' WHERE TIEPXUCID = 'TX000005';
