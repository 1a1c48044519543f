-- Warranty, internal and insurance repair codes, the two workshop teams and body/paint norms.
INSERT INTO MA_SC (MASCID, MA_SC_TEN, HE_SO_TINH_GIA_VT, THEO_GIA_BAN, HE_SO_TINH_GIA_CLD,
                   MAP_TINH_GIA_CLD, TINH_TRANG, TEN_DOI_TAC) VALUES
  ('BH', 'Bảo hành nhà máy', 1, FALSE, 1, 2, TRUE, 'Nhà phân phối QEL'),
  ('NB', 'Sửa chữa nội bộ', 1, FALSE, 1, 0, TRUE, 'Xưởng dịch vụ Qelvo'),
  ('BHX', 'Bảo hiểm thân vỏ', 1.1, TRUE, 1.2, 1, TRUE, 'Bảo hiểm Phương Nam'),
  ('DV', 'Dịch vụ bảo dưỡng định kỳ', 1, TRUE, 1, 1, TRUE, NULL);

INSERT INTO TO_SUA_CHUA (TOSUACHUAID, TEN_TO, TINH_TRANG, IS_TQ, IS_DONG_SON) VALUES
  ('TQ1', 'Tổ sửa chữa tổng quát', TRUE, TRUE, FALSE),
  ('DS1', 'Tổ đồng sơn', TRUE, FALSE, TRUE),
  ('RX1', 'Tổ rửa xe', TRUE, FALSE, FALSE);

INSERT INTO DINH_MUC_DONG_SON (DINHMUCDONGSONID, DIEN_GIAI, TEN_DVT, SO_LUONG_MAC_DINH, TRANG_THAI) VALUES
  ('DS.000001', 'Gò, nắn cửa cabin', 'Cánh', 1, TRUE),
  ('DS.000002', 'Sơn cửa cabin', 'Cánh', 1, TRUE),
  ('DS.000003', 'Sơn cản trước', 'Cái', 1, TRUE),
  ('DS.000004', 'Sơn toàn bộ cabin', 'Bộ', 1, TRUE),
  ('DS.000005', 'Hàn, gò thành thùng', 'Mét', 2, TRUE);
