-- May a part line of a repair order still be removed? Not once the part was requested for
-- purchase, marked for temporary issue, or put on a warehouse slip. Owed lines may go.
DELIMITER //
CREATE FUNCTION kiem_tra_chua_tam_no_de_nghi_sc(p_phieu VARCHAR(36), p_vtpt VARCHAR(50))
  RETURNS BOOLEAN
  READS SQL DATA
BEGIN
  IF EXISTS (SELECT 1 FROM PHK_DN_THONG_THUONG_CHI_TIET
             WHERE PHIEUSUACHUAID = p_phieu AND VTPTID = p_vtpt) THEN
    RETURN FALSE;
  END IF;
  IF EXISTS (SELECT 1 FROM PHIEU_SUA_CHUA_VTPT_GC
             WHERE PHIEUSUACHUAID = p_phieu AND VTPTID = p_vtpt AND IS_TAM_XUAT = TRUE) THEN
    RETURN FALSE;
  END IF;
  IF EXISTS (SELECT 1 FROM PHIEU_SUA_CHUA_VT_DS
             WHERE PHIEUSUACHUAID = p_phieu AND VTPTID = p_vtpt AND IS_TAM_XUAT = TRUE) THEN
    RETURN FALSE;
  END IF;
  IF EXISTS (SELECT 1 FROM PHK_NHAP_XUAT_CHI_TIET
             WHERE PHIEUSUACHUAID = p_phieu AND VTPTID = p_vtpt) THEN
    RETURN FALSE;
  END IF;
  RETURN TRUE;
END //
DELIMITER ;
