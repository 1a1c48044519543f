-- May a line of a parts sale still be removed? Not once the part was requested for purchase,
-- marked for temporary issue, or put on a warehouse slip. Owed lines may go.
DELIMITER //
CREATE FUNCTION kiem_tra_chua_tam_no_de_nghi_pb(p_phieu VARCHAR(36), p_vtpt VARCHAR(50))
  RETURNS BOOLEAN
  READS SQL DATA
BEGIN
  IF EXISTS (SELECT 1 FROM PHK_DN_THONG_THUONG_CHI_TIET
             WHERE PHIEUBANVTID = p_phieu AND VTPTID = p_vtpt) THEN
    RETURN FALSE;
  END IF;
  IF EXISTS (SELECT 1 FROM PHIEU_BAN_VT_CHI_TIET
             WHERE PHIEUBANVTID = p_phieu AND VTPTID = p_vtpt AND IS_TAM_XUAT = TRUE) THEN
    RETURN FALSE;
  END IF;
  IF EXISTS (SELECT 1 FROM PHK_NHAP_XUAT_CHI_TIET
             WHERE PHIEUBANVTID = p_phieu AND VTPTID = p_vtpt) THEN
    RETURN FALSE;
  END IF;
  RETURN TRUE;
END //
DELIMITER ;
