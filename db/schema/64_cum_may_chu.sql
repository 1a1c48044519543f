-- A key on every table, so that a row deleted or changed on one node of a cluster is found on
-- the others; the key columns come after the listed ones and are never shown.
ALTER TABLE BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM
  ADD COLUMN BGPKDK_ID BIGINT NOT NULL AUTO_INCREMENT, ADD PRIMARY KEY (BGPKDK_ID);
ALTER TABLE HD_DNGB_HOA_HONG
  ADD COLUMN HDDNGBHH_ID BIGINT NOT NULL AUTO_INCREMENT, ADD PRIMARY KEY (HDDNGBHH_ID);

-- One row per task that runs one at a time (the stock import): the task writes its row first
-- in its transaction, with who holds it. A row lock, unlike a named lock, holds across a
-- cluster's nodes (the later commit of two is refused).
CREATE TABLE KHOA_TAC_VU (
  TAC_VU   VARCHAR(50)  NOT NULL,
  KET_NOI  BIGINT       NULL,       -- connection id of the last holder
  NGUOI    VARCHAR(300) NULL,       -- its user@host
  LUC      DATETIME     NULL,
  PRIMARY KEY (TAC_VU)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

INSERT INTO KHOA_TAC_VU (TAC_VU) VALUES ('nhap_ton_kho');
