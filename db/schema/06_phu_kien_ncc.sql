-- Accessories and options, suppliers and brokers.
-- The supplier grid addresses NHA_CUNG_CAP by column position: keep the column order.

CREATE TABLE PHU_KIEN_OPTION (
  PHUKIENID  VARCHAR(50)  NOT NULL,   -- "PK" + number
  TEN        VARCHAR(255) NULL,
  DVTID      VARCHAR(50)  NULL,       -- DVT.DVTID; may be empty or name no unit (left join)
  GIA_BAN    BIGINT       NULL,       -- đồng
  GIA_NHAP   BIGINT       NULL,       -- đồng
  PRIMARY KEY (PHUKIENID),
  KEY IX_PHU_KIEN_OPTION_DVT (DVTID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE NHA_CUNG_CAP (
  NCCID                   VARCHAR(50)   NOT NULL,   -- "NCC" + number
  MST                     VARCHAR(50)   NULL,
  TEN_KH                  VARCHAR(255)  NULL,
  TEN_DN                  VARCHAR(255)  NULL,
  DIA_CHI                 VARCHAR(1000) NULL,
  MAU_SO                  VARCHAR(50)   NULL,
  KY_HIEU                 VARCHAR(50)   NULL,
  SO_DIEN_THOAI           VARCHAR(50)   NULL,
  TEN_NLH                 VARCHAR(255)  NULL,
  DIEN_THOAI_NLH          VARCHAR(50)   NULL,
  FAX                     VARCHAR(50)   NULL,
  SO_TAI_KHOAN_NGAN_HANG  VARCHAR(50)   NULL,
  TEN_NGAN_HANG           VARCHAR(255)  NULL,
  EMAIL                   VARCHAR(255)  NULL,
  WEB                     VARCHAR(255)  NULL,
  VIET_TAT                VARCHAR(100)  NULL,
  DIEN_THOAI              VARCHAR(50)   NULL,       -- read by the supplier finder and receipts
  PRIMARY KEY (NCCID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE HOA_HONG_CHO_MOI_GIOI (
  HOAHONGCHOMOIGIOIID  VARCHAR(50)     NOT NULL,   -- "MG" + number
  TEN                  VARCHAR(255)    NULL,
  DIA_CHI              VARCHAR(1000)   NULL,
  TEL                  VARCHAR(50)     NULL,
  SO_CMND              VARCHAR(50)     NULL,
  NOI_CAP              VARCHAR(255)    NULL,
  NGAY_CAP             DATE            NULL,
  -- Read by the commission-payee picker of sale contracts.
  SO_TIEN              BIGINT UNSIGNED NULL,       -- đồng
  NGAY_CHI             DATE            NULL,
  TI_LE                FLOAT           NULL,
  PRIMARY KEY (HOAHONGCHOMOIGIOIID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
