-- Warehouse business operations: receipts offer IS_NHAP or IS_CHUYEN_KHO, issues
-- IS_NHAP false or IS_CHUYEN_KHO. The catalogue grid reads the columns by position.

CREATE TABLE DC_NGHIEP_VU (
  NGHIEPVUID     VARCHAR(20)   NOT NULL,   -- "NVU." + six digits
  TEN_NVU        VARCHAR(255)  NULL,
  GHI_CHU        VARCHAR(1000) NULL,
  CHI_DINH       VARCHAR(255)  NULL,
  IS_NHAP        BOOLEAN       NULL,
  SU_DUNG        BOOLEAN       NULL,   -- unused
  IS_CHUYEN_KHO  BOOLEAN       NULL,
  PRIMARY KEY (NGHIEPVUID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
