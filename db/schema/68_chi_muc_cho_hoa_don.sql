-- The completed slips awaiting an invoice (no invoice number, empty or none), newest number
-- first: with this index the register reads only the awaiting slips, not every completed one.

ALTER TABLE PHIEU_SUA_CHUA ADD INDEX IX_PHIEU_SUA_CHUA_HOAN_TAT_HD_SO (HOAN_TAT, HDID, SOPHIEUID);

ALTER TABLE PHIEU_BAN_VT ADD INDEX IX_PHIEU_BAN_VT_HOAN_TAT_HD_SO (HOAN_TAT, HDID, SOPHIEUID);
