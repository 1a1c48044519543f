-- Demo catalogues of a truck dealership.

-- Districts of the provinces the demo customers live in: Hà Nội, Đà Nẵng, Bình Dương,
-- Đồng Nai, TP Hồ Chí Minh.
INSERT INTO district (districtid, provinceid, name, type) VALUES
  ('Q000001', 'T000001', 'Ba Đình', 'Quận'),
  ('Q000002', 'T000001', 'Hoàn Kiếm', 'Quận'),
  ('Q000003', 'T000001', 'Tây Hồ', 'Quận'),
  ('Q000004', 'T000001', 'Long Biên', 'Quận'),
  ('Q000005', 'T000001', 'Cầu Giấy', 'Quận'),
  ('Q000006', 'T000001', 'Đống Đa', 'Quận'),
  ('Q000007', 'T000001', 'Hai Bà Trưng', 'Quận'),
  ('Q000008', 'T000001', 'Hoàng Mai', 'Quận'),
  ('Q000009', 'T000001', 'Thanh Xuân', 'Quận'),
  ('Q000010', 'T000001', 'Nam Từ Liêm', 'Quận'),
  ('Q000011', 'T000001', 'Bắc Từ Liêm', 'Quận'),
  ('Q000012', 'T000001', 'Hà Đông', 'Quận'),
  ('Q000013', 'T000001', 'Sơn Tây', 'Thị xã'),
  ('Q000014', 'T000001', 'Sóc Sơn', 'Huyện'),
  ('Q000015', 'T000001', 'Đông Anh', 'Huyện'),
  ('Q000016', 'T000001', 'Gia Lâm', 'Huyện'),
  ('Q000017', 'T000001', 'Thanh Trì', 'Huyện'),
  ('Q000018', 'T000001', 'Mê Linh', 'Huyện'),
  ('Q000019', 'T000001', 'Ba Vì', 'Huyện'),
  ('Q000020', 'T000001', 'Phúc Thọ', 'Huyện'),
  ('Q000021', 'T000001', 'Đan Phượng', 'Huyện'),
  ('Q000022', 'T000001', 'Hoài Đức', 'Huyện'),
  ('Q000023', 'T000001', 'Quốc Oai', 'Huyện'),
  ('Q000024', 'T000001', 'Thạch Thất', 'Huyện'),
  ('Q000025', 'T000001', 'Chương Mỹ', 'Huyện'),
  ('Q000026', 'T000001', 'Thanh Oai', 'Huyện'),
  ('Q000027', 'T000001', 'Thường Tín', 'Huyện'),
  ('Q000028', 'T000001', 'Phú Xuyên', 'Huyện'),
  ('Q000029', 'T000001', 'Ứng Hòa', 'Huyện'),
  ('Q000030', 'T000001', 'Mỹ Đức', 'Huyện'),
  ('Q000031', 'T000032', 'Hải Châu', 'Quận'),
  ('Q000032', 'T000032', 'Thanh Khê', 'Quận'),
  ('Q000033', 'T000032', 'Sơn Trà', 'Quận'),
  ('Q000034', 'T000032', 'Ngũ Hành Sơn', 'Quận'),
  ('Q000035', 'T000032', 'Liên Chiểu', 'Quận'),
  ('Q000036', 'T000032', 'Cẩm Lệ', 'Quận'),
  ('Q000037', 'T000032', 'Hòa Vang', 'Huyện'),
  ('Q000038', 'T000032', 'Hoàng Sa', 'Huyện'),
  ('Q000039', 'T000047', 'Thủ Dầu Một', 'Thành phố'),
  ('Q000040', 'T000047', 'Dĩ An', 'Thành phố'),
  ('Q000041', 'T000047', 'Thuận An', 'Thành phố'),
  ('Q000042', 'T000047', 'Tân Uyên', 'Thành phố'),
  ('Q000043', 'T000047', 'Bến Cát', 'Thành phố'),
  ('Q000044', 'T000047', 'Bàu Bàng', 'Huyện'),
  ('Q000045', 'T000047', 'Dầu Tiếng', 'Huyện'),
  ('Q000046', 'T000047', 'Phú Giáo', 'Huyện'),
  ('Q000047', 'T000047', 'Bắc Tân Uyên', 'Huyện'),
  ('Q000048', 'T000048', 'Biên Hòa', 'Thành phố'),
  ('Q000049', 'T000048', 'Long Khánh', 'Thành phố'),
  ('Q000050', 'T000048', 'Long Thành', 'Huyện'),
  ('Q000051', 'T000048', 'Nhơn Trạch', 'Huyện'),
  ('Q000052', 'T000048', 'Trảng Bom', 'Huyện'),
  ('Q000053', 'T000048', 'Thống Nhất', 'Huyện'),
  ('Q000054', 'T000048', 'Vĩnh Cửu', 'Huyện'),
  ('Q000055', 'T000048', 'Định Quán', 'Huyện'),
  ('Q000056', 'T000048', 'Tân Phú', 'Huyện'),
  ('Q000057', 'T000048', 'Xuân Lộc', 'Huyện'),
  ('Q000058', 'T000048', 'Cẩm Mỹ', 'Huyện'),
  ('Q000059', 'T000050', 'Quận 1', 'Quận'),
  ('Q000060', 'T000050', 'Quận 3', 'Quận'),
  ('Q000061', 'T000050', 'Quận 4', 'Quận'),
  ('Q000062', 'T000050', 'Quận 5', 'Quận'),
  ('Q000063', 'T000050', 'Quận 6', 'Quận'),
  ('Q000064', 'T000050', 'Quận 7', 'Quận'),
  ('Q000065', 'T000050', 'Quận 8', 'Quận'),
  ('Q000066', 'T000050', 'Quận 10', 'Quận'),
  ('Q000067', 'T000050', 'Quận 11', 'Quận'),
  ('Q000068', 'T000050', 'Quận 12', 'Quận'),
  ('Q000069', 'T000050', 'Gò Vấp', 'Quận'),
  ('Q000070', 'T000050', 'Bình Thạnh', 'Quận'),
  ('Q000071', 'T000050', 'Tân Bình', 'Quận'),
  ('Q000072', 'T000050', 'Tân Phú', 'Quận'),
  ('Q000073', 'T000050', 'Phú Nhuận', 'Quận'),
  ('Q000074', 'T000050', 'Bình Tân', 'Quận'),
  ('Q000075', 'T000050', 'Thủ Đức', 'Thành phố'),
  ('Q000076', 'T000050', 'Củ Chi', 'Huyện'),
  ('Q000077', 'T000050', 'Hóc Môn', 'Huyện'),
  ('Q000078', 'T000050', 'Bình Chánh', 'Huyện'),
  ('Q000079', 'T000050', 'Nhà Bè', 'Huyện'),
  ('Q000080', 'T000050', 'Cần Giờ', 'Huyện');

-- Warehouse '1' is the parameter row's current warehouse.
INSERT INTO KHO (KHOID, CUM_KV_ID, TEN, VI_TRI) VALUES
  ('1', 'MN', 'Kho chính', 'Xưởng dịch vụ, khu A'),
  ('2', 'MN', 'Kho phụ tùng', 'Xưởng dịch vụ, khu B'),
  ('3', 'MN', 'Kho xe', 'Bãi xe phía sau showroom');

INSERT INTO DVT (DVTID, TEN) VALUES
  ('DVT000001', 'Chiếc'),
  ('DVT000002', 'Cái'),
  ('DVT000003', 'Bộ'),
  ('DVT000004', 'Lít'),
  ('DVT000005', 'Kg'),
  ('DVT000006', 'Mét'),
  ('DVT000007', 'Cặp');

-- The default body type is the vehicle without a built body.
INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN, MAC_DINH) VALUES
  (1, 'Thùng lửng', FALSE),
  (2, 'Thùng mui bạt', FALSE),
  (3, 'Thùng kín', FALSE),
  (4, 'Thùng đông lạnh', FALSE),
  (5, 'Thùng ben', FALSE),
  (6, 'Xe cơ sở (không thùng)', TRUE);

INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES
  (1, 'Xe tải nhẹ'),
  (2, 'Xe tải trung'),
  (3, 'Xe tải nặng'),
  (4, 'Xe ben'),
  (5, 'Xe đầu kéo');

INSERT INTO MAU_SON (MAUSONID, TEN) VALUES
  (1, 'Trắng'),
  (2, 'Xanh dương'),
  (3, 'Đỏ'),
  (4, 'Bạc'),
  (5, 'Vàng');

INSERT INTO LINH_VUC (LINHVUCID, TEN) VALUES
  (1, 'Vận tải hàng hóa'),
  (2, 'Xây dựng'),
  (3, 'Nông nghiệp'),
  (4, 'Thương mại');

INSERT INTO NGUON (NGUONID, TEN) VALUES
  (1, 'Khách đến showroom'),
  (2, 'Giới thiệu'),
  (3, 'Website'),
  (4, 'Hội chợ triển lãm');

INSERT INTO NGANH_NGHE (NGANHID, TEN) VALUES
  (1, 'Vận tải'),
  (2, 'Vật liệu xây dựng'),
  (3, 'Thực phẩm'),
  (4, 'Logistics');

INSERT INTO MUC_DICH_SU_DUNG (MUCDICHSUDUNGID, TEN) VALUES
  (1, 'Kinh doanh vận tải'),
  (2, 'Chở hàng của doanh nghiệp'),
  (3, 'Chở vật liệu công trình');

INSERT INTO BANG_CHI_PHI_TRONG_HD (BANGCHIPHITRONGHDID, TEN_CHI_PHI, TI_LE, DON_GIA) VALUES
  ('1', 'Phí trước bạ', 1, 9000000),
  ('2', 'Phí đăng ký, biển số', 1, 2500000),
  ('3', 'Bảo hiểm trách nhiệm dân sự', 1, 1000000);

INSERT INTO DANH_MUC_NGUON_NGAN_HANG (NGUONNGANHANGID, TEN_NGUON, NGAY_TAO) VALUES
  ('1', 'Vay thế chấp xe', NULL),
  ('2', 'Vay tín chấp', NULL);

INSERT INTO DANH_MUC_NGAN_HANG (DANHMUCNGANHANGID, TEN_NGAN_HANG, DIA_CHI) VALUES
  ('NH000001', 'Ngân hàng TMCP Ngoại thương Việt Nam', 'Số 198 Trần Quang Khải, Hoàn Kiếm, Hà Nội'),
  ('NH000002', 'Ngân hàng TMCP Công thương Việt Nam', 'Số 108 Trần Hưng Đạo, Hoàn Kiếm, Hà Nội'),
  ('NH000003', 'Ngân hàng Nông nghiệp và Phát triển Nông thôn', 'Số 2 Láng Hạ, Ba Đình, Hà Nội');

INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP, MO_TA, TRONG_LUONG_BAN_THAN,
                      TONG_TRONG_TAI, THOI_GIAN_BAO_HANH, SO_KM, NAM_SX, IS_SU_DUNG, SO_CHO_NGOI,
                      KIEU_SX, KICH_THUOC_LOT_LONG_THUNG) VALUES
  ('QL190', 1, 420000000, 380000000, 'Tải nhẹ 1,9 tấn, động cơ diesel 2.8L', 2150, 4990, 36, 100000, 2025, TRUE, 3, 'lắp ráp', '4300 x 1850 x 1850'),
  ('QL350', 1, 560000000, 505000000, 'Tải nhẹ 3,5 tấn', 2600, 7500, 36, 100000, 2025, TRUE, 3, 'lắp ráp', '5200 x 2050 x 2000'),
  ('QM800', 2, 980000000, 890000000, 'Tải trung 8 tấn', 4800, 15100, 24, 100000, 2025, TRUE, 3, 'nhập khẩu', '7300 x 2350 x 2150'),
  ('QH1500', 3, 1650000000, 1500000000, 'Tải nặng 3 chân 15 tấn', 9500, 24000, 24, 150000, 2024, TRUE, 2, 'nhập khẩu', '9500 x 2350 x 2150'),
  ('QB1300', 4, 1450000000, 1320000000, 'Ben 2 cầu 13 tấn', 10200, 24000, 24, 100000, 2024, TRUE, 2, 'nhập khẩu', NULL);
