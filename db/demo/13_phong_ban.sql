-- Departments of the dealership.
INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES
  (1, 'Ban giám đốc'),
  (2, 'Phòng kinh doanh'),
  (3, 'Phòng dịch vụ'),
  (4, 'Kho phụ tùng'),
  (5, 'Phòng kế toán'),
  (6, 'Phòng hành chính - nhân sự');
