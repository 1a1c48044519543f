-- Parts and materials, and their stock per warehouse.

-- Columns in the record's field order; grids read them by position.
CREATE TABLE DC_DANH_MUC_VTPT (
  VTPTID       VARCHAR(50)  NOT NULL,
  NHOMDMPTID   VARCHAR(50)  NULL,
  TEN_VTPT     VARCHAR(255) NULL,
  GHI_CHU      TEXT         NULL,
  TEN_DVT      VARCHAR(100) NULL,
  NGUON_GOC    VARCHAR(255) NULL,
  TEN_NHOM_DM  VARCHAR(255) NULL,
  SL_CAN_DH    DOUBLE       NULL DEFAULT 0,
  SL_TON_TT    DOUBLE       NULL DEFAULT 0,
  VAT          DOUBLE       NULL DEFAULT 0,
  SU_DUNG      BOOLEAN      NULL DEFAULT TRUE,
  DANH_DAU     BOOLEAN      NULL DEFAULT FALSE,
  DVTID        VARCHAR(50)  NULL,
  DON_GIA_BAN  DOUBLE       NULL DEFAULT 0,
  DON_GIA_DL   DOUBLE       NULL DEFAULT 0,
  PRIMARY KEY (VTPTID),
  KEY IX_VTPT_NHOM (NHOMDMPTID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- One row per part and warehouse. A stock row may exist for a code not (yet) in the catalogue.
CREATE TABLE TON_KHO (
  VTPTID      VARCHAR(50)  NOT NULL,
  KHOID       VARCHAR(50)  NOT NULL,
  SL_TON_HT   DOUBLE       NOT NULL DEFAULT 0,
  VI_TRI_KHO  VARCHAR(255) NULL,
  TONG_TIEN   BIGINT       NOT NULL DEFAULT 0,
  PRIMARY KEY (VTPTID, KHOID),
  KEY IX_TON_KHO_KHO (KHOID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
