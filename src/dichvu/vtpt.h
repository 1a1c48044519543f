#ifndef VTPT_H
#define VTPT_H

#include "dqmodel.h"
#include "lenhgiu.h"

#include <QSqlQuery>

// A part of the catalogue (DC_DANH_MUC_VTPT) with its stock row (TON_KHO) in the current
// warehouse. One record serves a whole grid: each operation clears and reuses its query.
class Vtpt : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    Vtpt();
    ~Vtpt() override;

    DQField<QString> VTPTID;
    DQField<QString> NHOMDMPTID;
    DQField<QString> TEN_VTPT;
    DQField<QString> TEN_DVT;
    DQField<QString> GHI_CHU;
    DQField<QString> NGUON_GOC;
    DQField<QString> TEN_NHOM_DM;
    DQField<double> DON_GIA_BAN;
    DQField<double> DON_GIA_DL;
    DQField<float> SL_CAN_DH;
    DQField<float> SL_TON_TT;
    DQField<float> VAT;
    DQField<QString> DVTID;
    DQField<bool> DANH_DAU;
    DQField<bool> SU_DUNG;

    // The part with its stock row in thamSo.khoHienTai. A good of the catalogue without one
    // there gets an empty row created and is loaded with it; a code with neither is refused
    // (thongBaoLoi names it) and the record left as it was.
    bool loadTheoKho(const QString &vtptId);
    // New dealer price of a part in the catalogue; the record's fields stay as they are.
    bool capNhatGiaDL(double gia, const QString &vtptId);
    // Stock row of the current VTPTID in that warehouse, with that location and quantity 0.
    bool themViTriKho(const QString &viTriKho, const QString &khoId);
    // Moves the current VTPTID to that location in that warehouse.
    bool capNhatViTriKho(const QString &viTriKho, const QString &khoId);

    // A new good: its "HH." code is drawn and the good is written with its stock row in that
    // warehouse (that location, quantity 0), in one transaction; a code taken meanwhile is
    // drawn again once. False with the reason in *loi, nothing written.
    bool themMoiVoiViTri(const QString &viTriKho, const QString &khoId, QString *loi);
    // The fields set, written into the good with that key, and its location in that
    // warehouse, in one transaction. False with the reason in *loi, nothing written. After
    // loadTheoKho the good and the location are written only while they still hold what was
    // read (or last written): else *loi is CHU_BAN_GHI_KHAC_SUA.
    bool capNhatVoiViTri(const QString &key, const QString &viTriKho, const QString &khoId, QString *loi);

    double getSlTonHT() const { return m_slTonHT; }
    QString getViTriKho() const { return m_viTriKho; }
    QString getKhoId() const { return m_khoId; }
    qint64 getTongTien() const { return m_tongTien; }

private:
    // The query cleared for the next statement, on the current default connection.
    LenhGiu &truyVanMoi();
    bool ghiViTri(const QString &sql, const QString &viTriKho, const QString &khoId);
    bool coMa(const QString &vtptId);
    bool ghiViTriNeuConNhuDaDoc(const QString &viTriKho, const QString &khoId);
    bool coDongTon(const QString &khoId);

    double m_slTonHT = 0;
    QString m_viTriKho;
    QString m_khoId;
    qint64 m_tongTien = 0;
    QString m_sqlTonKho;
    LenhGiu m_query;
};

#endif
