-- Sales catalogues: the twelve reference lists, vehicle models, provinces and districts.
-- Grids read these tables by column position: keep the column orders.

CREATE TABLE KHO (
  KHOID      VARCHAR(50)  NOT NULL,
  CUM_KV_ID  VARCHAR(50)  NULL,      -- area cluster, second in the grid ("Cum kv id")
  TEN        VARCHAR(255) NULL,
  VI_TRI     VARCHAR(255) NULL,
  PRIMARY KEY (KHOID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE LOAI_THUNG (
  LOAITHUNGID  INT          NOT NULL,
  TEN          VARCHAR(255) NULL,
  MAC_DINH     BOOLEAN      NOT NULL DEFAULT FALSE,   -- the body type offered first
  PRIMARY KEY (LOAITHUNGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE LOAI_XE (
  LOAIXEID  INT          NOT NULL,
  TEN       VARCHAR(255) NULL,
  PRIMARY KEY (LOAIXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE LINH_VUC (
  LINHVUCID  INT          NOT NULL,
  TEN        VARCHAR(255) NULL,
  PRIMARY KEY (LINHVUCID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE NGUON (
  NGUONID  INT          NOT NULL,
  TEN      VARCHAR(255) NULL,
  PRIMARY KEY (NGUONID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE NGANH_NGHE (
  NGANHID  INT          NOT NULL,
  TEN      VARCHAR(255) NULL,
  PRIMARY KEY (NGANHID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE MUC_DICH_SU_DUNG (
  MUCDICHSUDUNGID  INT          NOT NULL,
  TEN              VARCHAR(255) NULL,
  PRIMARY KEY (MUCDICHSUDUNGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE MAU_SON (
  MAUSONID  INT          NOT NULL,
  TEN       VARCHAR(255) NULL,
  PRIMARY KEY (MAUSONID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE DVT (
  DVTID  VARCHAR(50)  NOT NULL,
  TEN    VARCHAR(255) NULL,
  PRIMARY KEY (DVTID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE BANG_CHI_PHI_TRONG_HD (
  BANGCHIPHITRONGHDID  VARCHAR(50)  NOT NULL,
  TEN_CHI_PHI          VARCHAR(255) NULL,
  TI_LE                FLOAT        NULL,
  DON_GIA              BIGINT       NULL,   -- đồng
  PRIMARY KEY (BANGCHIPHITRONGHDID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE DANH_MUC_NGUON_NGAN_HANG (
  NGUONNGANHANGID  VARCHAR(50)  NOT NULL,
  TEN_NGUON        VARCHAR(255) NULL,
  NGAY_TAO         DATETIME     NULL,
  PRIMARY KEY (NGUONNGANHANGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE DANH_MUC_NGAN_HANG (
  DANHMUCNGANHANGID  VARCHAR(50)  NOT NULL,
  TEN_NGAN_HANG      VARCHAR(255) NULL,
  DIA_CHI            VARCHAR(500) NULL,
  PRIMARY KEY (DANHMUCNGANHANGID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Vehicle models. LOAIXEID has no constraint: a model of an unknown type is only left out
-- of the list.
CREATE TABLE MODEL_XE (
  MODELXEID                  VARCHAR(50)  NOT NULL,
  LOAIXEID                   INT          NULL,
  GIA_BAN                    BIGINT       NULL,   -- đồng, before VAT
  GIA_NHAP                   BIGINT       NULL,   -- đồng
  MO_TA                      TEXT         NULL,
  TRONG_LUONG_BAN_THAN       BIGINT       NULL,
  TONG_TRONG_TAI             BIGINT       NULL,
  THOI_GIAN_BAO_HANH         BIGINT       NULL,
  SO_KM                      BIGINT       NULL,
  NAM_SX                     BIGINT       NULL,
  IS_SU_DUNG                 BOOLEAN      NULL,   -- empty counts as in use
  SO_CHO_NGOI                SMALLINT     NULL,
  KIEU_SX                    VARCHAR(50)  NULL,
  KICH_THUOC_LOT_LONG_THUNG  VARCHAR(255) NULL,
  PRIMARY KEY (MODELXEID),
  KEY IX_MODEL_XE_LOAI (LOAIXEID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE province (
  provinceid  VARCHAR(20)  NOT NULL,
  name        VARCHAR(255) NULL,
  type        VARCHAR(100) NULL,
  PRIMARY KEY (provinceid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE district (
  districtid  VARCHAR(20)  NOT NULL,
  provinceid  VARCHAR(20)  NULL,
  name        VARCHAR(255) NULL,
  location    VARCHAR(255) NULL,
  type        VARCHAR(100) NULL,
  PRIMARY KEY (districtid),
  KEY IX_DISTRICT_PROVINCE (provinceid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
