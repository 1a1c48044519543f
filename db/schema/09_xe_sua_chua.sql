-- Part groups, places of vehicle purchase, vehicles in service and customer details.

-- Grids read the groups by position: keep the column order.
CREATE TABLE DC_NHOM_DANH_MUC (
  NHOMDMPTID      VARCHAR(50)  NOT NULL,   -- "NHO." + number for groups added in the catalogue
  DC__NHOMDMPTID  VARCHAR(50)  NULL,
  TEN_NHOM_DM     VARCHAR(255) NULL,
  GHI_CHU         TEXT         NULL,
  SU_DUNG         BOOLEAN      NULL,
  IS_VTDS         BOOLEAN      NULL,       -- body and paint materials
  IS_VTPT         BOOLEAN      NULL,       -- spare parts
  PRIMARY KEY (NHOMDMPTID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE DM_NOI_MUA_XE (
  NOIMUAXEID  VARCHAR(20)  NOT NULL,       -- decimal text of common::getIndexNumber
  NOI_MUA     VARCHAR(255) NULL,
  TRANG_THAI  BOOLEAN      NULL,
  PRIMARY KEY (NOIMUAXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Columns in the record's field order.
CREATE TABLE XE_SUA_CHUA (
  BIEN_SO             VARCHAR(20)  NOT NULL,
  MODELXEID           VARCHAR(50)  NULL,   -- DV_MODEL_XE, a service-side table
  NGUOI_LIEN_HE       VARCHAR(255) NULL,
  CHUCVU_NGUOILIENHE  VARCHAR(255) NULL,
  DT_NGUOILIENHE      VARCHAR(50)  NULL,
  NOI_MUA_XE          VARCHAR(255) NULL,
  SO_KHUNG            VARCHAR(50)  NULL,
  SO_MAY              VARCHAR(50)  NULL,
  KHID                VARCHAR(20)  NULL,   -- owner; may be empty
  NGAY_MUA            DATE         NULL,
  DONG_CO             VARCHAR(100) NULL,
  NOIMUAXEID          VARCHAR(20)  NULL,
  NAM_SX              VARCHAR(10)  NULL,
  PRIMARY KEY (BIEN_SO),
  KEY IX_XE_SUA_CHUA_KH (KHID),
  KEY IX_XE_SUA_CHUA_NOI_MUA (NOIMUAXEID),
  -- A customer or a place that a vehicle names cannot be deleted.
  CONSTRAINT FK_XE_SUA_CHUA_KH FOREIGN KEY (KHID) REFERENCES KHACH_HANG (KHID)
    ON UPDATE CASCADE,
  CONSTRAINT FK_XE_SUA_CHUA_NOI_MUA FOREIGN KEY (NOIMUAXEID) REFERENCES DM_NOI_MUA_XE (NOIMUAXEID)
    ON UPDATE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE KHACH_HANG_CHI_TIET (
  CHITIETKHID    VARCHAR(50)   NOT NULL,
  DIA_CHI        VARCHAR(1000) NULL,
  DIEN_THOAI     VARCHAR(50)   NULL,
  EMAIL          VARCHAR(255)  NULL,
  FAX            VARCHAR(50)   NULL,
  DISTRICTID     VARCHAR(20)   NULL,
  NAME_DISTRICT  VARCHAR(255)  NULL,
  MST            VARCHAR(50)   NULL,
  TINH_TRANG     BOOLEAN       NULL,
  KHID           VARCHAR(20)   NULL,
  PRIMARY KEY (CHITIETKHID),
  KEY IX_KH_CHI_TIET_KH (KHID),
  CONSTRAINT FK_KH_CHI_TIET_KH FOREIGN KEY (KHID) REFERENCES KHACH_HANG (KHID)
    ON UPDATE CASCADE ON DELETE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
