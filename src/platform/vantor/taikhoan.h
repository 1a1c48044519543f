#ifndef TAIKHOAN_H
#define TAIKHOAN_H

#include "nhudadoc.h"

#include <QObject>
#include <QString>

// A user account (table TAI_KHOAN). The password column is written only here.
class TaiKhoan : public QObject
{
    Q_OBJECT
public:
    explicit TaiKhoan(QObject *parent = nullptr);

    // Fields of an account: set before themTaiKhoan(), filled by layThongTinTK().
    QString userName;
    QString passWord;
    QString tenNV;
    QString ghiChu;
    bool laNam = false;
    QString diaChi;
    QString tel;
    QString soGiayUyQuyen;
    bool duocUyQuyen = false;
    QString chucVu;

    // On true the current user is the account's stored key (Common::currentUserName).
    bool dangNhap(const QString &user, const QString &password);
    // What a successful login wants the user told (the parameter row did not load), or empty.
    QString canhBao() const { return m_canhBao; }
    bool themTaiKhoan();
    bool xoa(const QString &user);
    // TEN_NV and TEL as layThongTinTK read them.
    NhuDaDoc tenDaDoc;
    // False, with lastError(), when the statement fails or the account is gone; for the
    // account tenDaDoc was read from, also when someone else changed its name or telephone
    // since (lastError() the record layer's refusal, nguoiKhacSua()).
    bool capNhatTen(QString user, QString fullName, const QString &phone);
    bool nguoiKhacSua() const { return m_nguoiKhacSua; }
    bool doiMatKhau(QString user, const QString &oldPassword, const QString &newPassword);
    bool resetPass(QString user, const QString &newPassword);
    bool layThongTinTK(const QString &user);

    QString lastError() const { return m_loi; }

    // Salted slow hash of a password, and its check.
    static QString bamMatKhau(const QString &password);
    static bool kiemTraMatKhau(const QString &hash, const QString &password);

private:
    bool datMatKhau(const QString &user, const QString &password);
    static QString hashGia();
    QString m_loi;
    QString m_canhBao;
    bool m_nguoiKhacSua = false;
};

#endif
