#ifndef BAOHIEM_H
#define BAOHIEM_H

#include <QObject>
#include <QString>
#include <QVariantMap>

// An employee's social-insurance book and health-insurance card (columns of NHAN_VIEN).
// Dates are "yyyy-M-d" text, empty when none.
class BaoHiem : public QObject
{
    Q_OBJECT
public:
    explicit BaoHiem(QObject *parent = nullptr);

    // Fills the members for the employee; false (members empty) when there is none.
    bool layDuLieu(const QString &nhanVienId);
    // Stores the book data of the members for nhanVienId; false with loi set when it fails
    // or no such employee exists. After layDuLieu it writes only while the book data still
    // holds what was read: else nguoiKhacSua and loi is NhanVien::CHU_NGUOI_KHAC_SUA.
    bool update();
    // Records the return of the book on ngayTra ("yyyy-M-d") with the note.
    bool traSoBHXH(const QString &ngayTra, const QString &ghiChu, const QString &nhanVienId);

    QString nhanVienId;
    QString soBHYT;
    QString noiDangKy;
    QString soBHXH;
    QString ngayCap;
    QString ngayBatDauBHYT;
    QString loi;
    bool nguoiKhacSua = false;

private:
    QVariantMap m_daDoc;    // the book data of nhanVienId, as read or last written
};

#endif
