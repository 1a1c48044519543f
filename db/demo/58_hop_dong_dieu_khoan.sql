-- The demo contract's legal basis, general terms and delivery time, as the proposal's first save
-- and the contract form's save fill them from the parameter row: the delivery-time template of
-- its way of payment with the expected delivery time in place of %1. Rows someone saved since
-- keep what they hold.
UPDATE HD_DNGB h CROSS JOIN (SELECT * FROM THAM_SO WHERE THAMSOID = '1') t
SET h.CONTRACT_LAW_HEADER = COALESCE(h.CONTRACT_LAW_HEADER, t.MAU_CAN_CU_HOP_DONG),
    h.CONTRACT_RULES = COALESCE(h.CONTRACT_RULES, t.MAU_DIEU_KHOAN_HOP_DONG),
    h.TIME_GIAO_XE = COALESCE(h.TIME_GIAO_XE,
                              REPLACE(IF(h.IS_TIEN_MAC, t.MAU_GIAO_XE_TIEN_MAT, t.MAU_GIAO_XE_VAY), '%1',
                                      COALESCE(h.THOI_GIAN_GIAO_XE_DU_KIEN, '')))
WHERE h.DENGHIGIABANID = 'HD000001';
