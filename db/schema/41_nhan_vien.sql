-- Employees: one row per employee, written through NhanVien and the HR records.
-- A birth known only by its year is 1 January of it with NAM_SINH the year; a full date has
-- NAM_SINH 0.
CREATE TABLE NHAN_VIEN (
  NHANVIENID                 VARCHAR(20)  NOT NULL,
  HO_VA_TEN                  VARCHAR(100) NULL,
  GIOI_TINH                  VARCHAR(3)   NULL,          -- 'Nam' or 'Nu'
  DA_NGHI                    BOOL         NOT NULL DEFAULT 0,
  NGAY_TAO                   DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,

  NGAY_SINH                  DATE         NULL,
  NAM_SINH                   SMALLINT     NOT NULL DEFAULT 0,
  NGUYEN_QUAN                VARCHAR(255) NULL,
  DAN_TOC                    VARCHAR(50)  NULL,
  TON_GIAO                   VARCHAR(50)  NULL,
  TEL                        VARCHAR(50)  NULL,

  SO_CMND                    VARCHAR(20)  NULL,
  NGAY_CAP                   DATE         NULL,
  NOI_CAP                    VARCHAR(255) NULL,

  DIA_CHI_LD                 VARCHAR(255) NULL,          -- current residence
  NCKS_TP                    VARCHAR(20)  NULL,          -- province code
  NCKS_QH                    VARCHAR(20)  NULL,          -- district code
  NCKS_XP                    VARCHAR(20)  NULL,          -- ward code
  HK_SO                      VARCHAR(50)  NULL,          -- household book number
  HK_DIACHI                  VARCHAR(255) NULL,

  TRINH_DO                   VARCHAR(100) NULL,
  TRINH_DO_CHUYEN_MON        VARCHAR(255) NULL,
  NGANH                      VARCHAR(255) NULL,
  LOAI_HINH_DAO_TAO          VARCHAR(255) NULL,
  KINH_NGHIEM                TEXT         NULL,
  GHI_CHU                    TEXT         NULL,
  KHONG_QUA_DAO_TAO          BOOL         NOT NULL DEFAULT 0,
  CNKT_KHONG_CHUNG_CHI       BOOL         NOT NULL DEFAULT 0,
  CHUNG_CHI_DUOI_3_THANG     BOOL         NOT NULL DEFAULT 0,
  SO_CAP_3_12_THANG          BOOL         NOT NULL DEFAULT 0,
  TRUNG_CAP                  BOOL         NOT NULL DEFAULT 0,
  CAO_DANG                   BOOL         NOT NULL DEFAULT 0,
  DAI_HOC_TRO_LEN            BOOL         NOT NULL DEFAULT 0,

  GIA_DINH                   TEXT         NULL,          -- JSON array of family members
  SO_NGUOI_GIAM_TRU          INT          NOT NULL DEFAULT 0,

  PHONGBANID                 INT          NULL,
  CHUCVUID                   INT          NULL,
  CUMKHUVUCID                INT          NULL,
  NGAY_VAO_LAM               DATE         NULL,
  KYTUYENNVID                INT          NULL,
  NGUOI_DUYET_TUYEN          VARCHAR(100) NULL,
  QUYET_DINH_GAN_NHAT        VARCHAR(50)  NULL,
  NGAY_DUA_QUYET_DINH        DATE         NULL,

  SO_BHXH                    VARCHAR(50)  NULL,
  SO_BAO_HIEM                VARCHAR(50)  NULL,          -- health insurance number
  NOI_DANG_KY_BH             VARCHAR(255) NULL,
  NGAY_CAP_SO_BHXH           DATE         NULL,
  NGAY_DANG_KY_BH            DATE         NULL,
  NGAY_TRA_SO_BHXH           DATE         NULL,
  GHI_CHU_TRA_SO_BHXH        VARCHAR(255) NULL,
  SO_TAI_KHOAN_NGAN_HANG     VARCHAR(50)  NULL,
  TEN_NGAN_HANG              VARCHAR(255) NULL,
  GHI_CHU_NGAN_HANG          VARCHAR(255) NULL,

  HOP_DONG_1                 DATE         NULL,
  HOP_DONG_2                 DATE         NULL,
  HOP_DONG_3                 DATE         NULL,
  NGAY_KY_HD                 DATE         NULL,
  STT_HD                     INT          NOT NULL DEFAULT 0,
  ID_HOP_DONG_HT             VARCHAR(50)  NULL,
  HET_HAN_HD                 DATE         NULL,
  CO_HOP_DONG                BOOL         NOT NULL DEFAULT 0,
  HOC_VIEC_TU                DATE         NULL,
  HOC_VIEC_DEN               DATE         NULL,
  THU_VIEC_TU                DATE         NULL,
  THU_VIEC_DEN               DATE         NULL,

  LUONG_CO_BAN               BIGINT       NOT NULL DEFAULT 0,
  LUONG_CO_BAN_TANG_THEO_TG  BIGINT       NOT NULL DEFAULT 0,
  LUONG_THOI_GIAN            BIGINT       NOT NULL DEFAULT 0,
  LUONG_THU_VIEC             BIGINT       NOT NULL DEFAULT 0,
  PC_TRACH_NHIEM             BIGINT       NOT NULL DEFAULT 0,
  PC_DI_LAI                  BIGINT       NOT NULL DEFAULT 0,
  PHU_CAP_XANG               BIGINT       NOT NULL DEFAULT 0,
  PC_NUOI_CON                BIGINT       NOT NULL DEFAULT 0,
  PC_NHA_O                   BIGINT       NOT NULL DEFAULT 0,

  PRIMARY KEY (NHANVIENID),
  KEY IX_NHAN_VIEN_PHONG_BAN (PHONGBANID, DA_NGHI),
  KEY IX_NHAN_VIEN_HOP_DONG_HT (ID_HOP_DONG_HT),
  KEY IX_NHAN_VIEN_HET_HAN_HD (HET_HAN_HD),
  KEY IX_NHAN_VIEN_KY_TUYEN (KYTUYENNVID),
  KEY IX_NHAN_VIEN_HO_VA_TEN (HO_VA_TEN),
  CONSTRAINT FK_NHAN_VIEN_PHONG_BAN FOREIGN KEY (PHONGBANID) REFERENCES PHONG_BAN (PHONGBANID)
    ON UPDATE CASCADE ON DELETE RESTRICT,
  CONSTRAINT FK_NHAN_VIEN_CHUC_VU FOREIGN KEY (CHUCVUID) REFERENCES CHUC_VU (CHUCVUID)
    ON UPDATE CASCADE ON DELETE RESTRICT,
  CONSTRAINT FK_NHAN_VIEN_CUM_KHU_VUC FOREIGN KEY (CUMKHUVUCID) REFERENCES CUM_KHU_VUC (CUMKHUVUCID)
    ON UPDATE CASCADE ON DELETE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
