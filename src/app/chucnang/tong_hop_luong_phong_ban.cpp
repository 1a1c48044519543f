/*
 * Shows the payroll sums of the pay period picked in a combo box. The constructor loads the
 * periods into m_ky, and each change of the combo takes the period id from that model and has
 * m_tongHop filled again for the table. The statement is put together from pairs of SQL expression
 * and column heading, so the headings arrive as column aliases.
 */
#include "tong_hop_luong_phong_ban.h"

#include "common.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

tong_hop_luong_phong_ban::tong_hop_luong_phong_ban(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    resize(683, 233);
    auto *layout = new QVBoxLayout(this);
    m_comboBoxKy = new QComboBox(this);
    m_comboBoxKy->setObjectName(QStringLiteral("comboBoxKy"));
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_comboBoxKy);
    layout->addWidget(m_tableView);
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // There is no generated form here, so the slot's on_ name connects nothing by itself and this
    // connect is needed. The combo is still empty, so the slot cannot run before its two models
    // exist.
    connect(m_comboBoxKy, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &tong_hop_luong_phong_ban::on_comboBoxKy_currentIndexChanged);

    // Both models must be created before the combo gets its model below, because that can change
    // the current index and run the slot, which uses both.
    m_tongHop = new MoHinhBang(this);
    m_ky = new MoHinhTruyVan(this);
    // The column order matters: the combo shows column 0, and the slot reads the id from column 1.
    m_ky->setQuery(QStringLiteral("select DIEN_GIAI, KYID from KY"));
    m_comboBoxKy->setModel(m_ky);
    // Called directly because an empty period list leaves the index at -1 without a signal; the
    // summary's statement is then still run once.
    on_comboBoxKy_currentIndexChanged(m_comboBoxKy->currentIndex());
    m_tableView->setModel(m_tongHop);
    datTatCaTheoNoiDung(m_tableView->horizontalHeader());
    qDebug() << m_tongHop->lastError().text();
}

tong_hop_luong_phong_ban::~tong_hop_luong_phong_ban() = default;

// Every figure comes back as text with thousands separators, such as 1,234,567, so it is for
// display and not for further sums. For day counts, 778.5 is formatted as 778.500000 and the inner
// trim leaves 778.5. A count of 1000 becomes 1,000.000000, then "1,000." and finally 1,000: the
// point stops the inner trim from eating the zeros of the whole part, so the two trims must keep
// their order.
QString tong_hop_luong_phong_ban::sqlTongHop()
{
    // Day counts keep their decimals (778.5 days, 0.03125 premium days) without trailing zeros.
    static const char *const cot[][2] = {
        {"COUNT(PHIEU_LUONG.NHANVIENID)", "Tổng NV"},
        {"format(sum(PHIEU_LUONG.LUONG_CO_BAN),0)", "Lương CB"},
        {"format(sum(PHIEU_LUONG.LUONG_THOI_GIAN),0)", "Lương NET"},
        {"trim(trailing '.' from trim(trailing '0' from format(SUM(TONG_SO_NGAY_CONG),6)))", "Tổng ngày công"},
        {"format(sum(LUONG_THUC_TE),0)", "Thực tế"},
        {"trim(trailing '.' from trim(trailing '0' from format(SUM(NG_SN),6)))", "Số ngày NG"},
        {"format(SUM(NG_LDTTNCT),0)", "Lương chịu thuế"},
        {"format(SUM(NG_LUONG),0)", "Ngoài giờ"},
        {"trim(trailing '.' from trim(trailing '0' from format(SUM(NG_SNTTNCT),6)))", "NG chịu thuế"},
        {"format(SUM(PC_105LCB),0)", "Bảo hiểm"},
        {"format(SUM(PC_TLHDQT),0)", "PC Công đoàn"},
        {"format(SUM(PC_DOC_HAI),0)", "PC độc hại"},
        {"format(SUM(PHIEU_LUONG.PHU_CAP_XANG),0)", "PC Xăng"},
        {"format(SUM(PC_TNHIEM),0)", "PC Trách nhiệm"},
        {"format(SUM(PC_KHAC),0)", "PC Khác"},
        {"format(SUM(PHIEU_LUONG.PC_CONG),0)", "Tổng PC"},
        {"format(SUM(PHIEU_LUONG.TNB_NGAY_THUONG),0)", "TNB ngày thường"},
        {"format(SUM(TNB_CHU_NHAT),0)", "TNB Chủ nhật"},
        {"format(SUM(TNB_LE),0)", "TNB lễ"},
        {"format(SUM(THUONG_KK),0)", "Thưởng KK"},
        {"format(SUM(THUONG_LE),0)", "Thưởng lễ"},
        {"format(SUM(TONG_THU_NHAP),0)", "Tổng thu nhập"},
        {"format(SUM(PHIEU_LUONG.CKGT_BH105LCB),0)", "GT bảo hiểm"},
        {"format(SUM(CKGT_THUONG_LE),0)", "GT thưởng lễ"},
        {"format(SUM(CKGT_TUD1),0)", "GT tạm ứng D1"},
        {"format(sum(CKGT_TAM_UNG),0)", "GT tạm ứng"},
        {"format(SUM(CKGT_TTK),0)", "GT khác"},
        {"format(sum(TNCN_10_PHAN_TRAM),0)", "TNCN trong tháng"},
        {"format(SUM(DUOC_LANH),0)", "Được lãnh"},
        {"format(SUM(TNCN_TNCTCGT),0)", "Tổng TNCN chưa giảm trừ"},
        {"format(SUM(PHIEU_LUONG.SO_NGUOI_TRONG_GIA_DINH),0)", "Số người trong gia đình"},
        {"format(SUM(TNCN_GTGC_TNDGT),0)", "Giảm trừ GC"},
        {"format(SUM(TNCN_TINH_THUE),0)", "TNCN Tính thuế"},
        {"format(SUM(TNCN_PHAI_DONG),0)", "TNCN phải đóng"},
    };
    // Each pair becomes an item like COUNT(PHIEU_LUONG.NHANVIENID) as 'Tổng NV'. The headings are
    // read as UTF-8 for their accents, while the expressions are plain ASCII. A heading is quoted
    // without escaping, so it must not contain an apostrophe.
    QStringList bt;
    for (const auto &c : cot)
        bt << QLatin1String(c[0]) + QStringLiteral(" as '") + QString::fromUtf8(c[1]) + QLatin1Char('\'');
    // The filter keeps a single KYID, so the grouping gives at most one row. It also makes a
    // period without matching payslips return no row, where an ungrouped aggregate would return
    // one with a count of 0 and null sums. A null LUONG_THOI_GIAN fails the comparison and is left
    // out as well.
    return QStringLiteral("select  ") + bt.join(QLatin1Char(','))
           + QStringLiteral(" from PHIEU_LUONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID "
                            "left join CHUC_VU on CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID left join PHONG_BAN on "
                            "PHONG_BAN.PHONGBANID = NHAN_VIEN.PHONGBANID  where KYID = ?  and "
                            "PHIEU_LUONG.LUONG_THOI_GIAN > 0 group by PHIEU_LUONG.KYID");
}

void tong_hop_luong_phong_ban::on_comboBoxKy_currentIndexChanged(int index)
{
    // The combo's index is also the row in m_ky. With no period selected, index -1 gives an
    // invalid model index whose data reads as empty text.
    Common::docDanhSach(m_tongHop, sqlTongHop(), {m_ky->index(index, 1).data().toString()}, {}, this);
}
