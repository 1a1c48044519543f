-- Who follows which demo customer: the sales manager the northern accounts, the salesman in
-- Hồ Chí Minh the southern ones; the service adviser may contact the fleet he maintains.
INSERT INTO NHAN_VIEN_TIEP_XUC (KHID, USERNAME) VALUES
  ('KH000001', 'hung.nv'),
  ('KH000002', 'hung.nv'),
  ('KH000009', 'hung.nv'),
  ('KH000003', 'lan.tt'),
  ('KH000004', 'lan.tt'),
  ('KH000006', 'lan.tt'),
  ('KH000007', 'lan.tt'),
  ('KH000003', 'minh.lq');
