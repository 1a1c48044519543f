-- Everyday labour items, job types and the warehouse business operations.
INSERT IGNORE INTO DVT (DVTID, TEN) VALUES
  ('DVT000008', 'Lần'),
  ('DVT000009', 'Giờ');

INSERT INTO DANH_MUC_CONG_LD (CONGLAODONGID, DVTID, TEN_DVT, SO_LUONG_MAC_DINH, TEN_CONG_LD) VALUES
  ('CLD.000001', 'DVT000008', 'Lần', 1, 'Thay dầu động cơ và lọc dầu'),
  ('CLD.000002', 'DVT000008', 'Lần', 1, 'Bảo dưỡng cấp 1 (5.000 km)'),
  ('CLD.000003', 'DVT000008', 'Lần', 1, 'Bảo dưỡng cấp 2 (20.000 km)'),
  ('CLD.000004', 'DVT000003', 'Bộ', 1, 'Thay má phanh trước'),
  ('CLD.000005', 'DVT000003', 'Bộ', 1, 'Cân chỉnh độ chụm bánh xe'),
  ('CLD.000006', 'DVT000009', 'Giờ', 2, 'Kiểm tra, sửa chữa hệ thống điện'),
  ('CLD.000007', 'DVT000008', 'Lần', 1, 'Rửa xe, vệ sinh khoang máy'),
  ('CLD.000008', 'DVT000009', 'Giờ', 4, 'Đại tu bơm cao áp');

INSERT INTO LOAI_CONG_VIEC (LOAICONGVIECID, TEN_LOAI, TINH_TRANG, SL_MAC_DINH, TEN_DVT, KHONG_XUAT_HOA_DON) VALUES
  ('SCTT', 'Sửa chữa thông thường', NULL, NULL, 'Lần', FALSE),
  ('BDDK', 'Bảo dưỡng định kỳ', NULL, NULL, 'Lần', FALSE),
  ('BH', 'Bảo hành nhà máy', NULL, NULL, 'Lần', TRUE),
  ('DS', 'Đồng sơn', NULL, NULL, 'Giờ', FALSE),
  ('NB', 'Sửa chữa nội bộ', NULL, NULL, 'Lần', TRUE);

INSERT INTO DC_NGHIEP_VU (NGHIEPVUID, TEN_NVU, GHI_CHU, CHI_DINH, IS_NHAP, SU_DUNG, IS_CHUYEN_KHO) VALUES
  ('NVU.000001', 'Nhập mua hàng', 'Hàng mua từ nhà cung cấp', NULL, TRUE, TRUE, FALSE),
  ('NVU.000002', 'Xuất sửa chữa', 'Xuất cho lệnh sửa chữa', NULL, FALSE, TRUE, FALSE),
  ('NVU.000003', 'Xuất bán', 'Bán phụ tùng tại quầy', NULL, FALSE, TRUE, FALSE),
  ('NVU.000004', 'Chuyển kho', 'Chuyển giữa kho chính và chi nhánh', NULL, FALSE, TRUE, TRUE);
