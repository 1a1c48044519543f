-- Truck bodies: body parts, specifications, the specifications each part allows, and body
-- templates with their parts. Grids read MAU_DONG_THUNG and the first four columns of
-- MAU_DONG_THUNG_CHI_TIET by position: keep the column orders.

CREATE TABLE QUY_CACH (
  QUYCACHID      VARCHAR(50)     NOT NULL,   -- "QC" + number
  TEN            VARCHAR(255)    NULL,
  GIA_CONG_THEM  BIGINT UNSIGNED NULL,       -- đồng; no window reads or writes it
  PRIMARY KEY (QUYCACHID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE CHI_TIET_THUNG (
  CHITIETTHUNGID  VARCHAR(50)  NOT NULL,   -- "CT" + number
  QUYCACHID       VARCHAR(50)  NULL,       -- default specification; may name none (left join)
  TEN             VARCHAR(255) NULL,
  QUY_CACH        VARCHAR(255) NULL,
  PRIMARY KEY (CHITIETTHUNGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The specifications allowed for a part, one row per pair. No foreign keys: a deleted part or
-- specification leaves its rows, which the grids then drop by their inner joins.
CREATE TABLE CHI_TIET_QUY_CACH_THUNG (
  CHITIETTHUNGID  VARCHAR(50) NOT NULL,
  QUYCACHID       VARCHAR(50) NOT NULL,
  PRIMARY KEY (CHITIETTHUNGID, QUYCACHID),
  KEY IX_CTQCT_QUY_CACH (QUYCACHID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE MAU_DONG_THUNG (
  DONGTHUNGID                VARCHAR(50)  NOT NULL,   -- typed by the user
  NCCID                      VARCHAR(50)  NULL,       -- NHA_CUNG_CAP.NCCID
  LOAITHUNGID                INT          NULL,       -- LOAI_THUNG.LOAITHUNGID
  MO_TA                      VARCHAR(1000) NULL,
  TRONG_LUONG_THUNG          BIGINT       NULL,
  TAI_TRONG_HH_DU_KIEN       BIGINT       NULL,
  GIA_NHAP                   BIGINT       NULL,       -- đồng
  GIA_BAN                    BIGINT       NULL,       -- đồng, before VAT
  TONG_TRONG_TAI             BIGINT       NULL,
  KICH_THUOC_LOT_LONG_THUNG  VARCHAR(255) NULL,
  KICH_THUOC_PHU_BI          VARCHAR(255) NULL,
  SO_NGUOI_NGOI              BIGINT       NULL,
  MODELXEID                  VARCHAR(50)  NULL,       -- MODEL_XE.MODELXEID
  IS_SU_DUNG                 BOOLEAN      NULL,
  MAC_DINH                   BOOLEAN      NULL,       -- fallback of the configurators
  PRIMARY KEY (DONGTHUNGID),
  KEY IX_MAU_DONG_THUNG_LOAI_MODEL (LOAITHUNGID, MODELXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The parts of a template. Deleting a template deletes its parts with it, so that a reused
-- code never finds the parts of an earlier template.
CREATE TABLE MAU_DONG_THUNG_CHI_TIET (
  DONGTHUNGID     VARCHAR(50)  NOT NULL,
  CHITIETTHUNGID  VARCHAR(50)  NULL,
  QUYCACHID       VARCHAR(50)  NULL,       -- standard specification; empty until chosen
  TEN             VARCHAR(255) NULL,       -- its name, copied when chosen
  ID              INT          NOT NULL AUTO_INCREMENT,
  GIA_NHAP        BIGINT       NULL,
  GIA_BAN         BIGINT       NULL,
  PRIMARY KEY (ID),
  KEY IX_MDTCT_CHI_TIET (CHITIETTHUNGID),
  CONSTRAINT FK_MDTCT_MAU FOREIGN KEY (DONGTHUNGID) REFERENCES MAU_DONG_THUNG (DONGTHUNGID)
    ON DELETE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
