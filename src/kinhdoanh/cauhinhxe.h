#ifndef CAUHINHXE_H
#define CAUHINHXE_H

#include <QObject>
#include <QString>

class MauDongThung;
class QAbstractItemModel;
class QSqlQueryModel;

// The widget-free side of the vehicle-line configurators (quotations and proposals): the
// five lookups behind the combo cascade (vehicle types, colours, models, body types,
// templates), optionally limited to the customer's needs, and the prices with VAT.
class CauHinhXe : public QObject
{
    Q_OBJECT
public:
    explicit CauHinhXe(const QString &khid, QObject *parent = nullptr);

    // TEN, LOAIXEID
    QSqlQueryModel *loaiXe() const { return m_loaiXe; }
    // TEN, MAUSONID
    QSqlQueryModel *mauSon() const { return m_mauSon; }
    // MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP, MO_TA, TRONG_LUONG_BAN_THAN, TONG_TRONG_TAI,
    // THOI_GIAN_BAO_HANH, SO_KM, NAM_SX, SO_CHO_NGOI, KIEU_SX
    QSqlQueryModel *modelXe() const { return m_modelXe; }
    // TEN, LOAITHUNGID, MAC_DINH
    QSqlQueryModel *loaiThung() const { return m_loaiThung; }
    // DONGTHUNGID, NCCID, LOAITHUNGID, MO_TA, TRONG_LUONG_THUNG, KICH_THUOC_LOT_LONG_THUNG,
    // KICH_THUOC_PHU_BI, TONG_TRONG_TAI, MAC_DINH, GIA_BAN, GIA_NHAP, TAI_TRONG_HH_DU_KIEN,
    // SO_NGUOI_NGOI
    QSqlQueryModel *mauThung() const { return m_mauThung; }

    // With it on, types, models and body types are those of the customer's needs.
    void setTheoNhuCau(bool on) { m_theoNhuCau = on; }
    // Switches the need-based suggestion and re-reads the three lists in the order it needs.
    void datTheoNhuCau(bool on);
    bool theoNhuCau() const { return m_theoNhuCau; }

    bool docMauSon();
    // All types, or once per needed model.
    bool docLoaiXe();
    bool docLoaiThung();
    // All models, or the needed ones of every type.
    bool docModel();
    // The models of one type (needed ones only with the needs on).
    bool docModelTheoLoai(const QVariant &loaiXeId);
    // The templates of one body type for one model; none when either is missing.
    bool docMauThung(const QVariant &loaiThungId, const QVariant &modelXeId);

    // Row i's field, null when i is no row.
    static QVariant giaTri(const QSqlQueryModel *m, int row, const QString &field);
    // The first body type marked default, or -1.
    int dongLoaiThungMacDinh() const;

    // Loads into mau the first template marked default (any body type and model) and
    // returns its code; empty when there is none.
    static QString mauThungMacDinh(MauDongThung *mau);

    // The VAT percentage of the parameter row.
    static double vatMacDinh();
    // price + its VAT share rounded to a whole đồng, halves up.
    static qint64 giaCoVat(qint64 gia, double vat);

    // True when one row of the lines' display model shows both the model code (column
    // cotModel) and the template code (column cotMau); row boQua is not looked at.
    static bool trungDong(const QAbstractItemModel *hienThi, const QString &modelXeId, const QString &dongThungId,
                          int cotModel = 1, int cotMau = 5, int boQua = -1);

    QString lastError() const { return m_loi; }

private:
    bool chay(QSqlQueryModel *m, const QString &sql, const QVariantList &binds);

    QString m_khid;
    bool m_theoNhuCau = false;
    QSqlQueryModel *m_loaiXe, *m_mauSon, *m_modelXe, *m_loaiThung, *m_mauThung;
    QString m_loi;
};

#endif
