-- Job types of service documents. The catalogue grid shows the code and the name (columns
-- 0 and 1), hides 2 to 4 and shows the no-invoice mark after them: keep the column order.

CREATE TABLE LOAI_CONG_VIEC (
  LOAICONGVIECID      VARCHAR(50)   NOT NULL,
  TEN_LOAI            VARCHAR(255)  NULL,
  TINH_TRANG          BOOLEAN       NULL,   -- unused
  SL_MAC_DINH         DOUBLE        NULL,   -- unused
  TEN_DVT             VARCHAR(100)  NULL,   -- the unit's name, copied from DVT when added
  KHONG_XUAT_HOA_DON  BOOLEAN       NULL,   -- repair orders of this type need no invoice
  PRIMARY KEY (LOAICONGVIECID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
