-- Demo accessories and options, suppliers of bodies and parts, and brokers.

INSERT INTO PHU_KIEN_OPTION (PHUKIENID, TEN, DVTID, GIA_BAN, GIA_NHAP) VALUES
  ('PK000001', 'Camera hành trình 2 mắt', 'DVT000002', 3200000, 2450000),
  ('PK000002', 'Camera lùi kèm màn hình 7 inch', 'DVT000003', 2800000, 2100000),
  ('PK000003', 'Thiết bị giám sát hành trình (hợp chuẩn)', 'DVT000002', 3500000, 2600000),
  ('PK000004', 'Cảm biến áp suất lốp', 'DVT000003', 4200000, 3300000),
  ('PK000005', 'Bọc ghế da cabin', 'DVT000003', 3800000, 2700000),
  ('PK000006', 'Thảm sàn cabin', 'DVT000003', 650000, 420000),
  ('PK000007', 'Phim cách nhiệt kính cabin', 'DVT000003', 2500000, 1700000),
  ('PK000008', 'Cản trước inox', 'DVT000002', 5500000, 4100000),
  ('PK000009', 'Bình cứu hỏa 4 kg', 'DVT000002', 450000, 300000),
  ('PK000010', 'Bộ đồ nghề theo xe', 'DVT000003', 1200000, 850000),
  ('PK000011', 'Lốp dự phòng 8.25R16', 'DVT000001', 5900000, 4800000),
  ('PK000012', 'Dầu động cơ 15W-40 (thay lần đầu)', 'DVT000004', 95000, 72000),
  ('PK000013', 'Bạt phủ thùng', 'DVT000003', 4500000, 3400000),
  ('PK000014', 'Còi hơi đôi', 'DVT000007', 1300000, 900000),
  ('PK000015', 'Đăng ký, đăng kiểm, ra biển số (trọn gói)', 'DVT000003', 8500000, 7000000);

INSERT INTO NHA_CUNG_CAP (NCCID, MST, TEN_KH, TEN_DN, DIA_CHI, MAU_SO, KY_HIEU, SO_DIEN_THOAI, TEN_NLH,
                          DIEN_THOAI_NLH, FAX, SO_TAI_KHOAN_NGAN_HANG, TEN_NGAN_HANG, EMAIL, WEB, VIET_TAT,
                          DIEN_THOAI) VALUES
  ('NCC000001', '3701234567', 'Công ty TNHH Cơ khí Thùng xe Minh Phát', 'Công ty TNHH Cơ khí Thùng xe Minh Phát',
   'Lô B3, KCN Sóng Thần 2\nDĩ An, Bình Dương', '01GTKT0/001', 'MP/25E', '02743712345', 'Nguyễn Thanh Tùng',
   '0903712345', '02743712346', '0281000456789', 'Vietcombank Bình Dương', 'kinhdoanh@minhphat-truck.vn',
   'minhphat-truck.vn', 'Minh Phát', '02743712345'),
  ('NCC000002', '0101987654', 'Công ty CP Ô tô chuyên dùng Hòa Bình', 'Công ty CP Ô tô chuyên dùng Hòa Bình',
   'Km 12 Quốc lộ 1A, Thanh Trì, Hà Nội', '01GTKT0/001', 'HB/25E', '02436881234', 'Trần Văn Đức',
   '0912881234', '02436881235', '1200123456789', 'BIDV Hà Nội', 'sales@hoabinh-auto.vn', 'hoabinh-auto.vn',
   'Hòa Bình', '02436881234'),
  ('NCC000003', '3602345678', 'Công ty TNHH Thùng đông lạnh Bắc Á', 'Công ty TNHH Thùng đông lạnh Bắc Á',
   'KCN Amata, Biên Hòa, Đồng Nai', '01GTKT0/002', 'BA/25E', '02513991234', 'Lê Thị Hồng',
   '0938991234', NULL, '0591000223344', 'Vietinbank Đồng Nai', 'info@bacacool.vn', 'bacacool.vn',
   'Bắc Á', '02513991234'),
  ('NCC000004', '0309876543', 'Công ty TNHH Phụ tùng Ô tô Đông Á', 'Công ty TNHH Phụ tùng Ô tô Đông Á',
   '215 Quốc lộ 1A, Quận 12, TP Hồ Chí Minh', '01GTKT0/001', 'DA/25E', '02837171234', 'Phạm Minh Quân',
   '0909171234', '02837171235', '0071000998877', 'Vietcombank Tân Bình', 'phutung@donga-parts.vn',
   'donga-parts.vn', 'Đông Á', '02837171234'),
  ('NCC000005', '0401122334', 'Công ty CP Cơ khí Ô tô Sông Hàn', 'Công ty CP Cơ khí Ô tô Sông Hàn',
   'KCN Hòa Khánh, Liên Chiểu, Đà Nẵng', '01GTKT0/001', 'SH/25E', '02363731234', 'Hoàng Văn Nam',
   '0905731234', NULL, '0041000112233', 'Vietcombank Đà Nẵng', 'lienhe@songhan-mech.vn', NULL,
   'Sông Hàn', '02363731234'),
  ('NCC000006', '0312233445', 'Công ty TNHH Ắc quy và Lốp xe Thành Công', 'Công ty TNHH Ắc quy và Lốp xe Thành Công',
   '88 Kinh Dương Vương, Bình Tân, TP Hồ Chí Minh', '01GTKT0/001', 'TC/25E', '02838751234', 'Vũ Thị Mai',
   '0977751234', NULL, '0601000334455', 'ACB Bình Tân', 'banhang@thanhcong-tyre.vn', 'thanhcong-tyre.vn',
   'Thành Công', '02838751234');

INSERT INTO HOA_HONG_CHO_MOI_GIOI (HOAHONGCHOMOIGIOIID, TEN, DIA_CHI, TEL, SO_CMND, NOI_CAP, NGAY_CAP) VALUES
  ('MG000001', 'Nguyễn Văn Hùng', '45 Trần Phú, Hà Đông, Hà Nội', '0912345001', '001083004512', 'Cục CS QLHC về TTXH', '2021-05-12'),
  ('MG000002', 'Lê Thị Thu Hà', '12 Lê Lợi\nTP Vinh, Nghệ An', '0988123002', '186543210', 'CA Nghệ An', '2012-09-20'),
  ('MG000003', 'Trần Quốc Bảo', '230 Nguyễn Văn Linh, Quận 7, TP Hồ Chí Minh', '0909456003', '079088001234', 'Cục CS QLHC về TTXH', '2022-03-08'),
  ('MG000004', 'Phạm Đức Thắng', 'Thôn 3, Dĩ An, Bình Dương', '0937789004', '280765432', 'CA Bình Dương', '2014-11-02');
