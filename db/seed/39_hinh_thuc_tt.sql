-- Payment forms: the invoice form stands its radio buttons in ascending HINHTHUCID, so the
-- button at position i + 1 is item i of its payment combo ("TM" 0, "TM/CK" 1).
INSERT INTO CN_HINH_THUC_TT (HINH_THUC_TT, HINHTHUCID, GHI_CHU) VALUES
  ('CK', 1, 'Chuyển khoản'),
  ('TM', 2, 'Tiền mặt'),
  ('TM/CK', 3, 'Tiền mặt hoặc chuyển khoản');
