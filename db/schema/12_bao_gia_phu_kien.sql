-- Accessory quantities may be fractional (2.5 m of tarpaulin, 1.5 sets): what the accessory
-- pickers show is what is stored, in the quotation and in the proposal it is copied into.
ALTER TABLE BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM MODIFY SO_LUONG DOUBLE NULL;
ALTER TABLE HD_DNGB_CHI_TIET_DINH_KEM MODIFY SO_LUONG DOUBLE NULL;
