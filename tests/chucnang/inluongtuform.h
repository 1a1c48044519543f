#ifndef INLUONGTUFORM_H
#define INLUONGTUFORM_H

// The payroll prints as a user starts them from the payroll, timekeeping and leave forms,
// for the test executables that check what the report layer's test mode wrote.
#include "testsupport.h"

#include "dialogxemngaynghiconlai.h"
#include "formchamcong.h"
#include "formquanlyluong.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace InLuong {

// 0 "Trích nộp BH", 1 "Chi tiết BH" > "In", 2 "BC kiêm chi lương", 3 "Trả lương qua tài khoản"
// > "In", 4 "DS Nhận phiếu gạo" (payroll form); 5 "DS Phiếu gạo", 6 "DS Cơm" (timekeeping form);
// 7 the leave list's "In" for department phongBan; 8 the row menu's "In phiếu xác nhận" on
// the payroll list's row of nhanVien.
inline void bam(int nguon, const QString &nhanVien, int phongBan)
{
    using namespace TestSupport;
    FormQuanLyLuong luong;
    luong.show();
    FormChamCong chamCong;
    DialogXemNgayNghiConLai nghi(phongBan, nullptr);
    switch (nguon) {
    case 0: QVERIFY(TestSupport::bam(&luong, "pushButtonInPhieuLuong")); break;
    case 1: tim<QPushButton>(&luong, "pushButtonChiTietBh")->menu()->actions().at(0)->trigger(); break;
    case 2: QVERIFY(TestSupport::bam(&luong, "pushButtonBaoCaoKimChiLuong")); break;
    case 3: tim<QPushButton>(&luong, "pushButtonTraLuongQuaTK")->menu()->actions().at(0)->trigger(); break;
    case 4: QVERIFY(TestSupport::bam(&luong, "pushButtonDSNhanPhieuGao")); break;
    case 5: QVERIFY(TestSupport::bam(&chamCong, "pushButtonInDanhSachGao")); break;
    case 6: QVERIFY(TestSupport::bam(&chamCong, "pushButtonIndanHCOm")); break;
    case 7: QVERIFY(TestSupport::bam(&nghi, "toolButtonin")); break;
    case 8: {
        auto *v = tim<QTableView>(&luong, "tableView");
        const int r = cotCuaMoHinh(v->model(), 0).indexOf(nhanVien);
        QVERIFY(r >= 0);
        emit v->verticalHeader()->customContextMenuRequested(QPoint(4, v->rowViewportPosition(r) + 2));
        while (QWidget *p = QApplication::activePopupWidget())
            p->hide();
        QAction *in = nullptr;
        for (QAction *a : luong.findChildren<QAction *>())
            if (a->text() == QStringLiteral("In phiếu xác nhận"))
                in = a;
        QVERIFY(in);
        in->trigger();
        break;
    }
    }
}

} // namespace InLuong

#endif
