/*
 * Lists stored payslips through one select built from a table of column expressions and captions.
 * The constructor builds the statement, fills the period and department boxes, then captions and
 * hides columns; afterwards a change in either box goes through napLai, which appends the filter
 * and reads the list again. Filling the period box already runs its slot, so the statement has to
 * exist before that.
 */
#include "baocaoluong.h"
#include "ui_baocaoluong.h"

#include "common.h"
#include "thamso.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QSqlQueryModel>

namespace {

// Pairs of SQL expression and caption; a pair's position is its column number in the result. The
// constructor picks columns by number (6 to 20, 22 to 27, and 27 alone), so inserting or moving a
// pair means shifting those numbers too. FORMAT(...,0) yields text without decimals, not a number.
const char *const kCot[][2] = {
    {"PHIEU_LUONG.NHANVIENID", "MS"},
    {"HO_VA_TEN", "Họ tên"},
    {"FORMAT(PHIEU_LUONG.LUONG_CO_BAN,0)", "Lương CB"},
    {"FORMAT(PHIEU_LUONG.LUONG_THOI_GIAN,0)", "Lương TG"},
    {"FORMAT(LUONG_THUC_TE,0)", "Lương thực tế"},
    {"NG_SN", "Số Ngày"},
    // Captions of 6 to 8 follow their data.
    {"FORMAT(NG_LDTTNCT,0)", "NG-Lương trừ TNCN"},
    {"FORMAT(NG_LUONG,0)", "NG-Lương"},
    {"FORMAT(NG_SNTTNCT,0)", "NG-số ngày trừ TNCN"},
    {"FORMAT(PC_105LCB,0)", "PC-Bảo Hiểm"},
    {"FORMAT(PC_TLHDQT,0)", "PC-Chế độ phúc lợi"},
    {"FORMAT(PC_DOC_HAI,0)", "PC-Độc Hại"},
    {"FORMAT(PHIEU_LUONG.PHU_CAP_XANG,0)", "PC-Xăng"},
    {"FORMAT(PC_TNHIEM,0)", "PC-Trách nhiệm"},
    {"FORMAT(PC_KHAC,0)", "PC-Khác"},
    {"FORMAT(PHIEU_LUONG.PC_CONG,0)", "Cộng PC"},
    {"FORMAT(PHIEU_LUONG.TNB_NGAY_THUONG,0)", "TR-Thường"},
    {"FORMAT(TNB_CHU_NHAT,0)", "TR-Chủ Nhật"},
    {"FORMAT(TNB_LE,0)", "TR-Lễ"},
    {"FORMAT(THUONG_KK,0)", "Thưởng-KKBH"},
    {"FORMAT(THUONG_LE,0)", "Thưởng-Lễ"},
    {"FORMAT(TONG_THU_NHAP,0)", "Tổng Thu Nhập"},
    {"FORMAT(PHIEU_LUONG.CKGT_BH105LCB,0)", "Giảm trừ-Bảo hiểm"},
    {"FORMAT(CKGT_THUONG_LE,0)", "Giảm Trừ-Lễ"},
    {"FORMAT(CKGT_TAM_UNG,0)", "Trừ-Tạm Ứng"},
    {"FORMAT(CKGT_TUD1,0)", "Trừ tạm ứng lương"},
    {"FORMAT(CKGT_TTK,0)", "Giảm trừ- Khác"},
    {"FORMAT(TNCN_10_PHAN_TRAM,0)", "TNCN tạm tính "},
    {"FORMAT(DUOC_LANH,0)", "Thực Lãnh"},
    {"FORMAT(TNCN_TNCTCGT,0)", "TNCN-Tổng chưa giảm trừ"},
    {"PHIEU_LUONG.SO_NGUOI_TRONG_GIA_DINH", "TNCN-Số người giảm trừ"},
    {"FORMAT(TNCN_GTGC_TNDGT,0)", "Số tiền giảm trừ"},
    {"FORMAT(TNCN_TINH_THUE,0)", "Số tiền tính thuế"},
    {"FORMAT(TNCN_PHAI_DONG,0)", "TNCN phải đóng"},
};
const int kSoCot = int(sizeof(kCot) / sizeof(kCot[0]));

} // namespace

BaoCaoLuong::BaoCaoLuong(QWidget *parent)
    : QWidget(parent), ui(new Ui::BaoCaoLuong), modelKy(new MoHinhTruyVan), modelPhongBan(new MoHinhTruyVan),
      modelBaoCao(new MoHinhTruyVan)
{
    ui->setupUi(this);
    QStringList bt;
    for (const auto &c : kCot)
        bt << QLatin1String(c[0]);
    // The statement ends in a space so that napLai can append its where clause directly.
    sqlBaoCao = QStringLiteral("select ") + bt.join(QLatin1Char(','))
                + QStringLiteral(" from PHIEU_LUONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID ");

    // The period slot runs before the departments are there: no rows, but the 34 columns.
    Common::napDanhSachKy(ui->comboBoxKy, modelKy, Common::kyHienTai);
    Common::napTatCaPhongBan(ui->comboBoxPhongBan, modelPhongBan);
    ui->tableView->setModel(modelBaoCao);
    if (modelPhongBan->rowCount() > 0) {
        for (int c = 0; c < kSoCot; ++c) {
            QString t = QString::fromUtf8(kCot[c][1]);
            // The rate is joined to the caption, whose own trailing space separates them: a rate
            // of 10 gives "TNCN tạm tính 10%".
            if (c == 27)
                t += QString::number(float(Common::thamSo.tyLeTncnTamTinh), 'g', 6) + QLatin1Char('%');
            // QSqlQueryModel takes a caption only for a column it already has, so this must follow
            // the first load.
            modelBaoCao->setHeaderData(c, Qt::Horizontal, t, Qt::EditRole);
            // Hides 15 + 6 = 21 of the 34 columns, leaving 0 to 5, 21 and 28 to 33.
            if ((c >= 6 && c <= 20) || (c >= 22 && c <= 27))
                ui->tableView->hideColumn(c);
        }
    }
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
}

BaoCaoLuong::~BaoCaoLuong()
{
    delete ui;
    // The models were created without a parent, so they are freed here.
    delete modelKy;
    delete modelPhongBan;
    delete modelBaoCao;
}

void BaoCaoLuong::napLai()
{
    // The department's key is read from column 1 of the chosen row. The range check covers index
    // -1 and a model that has no rows yet.
    const int r = ui->comboBoxPhongBan->currentIndex();
    const QString phong = r >= 0 && r < modelPhongBan->rowCount() ? modelPhongBan->index(r, 1).data().toString()
                                                                  : QString("");
    // The values follow the order of the question marks, period then department. The test on
    // NHAN_VIEN drops payslips without an employee row, although the join is a left join.
    Common::docDanhSach(modelBaoCao, sqlBaoCao + QStringLiteral("where KYID = ? and NHAN_VIEN.PHONGBANID = ?"),
                        {Common::kyDangChon(ui->comboBoxKy, modelKy).toString(), phong}, {}, this);
}

void BaoCaoLuong::on_comboBoxPhongBan_currentIndexChanged(int)
{
    napLai();
}

// Reloads on a period change too, so the list never shows another period than the chosen one.
void BaoCaoLuong::on_comboBoxKy_currentIndexChanged(int)
{
    napLai();
}
