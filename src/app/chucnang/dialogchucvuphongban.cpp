/*
 * Fills two combo boxes from the department and job-title tables, selects the employee's current
 * pair in them, and on OK hands the chosen keys to VaoLam. The employee is read once, in the
 * constructor, and the values of that read go along with the update so that it can tell whether
 * they still hold. A refused update leaves the dialog open with the choices as they were.
 */
#include "dialogchucvuphongban.h"
#include "ui_dialogchucvuphongban.h"

#include "baoloi.h"
#include "common.h"
#include "nhanvien.h"
#include "vaolam.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQueryModel>

namespace {
// The key column (1) of the list at the combo's current row; "" when none is current.
QString khoaDangChon(const QComboBox *combo, const QSqlQueryModel *model)
{
    const int row = combo->currentIndex();
    return row < 0 ? QString() : model->index(row, 1).data().toString();
}
} // namespace

// The models are children of the dialog and go with it, while the two records belong to unique_ptr
// members.
DialogChucVuPhongBan::DialogChucVuPhongBan(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogChucVuPhongBan), m_phongBan(new MoHinhTruyVan(this)),
      m_chucVu(new MoHinhTruyVan(this)), m_nhanVienId(nhanVienId), m_vaoLam(new VaoLam), m_nhanVien(new NhanVien)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // This read must come first: the title needs the name, and the selections at the end need the
    // two current ids.
    m_nhanVien->layThongTin(nhanVienId);
    setWindowTitle(QStringLiteral("Thay đổi vị trí làm việc cho: ") + m_nhanVien->hoVaTen);

    // Both queries put the name in column 0, which a combo box shows by default, and the key in
    // column 1, which khoaDangChon and the findIndex calls below read. Reordering a select breaks
    // both.
    m_phongBan->setQuery(QStringLiteral("select TEN_PHONG_BAN,PHONGBANID from PHONG_BAN"));
    m_chucVu->setQuery(QStringLiteral("select TEN_CHUC_VU,CHUCVUID from CHUC_VU"));
    for (QSqlQueryModel *m : {m_phongBan, m_chucVu})
        if (m->lastError().isValid())
            qWarning() << "DialogChucVuPhongBan:" << m->lastError().text();
    ui->comboBoxPhongBan->setModel(m_phongBan);
    ui->comboBoxChucVu->setModel(m_chucVu);

    // The selection follows setModel because attaching a model resets the current row.
    ui->comboBoxChucVu->setCurrentIndex(
        Common::findIndex(m_chucVu, QString::number(m_nhanVien->chucVuId), 1));
    ui->comboBoxPhongBan->setCurrentIndex(
        Common::findIndex(m_phongBan, QString::number(m_nhanVien->phongBanId), 1));
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// forward-declares them.
DialogChucVuPhongBan::~DialogChucVuPhongBan() = default;

void DialogChucVuPhongBan::on_buttonBox_accepted()
{
    m_vaoLam->nhanVienId = m_nhanVienId;
    m_vaoLam->chucVuId = khoaDangChon(ui->comboBoxChucVu, m_chucVu);
    m_vaoLam->phongBanId = khoaDangChon(ui->comboBoxPhongBan, m_phongBan);
    // Written only while the department and job title are still those shown.
    if (!m_vaoLam->update(m_nhanVien->daDoc({QStringLiteral("PHONGBANID"), QStringLiteral("CHUCVUID")}, m_nhanVienId))) {
        if (m_vaoLam->nguoiKhacSua) {
            // Someone else saved this since it was read: trying again cannot help.
            hopChu(this, QMessageBox::Warning, QStringLiteral("Hồ sơ đã thay đổi"), NhanVien::CHU_NGUOI_KHAC_SUA);
            return;
        }
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Không thể cập nhật vị trí làm việc lúc này xin thử lại sau\n nếu lỗi này "
                                            "xảy ra nhiều lần xin hãy gọi người quản trị."));
        return;
    }
    // accept() has already emitted finished(1) when finished(0) follows, so a slot connected to
    // finished runs twice.
    accept();
    emit finished(0);
}
