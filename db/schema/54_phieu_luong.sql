-- Payslips: one per employee and pay period, written through PhieuLuong (docs/payroll.md §7).
-- The columns up to TNCN_PHAI_DONG are those the payroll lists read; ours follow. Day counts
-- and the float amounts of the payslip (overtime pay, duty pay) are DOUBLE, money BIGINT.
CREATE TABLE PHIEU_LUONG (
  NHANVIENID              VARCHAR(20)  NOT NULL,
  KYID                    INT          NOT NULL,
  LUONG_CO_BAN            BIGINT       NOT NULL DEFAULT 0,
  LUONG_CO_BAN_DC_TANG    BIGINT       NOT NULL DEFAULT 0,
  LUONG_THOI_GIAN         BIGINT       NOT NULL DEFAULT 0,
  LUONG_THUC_TE           BIGINT       NOT NULL DEFAULT 0,
  TONG_SO_NGAY_CONG       DOUBLE       NOT NULL DEFAULT 0,
  NG_SN                   DOUBLE       NOT NULL DEFAULT 0,
  NG_LUONG                DOUBLE       NOT NULL DEFAULT 0,
  NG_LDTTNCT              BIGINT       NOT NULL DEFAULT 0,
  NG_SNTTNCT              DOUBLE       NOT NULL DEFAULT 0,
  PC_105LCB               BIGINT       NOT NULL DEFAULT 0,
  PC_TLHDQT               BIGINT       NOT NULL DEFAULT 0,
  PC_DOC_HAI              BIGINT       NOT NULL DEFAULT 0,
  PHU_CAP_XANG            BIGINT       NOT NULL DEFAULT 0,
  PC_TNHIEM               BIGINT       NOT NULL DEFAULT 0,
  PC_NUOI_CON             BIGINT       NOT NULL DEFAULT 0,
  PC_KHAC                 BIGINT       NOT NULL DEFAULT 0,
  PC_CONG                 BIGINT       NOT NULL DEFAULT 0,
  TNB_NGAY_THUONG         DOUBLE       NOT NULL DEFAULT 0,
  TNB_CHU_NHAT            DOUBLE       NOT NULL DEFAULT 0,
  TNB_LE                  DOUBLE       NOT NULL DEFAULT 0,
  THUONG_KK               BIGINT       NOT NULL DEFAULT 0,
  THUONG_LE               BIGINT       NOT NULL DEFAULT 0,
  TONG_THU_NHAP           BIGINT       NOT NULL DEFAULT 0,
  CKGT_BH105LCB           BIGINT       NOT NULL DEFAULT 0,
  CKGT_THUONG_LE          BIGINT       NOT NULL DEFAULT 0,
  CKGT_TAM_UNG            BIGINT       NOT NULL DEFAULT 0,
  CKGT_TUD1               BIGINT       NOT NULL DEFAULT 0,
  CKGT_TTK                BIGINT       NOT NULL DEFAULT 0,
  TNCN_10_PHAN_TRAM       BIGINT       NOT NULL DEFAULT 0,
  DUOC_LANH               BIGINT       NOT NULL DEFAULT 0,
  TNCN_TNCTCGT            BIGINT       NOT NULL DEFAULT 0,
  SO_NGUOI_TRONG_GIA_DINH INT          NOT NULL DEFAULT 0,
  TNCN_GTGC_TNDGT         BIGINT       NOT NULL DEFAULT 0,
  TNCN_TINH_THUE          BIGINT       NOT NULL DEFAULT 0,
  TNCN_PHAI_DONG          BIGINT       NOT NULL DEFAULT 0,
  BH_NLD_TANG_LUONG       BIGINT       NOT NULL DEFAULT 0,  -- employee insurance on the raise
  GIAM_LUONG              BIGINT       NOT NULL DEFAULT 0,
  CON_GIAM_LUONG          BOOL         NOT NULL DEFAULT 0,  -- a reduction is still to be deducted
  TIEN_MAT                BIGINT       NOT NULL DEFAULT 0,  -- paid in cash, not transferred
  CHENH_LECH              BIGINT       NOT NULL DEFAULT 0,
  TIEU_DE                 VARCHAR(255) NULL,
  CHUC_VU_LUC_TINH        VARCHAR(255) NULL,
  GHI_CHU_PHIEU           TEXT         NULL,
  DUOC_HUONG_PHIEU_GAO    BOOL         NOT NULL DEFAULT 0,
  NGAY_CONG_QUY_DINH      DOUBLE       NOT NULL DEFAULT 0,  -- required days N of the timesheet
  CO_HOP_DONG_KY          BOOL         NOT NULL DEFAULT 0,  -- a labour contract covers the period
  NG_NGAY_THUONG          DOUBLE       NOT NULL DEFAULT 0,  -- overtime days by kind
  NG_CHU_NHAT             DOUBLE       NOT NULL DEFAULT 0,
  NG_NGAY_LE              DOUBLE       NOT NULL DEFAULT 0,
  SO_TRUC_NGAY_THUONG     DOUBLE       NOT NULL DEFAULT 0,  -- internal duties by kind
  SO_TRUC_CHU_NHAT        DOUBLE       NOT NULL DEFAULT 0,
  SO_TRUC_LE              DOUBLE       NOT NULL DEFAULT 0,
  PRIMARY KEY (NHANVIENID, KYID),
  KEY IX_PHIEU_LUONG_KY (KYID),
  CONSTRAINT FK_PHIEU_LUONG_NHAN_VIEN FOREIGN KEY (NHANVIENID) REFERENCES NHAN_VIEN (NHANVIENID)
    ON UPDATE CASCADE ON DELETE RESTRICT,
  CONSTRAINT FK_PHIEU_LUONG_KY FOREIGN KEY (KYID) REFERENCES KY (KYID)
    ON UPDATE CASCADE ON DELETE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
