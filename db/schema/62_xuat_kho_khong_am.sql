-- An issue line may not take more than the warehouse holds: the insert or change of an issue
-- line that leaves its stock row below zero is refused. Receipt lines are not checked, so a
-- smaller or deleted receipt still goes through.
DROP TRIGGER IF EXISTS trg_phk_nxct_them;
DROP TRIGGER IF EXISTS trg_phk_nxct_sua;

DELIMITER //
CREATE PROCEDURE ton_kho_kiem_tra_xuat(p_vtpt VARCHAR(50), p_kho VARCHAR(50), p_giam DOUBLE)
BEGIN
  DECLARE v_ton DOUBLE;
  IF p_vtpt IS NOT NULL AND p_kho IS NOT NULL AND p_giam > 0 THEN
    SELECT SL_TON_HT INTO v_ton FROM TON_KHO WHERE VTPTID = p_vtpt AND KHOID = p_kho;
    IF ROUND(IFNULL(v_ton, 0), 4) < 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Không đủ tồn kho để xuất';
    END IF;
  END IF;
END//

CREATE TRIGGER trg_phk_nxct_them AFTER INSERT ON PHK_NHAP_XUAT_CHI_TIET FOR EACH ROW
BEGIN
  CALL ton_kho_cong(NEW.VTPTID, NEW.KHOID, ton_kho_so_luong(NEW.SO_LUONG, NEW.IS_PHIEU_NHAP));
  IF NOT IFNULL(NEW.IS_PHIEU_NHAP, FALSE) THEN
    CALL ton_kho_kiem_tra_xuat(NEW.VTPTID, NEW.KHOID, ROUND(IFNULL(NEW.SO_LUONG, 0), 4));
  END IF;
END//

-- Only what the change takes from the line's stock row counts: a line whose stock was already
-- short can still be marked or lowered.
CREATE TRIGGER trg_phk_nxct_sua AFTER UPDATE ON PHK_NHAP_XUAT_CHI_TIET FOR EACH ROW
BEGIN
  CALL ton_kho_cong(OLD.VTPTID, OLD.KHOID, -ton_kho_so_luong(OLD.SO_LUONG, OLD.IS_PHIEU_NHAP));
  CALL ton_kho_cong(NEW.VTPTID, NEW.KHOID, ton_kho_so_luong(NEW.SO_LUONG, NEW.IS_PHIEU_NHAP));
  IF NOT IFNULL(NEW.IS_PHIEU_NHAP, FALSE) THEN
    CALL ton_kho_kiem_tra_xuat(NEW.VTPTID, NEW.KHOID,
      -ton_kho_so_luong(NEW.SO_LUONG, NEW.IS_PHIEU_NHAP)
      + IF(OLD.VTPTID <=> NEW.VTPTID AND OLD.KHOID <=> NEW.KHOID,
           ton_kho_so_luong(OLD.SO_LUONG, OLD.IS_PHIEU_NHAP), 0));
  END IF;
END//
DELIMITER ;
