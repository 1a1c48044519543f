-- Departments. Keys come from common::getIndexNumber("PHONG_BAN"); the catalogues read the
-- first two columns by position.
CREATE TABLE PHONG_BAN (
  PHONGBANID     INT          NOT NULL,
  TEN_PHONG_BAN  VARCHAR(255) NULL,
  PRIMARY KEY (PHONGBANID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
