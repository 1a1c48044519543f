-- Recruitment demo: one round with three candidate files.
INSERT INTO KY_TUYEN_NHAN_VIEN (KYTUYENNVID, NOI_DUNG_TUYEN, SO_LUONG, YEU_CAU, GHI_CHU_KY) VALUES
  (1, 'Tuyển kỹ thuật viên sửa chữa quý I/2026', 2,
   'Tốt nghiệp trung cấp cơ khí ô tô trở lên, có bằng lái C', 'Ưu tiên ứng viên ở Bình Dương');

INSERT INTO HO_SO (HOSOID, KYTUYENNVID, CHUCVUID, HO_TEN, DIEN_THOAI, NGANH, TRINH_DO_CHUYEN_MON,
                   LOAI_HINH_DAO_TAO, KINH_NGHIEM, NGAY_SINH, NAM_SINH, DAN_TOC, NOI_O, GIOI_TINH,
                   TINH_THANH, QUAN_HUYEN, XA_PHUONG, TON_GIAO, SO_CMND, NOI_CAP, NGAY_CAP, GHI_CHU_HO_SO) VALUES
  ('HS000001', 1, 7, 'Phạm Quốc Bảo', '0908 123 456', 'Cơ khí ô tô', 'Trung cấp', 'Chính quy',
   '3 năm sửa chữa xe tải tại garage tư nhân', '1996-04-12', 0, 'Kinh', 'Phú Hòa, Thủ Dầu Một', 'Nam',
   'T000047', 'Q000039', 'P000001', 'Không', '074096001234', 'Bình Dương', '2021-06-15', 'Đã phỏng vấn vòng 1'),
  ('HS000002', 1, 7, 'Võ Thành Đạt', '0912 654 321', 'Công nghệ ô tô', 'Cao đẳng', 'Chính quy',
   'Mới tốt nghiệp, thực tập 6 tháng tại xưởng dịch vụ', NULL, 2001, 'Kinh', 'Dĩ An, Bình Dương', 'Nam',
   'T000047', 'Q000040', 'P000005', 'Phật giáo', '074201004567', 'Bình Dương', '2022-01-20', ''),
  ('HS000003', 1, 9, 'Trần Thị Mai Anh', '0987 111 222', 'Kế toán', 'Đại học', 'Chính quy',
   '2 năm kế toán kho phụ tùng', '1998-09-03', 0, 'Kinh', 'Lái Thiêu, Thuận An', 'Nữ',
   'T000047', 'Q000041', 'P000008', 'Không', '074198007890', 'Bình Dương', '2020-11-02', 'Hồ sơ dự phòng');
