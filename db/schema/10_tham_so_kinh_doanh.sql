-- Sales texts of the parameter row: the default payment texts and delivery address of a new
-- quotation or proposal, the contract's legal preamble and clauses, the seller's block, and
-- the instalment (%1-%6: amount and words of each instalment) and delivery-time (%1)
-- templates of the contract terms. Values: db/seed/10_tham_so_kinh_doanh.sql.
ALTER TABLE THAM_SO
  ADD COLUMN NOI_DUNG_THANH_TOAN_TM   TEXT          NULL,
  ADD COLUMN NOI_DUNG_THANH_TOAN_NH   TEXT          NULL,
  ADD COLUMN DIA_CHI_GIAO_XE          VARCHAR(500)  NULL,
  ADD COLUMN MAU_CAN_CU_HOP_DONG      TEXT          NULL,
  ADD COLUMN MAU_DIEU_KHOAN_HOP_DONG  TEXT          NULL,
  ADD COLUMN TEN_BEN_BAN              VARCHAR(255)  NULL,
  ADD COLUMN DIA_CHI_BEN_BAN          VARCHAR(500)  NULL,
  ADD COLUMN MST_BEN_BAN              VARCHAR(50)   NULL,
  ADD COLUMN DIEN_THOAI_BEN_BAN       VARCHAR(50)   NULL,
  ADD COLUMN SO_TAI_KHOAN_BEN_BAN     VARCHAR(100)  NULL,
  ADD COLUMN TEN_TAI_KHOAN_BEN_BAN    VARCHAR(255)  NULL,
  ADD COLUMN MAU_THANH_TOAN_TIEN_MAT  TEXT          NULL,
  ADD COLUMN MAU_THANH_TOAN_VAY       TEXT          NULL,
  ADD COLUMN MAU_GIAO_XE_TIEN_MAT     TEXT          NULL,
  ADD COLUMN MAU_GIAO_XE_VAY          TEXT          NULL;
