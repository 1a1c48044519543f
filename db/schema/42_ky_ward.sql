-- Pay periods: one per calendar month, KYID = 100 * year + month, so ids grow with time.
CREATE TABLE KY (
  KYID                INT          NOT NULL,
  DIEN_GIAI           VARCHAR(100) NULL,
  THANG               INT          NOT NULL,
  NAM                 INT          NOT NULL,
  SO_NGAY_CONG_CHUAN  DOUBLE       NOT NULL DEFAULT 0,   -- Mondays to Saturdays of the month
  PRIMARY KEY (KYID),
  UNIQUE KEY UQ_KY_THANG_NAM (NAM, THANG)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Wards of the address catalogue, below district.
CREATE TABLE ward (
  wardid      VARCHAR(20)  NOT NULL,
  name        VARCHAR(255) NULL,
  districtid  VARCHAR(20)  NULL,
  PRIMARY KEY (wardid),
  KEY IX_WARD_DISTRICT (districtid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
