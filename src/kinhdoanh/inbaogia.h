#ifndef INBAOGIA_H
#define INBAOGIA_H

#include <QString>

// Previews the quotation sheet of a quotation (reports/kd_bang_bao_gia.lrxml).
void inBangBaoGia(const QString &baoGiaId);
// Previews the body-build sheet of one quotation line
// (reports/kd_bang_bao_gia_ct_dong_thung.lrxml).
void inBangBaoGiaChiTietDongThung(const QString &baoGiaId, const QString &modelXeId);

#endif
