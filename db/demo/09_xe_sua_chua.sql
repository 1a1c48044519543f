-- Places of purchase and vehicles in service.
INSERT INTO DM_NOI_MUA_XE (NOIMUAXEID, NOI_MUA, TRANG_THAI) VALUES
  ('1', 'Đại lý Qelvo Long Biên', TRUE),
  ('2', 'Đại lý Qelvo Bình Dương', TRUE),
  ('3', 'Mua lại xe đã qua sử dụng', TRUE);

INSERT INTO XE_SUA_CHUA (BIEN_SO, MODELXEID, NGUOI_LIEN_HE, CHUCVU_NGUOILIENHE, DT_NGUOILIENHE, NOI_MUA_XE,
                         SO_KHUNG, SO_MAY, KHID, NGAY_MUA, DONG_CO, NOIMUAXEID, NAM_SX) VALUES
  ('29C-458.21', 'QM800', 'Nguyễn Văn Hải', 'Đội trưởng đội xe', '0912 345 679', NULL,
   'QLVM800A24001183', 'D4DB-7721934', 'KH000001', '2024-03-12', 'Diesel 4 kỳ', '1', '2024'),
  ('29C-611.07', 'QL350', 'Nguyễn Văn Hải', 'Đội trưởng đội xe', '0912 345 679', NULL,
   'QLVL350A23000412', 'D4GA-5530218', 'KH000001', '2023-08-02', 'Diesel 4 kỳ', '1', '2023'),
  ('51C-123.45', 'QM800', 'Lê Thanh Tùng', 'Điều phối vận tải', '0903 778 217', NULL,
   'QLVM800A24002290', 'D4DB-7790155', 'KH000003', '2024-06-20', 'Diesel 4 kỳ', '2', '2024'),
  ('61C-287.90', 'QB1300', 'Hồ Văn Lộc', 'Quản lý kho bãi', '0918 667 303', NULL,
   'QLVB1300A22000087', 'D6AC-1102845', 'KH000006', '2022-11-15', 'Diesel 6 xi lanh', '2', '2022'),
  ('43C-090.18', 'QL350', NULL, NULL, NULL, NULL,
   'QLVL350A19000051', 'D4GA-4410093', NULL, '2019-05-04', 'Diesel 4 kỳ', '3', '2019');
