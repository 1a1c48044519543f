-- Stock on hand is counted to the four decimals of its lines: each change is added and the
-- sum rounded there, so 7.3 + 0.25 holds 7.55 and not 7.550000000000001. Rows an earlier
-- sum left off are rounded once.
DROP PROCEDURE IF EXISTS ton_kho_cong;

DELIMITER //
CREATE PROCEDURE ton_kho_cong(p_vtpt VARCHAR(50), p_kho VARCHAR(50), p_so DOUBLE)
BEGIN
  IF p_vtpt IS NOT NULL AND p_kho IS NOT NULL AND p_so <> 0 THEN
    INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (p_vtpt, p_kho, ROUND(p_so, 4))
      ON DUPLICATE KEY UPDATE SL_TON_HT = ROUND(SL_TON_HT + p_so, 4);
  END IF;
END//
DELIMITER ;

UPDATE TON_KHO SET SL_TON_HT = ROUND(SL_TON_HT, 4) WHERE SL_TON_HT <> ROUND(SL_TON_HT, 4);
