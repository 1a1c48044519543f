-- Recruitment rounds and candidate files. The recruitment form reads HO_SO by position:
-- 0 key, 1 round, 2 job title, 3 name, 4 telephone, 5 field of study, 6 qualification,
-- 7 type of training, 8 experience, 9 birth date, 12 residence, 13 sex, 18 identity card,
-- 19 its place and 20 its date of issue; the other columns follow where they stand.
CREATE TABLE KY_TUYEN_NHAN_VIEN (
  KYTUYENNVID     INT          NOT NULL AUTO_INCREMENT,
  NOI_DUNG_TUYEN  VARCHAR(255) NULL,
  SO_LUONG        INT          NOT NULL DEFAULT 0,
  YEU_CAU         TEXT         NULL,
  GHI_CHU_KY      TEXT         NULL,
  NGAY_TAO        DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (KYTUYENNVID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- A birth known only by its year has NGAY_SINH NULL and NAM_SINH the year. NHANVIENID is the
-- employee the file was hired as; a file with one is hired.
CREATE TABLE HO_SO (
  HOSOID               VARCHAR(20)  NOT NULL,
  KYTUYENNVID          INT          NULL,
  CHUCVUID             INT          NULL,
  HO_TEN               VARCHAR(100) NULL,
  DIEN_THOAI           VARCHAR(50)  NULL,
  NGANH                VARCHAR(255) NULL,
  TRINH_DO_CHUYEN_MON  VARCHAR(255) NULL,
  LOAI_HINH_DAO_TAO    VARCHAR(255) NULL,
  KINH_NGHIEM          TEXT         NULL,
  NGAY_SINH            DATE         NULL,
  NAM_SINH             SMALLINT     NOT NULL DEFAULT 0,
  DAN_TOC              VARCHAR(50)  NULL,
  NOI_O                VARCHAR(255) NULL,
  GIOI_TINH            VARCHAR(3)   NULL,
  TINH_THANH           VARCHAR(20)  NULL,
  QUAN_HUYEN           VARCHAR(20)  NULL,
  XA_PHUONG            VARCHAR(20)  NULL,
  TON_GIAO             VARCHAR(50)  NULL,
  SO_CMND              VARCHAR(20)  NULL,
  NOI_CAP              VARCHAR(255) NULL,
  NGAY_CAP             DATE         NULL,
  GHI_CHU_HO_SO        TEXT         NULL,
  NHANVIENID           VARCHAR(20)  NULL,
  NGAY_TAO             DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (HOSOID),
  KEY IX_HO_SO_KY_TUYEN (KYTUYENNVID),
  KEY IX_HO_SO_HO_TEN (HO_TEN),
  UNIQUE KEY UQ_HO_SO_NHAN_VIEN (NHANVIENID),
  CONSTRAINT FK_HO_SO_KY_TUYEN FOREIGN KEY (KYTUYENNVID) REFERENCES KY_TUYEN_NHAN_VIEN (KYTUYENNVID)
    ON UPDATE CASCADE ON DELETE RESTRICT,
  CONSTRAINT FK_HO_SO_NHAN_VIEN FOREIGN KEY (NHANVIENID) REFERENCES NHAN_VIEN (NHANVIENID)
    ON UPDATE CASCADE ON DELETE SET NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

ALTER TABLE NHAN_VIEN
  ADD CONSTRAINT FK_NHAN_VIEN_KY_TUYEN FOREIGN KEY (KYTUYENNVID) REFERENCES KY_TUYEN_NHAN_VIEN (KYTUYENNVID)
    ON UPDATE CASCADE ON DELETE RESTRICT;
