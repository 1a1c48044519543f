-- Personnel decisions of the past year and the resignation of the one resigned employee.
INSERT INTO CAC_QUYET_DINH (CACQUYETDINHID, NHANVIENID, NGAY_CO_HIEU_LUC, NOI_DUNG, LY_DO, NGHI_VIEC) VALUES
  ('15/2026/QĐ-NS', 'NV000007', '2026-03-01', 'Bổ nhiệm chức vụ Tổ trưởng tổ máy gầm', 'Hoàn thành tốt nhiệm vụ năm 2025', 0),
  ('22/2026/QĐ-NS', 'NV000012', '2026-05-15', 'Điều chuyển sang phòng Kinh doanh xe tải', 'Theo nhu cầu công việc', 0),
  ('31/2026/QĐ-NS', 'NV000020', '2026-07-01', 'Nâng bậc lương lên bậc 3', 'Đủ thời gian giữ bậc', 0),
  ('40/2026/QĐ-NS', 'NV000030', '2026-09-30', 'Chấm dứt hợp đồng lao động', 'Nghỉ việc theo nguyện vọng cá nhân', 1);

UPDATE NHAN_VIEN SET QUYET_DINH_GAN_NHAT = '15/2026/QĐ-NS', NGAY_DUA_QUYET_DINH = '2026-03-01' WHERE NHANVIENID = 'NV000007';
UPDATE NHAN_VIEN SET QUYET_DINH_GAN_NHAT = '22/2026/QĐ-NS', NGAY_DUA_QUYET_DINH = '2026-05-15' WHERE NHANVIENID = 'NV000012';
UPDATE NHAN_VIEN SET QUYET_DINH_GAN_NHAT = '31/2026/QĐ-NS', NGAY_DUA_QUYET_DINH = '2026-07-01' WHERE NHANVIENID = 'NV000020';
UPDATE NHAN_VIEN SET QUYET_DINH_GAN_NHAT = '40/2026/QĐ-NS', NGAY_DUA_QUYET_DINH = '2026-09-30' WHERE NHANVIENID = 'NV000030';

INSERT INTO NGHI_VIEC (NHANVIENID, NGAY_NGHI, LY_DO, GHI_CHU) VALUES
  ('NV000030', '2026-09-30', 'Nghỉ việc theo nguyện vọng cá nhân', 'Đã bàn giao công việc và tài sản');
