-- One row per connection of a running program: the mark of its last transaction, written in
-- that transaction just before its commit. When a commit meets a lost connection, the program
-- opens the connection again and reads the row: the mark is there when the commit was stored.
CREATE TABLE GIAO_DICH_DA_LUU (
  PHIEN    CHAR(36)     NOT NULL,   -- the program run and connection
  DAU      BIGINT       NOT NULL,   -- the transaction's number within it
  LUC      DATETIME     NOT NULL,
  PRIMARY KEY (PHIEN)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
