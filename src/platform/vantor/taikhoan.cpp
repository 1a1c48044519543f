/*
 * Handles login accounts in TAI_KHOAN: signing in, creating, deleting, editing the name and phone,
 * and changing passwords. Passwords are stored only as libsodium hashes, made by bamMatKhau and
 * checked by kiemTraMatKhau. A successful dangNhap loads the user's rights and fills the
 * current-user fields in Common. layThongTinTK fills the object's members and remembers the name
 * and phone, which capNhatTen then uses to detect a change made by someone else. Failures leave
 * their text in m_loi.
 */
#include "taikhoan.h"
#include "baoloi.h"
#include "dqmodel.h"
#include "common.h"
#include "config_sqlconnect.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <sodium.h>

TaiKhoan::TaiKhoan(QObject *parent) : QObject(parent) {}

// The result carries its own random salt and cost limits, so hashing the same password twice gives
// different texts and only kiemTraMatKhau can compare them. An empty string means failure, and
// callers must check for it before storing.
QString TaiKhoan::bamMatKhau(const QString &password)
{
    // Only a negative result is a failure: sodium_init returns 1 when the library is already
    // initialized, so calling it each time is fine.
    if (sodium_init() < 0)
        return {};
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), size_t(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    // The hash is zero-terminated ASCII, so Latin-1 here and in kiemTraMatKhau carries it
    // unchanged, while the password itself goes through UTF-8.
    return QString::fromLatin1(out);
}

bool TaiKhoan::kiemTraMatKhau(const QString &hash, const QString &password)
{
    if (hash.isEmpty() || sodium_init() < 0)
        return false;
    const QByteArray h = hash.toLatin1();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), size_t(pw.size())) == 0;
}

bool TaiKhoan::dangNhap(const QString &user, const QString &password)
{
    m_loi.clear();
    m_canhBao.clear();
    if (user.isEmpty() || password.isEmpty()) {
        m_loi = QStringLiteral("Tên đăng nhập và mật khẩu không được để trống");
        return false;
    }
    // The key column's collation finds "ADMIN", "admin " and "Ádmin" as "admin"; the user
    // is then the stored key, not the typed text.
    const QString sql = QStringLiteral("SELECT USERNAME, MAT_KHAU, TEN_NV FROM TAI_KHOAN "
                                       "WHERE USERNAME = :u AND DA_NGHI = false");
    QSqlQuery q;
    q.prepare(sql);
    q.bindValue(QStringLiteral(":u"), user);
    if (!q.exec()) {
        qWarning() << "dangNhap:" << q.lastError().text();
        m_loi = config_sqlconnect::chuSauLoi(QSqlDatabase::database(), q.lastError(), sql);
        return false;
    }
    const bool coDong = q.next();
    // An unknown user costs the same hash check as a known one.
    const QString hash = coDong ? q.value(1).toString() : hashGia();
    // The order matters: with !coDong first, the short circuit would skip the hash check for an
    // unknown user. The row test is still needed, so that a match against the stand-by hash could
    // not sign anyone in.
    if (!kiemTraMatKhau(hash, password) || !coDong) {
        m_loi = QStringLiteral("Sai tên đăng nhập hoặc mật khẩu");
        return false;
    }
    const QString khoa = q.value(0).toString();
    const QString fullName = q.value(2).toString();
    // Rights are loaded before the names are set, so a failure here does not put the new user's
    // name into Common.
    if (!Common::napQuyen(khoa)) {
        m_loi = QStringLiteral("Không đọc được quyền của tài khoản");
        return false;
    }
    Common::currentUserName = khoa;
    Common::currentUserFullName = fullName;
    // A parameter row that does not load is told to the user; the login goes on.
    if (!Common::napThamSo())
        m_canhBao = QStringLiteral("Không đọc được tham số hệ thống: %1").arg(Common::thamSo.thongBaoLoi);
    return true;
}

QString TaiKhoan::hashGia()
{
    // Made once, with the same limits as a stored one, from a password nobody types.
    static const QString h = [] {
        // The 16 random bytes become 32 hexadecimal characters that are kept nowhere; only their
        // hash stays, in a static that is set on the first call.
        QByteArray ngauNhien(16, '\0');
        if (sodium_init() >= 0)
            randombytes_buf(ngauNhien.data(), size_t(ngauNhien.size()));
        return bamMatKhau(QString::fromLatin1(ngauNhien.toHex()));
    }();
    return h;
}

bool TaiKhoan::themTaiKhoan()
{
    m_loi.clear();
    // The name is tested as it will be stored, trimmed: "  " counts as missing and " an " is
    // inserted as "an". The password is taken exactly as typed, spaces included.
    if (userName.trimmed().isEmpty()) {
        m_loi = QStringLiteral("Chưa nhập tên đăng nhập");
        return false;
    }
    if (passWord.isEmpty()) {
        m_loi = QStringLiteral("Chưa nhập mật khẩu: tài khoản mới phải có mật khẩu");
        return false;
    }
    const QString hash = bamMatKhau(passWord);
    if (hash.isEmpty()) {
        m_loi = QStringLiteral("Không tạo được mật khẩu");
        return false;
    }
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "INSERT INTO TAI_KHOAN (USERNAME, MAT_KHAU, TEN_NV, GHI_CHU, LA_NAM, DIA_CHI, TEL, "
        "SO_GIAY_UY_QUYEN, IS_DUOC_UY_QUYEN, TEN_CHUC_VU, DA_NGHI) "
        "VALUES (:u, :p, :ten, :ghichu, :nam, :diachi, :tel, :giay, :uyquyen, :chucvu, false)"));
    q.bindValue(QStringLiteral(":u"), userName.trimmed());
    q.bindValue(QStringLiteral(":p"), hash);
    q.bindValue(QStringLiteral(":ten"), tenNV);
    q.bindValue(QStringLiteral(":ghichu"), ghiChu);
    q.bindValue(QStringLiteral(":nam"), laNam);
    q.bindValue(QStringLiteral(":diachi"), diaChi);
    q.bindValue(QStringLiteral(":tel"), tel);
    q.bindValue(QStringLiteral(":giay"), soGiayUyQuyen);
    q.bindValue(QStringLiteral(":uyquyen"), duocUyQuyen);
    q.bindValue(QStringLiteral(":chucvu"), chucVu);
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "themTaiKhoan:" << m_loi;
        return false;
    }
    return true;
}

bool TaiKhoan::xoa(const QString &user)
{
    m_loi.clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM TAI_KHOAN WHERE USERNAME = :u"));
    q.bindValue(QStringLiteral(":u"), user);
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "xoa tai khoan:" << m_loi;
        return false;
    }
    // Deleting an unknown user is no SQL error, so only the row count can report it.
    if (q.numRowsAffected() < 1) {
        m_loi = QStringLiteral("Không có tài khoản này");
        return false;
    }
    return true;
}

bool TaiKhoan::capNhatTen(QString user, QString fullName, const QString &phone)
{
    m_loi.clear();
    m_nguoiKhacSua = false;
    // The order follows the ? marks: the two new values, the key, then the old TEN_NV and TEL that
    // dieuKien appends for its conditions.
    QVariantList binds{fullName, phone, user};
    // The key must be spelled as it was given to layThongTinTK. For another user, or when nothing
    // was read, the update runs without comparing old values.
    const bool daDoc = tenDaDoc.coCho({user});
    const QString nhu = daDoc ? tenDaDoc.dieuKien({QStringLiteral("TEN_NV"), QStringLiteral("TEL")}, &binds) : QString();
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE TAI_KHOAN SET TEN_NV = ?, TEL = ? WHERE USERNAME = ?") + nhu);
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "capNhatTen:" << m_loi;
        return false;
    }
    // Matched rows are counted: none is an account removed, or changed since it was read.
    if (q.numRowsAffected() > 0) {
        // The values written replace those read, so the next save from the same object compares
        // with the current row and not with the one before this change.
        if (daDoc)
            tenDaDoc.giaTri = {fullName, phone};
        return true;
    }
    // Zero rows has two causes here. If the account is still there, its name or phone was changed
    // by someone else; if it is not found, the message below reports it as deleted.
    if (daDoc) {
        q.prepare(QStringLiteral("SELECT 1 FROM TAI_KHOAN WHERE USERNAME = ?"));
        q.addBindValue(user);
        if (q.exec() && q.next()) {
            m_nguoiKhacSua = true;
            m_loi = DQModel::CHU_BAN_GHI_KHAC_SUA;
            return false;
        }
    }
    m_loi = DQModel::chuDongDaXoa(QStringLiteral("USERNAME"), user);
    return false;
}

// Shared by doiMatKhau and resetPass, which clear m_loi before calling; this method only sets it
// on failure. It asks for no old password, so that check belongs to the caller.
bool TaiKhoan::datMatKhau(const QString &user, const QString &password)
{
    if (password.isEmpty()) {
        m_loi = QStringLiteral("Mật khẩu mới không được để trống");
        return false;
    }
    const QString hash = bamMatKhau(password);
    if (hash.isEmpty()) {
        m_loi = QStringLiteral("Không tạo được mật khẩu");
        return false;
    }
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE TAI_KHOAN SET MAT_KHAU = :p WHERE USERNAME = :u"));
    q.bindValue(QStringLiteral(":p"), hash);
    q.bindValue(QStringLiteral(":u"), user);
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "datMatKhau:" << m_loi;
        return false;
    }
    // A fresh salt makes each new hash differ from the stored one, even for an unchanged password,
    // so zero rows means that the user was not found.
    if (q.numRowsAffected() < 1) {
        m_loi = QStringLiteral("Không có tài khoản này");
        return false;
    }
    return true;
}

bool TaiKhoan::doiMatKhau(QString user, const QString &oldPassword, const QString &newPassword)
{
    m_loi.clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT MAT_KHAU FROM TAI_KHOAN WHERE USERNAME = :u"));
    q.bindValue(QStringLiteral(":u"), user);
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "doiMatKhau:" << m_loi;
        return false;
    }
    // next() has to come first, since it moves onto the row that value(0) reads. An unknown user
    // and a wrong old password give the same message.
    if (!q.next() || !kiemTraMatKhau(q.value(0).toString(), oldPassword)) {
        m_loi = QStringLiteral("Mật khẩu cũ không đúng");
        return false;
    }
    return datMatKhau(user, newPassword);
}

bool TaiKhoan::resetPass(QString user, const QString &newPassword)
{
    m_loi.clear();
    return datMatKhau(user, newPassword);
}

bool TaiKhoan::layThongTinTK(const QString &user)
{
    m_loi.clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT USERNAME, TEN_NV, GHI_CHU, LA_NAM, DIA_CHI, TEL, "
                             "SO_GIAY_UY_QUYEN, IS_DUOC_UY_QUYEN, TEN_CHUC_VU "
                             "FROM TAI_KHOAN WHERE USERNAME = :u"));
    q.bindValue(QStringLiteral(":u"), user);
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "layThongTinTK:" << m_loi;
        return false;
    }
    if (!q.next()) {
        m_loi = QStringLiteral("Không có tài khoản này");
        return false;
    }
    userName = q.value(0).toString();
    // The stored hash is not read, so passWord is emptied rather than left with the text of an
    // earlier use.
    passWord.clear();
    // Values 1 and 5 are TEN_NV and TEL, in the order capNhatTen names its columns; swapping them
    // would compare each column with the other's old value. They stay raw so that NULL is not
    // mistaken for an empty text.
    tenDaDoc = NhuDaDoc{{user}, {q.value(1), q.value(5)}};
    tenNV = q.value(1).toString();
    ghiChu = q.value(2).toString();
    laNam = q.value(3).toBool();
    diaChi = q.value(4).toString();
    tel = q.value(5).toString();
    soGiayUyQuyen = q.value(6).toString();
    duocUyQuyen = q.value(7).toBool();
    chucVu = q.value(8).toString();
    return true;
}
