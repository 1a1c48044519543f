#ifndef INDENGHIGIABAN_H
#define INDENGHIGIABAN_H

#include <QString>

// Previews the body-build sheet of one proposal line
// (reports/kd_de_nghi_gia_ban_ct_dong_thung.lrxml): baoGiaId is the proposal code, modelXeId
// the line key IDCHITIETXE.
void inDeNghiGiaBanChiTietDongThung(const QString &baoGiaId, const QString &modelXeId);
// Previews the proposal sheet (reports/kd_de_nghi_gia_ban.lrxml); the body build of the line
// idChiTietXe is listed when it is not empty.
void inDeNghiGiaBan(const QString &deNghiGiaBanId, const QString &idChiTietXe);
// Previews the sale contract of the proposal (reports/kd_hop_dong.lrxml).
void inHopDong(const QString &deNghiGiaBanId);

#endif
