-- Sales texts of the parameter row (defaults a dealership replaces with its own).
UPDATE THAM_SO SET
  NOI_DUNG_THANH_TOAN_TM = 'Thanh toán bằng tiền mặt hoặc chuyển khoản: đặt cọc 10% giá trị hợp đồng khi ký, thanh toán đủ phần còn lại trước khi nhận xe.',
  NOI_DUNG_THANH_TOAN_NH = 'Thanh toán qua ngân hàng: khách hàng thanh toán tối thiểu 30% giá trị hợp đồng, phần còn lại do ngân hàng cho vay giải ngân trực tiếp vào tài khoản của công ty trước khi giao xe.',
  DIA_CHI_GIAO_XE = 'Tại showroom Công ty TNHH Ô tô Qelvo, 268 Quốc lộ 1A, phường Bình Hưng Hòa, quận Bình Tân, TP. Hồ Chí Minh',
  MAU_CAN_CU_HOP_DONG = 'Căn cứ Bộ luật Dân sự số 91/2015/QH13 ngày 24/11/2015 của Quốc hội nước Cộng hòa xã hội chủ nghĩa Việt Nam;\nCăn cứ Luật Thương mại số 36/2005/QH11 ngày 14/06/2005;\nCăn cứ nhu cầu và khả năng của hai bên.',
  MAU_DIEU_KHOAN_HOP_DONG = '4.1. Bên A đảm bảo xe mới 100%, đúng chủng loại, chất lượng theo tiêu chuẩn của nhà sản xuất, có đầy đủ giấy tờ hợp lệ.\n4.2. Xe được bảo hành theo chính sách của nhà sản xuất; bảo hành thùng 12 tháng kể từ ngày giao xe.\n4.3. Bên nào vi phạm hợp đồng phải bồi thường thiệt hại cho bên kia theo quy định của pháp luật.\n4.4. Bên B thanh toán đầy đủ, đúng hạn theo Điều 2; Bên A giao xe đúng thời gian, địa điểm theo Điều 3.\n4.5. Hai bên cam kết thực hiện đúng các điều khoản của hợp đồng; bên nào muốn thay đổi phải báo trước cho bên kia bằng văn bản.',
  TEN_BEN_BAN = 'CÔNG TY TNHH Ô TÔ QELVO',
  DIA_CHI_BEN_BAN = '268 Quốc lộ 1A, phường Bình Hưng Hòa, quận Bình Tân, TP. Hồ Chí Minh',
  MST_BEN_BAN = '0312456789',
  DIEN_THOAI_BEN_BAN = '028 3765 4321',
  SO_TAI_KHOAN_BEN_BAN = '0071 0012 34567',
  TEN_TAI_KHOAN_BEN_BAN = 'Ngân hàng TMCP Ngoại thương Việt Nam - Chi nhánh Tây Sài Gòn',
  MAU_THANH_TOAN_TIEN_MAT = 'Đợt 1: Bên B đặt cọc cho Bên A số tiền %1 đồng (Bằng chữ: %2) ngay khi ký hợp đồng.\nĐợt 2: Bên B thanh toán số tiền %3 đồng (Bằng chữ: %4) khi Bên A thông báo xe đã hoàn thiện thùng.\nĐợt 3: Bên B thanh toán số tiền còn lại %5 đồng (Bằng chữ: %6) trước khi nhận xe.',
  MAU_THANH_TOAN_VAY = 'Đợt 1: Bên B đặt cọc cho Bên A số tiền %1 đồng (Bằng chữ: %2) ngay khi ký hợp đồng.\nĐợt 2: Bên B thanh toán phần vốn đối ứng %3 đồng (Bằng chữ: %4) khi ngân hàng ra thông báo cho vay.\nĐợt 3: Ngân hàng giải ngân số tiền %5 đồng (Bằng chữ: %6) vào tài khoản của Bên A trước khi giao xe.',
  MAU_GIAO_XE_TIEN_MAT = 'Bên A giao xe cho Bên B trong vòng %1 kể từ ngày Bên B thanh toán đủ đợt 2.',
  MAU_GIAO_XE_VAY = 'Bên A giao xe cho Bên B trong vòng %1 kể từ ngày Bên A nhận đủ tiền ngân hàng giải ngân.'
WHERE THAMSOID = '1';

-- Accessory kinds: no form writes them; only kinds in use are offered by the pickers.
INSERT INTO PHU_KIEN_OPTION_KHUYEN_MAI
  (PKOKHUYENMAIID, TEN, NGAY_TAO, IS_DANG_DUNG, NHA_MAY_QUY_DINH, IS_TINH_TIEN, IS_CHI_PHI_LIEN_QUAN) VALUES
  ('HT000001', 'Bán kèm',                      '2024-01-02', 1, 0, 1, 0),
  ('HT000002', 'Khuyến mãi',                   '2024-01-02', 1, 0, 0, 0),
  ('HT000003', 'Nhà máy trang bị',             '2024-01-02', 1, 1, 0, 0),
  ('HT000004', 'Chi phí đăng ký, đăng kiểm',   '2024-01-02', 1, 0, 1, 1),
  ('HT000005', 'Khuyến mãi Tết (đã kết thúc)', '2024-01-02', 0, 0, 0, 0);
