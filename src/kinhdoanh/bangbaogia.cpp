/*
 * Holds one quotation in memory and carries it to and from the database. loadChiTiet fills the
 * line list and the display rows in step. A save stores a new header with themMoi, which may
 * change the code, and the lines with capNhatChiTiet; inside a transaction ketThucLuu must follow
 * the commit or rollback. When the answer to a commit was lost, luoiDaGui names the grids
 * concerned and nhanDaLuu takes over what was found stored. The accessory rows stay pending in
 * their own model, since nothing here submits them.
 */
#include "bangbaogia.h"

#include "common.h"

#include "bangtuchon.h"
#include "giaodich.h"
#include "luoidanhmuc.h"
#include "sqlrelationaltablemodel.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardItemModel>

DQ_DANG_KY_MODEL(BangBaoGia, "BANG_BAO_GIA",
    DQ_COT(BAOGIAID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(BAN_BAOGIAID)
    DQ_COT(KHID)
    DQ_COT(TIEPXUCID)
    DQ_COT(USERNAME)
    DQ_COT(TEN_NGUOI_BAO_GIA)
    DQ_COT(TRANG_THAI)
    DQ_COT(TONG)
    DQ_COT(TEN_NGUOI_LIEN_HE)
    DQ_COT(NGAY_BAO_GIA)
    DQ_COT(DIEN_THOAI_NLH)
    DQ_COT(DIA_CHI_CHI_TIET)
    DQ_COT(EMAIL_NLH)
    DQ_COT(DIEN_THOAI_NBG)
    DQ_COT(FAX)
    DQ_COT(NOI_DUNG_THANH_TOAN_TM)
    DQ_COT(NOI_DUNG_THANH_TOAN_NH)
    DQ_COT(THOI_GIAN_GIAO_XE_DU_KIEN)
    DQ_COT(NGAY_CO_HIEU_LUC_DEN)
    DQ_COT(EMAIL)
    DQ_COT(GHI_CHU_THUNG)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

namespace {
const char *const bangPhuKienBaoGia = "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM";

void ghiMaVaoLuoi(QSqlTableModel *m, const QString &ma)
{
    ghiVaoCot(m, QStringLiteral("BAOGIAID"), ma);
}
} // namespace

BangBaoGia::BangBaoGia(const QString &baoGiaId)
    : modelHienThi(new QStandardItemModel), modelPhuKien(new SqlRelationalTableModel(nullptr, QSqlDatabase::database()))
{
    setPrimaryKeyName(QStringLiteral("BAOGIAID"));
    BAOGIAID.set(baoGiaId);
    // The three key columns after the shown ones exist from the start, so a view hides them
    // before the first line comes.
    modelHienThi->setColumnCount(14);
    // The 11 captions cover columns 0 to 10. A shorter caption list does not shrink the model, so
    // the key columns 11 to 13 remain.
    modelHienThi->setHorizontalHeaderLabels(
        {QObject::tr("Loại xe"), QObject::tr("Model"), QObject::tr("Năm SX"), QObject::tr("Màu sơn"), QObject::tr("Loại thùng"), QObject::tr("Chi tiết thùng"),
         QObject::tr("Tổng trọng tải"), QObject::tr("Tổng HH\ndự kiến"), QObject::tr("Số lượng"), QObject::tr("Đơn giá"), QObject::tr("Thành tiền")});
    modelPhuKien->setTable(QLatin1String(bangPhuKienBaoGia));
    // With the filter in place first, the select reads this quotation's rows and not the whole
    // table.
    modelPhuKien->setFilter(locPhuKien(baoGiaId));
    modelPhuKien->select();
    // Changing the strategy reverts pending edits, so it is set here, while there are none. From
    // now on edits wait in memory for submitAll().
    modelPhuKien->setEditStrategy(QSqlTableModel::OnManualSubmit);
    const QList<QPair<int, QString>> tieuDe{{0, QObject::tr("BaoGiaID")}, {1, QObject::tr("Model xe")},  {2, QObject::tr("Mã PK")},
                                           {3, QObject::tr("Tên gọi")},  {4, QObject::tr("Số lượng")},  {6, QObject::tr("Đvt")},
                                           {8, QObject::tr("Giá bán")},  {10, QObject::tr("Thành tiền")}, {11, QObject::tr("Hình thức")}};
    // These captions go by column position, so a change in the column order of the table would put
    // them over the wrong data.
    for (const auto &t : tieuDe)
        modelPhuKien->setHeaderData(t.first, Qt::Horizontal, t.second, Qt::EditRole);
    // Columns the picker shows without a caption of their own, named as the proposal's names them.
    const QList<QPair<const char *, QString>> tieuDeRieng{{"IS_TINH_TIEN", QStringLiteral("Có tính tiền?")},
                                                         {"IS_CHI_PHI_LIEN_QUAN", QStringLiteral("Chi phí liên quan?")},
                                                         {"TI_LE", QStringLiteral("Tỉ lệ")},
                                                         {"GHI_CHU_KHAC", QStringLiteral("Ghi chú khác")}};
    for (const auto &t : tieuDeRieng) {
        // Looked up by name after setTable(), which supplies the field list. A column the table
        // lacks gives -1 and its caption is skipped.
        const int c = modelPhuKien->fieldIndex(QLatin1String(t.first));
        if (c >= 0)
            modelPhuKien->setHeaderData(c, Qt::Horizontal, t.second, Qt::EditRole);
    }
}

BangBaoGia::~BangBaoGia()
{
    listBangBaoGiaChiTiet.clear();
    // Both models were created without a parent, so no QObject tree deletes them.
    delete modelHienThi;
    delete modelPhuKien;
}

QString BangBaoGia::locPhuKien(const QString &baoGiaId)
{
    // The table name qualifies the column, which keeps the filter unambiguous when the model's
    // query joins other tables.
    return BangTuChon::dieuKienBang(QLatin1String(bangPhuKienBaoGia) + QStringLiteral(".BAOGIAID"), baoGiaId,
                                    QSqlDatabase::database());
}

// Lines and display rows are appended to what is already there, so call it on a quotation whose
// list is still empty; a second call would show each line twice.
bool BangBaoGia::loadChiTiet()
{
    const QVariant ma = BAOGIAID.get();
    if (!ma.isValid()) {
        thongBaoLoi = QStringLiteral("BAOGIAID is null");
        return false;
    }
    // BAOGIAID may have been set after construction, so the accessory filter is built again from
    // its present value.
    modelPhuKien->setFilter(locPhuKien(chuoi(ma)));
    modelPhuKien->select();

    m_query = QSqlQuery(QSqlDatabase::database());
    m_query.clear();
    // The LEFT JOINs keep a line whose vehicle type, colour or body type has no catalogue row; an
    // inner join would drop it from the quotation. DONGTHUNGID is selected twice, as "mau" for the
    // display row and under its own name for the line.
    m_query.prepare(
        QObject::tr("SELECT LOAI_XE.TEN as loaxe,BANG_BAO_GIA_CHI_TIET.MODELXEID as "
                    "modelxe,BANG_BAO_GIA_CHI_TIET.NAM_SAN_XUAT_XE as namsx,MAU_SON.TEN as mauson,LOAI_THUNG.TEN as "
                    "loaithung ,BANG_BAO_GIA_CHI_TIET.DONGTHUNGID as mau, BANG_BAO_GIA_CHI_TIET.TONG_TRONG_TAI as "
                    "tongtrongtai,BANG_BAO_GIA_CHI_TIET.TRONG_TAI_HH_DU_KIEN as "
                    "taitrongdukien,BANG_BAO_GIA_CHI_TIET.SO_LUONG as soluong,BANG_BAO_GIA_CHI_TIET.DON_GIA as "
                    "dongia,BANG_BAO_GIA_CHI_TIET.THANH_TIEN as thanhtien,BANG_BAO_GIA_CHI_TIET.LOAIXEID, "
                    "BANG_BAO_GIA_CHI_TIET.MAUSONID,BANG_BAO_GIA_CHI_TIET.LOAITHUNGID, "
                    "BANG_BAO_GIA_CHI_TIET.DONGTHUNGID,SO_CHO_NGOI,VAT,BANG_BAO_GIA_CHI_TIET.KIEU_SX,BANG_BAO_GIA_"
                    "CHI_TIET.GIA_NHAP_THUNG,BANG_BAO_GIA_CHI_TIET.GIA_BAN_THUNG,BANG_BAO_GIA_CHI_TIET.Gia_ban "
                    "FROM BANG_BAO_GIA_CHI_TIET LEFT JOIN LOAI_XE ON LOAI_XE.LOAIXEID = "
                    "BANG_BAO_GIA_CHI_TIET.LOAIXEID LEFT JOIN MAU_SON on MAU_SON.MAUSONID = "
                    "BANG_BAO_GIA_CHI_TIET.MAUSONID left JOIN LOAI_THUNG on LOAI_THUNG.LOAITHUNGID = "
                    "BANG_BAO_GIA_CHI_TIET.LOAITHUNGID ")
        + QStringLiteral(" where BAOGIAID = :bgid"));
    m_query.bindValue(QStringLiteral(":bgid"), ma);
    if (!m_query.exec()) {
        qDebug() << "Loi truy van " << m_query.lastError().text();
        return false;
    }
    const QString maBaoGia = chuoi(ma);
    while (m_query.next()) {
        const QSqlRecord r = m_query.record();
        auto dong = std::make_shared<BangBaoGiaChiTiet>();
        // State 4 makes customUpdate() skip the line, so a line that was only loaded is not
        // written back.
        dong->setTrangThai(4);
        dong->DONGTHUNGID.set(chuoi(r.value(QStringLiteral("DONGTHUNGID"))));
        dong->setModelXeId(chuoi(r.value(QStringLiteral("modelxe"))));
        dong->setBaoGiaId(maBaoGia);
        dong->MAUSONID.set(chuoi(r.value(QStringLiteral("MAUSONID"))));
        dong->LOAITHUNGID.set(chuoi(r.value(QStringLiteral("LOAITHUNGID"))));
        dong->LOAIXEID.set(chuoi(r.value(QStringLiteral("LOAIXEID"))));
        dong->NAM_SAN_XUAT_XE.set(chuoi(r.value(QStringLiteral("namsx"))));
        dong->TONG_TRONG_TAI.set(chuoi(r.value(QStringLiteral("tongtrongtai"))));
        dong->SO_LUONG.set(chuoi(r.value(QStringLiteral("soluong"))));
        dong->DON_GIA.set(chuoi(r.value(QStringLiteral("dongia"))));
        dong->THANH_TIEN.set(chuoi(r.value(QStringLiteral("thanhtien"))));
        // toInt() turns a null expected load into 0.
        dong->TRONG_TAI_HH_DU_KIEN.set(r.value(QStringLiteral("taitrongdukien")).toInt());
        dong->GIA_BAN.set(r.value(QStringLiteral("Gia_ban")));
        dong->SO_CHO_NGOI.set(r.value(QStringLiteral("SO_CHO_NGOI")));
        dong->GIA_NHAP_THUNG.set(r.value(QStringLiteral("GIA_NHAP_THUNG")));
        dong->GIA_BAN_THUNG.set(r.value(QStringLiteral("GIA_BAN_THUNG")));
        dong->KIEU_SX.set(r.value(QStringLiteral("KIEU_SX")));
        dong->VAT.set(r.value(QStringLiteral("VAT")));
        // Remembers the key the row is stored under. If the user later changes the model or
        // template, the update or delete still aims at this row.
        dong->datKhoaDaLuu(maBaoGia, dong->modelXeId(), dong->dongThungId());

        // Appended in the same pass as the line below, which keeps row i and element i together;
        // whoever inserts or removes one must do the same to the other.
        modelHienThi->appendRow(taoDongHienThi(
            chuoi(r.value(QStringLiteral("loaxe"))), chuoi(r.value(QStringLiteral("modelxe"))),
            chuoi(r.value(QStringLiteral("namsx"))), chuoi(r.value(QStringLiteral("mauson"))),
            chuoi(r.value(QStringLiteral("loaithung"))), chuoi(r.value(QStringLiteral("mau"))),
            chuoi(r.value(QStringLiteral("tongtrongtai"))), chuoi(r.value(QStringLiteral("taitrongdukien"))),
            chuoi(r.value(QStringLiteral("soluong"))), chuoi(r.value(QStringLiteral("dongia"))),
            chuoi(r.value(QStringLiteral("thanhtien"))), chuoi(r.value(QStringLiteral("LOAIXEID"))),
            chuoi(r.value(QStringLiteral("MAUSONID"))), chuoi(r.value(QStringLiteral("LOAITHUNGID")))));

        // The filter is built from the line's quotation, model and template codes, so it can only
        // be set after all three.
        dong->modelChiTietDongThung->setFilter(dong->locChiTietDongThung());
        dong->modelChiTietDongThung->select();
        // The list shares ownership of the line, and the line owns its body-part grid, so both
        // live until the last holder lets go.
        listBangBaoGiaChiTiet.append(dong);
    }
    return true;
}

QList<QStandardItem *> BangBaoGia::taoDongHienThi(const QString &loaiXe, const QString &model, const QString &namSx,
                                                  const QString &mauSon, const QString &loaiThung,
                                                  const QString &dongThung, const QString &tongTrongTai,
                                                  const QString &taiTrongDuKien, const QString &soLuong,
                                                  const QString &donGia, const QString &thanhTien,
                                                  const QString &loaiXeId, const QString &mauSonId,
                                                  const QString &loaiThungId)
{
    // The order of the texts is the column order, with the three codes landing in columns 11 to
    // 13. The items belong to the caller until a model takes the row.
    QList<QStandardItem *> dong;
    for (const QString &t : {loaiXe, model, namSx, mauSon, loaiThung, dongThung, tongTrongTai, taiTrongDuKien,
                             soLuong, donGia, thanhTien, loaiXeId, mauSonId, loaiThungId})
        dong << new QStandardItem(t);
    return dong;
}

bool BangBaoGia::themMoi()
{
    // A code the form could not draw when it opened is drawn now, or nothing is stored.
    if (chuoi(BAOGIAID.get()).isEmpty()) {
        if (!common::soMoi(QStringLiteral("BANG_BAO_GIA"), QStringLiteral("BG"), QStringLiteral("BAOGIAID"), &BAOGIAID,
                           &thongBaoLoi))
            return false;
        // Lines and grids made so far carry the empty code, so the drawn one has to reach them
        // before anything is inserted.
        doiMa(chuoi(BAOGIAID.get()));
    }
    if (insert())
        return true;
    // Kept so that the user still sees why the insert failed if no new code can be drawn.
    const QString loi = thongBaoLoi;
    // Only a code that is stored already is worth a second draw.
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT 1 FROM BANG_BAO_GIA WHERE BAOGIAID = ?"));
    q.addBindValue(BAOGIAID.get());
    // The code is not stored, or the check itself failed, so the insert failed for another reason
    // and a new code would not help.
    if (!q.exec() || !q.next())
        return false;
    const QString ma =
        common::getIndex(QStringLiteral("BANG_BAO_GIA"), QStringLiteral("BG"), QStringLiteral("BAOGIAID"), false);
    if (ma.isEmpty()) {
        thongBaoLoi = loi;
        return false;
    }
    // Say code A was found stored and B is drawn: the header, lines and grids move to B and the
    // insert runs again. If that fails too there is no third try, and everything in memory stays
    // under B.
    doiMa(ma);
    return insert();
}

void BangBaoGia::doiMa(const QString &ma)
{
    // Only data in memory changes here. The key each line remembers as stored is left alone,
    // because a stored row still has its old code in the database.
    BAOGIAID.set(ma);
    for (const auto &dong : qAsConst(listBangBaoGiaChiTiet)) {
        dong->setBaoGiaId(ma);
        ghiMaVaoLuoi(dong->modelChiTietDongThung, ma);
    }
    // A new filter would read the model again and drop its pending rows: they are put back
    // on the rows of the new code.
    AnhChupLuoi cho(modelPhuKien);
    cho.datLoc(locPhuKien(ma));
    cho.khoiPhuc();
    // Comes after khoiPhuc(), so the rows it puts back receive the new code as well.
    ghiMaVaoLuoi(modelPhuKien, ma);
}

bool BangBaoGia::capNhatChiTiet()
{
    // Inside a transaction every line is taken as it stands, so a rollback can put it back.
    const bool trongGiaoDich = GiaoDich::coGiaoDich(QSqlDatabase::database().connectionName());
    // All snapshots are taken before the first write, so a rollback can also restore the lines
    // after the one that failed. Outside a transaction none is taken, and each line confirms
    // itself as soon as it is written.
    if (trongGiaoDich)
        for (const auto &dong : qAsConst(listBangBaoGiaChiTiet))
            dong->chupTruocKhiLuu();
    bool ketQua = true;
    for (const auto &dong : qAsConst(listBangBaoGiaChiTiet)) {
        // With three lines and a failure in the second, the third is not tried and the second's
        // message becomes the quotation's. An empty list counts as success.
        ketQua = dong->customUpdate();
        if (!ketQua) {
            thongBaoLoi = dong->thongBaoLoi;
            break;
        }
    }
    qDebug() << "Kq sau khi chay cap nhat listBangBaoGiaChiTiet " << (ketQua ? "true" : "false");
    return ketQua;
}

void BangBaoGia::ketThucLuu(bool daXacNhan, bool chuaRo)
{
    for (const auto &dong : qAsConst(listBangBaoGiaChiTiet)) {
        if (daXacNhan) {
            // A line in state 4 wrote nothing and was not marked, so there is nothing to confirm
            // for it.
            if (dong->choXacNhan())
                dong->xacNhanDaLuu();
        } else {
            // Runs for written and unwritten lines alike; a line without a snapshot returns at
            // once.
            dong->khoiPhucSauHuy(chuaRo);
        }
    }
}

QList<QSqlTableModel *> BangBaoGia::luoiDaGui() const
{
    // The accessory grid comes first whether or not it has changes, and callers may count on that
    // position. The pointers stay owned by the quotation and its lines, so they must not be
    // deleted or kept beyond them.
    QList<QSqlTableModel *> ds{modelPhuKien};
    for (const auto &dong : qAsConst(listBangBaoGiaChiTiet))
        if (dong->daGuiChuaRo())
            ds << dong->modelChiTietDongThung;
    return ds;
}

void BangBaoGia::nhanDaLuu()
{
    // Reading the header again also brings its stored edit counter, which the next save is checked
    // against.
    load(DQWhere(QStringLiteral("BAOGIAID"), QStringLiteral("="), BAOGIAID.get()));
    // Each line decides for itself: one that was not part of the unknown save returns unchanged.
    for (const auto &dong : qAsConst(listBangBaoGiaChiTiet))
        dong->nhanDaLuu();
}
