-- Labour contracts of the demo staff: long-serving employees have their first, second and an
-- indefinite third contract, newer ones a first contract running now; two first contracts end
-- within the next 15 days. The two newest guards have none yet. Employee particulars, the
-- employer block and the insurance shares (21.5 % and 10.5 %) come from the HR demo rows.
CREATE TEMPORARY TABLE TMP_HOP_DONG (
  HOPDONGID VARCHAR(50) NOT NULL PRIMARY KEY, NHANVIENID VARCHAR(20) NOT NULL, THU_TU INT NOT NULL,
  TU_NGAY DATE NOT NULL, DEN_NGAY DATE NULL, SO_THANG INT NOT NULL, KHONG_XAC_DINH BOOL NOT NULL,
  NGAY_TAO DATETIME(6) NOT NULL, TIEN_CHU VARCHAR(500) NOT NULL, TIEN_CHU_BH VARCHAR(500) NOT NULL
);

INSERT INTO TMP_HOP_DONG VALUES
  ('001/HĐLĐ1/KĐ', 'NV000001', 1, DATE_SUB(CURDATE(), INTERVAL 1 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 1 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 1 MONTH)), 'Bốn mươi triệu đồng', 'Bốn triệu hai trăm nghìn đồng'),
  ('002/HĐLĐ1/KĐ', 'NV000002', 1, '2016-02-01', '2017-01-31', 12, 0, TIMESTAMP('2016-02-01'), 'Ba mươi triệu đồng', 'Ba triệu một trăm năm mươi nghìn đồng'),
  ('003/HĐLĐ2/KĐ', 'NV000002', 2, '2017-02-01', '2020-01-31', 36, 0, TIMESTAMP('2017-02-01'), 'Ba mươi triệu đồng', 'Ba triệu một trăm năm mươi nghìn đồng'),
  ('004/HĐLĐ3/KĐ', 'NV000002', 3, '2020-02-01', NULL, 0, 1, TIMESTAMP('2020-02-01'), 'Ba mươi triệu đồng', 'Ba triệu một trăm năm mươi nghìn đồng'),
  ('005/HĐLĐ1/KĐ', 'NV000003', 1, '2015-08-01', '2016-07-31', 12, 0, TIMESTAMP('2015-08-01'), 'Ba mươi triệu đồng', 'Ba triệu một trăm năm mươi nghìn đồng'),
  ('006/HĐLĐ2/KĐ', 'NV000003', 2, '2016-08-01', '2019-07-31', 36, 0, TIMESTAMP('2016-08-01'), 'Ba mươi triệu đồng', 'Ba triệu một trăm năm mươi nghìn đồng'),
  ('007/HĐLĐ3/KĐ', 'NV000003', 3, '2019-08-01', NULL, 0, 1, TIMESTAMP('2019-08-01'), 'Ba mươi triệu đồng', 'Ba triệu một trăm năm mươi nghìn đồng'),
  ('008/HĐLĐ1/KĐ', 'NV000004', 1, DATE_SUB(CURDATE(), INTERVAL 4 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 4 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 4 MONTH)), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('009/HĐLĐ1/KĐ', 'NV000005', 1, '2016-02-01', '2017-01-31', 12, 0, TIMESTAMP('2016-02-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('010/HĐLĐ2/KĐ', 'NV000005', 2, '2017-02-01', '2020-01-31', 36, 0, TIMESTAMP('2017-02-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('011/HĐLĐ3/KĐ', 'NV000005', 3, '2020-02-01', NULL, 0, 1, TIMESTAMP('2020-02-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('012/HĐLĐ1/KĐ', 'NV000006', 1, '2019-12-01', '2020-11-30', 12, 0, TIMESTAMP('2019-12-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('013/HĐLĐ2/KĐ', 'NV000006', 2, '2020-12-01', '2023-11-30', 36, 0, TIMESTAMP('2020-12-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('014/HĐLĐ3/KĐ', 'NV000006', 3, '2023-12-01', NULL, 0, 1, TIMESTAMP('2023-12-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('015/HĐLĐ1/KĐ', 'NV000007', 1, '2013-12-01', '2014-11-30', 12, 0, TIMESTAMP('2013-12-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('016/HĐLĐ2/KĐ', 'NV000007', 2, '2014-12-01', '2017-11-30', 36, 0, TIMESTAMP('2014-12-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('017/HĐLĐ3/KĐ', 'NV000007', 3, '2017-12-01', NULL, 0, 1, TIMESTAMP('2017-12-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('018/HĐLĐ1/KĐ', 'NV000008', 1, '2018-09-01', '2019-08-31', 12, 0, TIMESTAMP('2018-09-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('019/HĐLĐ2/KĐ', 'NV000008', 2, '2019-09-01', '2022-08-31', 36, 0, TIMESTAMP('2019-09-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('020/HĐLĐ3/KĐ', 'NV000008', 3, '2022-09-01', NULL, 0, 1, TIMESTAMP('2022-09-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('021/HĐLĐ1/KĐ', 'NV000009', 1, '2019-04-01', '2020-03-31', 12, 0, TIMESTAMP('2019-04-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('022/HĐLĐ2/KĐ', 'NV000009', 2, '2020-04-01', '2023-03-31', 36, 0, TIMESTAMP('2020-04-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('023/HĐLĐ3/KĐ', 'NV000009', 3, '2023-04-01', NULL, 0, 1, TIMESTAMP('2023-04-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('024/HĐLĐ1/KĐ', 'NV000010', 1, DATE_SUB(CURDATE(), INTERVAL 1 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 1 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 1 MONTH)), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('025/HĐLĐ1/KĐ', 'NV000011', 1, DATE_SUB(CURDATE(), INTERVAL 2 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 2 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 2 MONTH)), 'Mười triệu đồng', 'Một triệu không trăm năm mươi nghìn đồng'),
  ('026/HĐLĐ1/KĐ', 'NV000012', 1, DATE_SUB(CURDATE(), INTERVAL 3 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 3 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 3 MONTH)), 'Mười triệu đồng', 'Một triệu không trăm năm mươi nghìn đồng'),
  ('027/HĐLĐ1/KĐ', 'NV000013', 1, DATE_SUB(CURDATE(), INTERVAL 4 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 4 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 4 MONTH)), 'Mười hai triệu đồng', 'Một triệu hai trăm sáu mươi nghìn đồng'),
  ('028/HĐLĐ1/KĐ', 'NV000014', 1, '2020-05-01', '2021-04-30', 12, 0, TIMESTAMP('2020-05-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('029/HĐLĐ2/KĐ', 'NV000014', 2, '2021-05-01', '2024-04-30', 36, 0, TIMESTAMP('2021-05-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('030/HĐLĐ3/KĐ', 'NV000014', 3, '2024-05-01', NULL, 0, 1, TIMESTAMP('2024-05-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('031/HĐLĐ1/KĐ', 'NV000015', 1, '2012-06-01', '2013-05-31', 12, 0, TIMESTAMP('2012-06-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('032/HĐLĐ2/KĐ', 'NV000015', 2, '2013-06-01', '2016-05-31', 36, 0, TIMESTAMP('2013-06-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('033/HĐLĐ3/KĐ', 'NV000015', 3, '2016-06-01', NULL, 0, 1, TIMESTAMP('2016-06-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('034/HĐLĐ1/KĐ', 'NV000016', 1, DATE_SUB(DATE_ADD(CURDATE(), INTERVAL 13 DAY), INTERVAL 3 MONTH), DATE_ADD(CURDATE(), INTERVAL 12 DAY), 3, 0, TIMESTAMP(DATE_SUB(DATE_ADD(CURDATE(), INTERVAL 13 DAY), INTERVAL 3 MONTH)), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('035/HĐLĐ1/KĐ', 'NV000017', 1, '2016-06-01', '2017-05-31', 12, 0, TIMESTAMP('2016-06-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('036/HĐLĐ2/KĐ', 'NV000017', 2, '2017-06-01', '2020-05-31', 36, 0, TIMESTAMP('2017-06-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('037/HĐLĐ3/KĐ', 'NV000017', 3, '2020-06-01', NULL, 0, 1, TIMESTAMP('2020-06-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('038/HĐLĐ1/KĐ', 'NV000018', 1, '2014-10-01', '2015-09-30', 12, 0, TIMESTAMP('2014-10-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('039/HĐLĐ2/KĐ', 'NV000018', 2, '2015-10-01', '2018-09-30', 36, 0, TIMESTAMP('2015-10-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('040/HĐLĐ3/KĐ', 'NV000018', 3, '2018-10-01', NULL, 0, 1, TIMESTAMP('2018-10-01'), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('041/HĐLĐ1/KĐ', 'NV000019', 1, DATE_SUB(CURDATE(), INTERVAL 1 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 1 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 1 MONTH)), 'Tám triệu năm trăm nghìn đồng', 'Tám trăm chín mươi hai nghìn năm trăm đồng'),
  ('042/HĐLĐ1/KĐ', 'NV000020', 1, '2020-11-01', '2021-10-31', 12, 0, TIMESTAMP('2020-11-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('043/HĐLĐ2/KĐ', 'NV000020', 2, '2021-11-01', '2024-10-31', 36, 0, TIMESTAMP('2021-11-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('044/HĐLĐ3/KĐ', 'NV000020', 3, '2024-11-01', NULL, 0, 1, TIMESTAMP('2024-11-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('045/HĐLĐ1/KĐ', 'NV000021', 1, '2012-12-01', '2013-11-30', 12, 0, TIMESTAMP('2012-12-01'), 'Tám triệu đồng', 'Tám trăm bốn mươi nghìn đồng'),
  ('046/HĐLĐ2/KĐ', 'NV000021', 2, '2013-12-01', '2016-11-30', 36, 0, TIMESTAMP('2013-12-01'), 'Tám triệu đồng', 'Tám trăm bốn mươi nghìn đồng'),
  ('047/HĐLĐ3/KĐ', 'NV000021', 3, '2016-12-01', NULL, 0, 1, TIMESTAMP('2016-12-01'), 'Tám triệu đồng', 'Tám trăm bốn mươi nghìn đồng'),
  ('048/HĐLĐ1/KĐ', 'NV000022', 1, DATE_SUB(DATE_ADD(CURDATE(), INTERVAL 7 DAY), INTERVAL 3 MONTH), DATE_ADD(CURDATE(), INTERVAL 6 DAY), 3, 0, TIMESTAMP(DATE_SUB(DATE_ADD(CURDATE(), INTERVAL 7 DAY), INTERVAL 3 MONTH)), 'Tám triệu đồng', 'Tám trăm bốn mươi nghìn đồng'),
  ('049/HĐLĐ1/KĐ', 'NV000023', 1, '2021-03-01', '2022-02-28', 12, 0, TIMESTAMP('2021-03-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('050/HĐLĐ2/KĐ', 'NV000023', 2, '2022-03-01', '2025-02-28', 36, 0, TIMESTAMP('2022-03-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('051/HĐLĐ3/KĐ', 'NV000023', 3, '2025-03-01', NULL, 0, 1, TIMESTAMP('2025-03-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('052/HĐLĐ1/KĐ', 'NV000024', 1, DATE_SUB(CURDATE(), INTERVAL 6 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 6 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 6 MONTH)), 'Mười triệu đồng', 'Một triệu không trăm năm mươi nghìn đồng'),
  ('053/HĐLĐ1/KĐ', 'NV000025', 1, DATE_SUB(CURDATE(), INTERVAL 7 MONTH), DATE_SUB(DATE_ADD(DATE_SUB(CURDATE(), INTERVAL 7 MONTH), INTERVAL 12 MONTH), INTERVAL 1 DAY), 12, 0, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL 7 MONTH)), 'Mười triệu đồng', 'Một triệu không trăm năm mươi nghìn đồng'),
  ('054/HĐLĐ1/KĐ', 'NV000026', 1, '2015-02-01', '2016-01-31', 12, 0, TIMESTAMP('2015-02-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('055/HĐLĐ2/KĐ', 'NV000026', 2, '2016-02-01', '2019-01-31', 36, 0, TIMESTAMP('2016-02-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('056/HĐLĐ3/KĐ', 'NV000026', 3, '2019-02-01', NULL, 0, 1, TIMESTAMP('2019-02-01'), 'Hai mươi triệu đồng', 'Hai triệu một trăm nghìn đồng'),
  ('057/HĐLĐ1/KĐ', 'NV000027', 1, '2017-04-01', '2018-03-31', 12, 0, TIMESTAMP('2017-04-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('058/HĐLĐ2/KĐ', 'NV000027', 2, '2018-04-01', '2021-03-31', 36, 0, TIMESTAMP('2018-04-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('059/HĐLĐ3/KĐ', 'NV000027', 3, '2021-04-01', NULL, 0, 1, TIMESTAMP('2021-04-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('060/HĐLĐ1/KĐ', 'NV000030', 1, '2022-06-01', '2023-05-31', 12, 0, TIMESTAMP('2022-06-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('061/HĐLĐ2/KĐ', 'NV000030', 2, '2023-06-01', '2026-05-31', 36, 0, TIMESTAMP('2023-06-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng'),
  ('062/HĐLĐ3/KĐ', 'NV000030', 3, '2026-06-01', NULL, 0, 1, TIMESTAMP('2026-06-01'), 'Chín triệu đồng', 'Chín trăm bốn mươi lăm nghìn đồng');

INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, KHONG_XAC_DINH, TIEN_LUONG, TU_NGAY, DEN_NGAY, THOI_GIO_LAM_VIEC,
                      PHUONG_TIEN_DI_LAM, MUC_LUONG, HO_TRO_BAO_HIEM, BH_CT_NOP, BH_NLD_NOP, NGAY_LAP, TEN_NLD,
                      QUOC_TICH_NLD, NGAY_SINH_NLD, TRINH_DO_NLD, DIA_CHI_NLD, SO_CMND_NLD, NOI_CAP_CMND_NLD,
                      NGAY_CAP_NLD, CHUC_DANH, PHONG_BAN, NOI_LAM_VIEC, HINH_THUC_TRA_LUONG, PHAN_TRAM_BH_NSDL,
                      PHAN_TRAM_BH_NLD, TEN_GIAM_DOC, TEN_CONG_TY, DIA_CHI_CONG_TY, DIEN_THOAI_CONG_TY,
                      LOAI_HOP_DONG, TIEN_CHU_CONG, TIEN_CHU_BAO_HIEM, CHUC_VU, LUONG_CO_BAN, THU_TU_HOP_DONG,
                      SO_THANG, PHU_CAP_KHAC, TONG_PHU_CAP, NGAY_TAO, LUONG_THOI_GIAN)
SELECT t.HOPDONGID, n.NHANVIENID, t.KHONG_XAC_DINH, n.LUONG_CO_BAN, t.TU_NGAY, t.DEN_NGAY,
       CASE WHEN n.PHONGBANID = 3 THEN 'Theo ca: Bình quân 8h/ngay, 48h/tuần' ELSE 'Văn phòng: theo chế độ 44h/tuần' END,
       'Do người lao động tự túc', 0, FLOOR(n.LUONG_CO_BAN * 215 / 1000), FLOOR(n.LUONG_CO_BAN * 215 / 1000),
       FLOOR(n.LUONG_CO_BAN * 105 / 1000), 0, n.HO_VA_TEN, 'Việt Nam', DATE_FORMAT(n.NGAY_SINH, '%d/%m/%Y'),
       CONCAT_WS(' ', n.TRINH_DO_CHUYEN_MON, n.NGANH), n.DIA_CHI_LD, n.SO_CMND, n.NOI_CAP,
       DATE_FORMAT(n.NGAY_CAP, '%Y-%c-%e'), cv.TEN_CHUC_VU, pb.TEN_PHONG_BAN, k.DIA_CHI_CONG_TY,
       'Lương khoán theo thời gian', 21.5, 10.5, k.TEN_GIAM_DOC, k.TEN_CONG_TY, k.DIA_CHI_CONG_TY,
       k.DIEN_THOAI_CONG_TY,
       CASE WHEN t.KHONG_XAC_DINH THEN CONCAT('Hợp đồng không xác định thời hạn: Từ ngày ', DATE_FORMAT(t.TU_NGAY, '%d/%m/%Y'))
            ELSE CONCAT('Hợp đồng xác định thời hạn: Từ ngày ', DATE_FORMAT(t.TU_NGAY, '%d/%m/%Y'),
                        ' đến hết ngày ', DATE_FORMAT(t.DEN_NGAY, '%d/%m/%Y')) END,
       t.TIEN_CHU, t.TIEN_CHU_BH, 'Giám đốc', n.LUONG_CO_BAN, t.THU_TU, t.SO_THANG, 0,
       FLOOR(n.LUONG_CO_BAN * 215 / 1000), t.NGAY_TAO, n.LUONG_THOI_GIAN
FROM TMP_HOP_DONG t
JOIN NHAN_VIEN n ON n.NHANVIENID = t.NHANVIENID
LEFT JOIN CHUC_VU cv ON cv.CHUCVUID = n.CHUCVUID
LEFT JOIN PHONG_BAN pb ON pb.PHONGBANID = n.PHONGBANID
LEFT JOIN CUM_KHU_VUC k ON k.CUMKHUVUCID = n.CUMKHUVUCID;

DROP TEMPORARY TABLE TMP_HOP_DONG;

-- The employees' contract columns, as adding the contracts in order leaves them.
UPDATE NHAN_VIEN n SET
  HOP_DONG_1 = (SELECT h.TU_NGAY FROM HOP_DONG h WHERE h.NHANVIENID = n.NHANVIENID AND h.THU_TU_HOP_DONG = 1),
  HOP_DONG_2 = (SELECT h.TU_NGAY FROM HOP_DONG h WHERE h.NHANVIENID = n.NHANVIENID AND h.THU_TU_HOP_DONG = 2),
  HOP_DONG_3 = (SELECT h.TU_NGAY FROM HOP_DONG h WHERE h.NHANVIENID = n.NHANVIENID AND h.THU_TU_HOP_DONG = 3),
  ID_HOP_DONG_HT = (SELECT h.HOPDONGID FROM HOP_DONG h WHERE h.NHANVIENID = n.NHANVIENID
                    ORDER BY h.NGAY_TAO DESC LIMIT 1);

UPDATE NHAN_VIEN n JOIN HOP_DONG h ON h.HOPDONGID = n.ID_HOP_DONG_HT
SET n.HET_HAN_HD = h.DEN_NGAY, n.CO_HOP_DONG = 1, n.STT_HD = h.THU_TU_HOP_DONG, n.NGAY_KY_HD = n.HOP_DONG_1;
