-- Sales quotations and price proposals (sale contracts), with their lines, body parts,
-- accessories, commissions and related costs; the accessory kinds and the vehicles they
-- refer to. Columns stand in the order the table models read them by position; codes of
-- other tables ("BG...", "HD...", model, template and customer codes, "No Rear Body") are
-- text. Amounts are whole đồng, BIGINT.

-- Accessory kinds ("hình thức"); rows come from db/seed, no form writes them.
CREATE TABLE PHU_KIEN_OPTION_KHUYEN_MAI (
  PKOKHUYENMAIID        VARCHAR(50)   NOT NULL,
  TEN                   VARCHAR(255)  NULL,     -- column 1: the pickers' kind box
  NGAY_TAO              DATE          NULL,
  IS_DANG_DUNG          BOOLEAN       NULL,     -- offered by the pickers only when true
  NHA_MAY_QUY_DINH      BOOLEAN       NULL,
  IS_TINH_TIEN          BOOLEAN       NULL,     -- charged in the proposal total
  IS_CHI_PHI_LIEN_QUAN  BOOLEAN       NULL,
  PRIMARY KEY (PKOKHUYENMAIID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Vehicles in stock.
CREATE TABLE XE (
  XEID      VARCHAR(50)   NOT NULL,
  SO_KHUNG  VARCHAR(100)  NULL,
  PRIMARY KEY (XEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Quotation header.
CREATE TABLE BANG_BAO_GIA (
  BAOGIAID                   VARCHAR(20)   NOT NULL,   -- "BG" + six digits
  BAN_BAOGIAID               VARCHAR(20)   NULL,
  KHID                       VARCHAR(20)   NULL,       -- KHACH_HANG.KHID
  TIEPXUCID                  VARCHAR(20)   NULL,       -- NOI_DUNG_TIEP_XUC.TIEPXUCID
  USERNAME                   VARCHAR(64)   NULL,       -- creator
  TEN_NGUOI_BAO_GIA          VARCHAR(255)  NULL,
  TRANG_THAI                 BOOLEAN       NULL,
  TONG                       BIGINT        NULL,
  TEN_NGUOI_LIEN_HE          VARCHAR(255)  NULL,
  NGAY_BAO_GIA               DATE          NULL,
  DIEN_THOAI_NLH             VARCHAR(50)   NULL,
  DIA_CHI_CHI_TIET           VARCHAR(500)  NULL,
  EMAIL_NLH                  VARCHAR(255)  NULL,
  DIEN_THOAI_NBG             VARCHAR(50)   NULL,
  FAX                        VARCHAR(50)   NULL,
  NOI_DUNG_THANH_TOAN_TM     TEXT          NULL,
  NOI_DUNG_THANH_TOAN_NH     TEXT          NULL,
  THOI_GIAN_GIAO_XE_DU_KIEN  VARCHAR(500)  NULL,
  NGAY_CO_HIEU_LUC_DEN       DATE          NULL,
  EMAIL                      VARCHAR(255)  NULL,
  GHI_CHU_THUNG              TEXT          NULL,
  PRIMARY KEY (BAOGIAID),
  KEY IX_BANG_BAO_GIA_KHID (KHID),
  KEY IX_BANG_BAO_GIA_USERNAME (USERNAME)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Vehicle lines of a quotation: one per model and body template.
CREATE TABLE BANG_BAO_GIA_CHI_TIET (
  MODELXEID                  VARCHAR(50)   NOT NULL,
  BAOGIAID                   VARCHAR(20)   NOT NULL,
  MAUSONID                   INT           NULL,
  LOAITHUNGID                INT           NULL,
  LOAIXEID                   INT           NULL,
  XEID                       VARCHAR(50)   NULL,
  DONGTHUNGID                VARCHAR(50)   NOT NULL,   -- template code or "No Rear Body"
  NAM_SAN_XUAT_XE            INT           NULL,
  MA_MAU_CHI_TIET_THUNG      VARCHAR(50)   NULL,
  TONG_TRONG_TAI             BIGINT        NULL,
  SO_LUONG                   INT           NULL,
  DON_GIA                    BIGINT        NULL,
  VAT                        DOUBLE        NULL,
  THANH_TIEN                 BIGINT        NULL,
  DINH_KEM_PHU_KIENID        VARCHAR(50)   NULL,
  TRONG_TAI_HH_DU_KIEN       VARCHAR(50)   NULL,
  GIA_NHAP                   BIGINT        NULL,
  GIA_BAN                    BIGINT        NULL,
  GIAO_XE_DIA_CHI            VARCHAR(500)  NULL,
  BH_SO_THANG                INT           NULL,
  BH_SO_KM                   INT           NULL,
  GIAO_XE_DU_KIEN            DATE          NULL,
  KICH_THUOC_LOT_LONG_THUNG  VARCHAR(255)  NULL,
  SO_CHO_NGOI                INT           NULL,
  KICH_THUOC_PHU_BI          VARCHAR(255)  NULL,
  KIEU_SX                    VARCHAR(100)  NULL,
  GIA_BAN_THUNG              BIGINT        NULL,
  GIA_NHAP_THUNG             BIGINT        NULL,
  PRIMARY KEY (BAOGIAID, MODELXEID, DONGTHUNGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Body parts of a quotation line (its BAOGIAID, MODELXEID, DONGTHUNGID); read by position.
CREATE TABLE MAU_DONG_THUNG_BAO_GIA_CHI_TIET (
  CHITIETTHUNGID   VARCHAR(50)   NULL,
  QUYCACHID        VARCHAR(50)   NULL,       -- specification in use
  BAOGIAID         VARCHAR(20)   NULL,
  MODELXEID        VARCHAR(50)   NULL,
  DONGTHUNGID      VARCHAR(50)   NULL,
  TEN              VARCHAR(255)  NULL,       -- part name
  TEN_QUY_CACH     VARCHAR(255)  NULL,       -- name of the specification in use
  GIA_NHAP         BIGINT        NULL,
  GIA_BAN          BIGINT        NULL,
  IS_THAYDOI       BOOLEAN       NULL,       -- differs from the template's standard one
  GIA_CONG_THEM    BIGINT        NULL,
  QUYCACHID_CHUAN  VARCHAR(50)   NULL,       -- the template's standard specification
  ID               INT           NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (ID),
  KEY IX_MDTBGCT_DONG (BAOGIAID, MODELXEID, DONGTHUNGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Accessories and options of a quotation; the accessory picker writes positions 0 to 15.
-- Without a key column: the table model finds a row by all its values.
CREATE TABLE BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM (
  BAOGIAID              VARCHAR(20)   NOT NULL,
  MODELXEID             VARCHAR(50)   NULL,
  PHUKIENID             VARCHAR(50)   NULL,
  DIEN_GIAI             VARCHAR(500)  NULL,
  SO_LUONG              INT           NULL,
  DVTID                 VARCHAR(50)   NULL,
  TEN_DVT               VARCHAR(255)  NULL,   -- the unit's name
  GIA_NHAP              BIGINT        NULL,
  GIA_BAN               BIGINT        NULL,
  VAT                   DOUBLE        NULL,
  THANH_TIEN            BIGINT        NULL,
  TEN_HINH_THUC         VARCHAR(255)  NULL,   -- the kind's name
  PKOKHUYENMAIID        VARCHAR(50)   NULL,
  NHA_MAY_QUY_DINH      BOOLEAN       NULL,
  IS_TINH_TIEN          BOOLEAN       NULL,
  IS_CHI_PHI_LIEN_QUAN  BOOLEAN       NULL,
  TI_LE                 DOUBLE        NULL,
  GHI_CHU_KHAC          VARCHAR(500)  NULL,
  KEY IX_BGPKDK_BAO_GIA (BAOGIAID, MODELXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Copy of a body template for one quotation line.
CREATE TABLE MAU_DONG_THUNG_BAO_GIA (
  DONGTHUNGBAOGIAID     VARCHAR(50)    NOT NULL,
  BAOGIAID              VARCHAR(20)    NOT NULL,
  MODELXEID             VARCHAR(50)    NOT NULL,
  MO_TA                 VARCHAR(1000)  NULL,
  TRONG_LUONG_THUNG     BIGINT         NULL,
  TAI_TRONG_HH_DU_KIEN  BIGINT         NULL,
  GIA_NHAP              BIGINT         NULL,
  GIA_BAN               BIGINT         NULL,
  TONG_TRONG_TAI        BIGINT         NULL,
  PRIMARY KEY (DONGTHUNGBAOGIAID, BAOGIAID, MODELXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Payment schedule of a quotation.
CREATE TABLE BANG_BAO_GIA_CHI_TIET_THANH_TOAN (
  BANGBAOGIACTTHANHTOANID  VARCHAR(50)   NOT NULL,
  DOT                      VARCHAR(50)   NULL,
  GHI_CHU_KHAC             VARCHAR(500)  NULL,
  MO_TA                    VARCHAR(1000) NULL,
  BAOGIAID                 VARCHAR(20)   NULL,
  TY_LE                    DOUBLE        NULL,
  THANH_TIEN               BIGINT        NULL,
  IS_TRA_QUA_NGAN_HANG     BOOLEAN       NULL,
  NGAY_TAO                 DATETIME      NULL,
  PRIMARY KEY (BANGBAOGIACTTHANHTOANID),
  KEY IX_BGCTTT_BAO_GIA (BAOGIAID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Price proposal, which is also the sale contract: its terms are columns of the row.
CREATE TABLE HD_DNGB (
  DENGHIGIABANID               VARCHAR(20)    NOT NULL,   -- "HD" + six digits
  BAOGIAID                     VARCHAR(20)    NULL,       -- source quotation
  KHID                         VARCHAR(20)    NULL,
  NGUOIDUYET_USERNAME          VARCHAR(64)    NULL,
  NGUOITAO_USERNAME            VARCHAR(64)    NULL,
  TEN_NGUOI_DE_NGHI            VARCHAR(255)   NULL,
  TRANG_THAI                   BOOLEAN        NULL,
  TONG                         BIGINT         NULL,
  TEN_NGUOI_LIEN_HE            VARCHAR(255)   NULL,
  NGAY_LAM_DE_NGHI             DATE           NULL,
  DIEN_THOAI_NLH               VARCHAR(50)    NULL,
  DIA_CHI_KHACH_HANG           VARCHAR(500)   NULL,
  EMAIL_NLH                    VARCHAR(255)   NULL,
  DIEN_THOAI_NDN               VARCHAR(50)    NULL,
  FAX                          VARCHAR(50)    NULL,
  NOI_DUNG_THANH_TOAN_TM       TEXT           NULL,
  NOI_DUNG_THANH_TOAN_NH       TEXT           NULL,
  THOI_GIAN_GIAO_XE_DU_KIEN    VARCHAR(500)   NULL,
  NGAY_CO_HIEU_LUC_DEN         DATE           NULL,
  EMAIL                        VARCHAR(255)   NULL,
  CHUC_VU_NGUOI_DAI_DIEN       VARCHAR(255)   NULL,
  TEN_NGUOI_DAI_DIEN           VARCHAR(255)   NULL,
  IS_LOCK                      BOOLEAN        NULL,
  IS_TIEN_MAC                  BOOLEAN        NULL,       -- own money (true) or bank loan
  TEN_KHACH_HANG               VARCHAR(255)   NULL,
  DIEN_THOAI_KHACH_HANG        VARCHAR(50)    NULL,
  NGAY_TAO                     DATE           NULL,
  NHAN_VIEN_TU_VAN_NGAN_HANG   VARCHAR(255)   NULL,
  TEN_NGAN_HANG_TU_VAN         VARCHAR(255)   NULL,
  THOI_GIAN_GIAO_HANG          VARCHAR(500)   NULL,
  GHI_CHU_THUNG                TEXT           NULL,
  DANG_KY_THONG_TIN            TEXT           NULL,
  TIEP_XUC_TRUC_TIEP           TEXT           NULL,
  THONG_TIN_DOI_THU            TEXT           NULL,
  DANHMUCNGANHANGID            VARCHAR(50)    NULL,
  NGUONNGANHANGID              VARCHAR(50)    NULL,
  HOAHONGCHOMOIGIOIID          VARCHAR(50)    NULL,
  DIA_CHI_NGUOI_NHAN_HOA_HONG  VARCHAR(500)   NULL,
  TEN_NGUOI_NHAN_HOA_HONG      VARCHAR(255)   NULL,
  SO_TIEN_CHI_HOA_HONG         BIGINT         NULL,
  NGAY_CHI_HOA_HONG            DATE           NULL,
  DIA_CHI_GIAO_XE              VARCHAR(500)   NULL,
  HINH_THUC_THANH_TOAN         VARCHAR(100)   NULL,
  CONTENT_BILLING              TEXT           NULL,
  FIRST_INSTALLMENT_PAYMENT    BIGINT         NULL,
  SECOND_INSTALLMENT_PAYMENT   BIGINT         NULL,
  THIRD_INSTALLMENT_PAYMENT    BIGINT         NULL,
  CONTRACT_LAW_HEADER          TEXT           NULL,
  CONTRACT_NOTE                TEXT           NULL,
  CONTRACT_RULES               TEXT           NULL,
  A_NAME                       VARCHAR(255)   NULL,
  A_ADDRESS                    VARCHAR(500)   NULL,
  A_ACCOUNT_BANK_NO            VARCHAR(100)   NULL,
  A_ACCOUNT_BANK_NAME          VARCHAR(255)   NULL,
  A_MST                        VARCHAR(50)    NULL,
  A_REPRE_NAME                 VARCHAR(255)   NULL,
  A_REPRE_OFFICE               VARCHAR(255)   NULL,
  B_NAME                       VARCHAR(255)   NULL,
  B_ADDRESS                    VARCHAR(500)   NULL,
  B_IDENTITY_CARD              VARCHAR(50)    NULL,
  B_MST                        VARCHAR(50)    NULL,
  A_REPRE_NUMBER               VARCHAR(500)   NULL,
  A_TEL                        VARCHAR(50)    NULL,
  B_TEL                        VARCHAR(50)    NULL,
  CONTRACT_DATE_SIGN           DATE           NULL,
  CONTRACT_DATE_CREATE         DATE           NULL,
  TONG_TIEN_BANG_CHU           VARCHAR(1000)  NULL,
  B_IDENTITY_PLACE             VARCHAR(255)   NULL,
  B_IDENTITY_DATE              DATE           NULL,
  B_FAX                        VARCHAR(50)    NULL,
  B_EMAIL                      VARCHAR(255)   NULL,
  B_GIAY_UY_QUYEN              VARCHAR(500)   NULL,
  B_ACCOUNT_BANK_NO            VARCHAR(100)   NULL,
  B_ACCOUNT_BANK_NAME          VARCHAR(255)   NULL,
  TIME_GIAO_XE                 TEXT           NULL,
  PRIMARY KEY (DENGHIGIABANID),
  KEY IX_HD_DNGB_KHID (KHID),
  KEY IX_HD_DNGB_BAO_GIA (BAOGIAID),
  KEY IX_HD_DNGB_NGUOI_TAO (NGUOITAO_USERNAME)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Vehicle lines of a proposal, keyed by IDCHITIETXE (proposal code + "-" + number).
CREATE TABLE HD_DNGB_CHI_TIET (
  MODELXEID                  VARCHAR(50)   NULL,
  DENGHIGIABANID             VARCHAR(20)   NOT NULL,
  MAUSONID                   INT           NULL,
  LOAITHUNGID                INT           NULL,
  LOAIXEID                   INT           NULL,
  XEID                       VARCHAR(50)   NULL,
  DONGTHUNGID                VARCHAR(50)   NULL,
  NAM_SAN_XUAT_XE            INT           NULL,
  TONG_TRONG_TAI             BIGINT        NULL,
  SO_LUONG                   INT           NULL,
  DON_GIA                    BIGINT        NULL,
  VAT                        DOUBLE        NULL,
  THANH_TIEN                 BIGINT        NULL,
  TRONG_TAI_HH_DU_KIEN       VARCHAR(50)   NULL,
  GIA_NHAP                   BIGINT        NULL,
  GIA_BAN                    BIGINT        NULL,
  GIAO_XE_DIA_CHI            VARCHAR(500)  NULL,
  BH_SO_THANG                INT           NULL,
  BH_SO_KM                   INT           NULL,
  GIAO_XE_DU_KIEN            DATE          NULL,
  KICH_THUOC_LOT_LONG_THUNG  VARCHAR(255)  NULL,
  SO_CHO_NGOI                INT           NULL,
  KICH_THUOC_PHU_BI          VARCHAR(255)  NULL,
  IDCHITIETXE                VARCHAR(50)   NOT NULL,
  KIEU_SX                    VARCHAR(100)  NULL,
  GIA_BAN_THUNG              BIGINT        NULL,
  GIA_NHAP_THUNG             BIGINT        NULL,
  IS_THAYDOI                 BOOLEAN       NULL,
  SO_LUONG_THUNG             INT           NULL,
  GIA_GOM_XE_THUNG           BOOLEAN       NULL,
  GHI_CHU_THEM               VARCHAR(255)  NULL,
  GIA_THUNG_THAY_DOI         BIGINT        NULL,
  THANH_TIEN_THUNG           BIGINT        NULL,
  CONG_THEM                  BIGINT        NULL,
  TONG_CHI_PHI_CONG_THEM     BIGINT        NULL,
  TONG_GIA_TRI               BIGINT        NULL,
  PRIMARY KEY (IDCHITIETXE),
  KEY IX_HDDNGBCT_DE_NGHI (DENGHIGIABANID, MODELXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Body-build rows of a proposal line (IDCHITIETXE); read by position.
CREATE TABLE HD_DNGB_CHI_TIET_DONG_THUNG (
  DONGTHUNGID      VARCHAR(50)   NULL,
  CHITIETTHUNGID   VARCHAR(50)   NULL,
  IDCHITIETXE      VARCHAR(50)   NULL,
  QUYCACHID        VARCHAR(50)   NULL,
  TEN_CHI_TIET     VARCHAR(255)  NULL,
  TEN              VARCHAR(255)  NULL,     -- name of the chosen specification
  GIA_NHAP         BIGINT        NULL,
  GIA_BAN          BIGINT        NULL,
  IS_THAYDOI       BOOLEAN       NULL,
  GIA_CONG_THEM    BIGINT        NULL,
  QUYCACHID_CHUAN  VARCHAR(50)   NULL,
  ID               INT           NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (ID),
  KEY IX_HDDNGBCTDT_DONG (IDCHITIETXE, DONGTHUNGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Accessories, options and promotions of a proposal, per vehicle model; read by position.
CREATE TABLE HD_DNGB_CHI_TIET_DINH_KEM (
  DENGHIGIABANID        VARCHAR(20)   NULL,
  MODELXEID             VARCHAR(50)   NULL,
  PHUKIENID             VARCHAR(50)   NULL,
  DIEN_GIAI             VARCHAR(500)  NULL,
  DVTID                 VARCHAR(50)   NULL,
  SO_LUONG              INT           NULL,
  DON_GIA               BIGINT        NULL,
  GIA_NHAP              BIGINT        NULL,
  GIA_BAN               BIGINT        NULL,
  VAT                   DOUBLE        NULL,
  THANH_TIEN            BIGINT        NULL,
  PKOKHUYENMAIID        VARCHAR(50)   NULL,
  NHA_MAY_QUY_DINH      BOOLEAN       NULL,
  TI_LE                 DOUBLE        NULL,
  IS_TINH_TIEN          BOOLEAN       NULL,   -- counts in the proposal total when true
  GHI_CHU_KHAC          VARCHAR(500)  NULL,
  IDHDGBCTDK            INT           NOT NULL AUTO_INCREMENT,
  IS_CHI_PHI_LIEN_QUAN  BOOLEAN       NULL,
  BAOGIAID              VARCHAR(20)   NULL,
  PRIMARY KEY (IDHDGBCTDK),
  KEY IX_HDDNGBCTDK_DE_NGHI (DENGHIGIABANID, MODELXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Brokers' commissions of a proposal; read by position. Without a key column: the table
-- model finds a row by all its values.
CREATE TABLE HD_DNGB_HOA_HONG (
  HOAHONGCHOMOIGIOIID  VARCHAR(50)   NOT NULL,
  IDCHITIETXE          VARCHAR(50)   NULL,     -- the line's model code
  DENGHIGIABANID       VARCHAR(20)   NOT NULL,
  TEN                  VARCHAR(255)  NULL,
  DIA_CHI              VARCHAR(500)  NULL,
  SO_CMND              VARCHAR(50)   NULL,
  TEL                  VARCHAR(50)   NULL,
  SO_TIEN              BIGINT        NULL,
  NGAY_CHI             DATE          NULL,
  TI_LE                DOUBLE        NULL,
  IS_LOCK              BOOLEAN       NULL,
  NGAY_TAO             DATETIME      NULL,
  KEY IX_HDDNGBHH_DE_NGHI (DENGHIGIABANID),
  KEY IX_HDDNGBHH_MOI_GIOI (HOAHONGCHOMOIGIOIID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Costs related to one proposal line.
CREATE TABLE HD_DNGB_CHI_PHI_LIEN_QUAN (
  BANGCHIPHITRONGHDID  VARCHAR(50)  NOT NULL,
  IDCHITIETXE          VARCHAR(50)  NOT NULL,
  DENGHIGIABANID       VARCHAR(20)  NULL,
  SO_LUONG             INT          NULL,
  DON_GIA              BIGINT       NULL,
  TI_LE                DOUBLE       NULL,
  GIA_VON              BIGINT       NULL,
  THANH_TIEN           BIGINT       NULL,
  PRIMARY KEY (BANGCHIPHITRONGHDID, IDCHITIETXE),
  KEY IX_HDDNGBCPLQ_DE_NGHI (DENGHIGIABANID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
