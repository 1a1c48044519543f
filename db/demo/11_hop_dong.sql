-- Demo price proposal HD000001, converted from quotation BG000002 of 10_bao_gia.sql: two
-- refrigerated QM800 and one QL350 box truck with their bodies, prices with VAT 10% (line and
-- body prices rounded as the conversion does), the accessories of the quotation and one
-- broker's commission. Paid through a bank loan.
INSERT INTO HD_DNGB (DENGHIGIABANID, BAOGIAID, KHID, NGUOITAO_USERNAME, TEN_NGUOI_DE_NGHI, TONG,
                     NGAY_LAM_DE_NGHI, DIA_CHI_KHACH_HANG, EMAIL_NLH, DIEN_THOAI_NDN, FAX,
                     NOI_DUNG_THANH_TOAN_TM, NOI_DUNG_THANH_TOAN_NH, THOI_GIAN_GIAO_XE_DU_KIEN,
                     NGAY_CO_HIEU_LUC_DEN, EMAIL, CHUC_VU_NGUOI_DAI_DIEN, TEN_NGUOI_DAI_DIEN, IS_TIEN_MAC,
                     TEN_KHACH_HANG, DIEN_THOAI_KHACH_HANG, THOI_GIAN_GIAO_HANG, GHI_CHU_THUNG,
                     DIA_CHI_GIAO_XE, HINH_THUC_THANH_TOAN, TEN_NGAN_HANG_TU_VAN, TONG_TIEN_BANG_CHU) VALUES
  ('HD000001', 'BG000002', 'KH000004', 'admin', 'Quản trị hệ thống', 3845200000, '2025-11-05',
   'Lô C3 KCN Tân Thới Hiệp, Quận 12, Hồ Chí Minh', 'hanh.thucpham@gmail.com', '0918 223 344', '0292 3841 200',
   'Thanh toán bằng tiền mặt hoặc chuyển khoản: đặt cọc 10% giá trị hợp đồng khi ký, thanh toán đủ phần còn lại trước khi nhận xe.',
   'Thanh toán qua ngân hàng: khách hàng thanh toán tối thiểu 30% giá trị hợp đồng, phần còn lại do ngân hàng cho vay giải ngân trực tiếp vào tài khoản của công ty trước khi giao xe.',
   '60 ngày (đóng thùng đông lạnh 35 ngày)', '2025-11-20', 'hanh.thucpham@gmail.com', 'Giám đốc', 'Phạm Minh Tuấn',
   FALSE, 'Chị Hạnh', '0918 223 344', '60 ngày (đóng thùng đông lạnh 35 ngày)', 'Thùng đông lạnh giữ -18 độ C',
   'Kho lạnh khu công nghiệp Trà Nóc, quận Bình Thủy, Cần Thơ', 'Nguồn vay từ ngân hàng', NULL,
   'Ba tỷ tám trăm bốn mươi lăm triệu hai trăm nghìn đồng');

-- Its contract terms as the contract form's save writes them: the seller from the parameter
-- row, the authorised representative and the contract dates.
UPDATE HD_DNGB h CROSS JOIN (SELECT * FROM THAM_SO LIMIT 1) t
SET h.A_NAME = t.TEN_BEN_BAN, h.A_ADDRESS = t.DIA_CHI_BEN_BAN, h.A_TEL = t.DIEN_THOAI_BEN_BAN,
    h.A_MST = t.MST_BEN_BAN, h.A_ACCOUNT_BANK_NO = t.SO_TAI_KHOAN_BEN_BAN,
    h.A_ACCOUNT_BANK_NAME = t.TEN_TAI_KHOAN_BEN_BAN, h.A_REPRE_NAME = 'Nguyễn Văn Hùng',
    h.A_REPRE_OFFICE = 'Trưởng phòng kinh doanh', h.A_REPRE_NUMBER = 'Kèm theo giấy ủy quyền số: UQ-01/2024',
    h.CONTRACT_DATE_CREATE = '2025-11-10', h.CONTRACT_DATE_SIGN = '2025-11-10'
WHERE h.DENGHIGIABANID = 'HD000001';

INSERT INTO HD_DNGB_CHI_TIET (MODELXEID, DENGHIGIABANID, MAUSONID, LOAITHUNGID, LOAIXEID, DONGTHUNGID,
                              NAM_SAN_XUAT_XE, TONG_TRONG_TAI, SO_LUONG, DON_GIA, VAT, THANH_TIEN,
                              TRONG_TAI_HH_DU_KIEN, GIA_BAN, KICH_THUOC_LOT_LONG_THUNG, SO_CHO_NGOI,
                              KICH_THUOC_PHU_BI, IDCHITIETXE, KIEU_SX, GIA_NHAP_THUNG, SO_LUONG_THUNG,
                              GIA_GOM_XE_THUNG, GHI_CHU_THEM, GIA_THUNG_THAY_DOI, THANH_TIEN_THUNG) VALUES
  ('QM800', 'HD000001', 1, 4, 2, 'DL-QM800', 2025, 15100, 2, 1078000000, 10, 2156000000, '6900', 980000000,
   '6900 x 2200 x 2100', 3, '7150 x 2400 x 3150', 'HD000001-1', 'nhập khẩu', 390000000, 2,
   TRUE, 'Xe (cab chassis) và thùng', 489500000, 979000000),
  ('QL350', 'HD000001', 4, 3, 1, 'TK-QL350', 2025, 7500, 1, 616000000, 10, 616000000, '3450', 560000000,
   '5200 x 2050 x 2000', 3, '5400 x 2180 x 2900', 'HD000001-2', 'lắp ráp', 68000000, 1,
   TRUE, 'Xe (cab chassis) và thùng', 85800000, 85800000);

INSERT INTO HD_DNGB_CHI_TIET_DONG_THUNG (DONGTHUNGID, CHITIETTHUNGID, IDCHITIETXE, QUYCACHID, TEN_CHI_TIET, TEN,
                                         GIA_NHAP, GIA_BAN, IS_THAYDOI, GIA_CONG_THEM, QUYCACHID_CHUAN)
SELECT b.DONGTHUNGID, b.CHITIETTHUNGID, CASE b.MODELXEID WHEN 'QM800' THEN 'HD000001-1' ELSE 'HD000001-2' END,
       b.QUYCACHID, b.TEN, b.TEN_QUY_CACH, b.GIA_NHAP, b.GIA_BAN, b.IS_THAYDOI, b.GIA_CONG_THEM, b.QUYCACHID_CHUAN
FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET b
WHERE b.BAOGIAID = 'BG000002'
ORDER BY b.ID;

INSERT INTO HD_DNGB_CHI_TIET_DINH_KEM (DENGHIGIABANID, MODELXEID, PHUKIENID, DIEN_GIAI, DVTID, SO_LUONG,
                                       DON_GIA, GIA_NHAP, GIA_BAN, VAT, THANH_TIEN, PKOKHUYENMAIID,
                                       NHA_MAY_QUY_DINH, TI_LE, IS_TINH_TIEN, IS_CHI_PHI_LIEN_QUAN) VALUES
  ('HD000001', 'QM800', 'PK000004', 'Cảm biến áp suất lốp', 'DVT000003', 2, 4200000, 3300000, 4200000, 10,
   8400000, 'HT000001', FALSE, NULL, TRUE, FALSE),
  ('HD000001', 'QL350', 'PK000002', 'Camera lùi kèm màn hình 7 inch', 'DVT000003', 1, 2800000, 2100000, 2800000, 10,
   2800000, 'HT000002', FALSE, NULL, FALSE, FALSE);

INSERT INTO HD_DNGB_HOA_HONG (HOAHONGCHOMOIGIOIID, IDCHITIETXE, DENGHIGIABANID, TEN, DIA_CHI, SO_CMND, TEL,
                              SO_TIEN, NGAY_CHI, TI_LE, IS_LOCK, NGAY_TAO) VALUES
  ('MG000003', 'QM800', 'HD000001', 'Trần Quốc Bảo', '230 Nguyễn Văn Linh, Quận 7, TP Hồ Chí Minh', '079088001234',
   '0909456003', 10000000, NULL, 0.5, FALSE, '2025-11-05 09:30:00');

INSERT INTO HD_DNGB_CHI_PHI_LIEN_QUAN (BANGCHIPHITRONGHDID, IDCHITIETXE, DENGHIGIABANID, SO_LUONG, DON_GIA, TI_LE,
                                       GIA_VON, THANH_TIEN) VALUES
  ('2', 'HD000001-1', 'HD000001', 2, 2500000, 1, 2500000, 5000000);

-- The line numbers of HD000001 already used, so that a new line never takes one of them.
INSERT INTO BO_DEM_SO (TEN_BANG, TEN_COT, TIEN_TO, SO_CUOI) VALUES ('#CHI_TIET_XE', 'HD000001', '', 2);
