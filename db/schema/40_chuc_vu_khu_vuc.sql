-- Job titles. The catalogue adds a title without its key, so the server assigns it.
CREATE TABLE CHUC_VU (
  CHUCVUID         INT          NOT NULL AUTO_INCREMENT,
  TEN_CHUC_VU      VARCHAR(255) NULL,
  LUONG_CO_BAN     BIGINT       NOT NULL DEFAULT 0,
  LUONG_THOI_GIAN  BIGINT       NOT NULL DEFAULT 0,
  PHU_CAP_CHUC_VU  BIGINT       NOT NULL DEFAULT 0,
  PRIMARY KEY (CHUCVUID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Areas: the company block and the standard contract texts of each cluster. The catalogue
-- and the employee file read the columns by position, in this order.
CREATE TABLE CUM_KHU_VUC (
  CUMKHUVUCID            INT          NOT NULL,
  TEN_GIAM_DOC           VARCHAR(255) NULL,
  TEN_CHUC_VU            VARCHAR(255) NULL,
  TEN_CONG_TY            VARCHAR(255) NULL,
  DIEN_THOAI_CONG_TY     VARCHAR(50)  NULL,
  DIA_CHI_CONG_TY        VARCHAR(255) NULL,
  HUYEN_TP               VARCHAR(255) NULL,
  HD_CONG_VIEC_PHAI_LAM  TEXT         NULL,
  HD_TIEN_THUONG         TEXT         NULL,
  HD_THOA_THUAN_KHAC     TEXT         NULL,
  NOI_TAO_HOP_DONG       VARCHAR(255) NULL,
  PRIMARY KEY (CUMKHUVUCID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
