#ifndef INDENGHIGIABAN_H
#define INDENGHIGIABAN_H

#include <QString>

// Previews the body-build sheet of one proposal line
// (reports/kd_de_nghi_gia_ban_ct_dong_thung.lrxml): baoGiaId is the proposal code, modelXeId
// the line key IDCHITIETXE.
void inDeNghiGiaBanChiTietDongThung(const QString &baoGiaId, const QString &modelXeId);

#endif
