INSERT INTO DC_MAU_DON_HANG (MAUDONHANGID, TEN_MAU, GHI_CHU) VALUES
  ('DH01', 'Đơn hàng định kỳ', 'Bổ sung tồn kho hằng tháng'),
  ('DH02', 'Đơn hàng gấp', 'Phụ tùng cần cho xe đang sửa'),
  ('DH03', 'Đơn hàng dầu nhớt', 'Dầu, nhớt và dung dịch');
