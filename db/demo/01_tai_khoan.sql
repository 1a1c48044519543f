-- Staff accounts and their permission groups. MAT_KHAU is left empty: no password matches
-- it, and qelvo-setup --demo gives each such account a generated password, printed once.
INSERT INTO TAI_KHOAN (USERNAME, MAT_KHAU, TEN_NV, GHI_CHU, LA_NAM, DIA_CHI, TEL,
                       SO_GIAY_UY_QUYEN, IS_DUOC_UY_QUYEN, TEN_CHUC_VU, DA_NGHI) VALUES
  ('hung.nv', '', 'Nguyễn Văn Hùng', NULL, TRUE, '12 Lê Lợi, Q.1, TP.HCM', '0903123456',
   'UQ-01/2024', TRUE, 'Trưởng phòng kinh doanh', FALSE),
  ('lan.tt', '', 'Trần Thị Lan', NULL, FALSE, '45 Nguyễn Trãi, Q.5, TP.HCM', '0918234567',
   NULL, FALSE, 'Nhân viên kinh doanh', FALSE),
  ('minh.lq', '', 'Lê Quang Minh', NULL, TRUE, '8 Phan Đăng Lưu, Bình Thạnh, TP.HCM', '0987345678',
   NULL, FALSE, 'Cố vấn dịch vụ', FALSE),
  ('tuan.pa', '', 'Phạm Anh Tuấn', NULL, TRUE, '102 Quốc lộ 13, Thủ Đức, TP.HCM', '0934456789',
   NULL, FALSE, 'Thủ kho phụ tùng', FALSE),
  ('hoa.vt', '', 'Võ Thị Hoa', NULL, FALSE, '27 Cách Mạng Tháng 8, Q.3, TP.HCM', '0908567890',
   NULL, FALSE, 'Kế toán trưởng', FALSE),
  ('thu.dm', '', 'Đặng Minh Thư', 'Nghỉ việc từ 01/2024', FALSE, '3 Hoàng Văn Thụ, Phú Nhuận, TP.HCM',
   '0976678901', NULL, FALSE, 'Nhân viên nhân sự', TRUE);

INSERT INTO NHOM_QUYEN (MO_TA, COQUYEN) VALUES
  ('Kinh doanh', '{\n    "adkd": true,\n    "chamCong": {\n    },\n    "danhSach": {\n    },\n    "nvChiTiet": false,\n    "tinhLuong": {\n    }\n}\n'),
  ('Cố vấn dịch vụ', '{\n    "002": true,\n    "chamCong": {\n    },\n    "danhSach": {\n    },\n    "nvChiTiet": false,\n    "tinhLuong": {\n    }\n}\n'),
  ('Kho phụ tùng', '{\n    "002": true,\n    "003": true,\n    "chamCong": {\n    },\n    "danhSach": {\n    },\n    "nvChiTiet": false,\n    "tinhLuong": {\n    }\n}\n'),
  ('Kế toán', '{\n    "adkt": true,\n    "xemTinhLuong": true,\n    "chamCong": {\n        "5": "Phòng kế toán"\n    },\n    "danhSach": {\n    },\n    "nvChiTiet": false,\n    "tinhLuong": {\n        "2": "Phòng kinh doanh",\n        "3": "Phòng dịch vụ",\n        "4": "Kho phụ tùng",\n        "5": "Phòng kế toán"\n    }\n}\n');

INSERT INTO THUOC_NHOM (NHOMQUYENID, USERNAME)
  SELECT n.NHOMQUYENID, m.USERNAME
  FROM NHOM_QUYEN n
  JOIN (SELECT 'Kinh doanh' AS MO_TA, 'hung.nv' AS USERNAME
        UNION ALL SELECT 'Kinh doanh', 'lan.tt'
        UNION ALL SELECT 'Cố vấn dịch vụ', 'minh.lq'
        UNION ALL SELECT 'Kho phụ tùng', 'tuan.pa'
        UNION ALL SELECT 'Kế toán', 'hoa.vt') m ON m.MO_TA = n.MO_TA;
