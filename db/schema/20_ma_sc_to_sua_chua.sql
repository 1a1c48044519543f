-- Repair codes, labour items, workshop teams and body/paint norms.
-- Grids and completions read these tables by position: keep the column orders.

CREATE TABLE MA_SC (
  MASCID              VARCHAR(20)  NOT NULL,
  MA_SC_TEN           VARCHAR(255) NULL,
  HE_SO_TINH_GIA_VT   DOUBLE       NULL,   -- part-price coefficient
  THEO_GIA_BAN        BOOLEAN      NULL,   -- parts at the sale price; empty reads false
  HE_SO_TINH_GIA_CLD  DOUBLE       NULL,   -- labour coefficient
  MAP_TINH_GIA_CLD    INT          NULL,   -- labour basis: 0 technician, 1 customer, 2 QEL
  TINH_TRANG          BOOLEAN      NULL,   -- in use
  TEN_DOI_TAC         VARCHAR(255) NULL,   -- partner who pays lines of this code
  PRIMARY KEY (MASCID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE DANH_MUC_CONG_LD (
  CONGLAODONGID      VARCHAR(50)   NOT NULL,
  DVTID              VARCHAR(50)   NULL,   -- DVT; the name is copied into TEN_DVT when added
  TEN_DVT            VARCHAR(100)  NULL,
  SO_LUONG_MAC_DINH  DOUBLE        NULL,
  TEN_CONG_LD        VARCHAR(1000) NULL,
  PRIMARY KEY (CONGLAODONGID),
  KEY IX_DANH_MUC_CONG_LD_DVT (DVTID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE TO_SUA_CHUA (
  TOSUACHUAID  VARCHAR(20)  NOT NULL,
  TEN_TO       VARCHAR(255) NULL,
  TINH_TRANG   BOOLEAN      NULL,
  IS_TQ        BOOLEAN      NULL,   -- general team
  IS_DONG_SON  BOOLEAN      NULL,   -- body and paint team; wins over IS_TQ
  PRIMARY KEY (TOSUACHUAID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Maintained in the database directly: no form writes it.
CREATE TABLE DINH_MUC_DONG_SON (
  DINHMUCDONGSONID   VARCHAR(50)   NOT NULL,
  DIEN_GIAI          VARCHAR(1000) NULL,
  TEN_DVT            VARCHAR(100)  NULL,
  SO_LUONG_MAC_DINH  DOUBLE        NULL,
  TRANG_THAI         BOOLEAN       NULL,
  PRIMARY KEY (DINHMUCDONGSONID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
