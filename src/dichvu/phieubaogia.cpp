/*
 * Keeps a quotation's lines as pending rows in six table models and stores them together with the
 * header record. A save goes from luu, which checks the part columns first, through luuThuLai to
 * luuMotLan, where one transaction covers the header callback, the grids submitted by luuTab and
 * the commit. The snapshots in m_anhChup link these steps: luuTab takes them before the first
 * submission, and khoiPhucTab uses them after a rollback. The themDong functions append lines with
 * default values, and tinhTongTien turns the grids' totals into the header's money fields.
 */
#include "phieubaogia.h"
#include "baoloi.h"

#include "common.h"
#include "giadong.h"
#include "giaodich.h"
#include "luoidanhmuc.h"
#include "inphieu.h"
#include "tabclddongmodelbg.h"
#include "tabcldmodelbg.h"
#include "tabvtdsmodel.h"
#include "tabvtptgcmodel.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QUuid>
#include <QVector>

DQ_DANG_KY_MODEL(PhieuBaoGia, "PHIEU_BAO_GIA",
    DQ_COT(PHIEUBAOGIAID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(SOPHIEUID)
    DQ_COT(USERNAME)
    DQ_COT(KHID)
    DQ_COT(TEN_NV_SUA)
    DQ_COT(TEN_LOAI_CV)
    DQ_COT(PHIEU_DX_CHI_HH)
    DQ_COT(SO_KM_CU)
    DQ_COT(TONG_TIEN)
    DQ_COT(LOI_NHUAN)
    DQ_COT(NGAY_SUA)
    DQ_COT(YEU_CAU_KH)
    DQ_COT(NGAY_BAO_GIA)
    DQ_COT(NGAY_IN)
    DQ_COT(HOA_HONG_THUC_CHI)
    DQ_COT(HOA_HONG_CO_THE)
    DQ_COT(NGAY_XUAT_HOA_DON)
    DQ_COT(CO_CHI_HH)
    DQ_COT(DA_IN)
    DQ_COT(HOAN_TAT)
    DQ_COT(DA_CHI_HH)
    DQ_COT(IS_BAO_GIA_BAN)
    DQ_COT(TINH_TRANG)
    DQ_COT(BIEN_SO)
    DQ_COT(NHANVIENID)
    DQ_COT(LOAICONGVIECID)
    DQ_COT(TEN_KH)
    DQ_COT(DIA_CHI_KH)
    DQ_COT(DIEN_THOAI_KH)
    DQ_COT(FAX_KH)
    DQ_COT(MST_KH)
    DQ_COT(TEN_NLH)
    DQ_COT(DIEN_THOAI_NLH)
    DQ_COT(EMAIL_KH)
    DQ_COT(SO_KM_MOI)
    DQ_COT(NGAY_HEN)
    DQ_COT(NGAY_GIO_GIAO)
    DQ_COT(NGAY_GIO_NHAN)
    DQ_COT(DIEN_THOAI_CVDV)
    DQ_COT(NGAY_TAO)
    DQ_COT(TEN_CVDV)
    DQ_COT(LUU_Y)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

namespace {

// A key made on the client lets a line have its identity while it is still only a pending row.
QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

template <class M>
void ganBang(M *model, const QString &bang)
{
    model->setTable(bang);
    // Manual submission keeps edits in the model until luuTab sends them. With another strategy Qt
    // would write rows as the user moves about, outside the transaction of luuMotLan.
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
}

// False when the model refuses the value. The row builders look at that result only for the repair
// code.
bool ghiO(QSqlTableModel *m, int row, int column, const QVariant &value)
{
    return m->setData(m->index(row, column), value, Qt::EditRole);
}

// The new row, or -1 once it is taken out again: its repair code could not be read.
int giuDong(QSqlTableModel *m, int row, bool coMa)
{
    // The insertion comes before the code is tried, so a refused code leaves a half-filled row
    // that has to be removed here.
    if (coMa)
        return row;
    m->removeRows(row, 1);
    return -1;
}

} // namespace

// The models are created without a parent, so this object owns them and the destructor has to
// delete them.
PhieuBaoGia::PhieuBaoGia()
    : modelVtpt(new TabVTPTGCModel), modelVtSon(new TabVtDSModel), modelVtDong(new TabVtDSModel),
      modelCld(new TabCldModelBG), modelCldDong(new TabCldDongModelBG), modelCldSon(new TabCldDongModelBG)
{
    setPrimaryKeyName(QStringLiteral("PHIEUBAOGIAID"));
    ganBang(modelVtpt, QStringLiteral("PHIEU_BAO_GIA_VTPT_GC"));
    // The part grid is ordered by its own key column, while the other five grids are ordered by
    // THU_TU below.
    GiaDong::theoThuTuNhap(modelVtpt, QStringLiteral("PHIEUBAOGIAVTPTGCID"));
    ganBang(modelCld, QStringLiteral("PHIEU_BAO_GIA_CONG_LD"));
    // Body and paint labour share this table, as body and paint materials share
    // PHIEU_BAO_GIA_VT_DS. Only the conditions in boLoc keep the two halves apart.
    ganBang(modelCldDong, QStringLiteral("PHIEU_BAO_GIA_CLD_DONG_SON"));
    ganBang(modelVtDong, QStringLiteral("PHIEU_BAO_GIA_VT_DS"));
    ganBang(modelCldSon, QStringLiteral("PHIEU_BAO_GIA_CLD_DONG_SON"));
    ganBang(modelVtSon, QStringLiteral("PHIEU_BAO_GIA_VT_DS"));
    // Labour, body and paint lines in the order they were entered.
    for (QSqlTableModel *m :
         std::initializer_list<QSqlTableModel *>{modelCld, modelCldDong, modelVtDong, modelCldSon, modelVtSon})
        GiaDong::theoThuTuNhap(m, QStringLiteral("THU_TU"));
}

PhieuBaoGia::~PhieuBaoGia()
{
    // Still null when no save has run or the last one cleaned up after itself; deleting null does
    // nothing.
    delete m_anhChup;
    delete modelVtpt;
    delete modelVtSon;
    delete modelVtDong;
    delete modelCld;
    delete modelCldDong;
    delete modelCldSon;
}

QList<QSqlTableModel *> PhieuBaoGia::thuTuLuu() const
{
    // boLoc lists its conditions by the same positions, and locTab and luuTab pair the two lists
    // by index. A grid moved or added here needs the same change there, or it would be filtered
    // with another grid's condition.
    return {modelVtpt, modelCld, modelCldDong, modelVtDong, modelCldSon, modelVtSon};
}

QStringList PhieuBaoGia::boLoc() const
{
    const QString id = PHIEUBAOGIAID.get().toString();
    // The condition "1" is true for every row, so labour lines are limited by the quotation key
    // alone. Position 2, for example, is "IS_DONG=true" and belongs to modelCldDong, and position
    // 4, "IS_DONG = false", to modelCldSon on the same table.
    const char *const dieuKien[] = {"IS_VT_PHU_TUNG = true", "1", "IS_DONG=true", "IS_VT_DONG = true",
                                    "IS_DONG = false", "IS_VT_DONG = false"};
    // In the order of thuTuLuu.
    QStringList loc;
    for (const char *d : dieuKien)
        loc << GiaDong::locTheoPhieu(modelVtpt, QStringLiteral("PHIEUBAOGIAID"), id, QLatin1String(d));
    return loc;
}

void PhieuBaoGia::locTab(bool chon)
{
    const QList<QSqlTableModel *> ds = thuTuLuu();
    const QStringList loc = boLoc();
    // Both functions take a model and its filter, so chon only decides which of them is applied to
    // each pair.
    for (int i = 0; i < ds.size(); ++i)
        (chon ? docLocLuoi : datLocLuoi)(ds.at(i), loc.at(i));
}

bool PhieuBaoGia::luuTab(QString *loi, QSqlError *e)
{
    const QList<QSqlTableModel *> ds = thuTuLuu();
    // A grid of a new quotation has no filter yet: give it this quotation's before the
    // submission re-reads it (and before a restore does), so that it never lists other lines.
    // Such a grid with nothing pending needs no read either: its quotation has no lines yet.
    const QStringList loc = boLoc();
    // Marks the grids that can be skipped below, by their position in ds.
    QVector<bool> rong(ds.size(), false);
    for (int i = 0; i < ds.size(); ++i) {
        // Both tests are needed: a grid that was filtered or has already run its query keeps the
        // filter it has.
        if (ds.at(i)->filter().isEmpty() && !ds.at(i)->query().isActive()) {
            ds.at(i)->setFilter(loc.at(i));
            // A never loaded grid with pending rows is still submitted; only one without changes
            // is passed over.
            rong[i] = !ds.at(i)->isDirty();
        }
    }
    delete m_anhChup;
    // All grids are captured before the first is submitted. If the third one fails, the first two
    // have already sent their rows, and the rollback removes those from the database, so their
    // pending state must be restored too.
    m_anhChup = new QList<AnhChupLuoi>;
    for (QSqlTableModel *m : ds)
        *m_anhChup << AnhChupLuoi(m);
    for (int i = 0; i < ds.size(); ++i) {
        QSqlTableModel *m = ds.at(i);
        if (rong.at(i))
            continue;
        if (!guiLuoi(m, &(*m_anhChup)[i])) {
            *e = m->lastError();
            *loi = loiCsdl(*e);
            // Grids before this one stay submitted inside the open transaction, so the caller has
            // to roll back.
            return false;
        }
    }
    return true;
}

void PhieuBaoGia::khoiPhucTab(bool chuaRo)
{
    // No snapshot means the save failed before luuTab reached the grids, so their pending rows are
    // untouched.
    if (!m_anhChup)
        return;
    GiaDong::KhoiPhuc giu;
    for (AnhChupLuoi &a : *m_anhChup)
        a.khoiPhuc(chuaRo);
    delete m_anhChup;
    // Cleared so that a second call does nothing and the destructor does not delete the list
    // twice.
    m_anhChup = nullptr;
}

bool PhieuBaoGia::luuMotLan(const std::function<bool(QString *)> &ghiPhieu, QString *loi, LoiLuu *noiLoi,
                            bool *xungDot)
{
    // Snapshots of an earlier attempt must not survive: if this one fails before luuTab,
    // khoiPhucTab would put back outdated rows.
    delete m_anhChup;
    m_anhChup = nullptr;
    // Read before ghiPhieu runs, because ghiDauPhieu may replace the number or clear it.
    const QVariant soCu = SOPHIEUID.get(false);
    GiaoDich gd(modelVtpt->database());
    gd.datChu(modelVtpt);
    // The single way out for every failure. The rollback comes before the restore, so the grids
    // return to pending rows only once the database has dropped what they sent.
    auto that = [&](LoiLuu noi, const QString &text, const QSqlError &e = QSqlError()) {
        *xungDot = gd.biHuyDoXungDot(e);
        gd.huy();
        khoiPhucTab(gd.chuaRo());
        // A number drawn by the rolled-back insert is not the quotation's.
        if (SOPHIEUID.get(false) != soCu)
            SOPHIEUID = soCu;
        *noiLoi = noi;
        *loi = text;
        return false;
    };
    if (!gd.moDau())
        return that(LoiLuu::GiaoDich, gd.loi());
    QString loiPhieu;
    // An empty callback skips the header write and saves the grids alone.
    if (ghiPhieu && !ghiPhieu(&loiPhieu))
        return that(LoiLuu::DauPhieu, loiPhieu);
    QSqlError e;
    // This is the one step that hands its SQL error on, for the conflict test in the failure path.
    if (!luuTab(&loiPhieu, &e))
        return that(LoiLuu::Luoi, loiPhieu, e);
    if (!gd.xacNhan())
        return that(LoiLuu::GiaoDich, gd.loi());
    // After the commit the submitted rows are stored, so there is nothing left to restore.
    delete m_anhChup;
    m_anhChup = nullptr;
    return true;
}

bool PhieuBaoGia::luu(const std::function<bool(QString *)> &ghiPhieu, QString *loi, LoiLuu *noiLoi)
{
    // Only a failed attempt changes this value, so after a success *noiLoi reads GiaoDich as well.
    // Callers should look at it only when luu returns false.
    LoiLuu noi = LoiLuu::GiaoDich;
    // Runs before any transaction is opened, so a refused line costs no rollback and is reported
    // as a grid failure.
    if (!GiaDong::dongCoVtpt({{modelVtpt, TabVTPTGCModel::cotVtpt, QStringLiteral("Vật tư - Phụ tùng - Gia công")},
                              {modelVtDong, modelVtDong->cotVtpt(), QStringLiteral("Vật tư đồng")},
                              {modelVtSon, modelVtSon->cotVtpt(), QStringLiteral("Vật sơn")}},
                             loi)) {
        if (noiLoi)
            *noiLoi = LoiLuu::Luoi;
        return false;
    }
    // Each attempt overwrites noi, so the place reported is that of the last failure.
    const bool ok = luuThuLai([&](QString *l, bool *xungDot) { return luuMotLan(ghiPhieu, l, &noi, xungDot); }, loi);
    if (noiLoi)
        *noiLoi = noi;
    return ok;
}

bool PhieuBaoGia::ghiDauPhieu(bool daCoPhieu, QString *loi)
{
    bool ok = false;
    if (daCoPhieu) {
        ok = update(PHIEUBAOGIAID.get().toString());
    } else {
        // Two attempts at most. If the first insert breaks UQ_PHIEU_BAO_GIA_SO, a new number is
        // drawn and inserted once more; any other error ends the loop at once, since a new number
        // would not cure it.
        for (int lan = 0; lan < 2 && !ok; ++lan) {
            if (!common::soMoi(tableName(), QStringLiteral("BG."), QStringLiteral("SOPHIEUID"), &SOPHIEUID, &thongBaoLoi))
                break;
            ok = insert();
            if (!ok && !thongBaoLoi.contains(QLatin1String("UQ_PHIEU_BAO_GIA_SO")))
                break;
        }
        // The number was never stored, so the record must not go on showing it.
        if (!ok)
            SOPHIEUID = QVariant();
    }
    if (!ok && loi)
        *loi = thongBaoLoi;
    return ok;
}

int PhieuBaoGia::themDongVtpt()
{
    TabVTPTGCModel *m = modelVtpt;
    // The row count before the insertion is the index of the appended row.
    const int row = m->rowCount();
    qDebug() << (m->insertRows(row, 1) ? "true" : "false");
    // Column positions differ between the grids: here and in themDongCld the quotation key goes
    // into column 0, in the two shared helpers below into column 1.
    ghiO(m, row, 0, PHIEUBAOGIAID.get().toString());
    ghiO(m, row, 11, static_cast<double>(Common::thamSo.vat));
    ghiO(m, row, 5, 1.0);
    ghiO(m, row, 14, false);
    ghiO(m, row, 15, true);
    ghiO(m, row, 16, false);
    ghiO(m, row, 17, false);
    // The code is written last, and its result decides whether the caller gets the row index or
    // -1.
    return giuDong(m, row, ghiO(m, row, 1, QStringLiteral("KH")));
}

void PhieuBaoGia::themDongCld()
{
    TabCldModelBG *m = modelCld;
    const int row = m->rowCount();
    qDebug() << (m->insertRows(row, 1) ? "true" : "false");
    ghiO(m, row, 0, PHIEUBAOGIAID.get().toString());
    ghiO(m, row, 1, maMoi());
    ghiO(m, row, 7, 1.0);
    ghiO(m, row, 10, 0.0);
    // The index is dropped, so the caller is not told when the line was taken out again.
    giuDong(m, row, ghiO(m, row, 2, QStringLiteral("KH")));
}

int PhieuBaoGia::themDongCldDS(TabCldDongModelBG *m, bool laDong)
{
    const int row = m->rowCount();
    m->insertRows(row, 1);
    qDebug() << m->lastError().text();
    ghiO(m, row, 1, PHIEUBAOGIAID.get().toString());
    ghiO(m, row, 0, maMoi());
    // Both labour grids write to one table, so the line itself has to say which it belongs to:
    // true from themDongCldDong, false from themDongCldSon.
    ghiO(m, row, 17, laDong);
    ghiO(m, row, 7, 1.0);
    // A refused code ends here with -1, before the VAT rate is filled in.
    if (!ghiO(m, row, 2, QStringLiteral("KH")))
        return giuDong(m, row, false);
    ghiO(m, row, 10, static_cast<double>(Common::thamSo.vat));
    return row;
}

void PhieuBaoGia::themDongCldDong() { themDongCldDS(modelCldDong, true); }
void PhieuBaoGia::themDongCldSon() { themDongCldDS(modelCldSon, false); }

// Material lines get no repair code, so nothing is taken out again and the index is returned as it
// is.
int PhieuBaoGia::themDongVtDS(TabVtDSModel *m, bool laDong)
{
    const int row = m->rowCount();
    const bool them = m->insertRows(row, 1);
    if (laDong)
        qDebug() << m->lastError().text();
    else
        qDebug() << (them ? "true" : "false");
    ghiO(m, row, 0, maMoi());
    ghiO(m, row, 1, PHIEUBAOGIAID.get().toString());
    ghiO(m, row, 11, laDong);
    ghiO(m, row, 6, 1.0);
    ghiO(m, row, 8, static_cast<double>(Common::thamSo.vat));
    return row;
}

int PhieuBaoGia::themDongVtDong() { return themDongVtDS(modelVtDong, true); }
int PhieuBaoGia::themDongVtSon() { return themDongVtDS(modelVtSon, false); }

QVector<TongTienPhieu::Tab> PhieuBaoGia::tongTab()
{
    QVector<TongTienPhieu::Tab> ds;
    // tinhTongTien before tongGiaVon: it works out the cost that tongGiaVon returns.
    auto them = [&ds](auto *model, bool vaoTong) {
        // The lambda is generic because the grids have different model classes that share only the
        // names of these two methods.
        TongTienPhieu::Tab t;
        t.tongTien = model->tinhTongTien();
        t.giaVon = model->tongGiaVon();
        t.vaoTong = vaoTong;
        ds.append(t);
    };
    them(modelVtpt, true);
    them(modelCld, true);
    them(modelCldDong, true);
    them(modelCldSon, true);
    // Material totals are listed but marked as not entering the document total. The order here
    // also differs from thuTuLuu, where body materials come before paint labour.
    them(modelVtDong, false);
    them(modelVtSon, false);
    return ds;
}

TongTienPhieu::KetQua PhieuBaoGia::tinhTongTien(QVector<qint64> *tabs, const TongTienPhieu::ThamSoHoaHong &ts)
{
    const QVector<TongTienPhieu::Tab> ds = tongTab();
    const TongTienPhieu::KetQua k = TongTienPhieu::tinh(ds, ts);
    if (tabs) {
        // Emptied first, so a vector reused by the caller holds just the six current totals.
        tabs->clear();
        for (const TongTienPhieu::Tab &t : ds)
            tabs->append(t.tongTien);
    }
    // Only the record in memory changes; the figures reach the database with the next header save.
    TONG_TIEN = k.tongTien;
    LOI_NHUAN = k.loiNhuan;
    HOA_HONG_CO_THE = k.hoaHongCoThe;
    return k;
}

void PhieuBaoGia::inPhieuBaoGia(const QString &id, bool coMaVtpt)
{
    xemPhieuDichVu(coMaVtpt ? QStringLiteral("dv_phieu_bao_gia.lrxml") : QStringLiteral("dv_phieu_bao_gia_no_id.lrxml"),
                   id);
}
