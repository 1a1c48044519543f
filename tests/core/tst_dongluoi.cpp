// A grid whose columns share its width is closed under the undefined-behaviour checker: the
// column layout is built into this program with the checks on, so that a call into the view
// while it is destroyed stops the program.
#include "cotluoi.h"

#include <QApplication>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

class tst_dongluoi : public QObject
{
    Q_OBJECT
private slots:
    void dongLuoi_data();
    void dongLuoi();
};

void tst_dongluoi::dongLuoi_data()
{
    QTest::addColumn<bool>("giuO");
    QTest::addColumn<bool>("dongCuaSo");
    QTest::newRow("xóa lưới") << false << false;
    QTest::newRow("giữ ô, xóa lưới") << true << false;
    QTest::newRow("đóng cửa sổ chứa lưới") << false << true;
}

void tst_dongluoi::dongLuoi()
{
    QFETCH(bool, giuO);
    QFETCH(bool, dongCuaSo);
    QStandardItemModel m(30, 4);
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            m.setItem(r, c, new QStandardItem(QStringLiteral("ô %1 của hàng %2, một chữ dài").arg(c).arg(r)));
    auto *cuaSo = new QWidget;
    cuaSo->setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QTableView(cuaSo);
    v->setModel(&m);
    datCotCoDan(v, 1, giuO);
    cuaSo->resize(500, 300);
    v->resize(480, 280);
    cuaSo->show();
    QVERIFY(QTest::qWaitForWindowExposed(cuaSo));
    v->resize(300, 200);
    QTest::qWait(20);
    QVERIFY(v->horizontalHeader()->sectionResizeMode(1) != QHeaderView::ResizeToContents);
    QPointer<QTableView> canh(v);
    if (dongCuaSo) {
        cuaSo->close();
        QTRY_VERIFY(!canh);
    } else {
        delete v;
        delete cuaSo;
    }
    QVERIFY(!canh);
}

QTEST_MAIN(tst_dongluoi)
#include "tst_dongluoi.moc"
