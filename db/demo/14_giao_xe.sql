-- Vehicles in stock and the follow-up of contract HD000001 (11_hop_dong.sql): two QM800
-- refrigerated trucks and one QL350 box truck.
INSERT INTO XE (XEID, SO_KHUNG) VALUES
  ('XE000001', 'RL8QM800S25000117'),
  ('XE000002', 'RL8QM800S25000118'),
  ('XE000003', 'RL8QL350L25000342'),
  ('XE000004', 'RL8QL350L25000351');

INSERT INTO HOP_DONG_MUA_XE (HOPDONGMUAXEID, NGAY_HOP_DONG, SO_HOP_DONG, DENGHIGIABANID, KHID,
                             TEN_KHACH_HANG, TINH_THANH, NGAY_KET_THUC_HD, THANH_TOAN, PHAN_BO_XE,
                             TINH_HINH_THUNG, BO_PHAN_DICH_VU, GHI_CHU) VALUES
  ('HM000001', '2025-11-10', '118/2025/HĐMB', 'HD000001', 'KH000004', 'Chị Hạnh', 'Cần Thơ',
   '2026-01-09', 'Đợt 1 đã thanh toán 10%; ngân hàng chờ giải ngân', 'Đã phân bổ 3/3 xe',
   '2 thùng đông lạnh đang đóng, 1 thùng kín hoàn tất', 'Chờ lắp phụ kiện và PDI',
   'Giao tại kho lạnh Trà Nóc');

INSERT INTO CHI_TIET_GIAO_XE (NGAY_HOP_DONG, SO_HOP_DONG, TEN_KHACH_HANG, TINH_THANH, MODELXEID, XEID,
                              TRANG_THAI_XE, TRANG_THAI_THUNG, TRANG_THAI_PHU_KIEN, NGAY_GIAO_DU_KIEN,
                              GHI_CHU, HOPDONGMUAXEID) VALUES
  ('2025-11-10', '118/2025/HĐMB', 'Chị Hạnh', 'Cần Thơ', 'QM800', 'XE000001', 'Đã về kho',
   'Đang đóng thùng', 'Chưa lắp', '2025-12-28', 'Thùng đông lạnh -18 độ C', 'HM000001'),
  ('2025-11-10', '118/2025/HĐMB', 'Chị Hạnh', 'Cần Thơ', 'QM800', 'XE000002', 'Đã về kho',
   'Đang đóng thùng', 'Chưa lắp', '2025-12-28', 'Thùng đông lạnh -18 độ C', 'HM000001'),
  ('2025-11-10', '118/2025/HĐMB', 'Chị Hạnh', 'Cần Thơ', 'QL350', 'XE000003', 'Đã về kho',
   'Hoàn tất', 'Đã lắp', '2025-12-15', 'Chờ PDI', 'HM000001');
