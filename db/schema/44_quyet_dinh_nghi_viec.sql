-- Personnel decisions. The number is typed by the user and is the key a decision is deleted
-- by. NHANVIENID has no foreign key: recruitment stores a decision under a candidate's file
-- key, so a code change of an employee moves his rows here by hand (NhanVien::doiMaNhanVien).
CREATE TABLE CAC_QUYET_DINH (
  CACQUYETDINHID    VARCHAR(50)  NOT NULL,
  NHANVIENID        VARCHAR(50)  NULL,
  NGAY_CO_HIEU_LUC  DATE         NULL,
  NOI_DUNG          TEXT         NULL,
  LY_DO             TEXT         NULL,
  NGHI_VIEC         BOOL         NOT NULL DEFAULT 0,
  HOPDONGID         VARCHAR(50)  NULL,
  PRIMARY KEY (CACQUYETDINHID),
  KEY IX_CAC_QUYET_DINH_NHAN_VIEN (NHANVIENID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Resignations, kept as history when the employee is restored.
CREATE TABLE NGHI_VIEC (
  NHANVIENID   VARCHAR(20)  NOT NULL,
  NGAY_NGHI    DATE         NULL,
  LY_DO        TEXT         NULL,
  GHI_CHU      VARCHAR(255) NULL,
  NGHIVIECID   INT          NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (NGHIVIECID),
  KEY IX_NGHI_VIEC_NGAY (NGAY_NGHI),
  CONSTRAINT FK_NGHI_VIEC_NHAN_VIEN FOREIGN KEY (NHANVIENID) REFERENCES NHAN_VIEN (NHANVIENID)
    ON UPDATE CASCADE ON DELETE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
