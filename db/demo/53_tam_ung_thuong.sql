-- Payroll demo: advances, bonuses, holiday bonuses and expenses of autumn 2026.

INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) VALUES
  ('NV000004', 202610, '2026-10-10', 'Tạm ứng đợt 1', 4000000, 1),
  ('NV000005', 202610, '2026-10-10', 'Tạm ứng đợt 1', 3000000, 1),
  ('NV000007', 202610, '2026-10-12', 'Sửa nhà', 2000000, 0),
  ('NV000008', 202611, '2026-11-05', 'Đóng học phí cho con', 1500000, 0),
  ('NV000009', 202611, '2026-11-18', 'Khám bệnh', 1000000, 0);

INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES
  ('NV000004', 202610, 'Vượt chỉ tiêu doanh số quý 3', 3000000),
  ('NV000007', 202610, 'Khách hàng khen ngợi', 500000),
  ('NV000008', 202611, 'Hoàn thành kiểm kê kho', 800000);

INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT, NOI_DUNG) VALUES
  ('NV000004', 202609, 500000, 1, 'Quốc khánh 2/9'),
  ('NV000005', 202609, 500000, 1, 'Quốc khánh 2/9'),
  ('NV000007', 202609, 500000, 0, 'Quốc khánh 2/9');

INSERT INTO CHI_TIEU (KYID, CHITIEUID, SO_TIEN, GHI_CHU, LA_TIEN_MAC, NGAY_CHI) VALUES
  (202610, 'C000001', 2500000, 'Liên hoan mừng sinh nhật nhân viên tháng 10', 0, '2026-10-30'),
  (202611, 'C000002', 1200000, 'Nước uống và trà cho xưởng', 0, '2026-11-03');
