#ifndef QUYEN_H
#define QUYEN_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QString>
#include <QVariant>

// The rights document of a group: the nvChiTiet flag, the granted codes and three department
// lists (PHONGBANID as text -> TEN_PHONG_BAN).
struct TaiLieuQuyen
{
    bool nvChiTiet = false;
    QSet<QString> maQuyen;
    QMap<QString, QString> chamCong;
    QMap<QString, QString> tinhLuong;
    QMap<QString, QString> danhSach;

    // Indented JSON, UTF-8; every granted code is a member holding true.
    QByteArray toJson() const;
    // Text that does not parse gives an empty document; only JSON true grants a code.
    static TaiLieuQuyen tuJson(const QByteArray &json);
};

// A permission group (table NHOM_QUYEN) with its rights document.
class Quyen : public QObject
{
    Q_OBJECT
public:
    explicit Quyen(QObject *parent = nullptr);

    QString moTa;          // MO_TA
    QByteArray coQuyen;    // COQUYEN, the JSON rights document
    int nhomQuyenId = 0;   // set by themQuyen()

    bool themQuyen();
    // Writes MO_TA and COQUYEN; false when no group has that id. After layThongTin of that
    // group it writes only while both still hold what was read (or last written): else
    // biNguoiKhacSua() and lastError() says so.
    bool update(int groupId);
    bool biNguoiKhacSua() const { return m_nguoiKhacSua; }
    // Reads MO_TA and COQUYEN of one group; *timThay tells whether it exists.
    bool layThongTin(int groupId, bool *timThay);

    // Memberships (THUOC_NHOM) of one account.
    using NhomCuaTaiKhoan = QList<QPair<int, QString>>;   // group id, MO_TA
    static bool nhomCuaTaiKhoan(const QString &user, NhomCuaTaiKhoan *out, QSqlError *err);
    // Adds the account to every group, in one transaction; pairs already held stay one row.
    static bool ganNhom(const QString &user, const QList<int> &groupIds, QSqlError *err);
    static bool thuHoi(const QString &user, int groupId, QSqlError *err);
    // Deletes the group; its memberships go with it (ON DELETE CASCADE).
    static bool xoaNhom(int groupId, QSqlError *err);

    QString lastError() const { return m_loi; }

private:
    QString m_loi;
    bool m_nguoiKhacSua = false;
    // The group read by layThongTin (0: none) and its MO_TA and COQUYEN as read.
    int m_nhomDaDoc = 0;
    QVariant m_moTaDaDoc;
    QVariant m_coQuyenDaDoc;
};

#endif
