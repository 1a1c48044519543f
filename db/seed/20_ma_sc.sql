-- The repair code every new part and labour line carries: billed to the customer, parts at
-- the sale price, labour at the customer labour price.
INSERT INTO MA_SC (MASCID, MA_SC_TEN, HE_SO_TINH_GIA_VT, THEO_GIA_BAN, HE_SO_TINH_GIA_CLD,
                   MAP_TINH_GIA_CLD, TINH_TRANG, TEN_DOI_TAC)
VALUES ('KH', 'Khách hàng', 1, TRUE, 1, 1, TRUE, NULL);
