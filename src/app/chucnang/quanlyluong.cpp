/*
 * Computes and stores the payslips of a period, and reads or deletes those of one department. A
 * run starts with chuaTinhLuong, which checks the connection and loads timesheets with their
 * inputs; tinhPhieuThieu then computes these rows and inserts them in batches, going row by row
 * when a batch is refused. tinh takes one employee through the same formula steps. Failed queries
 * return false and leave a text for the caller.
 */
#include "quanlyluong.h"
#include "baoloi.h"

#include "common.h"
#include "config_sqlconnect.h"
#include "cotluong.h"
#include "phieuluong.h"
#include "thamso.h"

#include <QHash>
#include <algorithm>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace QuanLyLuong {

namespace {

// Ends in a space because the where clause is appended directly; docDong reads these four columns
// by position.
const char kTuChamCong[] =
    "select CHAMCONG.NHANVIENID,HO_VA_TEN,TEN_CHUC_VU,DIEN_GIAI from CHAMCONG left join NHAN_VIEN on "
    "NHAN_VIEN.NHANVIENID = CHAMCONG.NHANVIENID left join CHUC_VU on CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID "
    "left join KY on KY.KYID = CHAMCONG.KYID ";

ChamCongCanTinh docDong(const QSqlQuery &q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
}

} // namespace

QString sqlDanhSach()
{
    // Result column c is CotLuong's column c, so the colours of mauCot match by index. The period
    // is bound first, then the department.
    QStringList bt;
    for (int c = 0; c < CotLuong::soCot(); ++c)
        bt << CotLuong::bieuThuc(c);
    return QStringLiteral("select ") + bt.join(QLatin1Char(','))
           + QStringLiteral(" from PHIEU_LUONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID "
                            "where KYID = ? and NHAN_VIEN.PHONGBANID = ?");
}

QStringList tieuDeDanhSach(double tyLe)
{
    return CotLuong::tieuDe(tyLe);
}

QString mauCot(int c)
{
    return c >= 0 && c < CotLuong::soCot() ? QLatin1String(CotLuong::cot(c).mau) : QString();
}

bool tongLuong(int kyId, const QVariant &phongBanId, Tong *tong, bool *coDong, QString *loi)
{
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "select sum(DUOC_LANH) as duoclanh,sum(LUONG_THUC_TE) as luongthucte,sum(PHIEU_LUONG.LUONG_CO_BAN) as luongcoban,"
        "sum(PHIEU_LUONG.LUONG_THOI_GIAN+PHIEU_LUONG.LUONG_CO_BAN_DC_TANG) as luongthoigian,sum(CKGT_TAM_UNG) as tamung "
        " from PHIEU_LUONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID "
        "where KYID = ? and PHONGBANID = ?"));
    q.addBindValue(kyId);
    q.addBindValue(phongBanId.isValid() ? phongBanId.toString() : QString(""));
    if (!q.exec()) {
        *loi = loiCsdl(q.lastError());
        return false;
    }
    *coDong = q.next();
    *loi = loiCsdl(q.lastError());
    Tong t;
    // Sums without a group by give one row even when no payslip matches; they are then NULL, which
    // toLongLong turns into 0.
    if (*coDong) {
        t.duocLanh = q.value(0).toLongLong();
        t.luongThucTe = q.value(1).toLongLong();
        t.luongCoBan = q.value(2).toLongLong();
        t.luongThoiGian = q.value(3).toLongLong();
        t.tamUng = q.value(4).toLongLong();
    }
    *tong = t;
    return true;
}

bool chamCongCua(const QString &nhanVienId, int kyId, ChamCongCanTinh *dong, QString *loi)
{
    QSqlQuery q;
    q.prepare(QLatin1String(kTuChamCong) + QStringLiteral("where NHAN_VIEN.NHANVIENID=:nvid and KY.KYID = :kyid1"));
    q.bindValue(QStringLiteral(":nvid"), nhanVienId);
    q.bindValue(QStringLiteral(":kyid1"), kyId);
    // False covers both a failed query and an employee with no timesheet in the period.
    if (!q.exec() || !q.next()) {
        *loi = loiCsdl(q.lastError());
        return false;
    }
    *dong = docDong(q);
    return true;
}

bool chuaTinhLuong(int kyId, QVector<ChamCongCanTinh> *ds, QString *loi)
{
    // The first read of a run: it finds a connection lost since and opens it again.
    if (!config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(), loi))
        return false;
    // The timesheet's employee and period are foreign keys: every timesheet row has its inputs.
    QVector<ChamCongLuong> vao;
    if (!PhieuLuong::docChamCongChuaTinh(kyId, &vao, loi))
        return false;
    ds->clear();
    ds->reserve(vao.size());
    // The true marks the inputs as carried in the row, which spares tinhPhieuThieu a second read.
    for (const ChamCongLuong &v : qAsConst(vao))
        ds->append({v.nhanVienId, v.hoVaTen, v.tenChucVu, v.dienGiai, true, v});
    return true;
}

namespace {

// The form's steps around the formula, once the inputs are in p; ts: the parameters of a run.
void tinhTuDauVao(PhieuLuong *p, const ChamCongCanTinh &dong, const ThamSoLuong *ts = nullptr)
{
    if (ts)
        p->tuTinh(*ts);
    else
        p->tuTinh();
    // The company rate is read afresh on every computation.
    const float tyLe = Common::thamSo.tyLeDongBaoHiem;
    // Assigned after tuTinh so that this value is the one kept.
    p->bhNguoiLaoDongDong = bhTrenMucTang(p->luongCoBanTangTheoTG, tyLe);
    p->tenChucVu = dong.tenChucVu;
    p->hoVaTen = dong.hoVaTen;
}

} // namespace

bool tinh(PhieuLuong *p, const ChamCongCanTinh &dong, int kyId)
{
    p->tieuDe = QStringLiteral("Chi tiết phiếu lương ") + dong.dienGiai;
    if (!p->layThongTinChamCong(dong.nhanVienId, kyId))
        return false;
    tinhTuDauVao(p, dong);
    return true;
}

// Stores ds in batches and calls daLuu with the running total: 120 rows in batches of 50 report
// 50, 100 and 120. On failure hong is the index in ds of the row to blame, or -1 when no single
// row is. Nothing here undoes batches already stored.
bool tinhPhieuThieu(PhieuLuong *p, const QVector<ChamCongCanTinh> &ds, int kyId, const std::function<void(int)> &daLuu,
                    int *hong, int soMoiLo)
{
    *hong = -1;
    if (ds.isEmpty())
        return true;
    QHash<QString, ChamCongLuong> dauVao;
    // One read serves all rows that came without inputs, looked up by employee.
    if (std::any_of(ds.begin(), ds.end(), [](const ChamCongCanTinh &d) { return !d.coDauVao; })) {
        QVector<ChamCongLuong> doc;
        if (!PhieuLuong::docChamCongChuaTinh(kyId, &doc, &p->loi))
            return false;   // no employee's fault: none is named
        for (const ChamCongLuong &v : qAsConst(doc))
            dauVao.insert(v.nhanVienId, v);
    }
    // A batch size of 0 would take no row, leave dau where it is and loop for ever.
    soMoiLo = qMax(1, soMoiLo);
    const ThamSoLuong ts = ThamSoLuong::tu(Common::thamSo);
    int soLuu = 0;
    QVector<QVariantList> lo;
    for (int dau = 0; dau < ds.size();) {
        lo.clear();
        int i = dau;
        for (; i < ds.size() && lo.size() < soMoiLo; ++i) {
            const ChamCongCanTinh &d = ds.at(i);
            const auto it = d.coDauVao ? dauVao.constEnd() : dauVao.constFind(d.nhanVienId);
            if (!d.coDauVao && it == dauVao.constEnd()) {
                p->loi = QStringLiteral("Nhân viên %1 không có bảng chấm công kỳ %2").arg(d.nhanVienId).arg(kyId);
                // Leaves only the inner loop: the rows already gathered in lo are still stored
                // before the run stops at this one.
                break;
            }
            p->tieuDe = QStringLiteral("Chi tiết phiếu lương ") + d.dienGiai;
            p->ganChamCong(d.coDauVao ? d.dauVao : *it);
            tinhTuDauVao(p, d, &ts);
            // p is reused for the next employee, so its values are taken out now.
            lo << p->giaTriDong();
        }
        if (p->themNhieu(lo)) {
            soLuu += lo.size();
            if (!lo.isEmpty())
                daLuu(soLuu);
        } else if (p->hetGioKhoa) {
            // A row locked elsewhere: one at a time would wait for it again, row by row.
            p->loi = chuLoi(QStringLiteral("Có phiếu lương của kỳ này đang được ghi ở nơi khác. Hãy thử lại sau."), p->loi);
            return false;
        } else {
            // One at a time, to keep those before the failing one and name it.
            for (int k = 0; k < lo.size(); ++k) {
                // Starting again from the batch's first row relies on a refused batch having
                // stored none. If the batch began at 50 and k = 3 fails, rows 50 to 52 stay stored
                // and hong is 53.
                if (!p->themNhieu({lo.at(k)})) {
                    *hong = dau + k;
                    return false;
                }
                daLuu(++soLuu);
            }
        }
        // A batch that is short while rows remain can only come from the break above, so i is the
        // employee without a timesheet.
        if (i < ds.size() && lo.size() < soMoiLo) {
            *hong = i;
            return false;
        }
        dau = i;
    }
    return true;
}

bool xoaPhongBan(int kyId, const QVariant &phongBanId, QString *loi)
{
    // The department is the one the employee belongs to now, whatever it was when the payslip was
    // made. Deleting no rows still counts as success.
    QSqlQuery q;
    q.prepare(QStringLiteral("delete from PHIEU_LUONG where KYID = ? and NHANVIENID in "
                             "(select NHANVIENID from NHAN_VIEN where PHONGBANID = ?)"));
    q.addBindValue(kyId);
    q.addBindValue(phongBanId.toString());
    if (!q.exec()) {
        *loi = loiCsdl(q.lastError());
        return false;
    }
    return true;
}

int inPhieuXacNhan(PhieuLuong *p, const QStringList &nhanVien, int kyId, QPrinter *mayIn)
{
    return p->inPhieuXacNhan(nhanVien, kyId, mayIn);
}

} // namespace QuanLyLuong
