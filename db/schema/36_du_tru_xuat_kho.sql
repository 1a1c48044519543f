-- Reserve purchase requests, their order templates, and the stock that follows the saved
-- receipt and issue lines.

CREATE TABLE DC_MAU_DON_HANG (
  MAUDONHANGID  VARCHAR(50)   NOT NULL,
  TEN_MAU       VARCHAR(255)  NOT NULL,
  GHI_CHU       VARCHAR(1000) NULL,
  PRIMARY KEY (MAUDONHANGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE PHK_DN_DU_TRU (
  PHKDNDUTRUID    VARCHAR(36)   NOT NULL,
  USERNAME        VARCHAR(50)   NULL,
  MAUDONHANGID    VARCHAR(50)   NULL,
  NCCID           VARCHAR(50)   NULL,
  TAI_USERNAME    VARCHAR(50)   NULL,
  SOPHIEUID       VARCHAR(20)   NULL,     -- "MDT." + six digits
  NGAY_TAO        DATETIME      NULL DEFAULT CURRENT_TIMESTAMP,
  NGAY_LAP        DATETIME      NULL,
  PHI_GUI_HANG    BIGINT        NULL DEFAULT 0,
  IS_HOAN_TAT     BOOLEAN       NULL DEFAULT FALSE,
  IS_SU_DUNG      BOOLEAN       NULL DEFAULT TRUE,
  LY_DO           TEXT          NULL,
  DA_NHAP_KHO     BOOLEAN       NULL DEFAULT FALSE,
  NGAY_SUA        DATE          NULL,
  TEN_NCC         VARCHAR(255)  NULL,
  DIA_CHI_NCC     VARCHAR(1000) NULL,
  DIEN_THOAI_NCC  VARCHAR(50)   NULL,
  FAX_NCC         VARCHAR(50)   NULL,
  MST_NCC         VARCHAR(50)   NULL,
  EMAIL_NCC       VARCHAR(255)  NULL,
  TONG_TIEN       BIGINT        NULL DEFAULT 0,
  KHOID           VARCHAR(50)   NULL,
  PRIMARY KEY (PHKDNDUTRUID),
  UNIQUE KEY UQ_PHK_DN_DU_TRU_SO (SOPHIEUID),
  KEY IX_PHK_DN_DU_TRU_NGAY (NGAY_LAP)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Request lines: the 16 positions the line model addresses, then the discount it only reads
-- and our surrogate key.
CREATE TABLE PHK_DN_DU_TRU_CHI_TIET (
  PHKDNDUTRUID  VARCHAR(36)   NOT NULL,
  DVTID         VARCHAR(50)   NULL,
  VTPTID        VARCHAR(50)   NULL,
  TEN_VTPT      VARCHAR(255)  NULL,
  TEN_DVT       VARCHAR(100)  NULL,
  SO_LUONG      DOUBLE        NULL DEFAULT 0,
  VAT           DOUBLE        NULL DEFAULT 0,
  DON_GIA       BIGINT        NULL DEFAULT 0,
  THANH_TIEN    BIGINT        NULL DEFAULT 0,
  SL_TON        DOUBLE        NULL DEFAULT 0,
  QUY_CACH      VARCHAR(255)  NULL,
  DON_GIA_DL    DOUBLE        NULL DEFAULT 0,
  GHI_CHU       VARCHAR(255)  NULL,
  DA_NHAP       BOOLEAN       NULL DEFAULT FALSE,
  SU_DUNG       BOOLEAN       NULL DEFAULT TRUE,
  KHOID         VARCHAR(50)   NULL,
  GIAM_GIA      DOUBLE        NULL DEFAULT 0,
  PHKDNDTCTID   BIGINT        NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (PHKDNDTCTID),
  KEY IX_PHK_DNDTCT_PHIEU (PHKDNDUTRUID),
  CONSTRAINT FK_PHK_DNDTCT_PHIEU FOREIGN KEY (PHKDNDUTRUID) REFERENCES PHK_DN_DU_TRU (PHKDNDUTRUID)
    ON UPDATE CASCADE ON DELETE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Stock on hand follows the slip lines: a receipt line (IS_PHIEU_NHAP true) adds its quantity
-- to its warehouse, an issue line takes it; a changed or deleted line corrects. A warehouse
-- without a stock row for the part gets one.
DELIMITER //
CREATE PROCEDURE ton_kho_cong(p_vtpt VARCHAR(50), p_kho VARCHAR(50), p_so DOUBLE)
BEGIN
  IF p_vtpt IS NOT NULL AND p_kho IS NOT NULL AND p_so <> 0 THEN
    INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (p_vtpt, p_kho, p_so)
      ON DUPLICATE KEY UPDATE SL_TON_HT = SL_TON_HT + p_so;
  END IF;
END//

-- The signed quantity of a line: FLOAT read to four decimals, so 0.1 stays 0.1.
CREATE FUNCTION ton_kho_so_luong(p_so FLOAT, p_nhap BOOLEAN) RETURNS DOUBLE DETERMINISTIC
  RETURN ROUND(IFNULL(p_so, 0), 4) * IF(IFNULL(p_nhap, FALSE), 1, -1)//

CREATE TRIGGER trg_phk_nxct_them AFTER INSERT ON PHK_NHAP_XUAT_CHI_TIET FOR EACH ROW
  CALL ton_kho_cong(NEW.VTPTID, NEW.KHOID, ton_kho_so_luong(NEW.SO_LUONG, NEW.IS_PHIEU_NHAP))//

CREATE TRIGGER trg_phk_nxct_sua AFTER UPDATE ON PHK_NHAP_XUAT_CHI_TIET FOR EACH ROW
BEGIN
  CALL ton_kho_cong(OLD.VTPTID, OLD.KHOID, -ton_kho_so_luong(OLD.SO_LUONG, OLD.IS_PHIEU_NHAP));
  CALL ton_kho_cong(NEW.VTPTID, NEW.KHOID, ton_kho_so_luong(NEW.SO_LUONG, NEW.IS_PHIEU_NHAP));
END//

CREATE TRIGGER trg_phk_nxct_xoa AFTER DELETE ON PHK_NHAP_XUAT_CHI_TIET FOR EACH ROW
  CALL ton_kho_cong(OLD.VTPTID, OLD.KHOID, -ton_kho_so_luong(OLD.SO_LUONG, OLD.IS_PHIEU_NHAP))//

-- Deleting a slip cascades to its lines, and cascaded deletes fire no trigger: the slip's
-- lines give their stock back first.
CREATE TRIGGER trg_phk_nx_xoa BEFORE DELETE ON PHK_NHAP_XUAT FOR EACH ROW
  DELETE FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUNXID = OLD.PHIEUNXID//
DELIMITER ;
