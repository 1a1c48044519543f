// The action panel, driven under the offscreen platform.

#include "actionpanel.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QBoxLayout>

// The first test covers building groups and how an entry mirrors its QAction, the second folding
// and scrolling. Both show the panel and use real mouse clicks, so layout and event handling take
// part.
class TstActionPanel : public QObject
{
    Q_OBJECT
private slots:
    void nhomVaHanhDong();
    void thuGonVaCuon();
};

void TstActionPanel::nhomVaHanhDong()
{
    // Declared first and so destroyed last: the panel and the actions below are its children but
    // live on the stack, and must detach themselves before their parent would delete them.
    QWidget cuaSo;
    QSint::ActionPanel panel(&cuaSo);
    panel.setMinimumWidth(200);
    panel.setMaximumWidth(200);
    panel.setFrameShape(QFrame::StyledPanel);
    panel.setFrameShadow(QFrame::Raised);
    panel.setStyleSheet(QStringLiteral("background-color: rgb(229, 235, 255);"));

    QPixmap icon(16, 16);
    icon.fill(Qt::darkBlue);
    QAction suaChua(QStringLiteral("Phiếu sửa chữa"), &cuaSo);
    QAction banPt(QStringLiteral("Phiếu bán phụ tùng"), &cuaSo);
    QAction nhapKho(QStringLiteral("Phiếu nhập kho"), &cuaSo);
    QSint::ActionGroup *dichVu = panel.createGroup(icon, QStringLiteral("Bộ phận dịch vụ"), true);
    QSint::ActionLabel *oSuaChua = dichVu->addAction(&suaChua, true, true);
    dichVu->addAction(&banPt, true, true);
    panel.addStretch(0);
    // A later call appends its groups after the first, still above the stretch.
    QSint::ActionGroup *phuTung = panel.createGroup(icon, QStringLiteral("Bộ phận phụ tùng"), true);
    phuTung->addAction(&nhapKho, true, true);
    phuTung->addWidget(new QLabel(QStringLiteral("Kho chính")));

    cuaSo.resize(220, 400);
    cuaSo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cuaSo));

    // The order is that of creation, although the stretch was added between the two groups.
    QCOMPARE(panel.groups(), QList<QSint::ActionGroup *>({dichVu, phuTung}));
    QCOMPARE(dichVu->headerText(), QStringLiteral("Bộ phận dịch vụ"));
    QCOMPARE(dichVu->headerIcon().size(), QSize(16, 16));
    QVERIFY(dichVu->isVisible() && phuTung->isVisible());
    // Positions are mapped to the panel because the groups may sit inside inner widgets, where
    // their own y values would not be comparable.
    QVERIFY(dichVu->mapTo(&panel, QPoint()).y() < phuTung->mapTo(&panel, QPoint()).y());
    // The stretch keeps the groups at the top: the second follows right after the first.
    QVERIFY(phuTung->mapTo(&panel, QPoint()).y() - dichVu->mapTo(&panel, QPoint()).y() < dichVu->height() + 20);

    // The entry shows its action and a click triggers it.
    QCOMPARE(oSuaChua->text(), QStringLiteral("Phiếu sửa chữa"));
    QVERIFY(oSuaChua->isVisible());
    QSignalSpy kichHoat(&suaChua, &QAction::triggered);
    QTest::mouseClick(oSuaChua, Qt::LeftButton);
    QCOMPARE(kichHoat.count(), 1);

    // The entry follows its action.
    suaChua.setEnabled(false);
    QVERIFY(!oSuaChua->isEnabled());
    // A disabled widget ignores the click, so the count stays at the 1 from the first click.
    QTest::mouseClick(oSuaChua, Qt::LeftButton);
    QCOMPARE(kichHoat.count(), 1);
    banPt.setText(QStringLiteral("Bán phụ tùng"));
    // findChildren lists the entries in the order they were added: 0 is suaChua, 1 is banPt.
    QCOMPARE(dichVu->findChildren<QSint::ActionLabel *>().at(1)->text(), QStringLiteral("Bán phụ tùng"));
    banPt.setVisible(false);
    QVERIFY(!dichVu->findChildren<QSint::ActionLabel *>().at(1)->isVisible());

    // Not placed: the caller lays the entry out itself.
    QAction rieng(QStringLiteral("Riêng"), &cuaSo);
    QSint::ActionLabel *oRieng = dichVu->addAction(&rieng, false, false);
    // indexOf gives -1 for a widget the layout does not hold, yet the entry itself has been
    // created and returned.
    QVERIFY(oRieng && dichVu->groupLayout()->indexOf(oRieng) < 0);
    // A null action yields a null entry, not an empty one.
    QVERIFY(!dichVu->addAction(nullptr));
}

void TstActionPanel::thuGonVaCuon()
{
    QSint::ActionPanel panel;
    QSint::ActionGroup *g = panel.createGroup(QStringLiteral("Báo cáo"), true);
    QList<QAction *> ds;
    // Thirty entries cannot fit in the height of 250 set below, which forces the scroll bar into
    // use.
    for (int i = 0; i < 30; ++i) {
        ds << new QAction(QStringLiteral("Báo cáo %1").arg(i), &panel);
        g->addAction(ds.last());
    }
    QSint::ActionGroup *coDinh = panel.createGroup(QStringLiteral("Cố định"), false);
    coDinh->addAction(new QAction(QStringLiteral("Một"), &panel));
    panel.addStretch();
    panel.resize(200, 250);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // Taller than the panel: it scrolls.
    QScrollArea *cuon = panel.findChild<QScrollArea *>();
    QVERIFY(cuon);
    // The scroll range is settled by layout events after the window is shown, so the check retries
    // instead of reading it once.
    QTRY_VERIFY(cuon->verticalScrollBar()->maximum() > 0);

    // A click on the title folds the group and another unfolds it.
    QSint::ActionLabel *dau = g->findChildren<QSint::ActionLabel *>().first();
    QWidget *tieuDe = g->findChild<QWidget *>(QStringLiteral("ActionGroupHeader"));
    QVERIFY(g->isExpanded());
    QTest::mouseClick(tieuDe, Qt::LeftButton);
    QVERIFY(!g->isExpanded());
    QVERIFY(!dau->isVisible());
    // With the 30 entries hidden, two titles and one entry remain. They fit in 250 pixels, so the
    // range drops to 0 once the layout has caught up.
    QTRY_COMPARE(cuon->verticalScrollBar()->maximum(), 0);
    // The title bar also holds a fold button; the title folded the group and the button must
    // unfold it, so both ways are covered.
    QToolButton *nutGap = tieuDe->findChild<QToolButton *>();
    QVERIFY(nutGap && nutGap->isVisible());
    QTest::mouseClick(nutGap, Qt::LeftButton);
    QVERIFY(g->isExpanded());
    QVERIFY(dau->isVisible());

    // A group made not expandable stays open.
    QWidget *tieuDe2 = coDinh->findChild<QWidget *>(QStringLiteral("ActionGroupHeader"));
    QTest::mouseClick(tieuDe2, Qt::LeftButton);
    QVERIFY(coDinh->isExpanded());
    // The button still exists in a fixed group but is hidden, so the user is not offered a fold
    // that does nothing.
    QVERIFY(!tieuDe2->findChild<QToolButton *>()->isVisible());
}

QTEST_MAIN(TstActionPanel)
#include "tst_actionpanel.moc"
