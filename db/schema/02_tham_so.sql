-- System parameters: one row, key '1', read at login into Common::thamSo.
CREATE TABLE THAM_SO (
  THAMSOID                    VARCHAR(10)  NOT NULL,
  MUC_GIAM_TOI_DA             DOUBLE       NOT NULL DEFAULT 0,   -- %
  VAT                         DOUBLE       NOT NULL DEFAULT 0,   -- %
  DON_GIA_KTV_DS              BIGINT       NOT NULL DEFAULT 0,
  DON_GIA_KTV_TQ              BIGINT       NOT NULL DEFAULT 0,
  DON_GIA_QEL                 BIGINT       NOT NULL DEFAULT 0,
  DON_GIA_CONG_TINH_KHACH     BIGINT       NOT NULL DEFAULT 0,
  MUC_HH_TOI_THIEU_TINH_THUE  BIGINT       NOT NULL DEFAULT 0,
  THUE_TNCN_KHONG_MST         DOUBLE       NOT NULL DEFAULT 0,   -- %
  THUE_TNCN_CO_MST            DOUBLE       NOT NULL DEFAULT 0,   -- %
  TY_LE_HOA_HONG_TREN_PHIEU   DOUBLE       NOT NULL DEFAULT 0,   -- % of the pre-tax total
  SO_TIEN_TOI_THIEU_CHI_HH    BIGINT       NOT NULL DEFAULT 0,
  DOANH_THU_TOI_THIEU         BIGINT       NOT NULL DEFAULT 0,
  GHI_CHU_PHIEU_BG            TEXT         NULL,
  GHI_CHU_PHIEU_QT            TEXT         NULL,
  KHO_HIEN_TAI                VARCHAR(10)  NULL,                 -- KHO.KHOID
  PRIMARY KEY (THAMSOID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
