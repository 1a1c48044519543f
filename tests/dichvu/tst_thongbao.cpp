#include "testsupport.h"

#include "hs_noimuaxe.h"
#include "kd_conglaodong.h"

#include <QMessageBox>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>

using namespace TestSupport;

namespace {

struct HopDaThay
{
    QString text;
    Qt::TextFormat dang = Qt::AutoText;
};

// Answers the next message box with OK, keeping its text and its text format.
void ghiHop(DialogResponder &r, HopDaThay *thay)
{
    r.then([thay](QWidget *w) {
        auto *hop = qobject_cast<QMessageBox *>(w);
        if (!hop)
            return;
        thay->text = hop->text();
        thay->dang = hop->textFormat();
        hop->accept();
    });
}

bool themCongLaoDong(KD_CongLaoDong &d, const QString &ma)
{
    return datText(&d, QStringLiteral("lineEditma"), ma) && datText(&d, QStringLiteral("lineEditMoTa"), QStringLiteral("Thay dầu"))
           && bam(&d, QStringLiteral("pushButton"));
}

} // namespace

// What a failed database operation tells the user: the form's own text first, then why in
// Vietnamese, then the server's text for support, all as typed.
class tst_thongbao : public QObject
{
    Q_OBJECT
private slots:
    void maDaCo();
    void dangDuocDung();
    void matKetNoi();
};

void tst_thongbao::maDaCo()
{
    KD_CongLaoDong d;
    d.show();
    DialogResponder r;
    QVERIFY(themCongLaoDong(d, QStringLiteral("CLD.000001")));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    HopDaThay thay;
    ghiHop(r, &thay);
    QVERIFY(themCongLaoDong(d, QStringLiteral("CLD.000001")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi thêm mới"));
    const QStringList dong = thay.text.split(QLatin1Char('\n'));
    QCOMPARE(dong.value(0), QStringLiteral("Không thể thêm công lao động "));
    QCOMPARE(dong.value(1), QStringLiteral("Mã đã tồn tại: CLD.000001."));
    QVERIFY2(dong.value(2).startsWith(QStringLiteral("Chi tiết cho bộ phận hỗ trợ: Duplicate entry 'CLD.000001'")),
             qPrintable(thay.text));
    QCOMPARE(thay.dang, Qt::PlainText);
}

void tst_thongbao::dangDuocDung()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO DM_NOI_MUA_XE (NOIMUAXEID, NOI_MUA, TRANG_THAI) VALUES ('NM-DUNG', 'Đại lý <b>Bến Thành</b>', 1)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO XE_SUA_CHUA (BIEN_SO, NOIMUAXEID) VALUES ('51C-77777', 'NM-DUNG')")));
    HS_NoiMuaXe d;
    d.show();
    auto *v = tim<QTableView>(&d, QStringLiteral("tableView"));
    int dong = -1;
    for (int i = 0; i < v->model()->rowCount(); ++i)
        if (v->model()->index(i, 0).data().toString() == QLatin1String("NM-DUNG"))
            dong = i;
    QVERIFY(dong >= 0);
    DialogResponder r;
    HopDaThay thay;
    ghiHop(r, &thay);
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableView"), dong));
    QVERIFY(r.waitFor(1));
    const QStringList cac = thay.text.split(QLatin1Char('\n'));
    QCOMPARE(cac.value(0), QStringLiteral("Không thể xóa nơi mua xe này "));
    QCOMPARE(cac.value(1), QStringLiteral("Không thể xóa hoặc sửa: dữ liệu đang được dùng ở nơi khác."));
    QVERIFY2(cac.value(2).contains(QStringLiteral("foreign key constraint fails")), qPrintable(thay.text));
    QCOMPARE(thay.dang, Qt::PlainText);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM DM_NOI_MUA_XE WHERE NOIMUAXEID = 'NM-DUNG'")).toInt(), 1);
}

// The form's connection killed from another one, as a server restart or a network cut does:
// the add makes sure of the connection first, so there is no failure to tell and it is stored.
void tst_thongbao::matKetNoi()
{
    KD_CongLaoDong d;
    d.show();
    const QVariant id = giaTri(QStringLiteral("SELECT CONNECTION_ID()"));
    QSqlQuery giet(CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("tst_thongbao_giet")));
    QVERIFY(id.isValid() && giet.exec(QStringLiteral("KILL %1").arg(id.toLongLong())));
    DialogResponder r;
    QVERIFY(themCongLaoDong(d, QStringLiteral("CLD.000009")));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().title + QStringLiteral(": ") + r.last().text));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM DANH_MUC_CONG_LD WHERE CONGLAODONGID = 'CLD.000009'")).toInt(), 1);
}

QELVO_TEST_MAIN(tst_thongbao)
#include "tst_thongbao.moc"
