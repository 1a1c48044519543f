-- Service vehicle models, chosen on the vehicle-in-service record (XE_SUA_CHUA.MODELXEID).
CREATE TABLE DV_MODEL_XE (
  MODELXEID  VARCHAR(50)  NOT NULL,
  TEN_MODEL  VARCHAR(255) NULL,
  GHI_CHU    TEXT         NULL,
  PRIMARY KEY (MODELXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
