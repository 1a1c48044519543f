-- The parameter row the program reads at login.
INSERT INTO THAM_SO (THAMSOID, MUC_GIAM_TOI_DA, VAT, DON_GIA_KTV_DS, DON_GIA_KTV_TQ, DON_GIA_QEL,
                     DON_GIA_CONG_TINH_KHACH, MUC_HH_TOI_THIEU_TINH_THUE, THUE_TNCN_KHONG_MST,
                     THUE_TNCN_CO_MST, TY_LE_HOA_HONG_TREN_PHIEU, SO_TIEN_TOI_THIEU_CHI_HH,
                     DOANH_THU_TOI_THIEU, GHI_CHU_PHIEU_BG, GHI_CHU_PHIEU_QT, KHO_HIEN_TAI)
VALUES ('1', 10, 10, 180000, 150000, 220000,
        250000, 2000000, 20,
        10, 5, 100000,
        1000000,
        'Báo giá có giá trị trong 15 ngày kể từ ngày lập. Giá trên đã bao gồm thuế VAT.',
        'Quý khách vui lòng kiểm tra xe và phụ tùng thay thế trước khi nhận xe.',
        '1');
