/*
 * Holds a price proposal in memory: the header fields, the vehicle lines with a grid of body rows
 * each, the accessory and commission grids, and a text grid for display. The content comes from a
 * stored proposal or is copied from a quotation. Before a save, numbers and line keys are drawn
 * and snapshots taken; after it, ketThucLuu drops the snapshots or puts the pending rows back.
 * Totals are summed by the database from stored rows, so they come after the lines and accessories
 * have been written.
 */
#include "hddngb.h"
#include "baoloi.h"

#include "bangtuchon.h"
#include "common.h"
#include "giaodich.h"
#include "kd_chitietdongthungmodel.h"
#include "luoidanhmuc.h"
#include "sqlrelationaltablemodel.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>

namespace {
// Names the table for setTable and also qualifies the filter column in locPhuKien, so the two
// cannot drift apart.
const char *const bangPhuKienDeNghi = "HD_DNGB_CHI_TIET_DINH_KEM";

// One plain item per text.
QList<QStandardItem *> dongVanBan(std::initializer_list<QString> vanBan)
{
    // The items have no owner until a model takes the row.
    QList<QStandardItem *> dong;
    for (const QString &t : vanBan)
        dong << new QStandardItem(t);
    return dong;
}
} // namespace

// KHID is registered once: a second entry would name the column twice in every insert.
DQ_DANG_KY_MODEL(HDDNGB, "HD_DNGB",
    DQ_COT(DENGHIGIABANID, DQ_KHOA)
    DQ_COT(BAOGIAID)
    DQ_COT(KHID)
    DQ_COT(NGUOIDUYET_USERNAME)
    DQ_COT(NGUOITAO_USERNAME)
    DQ_COT(TEN_NGUOI_DE_NGHI)
    DQ_COT(TRANG_THAI)
    DQ_COT(TONG)
    DQ_COT(TEN_NGUOI_LIEN_HE)
    DQ_COT(NGAY_LAM_DE_NGHI)
    DQ_COT(DIEN_THOAI_NLH)
    DQ_COT(DIA_CHI_KHACH_HANG)
    DQ_COT(EMAIL_NLH)
    DQ_COT(DIEN_THOAI_NDN)
    DQ_COT(FAX)
    DQ_COT(NOI_DUNG_THANH_TOAN_TM)
    DQ_COT(NOI_DUNG_THANH_TOAN_NH)
    DQ_COT(THOI_GIAN_GIAO_XE_DU_KIEN)
    DQ_COT(NGAY_CO_HIEU_LUC_DEN)
    DQ_COT(EMAIL)
    DQ_COT(CHUC_VU_NGUOI_DAI_DIEN)
    DQ_COT(TEN_NGUOI_DAI_DIEN)
    DQ_COT(IS_LOCK)
    DQ_COT(IS_TIEN_MAC)
    DQ_COT(TEN_KHACH_HANG)
    DQ_COT(DIEN_THOAI_KHACH_HANG)
    DQ_COT(NGAY_TAO)
    DQ_COT(NHAN_VIEN_TU_VAN_NGAN_HANG)
    DQ_COT(TEN_NGAN_HANG_TU_VAN)
    DQ_COT(THOI_GIAN_GIAO_HANG)
    DQ_COT(GHI_CHU_THUNG)
    DQ_COT(DANG_KY_THONG_TIN)
    DQ_COT(TIEP_XUC_TRUC_TIEP)
    DQ_COT(THONG_TIN_DOI_THU)
    DQ_COT(DANHMUCNGANHANGID)
    DQ_COT(NGUONNGANHANGID)
    DQ_COT(HOAHONGCHOMOIGIOIID)
    DQ_COT(DIA_CHI_NGUOI_NHAN_HOA_HONG)
    DQ_COT(TEN_NGUOI_NHAN_HOA_HONG)
    DQ_COT(SO_TIEN_CHI_HOA_HONG)
    DQ_COT(NGAY_CHI_HOA_HONG)
    DQ_COT(DIA_CHI_GIAO_XE)
    DQ_COT(HINH_THUC_THANH_TOAN)
    DQ_COT(CONTENT_BILLING)
    DQ_COT(FIRST_INSTALLMENT_PAYMENT)
    DQ_COT(SECOND_INSTALLMENT_PAYMENT)
    DQ_COT(THIRD_INSTALLMENT_PAYMENT)
    DQ_COT(CONTRACT_LAW_HEADER)
    DQ_COT(CONTRACT_NOTE)
    DQ_COT(CONTRACT_RULES)
    DQ_COT(A_NAME)
    DQ_COT(A_ADDRESS)
    DQ_COT(A_ACCOUNT_BANK_NO)
    DQ_COT(A_ACCOUNT_BANK_NAME)
    DQ_COT(A_MST)
    DQ_COT(A_REPRE_NAME)
    DQ_COT(A_REPRE_OFFICE)
    DQ_COT(B_NAME)
    DQ_COT(B_ADDRESS)
    DQ_COT(B_IDENTITY_CARD)
    DQ_COT(B_MST)
    DQ_COT(A_REPRE_NUMBER)
    DQ_COT(A_TEL)
    DQ_COT(B_TEL)
    DQ_COT(CONTRACT_DATE_SIGN)
    DQ_COT(CONTRACT_DATE_CREATE)
    DQ_COT(TONG_TIEN_BANG_CHU)
    DQ_COT(B_IDENTITY_PLACE)
    DQ_COT(B_IDENTITY_DATE)
    DQ_COT(B_FAX)
    DQ_COT(B_EMAIL)
    DQ_COT(B_GIAY_UY_QUYEN)
    DQ_COT(B_ACCOUNT_BANK_NO)
    DQ_COT(B_ACCOUNT_BANK_NAME)
    DQ_COT(TIME_GIAO_XE)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

HDDNGB::HDDNGB(const QString &deNghiGiaBanId)
    : modelHienThi(new QStandardItemModel),
      modelPhuKien(new MoHinhBangQuanHe(nullptr, QSqlDatabase::database())),
      modelHoaHong(new MoHinhBangQuanHe(nullptr, QSqlDatabase::database())),
      filterChiTietDongThung(QStringLiteral("IDCHITIETXE = '%1'"))
{
    setPrimaryKeyName(QStringLiteral("DENGHIGIABANID"));
    // A null text is stored as an empty one, because Qt binds a null QString as SQL NULL.
    DENGHIGIABANID.set(deNghiGiaBanId.isNull() ? QStringLiteral("") : deNghiGiaBanId);
    // The three key columns after the shown ones exist from the start, so a view hides them
    // before the first line comes.
    modelHienThi->setColumnCount(14);
    // Eleven captions cover columns 0 to 10. Columns 11, 12 and 13 carry LOAIXEID, MAUSONID and
    // LOAITHUNGID.
    modelHienThi->setHorizontalHeaderLabels(
        {QStringLiteral("Loại xe"), QStringLiteral("Model"), QStringLiteral("Năm SX"), QStringLiteral("Màu sơn"),
         QStringLiteral("Loại thùng"), QStringLiteral("Chi tiết thùng"), QStringLiteral("Tổng trọng tải"),
         QStringLiteral("Tổng HH\ndự kiến"), QStringLiteral("Số lượng"), QStringLiteral("Đơn giá(VAT)"),
         QStringLiteral("Thành tiền(VAT)")});

    // The commission grid gets no filter and is not read here. chupTruocKhiLuu takes an empty
    // filter as the sign that nobody has used it for this proposal.
    modelHoaHong->setTable(QStringLiteral("HD_DNGB_HOA_HONG"));
    modelHoaHong->setEditStrategy(QSqlTableModel::OnManualSubmit);
    const QStringList tieuDeHoaHong{QStringLiteral("Mã môi giới"), QStringLiteral("Model xe"),
                                    QStringLiteral("Mã đề nghị"), QStringLiteral("Tên người nhận"),
                                    QStringLiteral("Địa chỉ"), QStringLiteral("Số CMND"), QStringLiteral("TEL"),
                                    QStringLiteral("Số tiền"), QStringLiteral("Ngày chi"), QStringLiteral("Tỉ lệ"),
                                    QStringLiteral("đã khóa?"), QStringLiteral("Ngày tạo")};
    for (int i = 0; i < tieuDeHoaHong.size(); ++i)
        modelHoaHong->setHeaderData(i, Qt::Horizontal, tieuDeHoaHong.at(i));

    modelPhuKien->setTable(QLatin1String(bangPhuKienDeNghi));
    // A left join keeps accessory rows that have no unit or no promotion type; an inner join would
    // leave them out of the grid.
    modelPhuKien->setJoinMode(QSqlRelationalTableModel::LeftJoin);
    // Columns 4 and 11 show the related name, but an edit has to supply the key, as
    // themChiTietTuBaoGia does with DVTID and PKOKHUYENMAIID.
    modelPhuKien->setRelation(4, QSqlRelation(QStringLiteral("DVT"), QStringLiteral("DVTID"), QStringLiteral("TEN")));
    modelPhuKien->setRelation(11, QSqlRelation(QStringLiteral("PHU_KIEN_OPTION_KHUYEN_MAI"),
                                               QStringLiteral("PKOKHUYENMAIID"), QStringLiteral("TEN")));
    modelPhuKien->setEditStrategy(QSqlTableModel::OnManualSubmit);
    modelPhuKien->setFilter(locPhuKien(deNghiGiaBanId));
    modelPhuKien->select();
    const QStringList tieuDePhuKien{QStringLiteral("ID TU TANG"), QStringLiteral("Model xe"),
                                    QStringLiteral("Mã PK"), QStringLiteral("Tên gọi"), QStringLiteral("Đvt"),
                                    QStringLiteral("Số lượng"), QStringLiteral("Đơn giá"), QStringLiteral("Giá nhập"),
                                    QStringLiteral("Giá bán"), QStringLiteral("VAT"), QStringLiteral("Thành tiền"),
                                    QStringLiteral("Hình thức"), QStringLiteral("Nhà máy quy định?"),
                                    QStringLiteral("Tỉ lệ"), QStringLiteral("Có tính tiền?"),
                                    QStringLiteral("Ghi chú khác"), QStringLiteral("ID"),
                                    QStringLiteral("Chi phí liên quan?")};
    for (int i = 0; i < tieuDePhuKien.size(); ++i)
        modelPhuKien->setHeaderData(i, Qt::Horizontal, tieuDePhuKien.at(i));
}

// The snapshots were built on the grids, so they are released while the grids still exist.
HDDNGB::~HDDNGB()
{
    m_anhPhuKien.reset();
    m_anhHoaHong.reset();
    listHDDNGBChiTiet.clear();
    delete modelHienThi;
    delete modelPhuKien;
    delete modelHoaHong;
}

// The column carries its table name because the accessory grid selects from joined tables, where a
// bare name could be ambiguous.
QString HDDNGB::locPhuKien(const QString &deNghiGiaBanId)
{
    return BangTuChon::dieuKienBang(QLatin1String(bangPhuKienDeNghi) + QStringLiteral(".DENGHIGIABANID"), deNghiGiaBanId,
                                    QSqlDatabase::database());
}

QString HDDNGB::locHoaHong(const QString &deNghiGiaBanId)
{
    return BangTuChon::dieuKienBang(QStringLiteral("HD_DNGB_HOA_HONG.DENGHIGIABANID"), deNghiGiaBanId,
                                    QSqlDatabase::database());
}

// Gives the proposal a new number and moves the lines and pending rows to it. The number and all
// line keys are drawn before anything is changed, so a failure returns false with the proposal
// still under its old number. The caller must pass a valid loi, which is written on failure.
bool HDDNGB::laySoMoi(QString *loi)
{
    DQField<QString> so;
    if (!common::soMoi(tableName(), QStringLiteral("HD"), primaryKeyName(), &so, loi))
        return false;
    const QString ma = chuoi(so.get());
    // The line keys drawn under no number are drawn again under the new one.
    QStringList khoaDong;
    // The key is drawn from the number and the line's position: three lines ask for positions 0, 1
    // and 2. An empty result means the draw failed.
    for (int i = 0; i < listHDDNGBChiTiet.size(); ++i) {
        khoaDong << common::getIndexChiTietXe(ma, i);
        if (khoaDong.last().isEmpty()) {
            *loi = chuLoi(QStringLiteral("Không lấy được số phiếu mới "), common::lastError());
            return false;
        }
    }
    DENGHIGIABANID.set(ma);
    // No draw can fail from here on, so the header, lines and grids change together.
    for (int i = 0; i < listHDDNGBChiTiet.size(); ++i) {
        HDDNGBChiTiet *dong = listHDDNGBChiTiet.at(i).get();
        dong->setDeNghiGiaBanId(ma, true);
        datKhoaDong(dong, khoaDong.at(i));
    }
    // A new filter reads a grid again: its pending rows are put back on the new number.
    for (const auto &luoi : {std::make_pair(static_cast<QSqlTableModel *>(modelPhuKien), locPhuKien(ma)),
                             std::make_pair(static_cast<QSqlTableModel *>(modelHoaHong), locHoaHong(ma))}) {
        // The order matters: the snapshot has to be taken before the filter rereads the grid, and
        // the number is written last, when the restored rows are there to receive it.
        AnhChupLuoi cho(luoi.first);
        cho.datLoc(luoi.second);
        cho.khoiPhuc();
        ghiVaoCot(luoi.first, QStringLiteral("DENGHIGIABANID"), ma);
    }
    return true;
}

// Draws keys for the lines that have none and leaves the other keys alone, so their body rows stay
// attached. With keys "x", empty and "y", just position 1 is drawn. If a draw fails, the lines
// before it keep their new keys and a later call goes on from the gap.
bool HDDNGB::layKhoaDongThieu(QString *loi)
{
    const QString ma = chuoi(DENGHIGIABANID.get());
    for (int i = 0; i < listHDDNGBChiTiet.size(); ++i) {
        HDDNGBChiTiet *dong = listHDDNGBChiTiet.at(i).get();
        if (!dong->idChiTietXe().isEmpty())
            continue;
        const QString khoa = common::getIndexChiTietXe(ma, i);
        if (khoa.isEmpty()) {
            *loi = chuLoi(QStringLiteral("Không lấy được số phiếu mới "), common::lastError());
            return false;
        }
        datKhoaDong(dong, khoa);
    }
    return true;
}

// The line's field, the filter of its body grid and the IDCHITIETXE value in the grid's rows must
// name the same key. If one lagged behind, the body rows would be stored under another key or
// vanish from the grid at the next read.
void HDDNGB::datKhoaDong(HDDNGBChiTiet *dong, const QString &khoa)
{
    dong->IDCHITIETXE.set(khoa);
    // The body rows picked under the old key follow the line to its new one.
    AnhChupLuoi cho(dong->modelChiTietDongThung);
    cho.datLoc(BangTuChon::dieuKienBang(QStringLiteral("IDCHITIETXE"), khoa, QSqlDatabase::database()));
    cho.khoiPhuc();
    ghiVaoCot(dong->modelChiTietDongThung, QStringLiteral("IDCHITIETXE"), khoa);
}

QString HDDNGB::soNguyen(qint64 x)
{
    return QString::number(x);
}

// Reads the proposal's lines and builds, for each one, a line object, a display row and a filtered
// body grid. It appends without clearing, so it expects a proposal that has no lines yet; a second
// call would list them twice.
bool HDDNGB::loadBaoGiaChiTietXeModel()
{
    const QVariant ma = DENGHIGIABANID.get();
    if (!ma.isValid()) {
        thongBaoLoi = QStringLiteral("DENGHIGIABANID is null");
        return false;
    }
    const QString maDeNghi = chuoi(ma);
    // The number may have been set after construction, so the accessory grid is filtered and read
    // again for the current one.
    modelPhuKien->setFilter(locPhuKien(maDeNghi));
    modelPhuKien->select();

    query.clear();
    // The left joins keep a line whose vehicle type, colour or body type has no match, with an
    // empty name. The alias mau is the DONGTHUNGID code, shown in display column 5.
    query.prepare(QStringLiteral(
        "SELECT LOAI_XE.TEN as loaxe,HD_DNGB_CHI_TIET.MODELXEID as modelxe,HD_DNGB_CHI_TIET.NAM_SAN_XUAT_XE as "
        "namsx,MAU_SON.TEN as mauson,LOAI_THUNG.TEN as loaithung ,HD_DNGB_CHI_TIET.DONGTHUNGID as mau, "
        "HD_DNGB_CHI_TIET.TONG_TRONG_TAI as tongtrongtai,HD_DNGB_CHI_TIET.TRONG_TAI_HH_DU_KIEN as "
        "taitrongdukien,HD_DNGB_CHI_TIET.SO_LUONG as soluong,HD_DNGB_CHI_TIET.DON_GIA as "
        "dongia,HD_DNGB_CHI_TIET.THANH_TIEN as thanhtien,HD_DNGB_CHI_TIET.LOAIXEID, "
        "HD_DNGB_CHI_TIET.MAUSONID,HD_DNGB_CHI_TIET.LOAITHUNGID, "
        "HD_DNGB_CHI_TIET.DONGTHUNGID,HD_DNGB_CHI_TIET.IDCHITIETXE,HD_DNGB_CHI_TIET.GIA_THUNG_THAY_DOI as "
        "dongiaThung,GIA_GOM_XE_THUNG,GIA_THUNG_THAY_DOI,GHI_CHU_THEM,SO_LUONG_THUNG,THANH_TIEN_THUNG,VAT,"
        "SO_CHO_NGOI,KIEU_SX,HD_DNGB_CHI_TIET.GIA_NHAP_THUNG,HD_DNGB_CHI_TIET.GIA_BAN_THUNG,"
        "HD_DNGB_CHI_TIET.GIA_BAN FROM HD_DNGB_CHI_TIET LEFT JOIN LOAI_XE ON LOAI_XE.LOAIXEID = "
        "HD_DNGB_CHI_TIET.LOAIXEID LEFT JOIN MAU_SON on MAU_SON.MAUSONID = HD_DNGB_CHI_TIET.MAUSONID left "
        "JOIN LOAI_THUNG on LOAI_THUNG.LOAITHUNGID = HD_DNGB_CHI_TIET.LOAITHUNGID "
        " where DENGHIGIABANID = :bgid"));
    query.bindValue(QStringLiteral(":bgid"), ma);
    if (!query.exec()) {
        qDebug() << "Loa truy van HDDNGB loadBaoGiaChiTietXeModel " << query.lastError().text();
        return true;
    }
    const QSqlDatabase db = QSqlDatabase::database();
    while (query.next()) {
        const QSqlRecord r = query.record();
        const auto v = [&r](const char *ten) { return r.value(QLatin1String(ten)); };
        const auto t = [&r](const char *ten) { return chuoi(r.value(QLatin1String(ten))); };
        auto dong = std::make_shared<HDDNGBChiTiet>();
        dong->setTrangThai(4);
        // The line key has to be set before the body grid is filtered further down, because that
        // filter is built from idChiTietXe().
        dong->IDCHITIETXE.set(v("IDCHITIETXE"));
        dong->DONGTHUNGID.set(t("DONGTHUNGID"));
        dong->setModelXeId(t("modelxe"), true);
        dong->setDeNghiGiaBanId(maDeNghi, true);
        dong->MAUSONID.set(t("MAUSONID"));
        dong->LOAITHUNGID.set(t("LOAITHUNGID"));
        dong->LOAIXEID.set(t("LOAIXEID"));
        dong->NAM_SAN_XUAT_XE.set(t("namsx"));
        dong->TONG_TRONG_TAI.set(t("tongtrongtai"));
        dong->SO_LUONG.set(t("soluong"));
        dong->DON_GIA.set(t("dongia"));
        dong->THANH_TIEN.set(t("thanhtien"));
        dong->TRONG_TAI_HH_DU_KIEN.set(v("taitrongdukien").toInt());
        dong->GIA_BAN.set(t("GIA_BAN"));
        dong->SO_LUONG_THUNG.set(v("SO_LUONG_THUNG"));
        dong->GIA_THUNG_THAY_DOI.set(v("GIA_THUNG_THAY_DOI"));
        dong->setGiaGomXeThung(v("GIA_GOM_XE_THUNG").toBool());
        dong->THANH_TIEN_THUNG.set(v("THANH_TIEN_THUNG"));
        dong->VAT.set(v("VAT"));
        dong->GIA_NHAP_THUNG.set(v("GIA_NHAP_THUNG"));
        dong->GIA_BAN_THUNG.set(v("GIA_BAN_THUNG"));
        dong->KIEU_SX.set(v("KIEU_SX"));
        dong->SO_CHO_NGOI.set(v("SO_CHO_NGOI"));

        // Whole numbers, read in 64 bits.
        const QString donGia = soNguyen(v("dongia").toLongLong() + v("dongiaThung").toLongLong());
        const QString thanhTien = soNguyen(v("thanhtien").toLongLong() + v("THANH_TIEN_THUNG").toLongLong());
        // The argument order is the column order. The three codes at the end fill the key columns
        // 11 to 13.
        modelHienThi->appendRow(taoDongHienThi(t("loaxe"), t("modelxe"), t("namsx"), t("mauson"), t("loaithung"),
                                               t("mau"), t("tongtrongtai"), t("taitrongdukien"), t("soluong"), donGia,
                                               thanhTien, t("LOAIXEID"), t("MAUSONID"), t("LOAITHUNGID")));

        dong->modelChiTietDongThung->setFilter(
            BangTuChon::dieuKienBang(QStringLiteral("IDCHITIETXE"), dong->idChiTietXe(), db));
        dong->modelChiTietDongThung->select();
        // The line is appended in the same pass as its display row, so on a proposal that started
        // empty, row i shows line i.
        listHDDNGBChiTiet.append(dong);
    }
    return true;
}

// One text for each of the fourteen display columns: t9 is the unit price, t10 the amount, and t11
// to t13 are the key columns.
QList<QStandardItem *> HDDNGB::taoDongHienThi(const QString &t0, const QString &t1, const QString &t2,
                                              const QString &t3, const QString &t4, const QString &t5,
                                              const QString &t6, const QString &t7, const QString &t8,
                                              const QString &t9, const QString &t10, const QString &t11,
                                              const QString &t12, const QString &t13)
{
    return dongVanBan({t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13});
}

QList<QStandardItem *> HDDNGB::taoDongHienThi(const QString &t0, const QString &t1, const QString &t2,
                                              const QString &t3, const QString &t4, const QString &t5,
                                              const QString &t6)
{
    return dongVanBan({t0, t1, t2, t3, t4, t5, t6});
}

// Copies a quotation's header, lines, display rows and accessories into this proposal, in memory.
// It expects a proposal without lines or accessories, because display cells are written from row 0
// and accessory rows are inserted from row 0. The quotation is only read.
void HDDNGB::themChiTietTuBaoGia(BangBaoGia *q)
{
    KHID.set(q->KHID.get());
    BAOGIAID.set(chuoi(q->BAOGIAID.get()));
    TEN_KHACH_HANG.set(q->TEN_NGUOI_LIEN_HE.get());
    DIEN_THOAI_KHACH_HANG.set(q->DIEN_THOAI_NLH.get());
    EMAIL_NLH.set(q->EMAIL_NLH.get());
    FAX.set(q->FAX.get());
    DIEN_THOAI_NDN.set(q->DIEN_THOAI_NLH.get());
    NOI_DUNG_THANH_TOAN_TM.set(q->NOI_DUNG_THANH_TOAN_TM.get());
    NOI_DUNG_THANH_TOAN_NH.set(q->NOI_DUNG_THANH_TOAN_NH.get());
    THOI_GIAN_GIAO_HANG.set(q->THOI_GIAN_GIAO_XE_DU_KIEN.get());
    THOI_GIAN_GIAO_XE_DU_KIEN.set(q->THOI_GIAN_GIAO_XE_DU_KIEN.get());
    GHI_CHU_THUNG.set(q->GHI_CHU_THUNG.get());
    EMAIL.set(q->EMAIL.get());
    TONG.set(q->TONG.get());

    const QString ma = chuoi(DENGHIGIABANID.get());
    for (int i = 0; i < q->listBangBaoGiaChiTiet.size(); ++i) {
        auto dong = std::make_shared<HDDNGBChiTiet>();
        // The result is not tested here. layKhoaDongThieu can fill in a key that came back empty,
        // and laySoMoi replaces all of them.
        dong->IDCHITIETXE.set(common::getIndexChiTietXe(ma, i));
        dong->setDeNghiGiaBanId(ma, true);
        dong->setTrangThai(2);
        dong->ganTuBaoGiaChiTiet(q->listBangBaoGiaChiTiet.at(i));
        qDebug() << "chay append chi tiet ";
        listHDDNGBChiTiet.append(dong);
    }

    // An item can belong to one model only, so each cell is cloned. Cells without an item are
    // skipped.
    for (int i = 0; i < q->modelHienThi->rowCount(); ++i)
        for (int j = 0; j < q->modelHienThi->columnCount(); ++j)
            if (QStandardItem *o = q->modelHienThi->item(i, j))
                modelHienThi->setItem(i, j, o->clone());
    // The prices are the proposal's own, as its save stores them and a reopened proposal shows
    // them (vehicle and body together), not the ones typed in the quotation.
    for (int i = 0; i < modelHienThi->rowCount(); ++i) {
        // A display row finds its line by model in column 1 and body code in column 5, and the
        // first match is used. A line with DON_GIA 500000000 and GIA_THUNG_THAY_DOI 60000000 shows
        // 560000000. A row that matches no line keeps the copied texts.
        const QString model = modelHienThi->index(i, 1).data().toString();
        const QString mau = modelHienThi->index(i, 5).data().toString();
        for (const auto &dong : qAsConst(listHDDNGBChiTiet)) {
            if (dong->modelXeId() != model || chuoi(dong->DONGTHUNGID.get()) != mau)
                continue;
            modelHienThi->setItem(i, 9, new QStandardItem(soNguyen(dong->DON_GIA.get().toLongLong()
                                                                   + dong->GIA_THUNG_THAY_DOI.get().toLongLong())));
            modelHienThi->setItem(i, 10, new QStandardItem(soNguyen(dong->THANH_TIEN.get().toLongLong()
                                                                    + dong->THANH_TIEN_THUNG.get().toLongLong())));
            break;
        }
    }

    QSqlTableModel *nguon = q->modelPhuKien;
    for (int i = 0; i < nguon->rowCount(); ++i) {
        const QSqlRecord r = nguon->record(i);
        const auto v = [&r](const char *ten) { return r.value(QLatin1String(ten)); };
        // The grid submits manually, so the new row stays pending until the grid is submitted.
        // Inserting at i keeps the quotation's order.
        modelPhuKien->insertRows(i, 1);
        // The numbers are column positions in the accessory table. The selling price fills both 6
        // (unit price) and 8, and the purchase price fills 7. Column 16 is left unset, and column
        // 0 is filled in the loop that follows.
        const QList<QPair<int, QVariant>> giaTri{
            {1, v("MODELXEID")},
            {2, v("PHUKIENID")},
            {3, v("DIEN_GIAI")},
            {4, v("DVTID")},
            {5, v("SO_LUONG")},
            {6, v("GIA_BAN").toLongLong()},
            {7, v("GIA_NHAP").toLongLong()},
            {8, v("GIA_BAN").toLongLong()},
            {9, v("VAT")},
            {10, v("THANH_TIEN")},
            {12, v("NHA_MAY_QUY_DINH")},
            {13, v("TI_LE")},
            {14, v("IS_TINH_TIEN")},
            {15, v("GHI_CHU_KHAC")},
            {17, v("IS_CHI_PHI_LIEN_QUAN")},
            {11, v("PKOKHUYENMAIID")}};
        for (const auto &g : giaTri)
            modelPhuKien->setData(modelPhuKien->index(i, g.first), g.second, Qt::EditRole);
    }
    // Each copied row gets the proposal's current number. If a new one is drawn later, laySoMoi
    // writes it into the pending rows.
    for (int i = 0; i < nguon->rowCount(); ++i)
        modelPhuKien->setData(modelPhuKien->index(i, 0), ma, Qt::EditRole);
}

// Works out the total and its wording from the stored rows and sets both fields in memory, without
// saving them. The header, lines and accessories must already be written on this connection, since
// pending grid rows are not counted.
bool HDDNGB::tinhTongDeNghi()
{
    // Each line and each chargeable accessory row counts once, whatever its model.
    query.clear();
    // Three separate sums avoid the repeats of a join: two lines joined to three accessories would
    // give six rows and count each line three times. COALESCE turns an empty amount, or a proposal
    // without rows, into 0. An accessory whose IS_TINH_TIEN is 0 or NULL is left out. Lines of 500
    // and 300, bodies of 60 and an accessory of 40 make 900.
    query.prepare(QStringLiteral(
        "SELECT t.tongTienDinhKem, t.tongTienXe, t.thanhTienThung, "
        "t.tongTienDinhKem + t.tongTienXe + t.thanhTienThung AS tongDeNghiHD FROM (SELECT "
        "(SELECT COALESCE(SUM(COALESCE(a.THANH_TIEN,0)),0) FROM HD_DNGB_CHI_TIET_DINH_KEM a "
        "WHERE a.DENGHIGIABANID = HD_DNGB.DENGHIGIABANID AND a.IS_TINH_TIEN <> 0) AS tongTienDinhKem, "
        "(SELECT COALESCE(SUM(COALESCE(c.THANH_TIEN,0)),0) FROM HD_DNGB_CHI_TIET c "
        "WHERE c.DENGHIGIABANID = HD_DNGB.DENGHIGIABANID) AS tongTienXe, "
        "(SELECT COALESCE(SUM(COALESCE(c.THANH_TIEN_THUNG,0)),0) FROM HD_DNGB_CHI_TIET c "
        "WHERE c.DENGHIGIABANID = HD_DNGB.DENGHIGIABANID) AS thanhTienThung "
        "FROM HD_DNGB WHERE HD_DNGB.DENGHIGIABANID = :ma) t"));
    query.bindValue(QStringLiteral(":ma"), chuoi(DENGHIGIABANID.get()));
    if (!query.exec()) {
        qDebug() << "Khong the thuc hien truy van: " << query.lastError().text();
        thongBaoLoi = query.loi();
        return false;
    }
    // The outer query selects from HD_DNGB, so no row means the header itself is not stored; a
    // proposal without lines still gives a row with 0.
    if (!query.next()) {
        qDebug() << "Khong co ke qua tra ve ";
        thongBaoLoi = QStringLiteral("Không tìm thấy đề nghị giá bán %1.").arg(chuoi(DENGHIGIABANID.get()));
        return false;
    }
    const qint64 tong = query.value(QStringLiteral("tongDeNghiHD")).toLongLong();
    TONG.set(tong);
    TONG_TIEN_BANG_CHU.set(Common::docso(quint64(tong)));
    return true;
}

// Computes the total and stores it with its wording. If either step fails, both fields go back to
// their earlier values, so memory does not show a total that was never written.
bool HDDNGB::luuTong()
{
    const QVariant tong = TONG.get(), chu = TONG_TIEN_BANG_CHU.get();
    if (tinhTongDeNghi()) {
        QSqlQuery q(QSqlDatabase::database());
        // The statement sets these two columns and nothing else, so other unsaved header fields do
        // not reach the database with it.
        q.prepare(QStringLiteral("UPDATE HD_DNGB SET TONG = ?, TONG_TIEN_BANG_CHU = ? WHERE DENGHIGIABANID = ?"));
        q.addBindValue(TONG.get());
        q.addBindValue(TONG_TIEN_BANG_CHU.get());
        q.addBindValue(DENGHIGIABANID.get());
        if (q.exec())
            return true;
        thongBaoLoi = loiCsdl(q.lastError());
    }
    TONG.set(tong);
    TONG_TIEN_BANG_CHU.set(chu);
    return false;
}

// The fields that make up the contract part, as pointers into this object, valid as long as it
// lives. docLaiHopDong pairs two such lists by position, so a contract column added here is
// covered there too.
QList<DQBaseField *> HDDNGB::cotHopDong()
{
    return {&CONTRACT_DATE_CREATE, &CONTRACT_DATE_SIGN, &TEN_KHACH_HANG, &DIA_CHI_KHACH_HANG,
            &DIEN_THOAI_KHACH_HANG, &B_MST, &TEN_NGUOI_DAI_DIEN, &CHUC_VU_NGUOI_DAI_DIEN, &B_IDENTITY_CARD,
            &B_IDENTITY_DATE, &B_IDENTITY_PLACE, &B_GIAY_UY_QUYEN, &B_FAX, &B_EMAIL, &B_ACCOUNT_BANK_NAME,
            &B_ACCOUNT_BANK_NO, &A_ACCOUNT_BANK_NAME, &A_ACCOUNT_BANK_NO, &A_ADDRESS, &A_MST, &A_NAME, &A_TEL,
            &A_REPRE_NAME, &A_REPRE_NUMBER, &A_REPRE_OFFICE, &FIRST_INSTALLMENT_PAYMENT,
            &SECOND_INSTALLMENT_PAYMENT, &THIRD_INSTALLMENT_PAYMENT, &CONTENT_BILLING, &TIME_GIAO_XE,
            &IS_TIEN_MAC};
}

// Rereads the contract fields from the database and leaves the other header fields, lines and
// grids as they are. The stored values are loaded into a second object first, so a failed load
// changes nothing here but thongBaoLoi.
bool HDDNGB::docLaiHopDong()
{
    HDDNGB daLuu(chuoi(DENGHIGIABANID.get()));
    if (!daLuu.load(DQWhere(primaryKeyName(), QStringLiteral("="), DENGHIGIABANID.get()))) {
        thongBaoLoi = daLuu.thongBaoLoi;
        return false;
    }
    const QList<DQBaseField *> den = cotHopDong(), tu = daLuu.cotHopDong();
    // Both lists come from the same method, so position i is the same column in each.
    for (int i = 0; i < den.size(); ++i)
        den.at(i)->set(tu.at(i)->get());
    return true;
}

// Saves the lines in order and stops at the first failure, passing on that line's error. Lines
// before it have already been written, so undoing them is left to the caller's rollback.
bool HDDNGB::capNhatChiTiet()
{
    // Inside a transaction each line is taken as it stands, so a rollback can put it back.
    if (!m_daChup && GiaoDich::coGiaoDich(QSqlDatabase::database().connectionName()))
        for (const auto &dong : qAsConst(listHDDNGBChiTiet))
            dong->chupTruocKhiLuu();
    for (const auto &dong : qAsConst(listHDDNGBChiTiet)) {
        if (!dong->luuChiTiet()) {
            thongBaoLoi = dong->thongBaoLoi;
            return false;
        }
    }
    return true;
}

// Takes a snapshot of the lines and grids before they are submitted, because submitting clears the
// pending edits that a retry after a rollback would need. ketThucLuu has to follow, whatever the
// outcome.
void HDDNGB::chupTruocKhiLuu()
{
    for (const auto &dong : qAsConst(listHDDNGBChiTiet))
        dong->chupTruocKhiLuu();
    m_anhPhuKien.reset(new AnhChupLuoi(modelPhuKien));
    // The commission rows only once a caller has filtered them on the proposal.
    if (!modelHoaHong->filter().isEmpty())
        m_anhHoaHong.reset(new AnhChupLuoi(modelHoaHong));
    // Tells capNhatChiTiet that the lines are already captured, so it does not capture them a
    // second time.
    m_daChup = true;
}

// Ends what chupTruocKhiLuu began. With daXacNhan the snapshots are dropped; without it the lines
// and grids get their pending rows back. chuaRo counts only in that second case, where it is
// handed to each restore and remembered for luoiDaGui.
void HDDNGB::ketThucLuu(bool daXacNhan, bool chuaRo)
{
    for (const auto &dong : qAsConst(listHDDNGBChiTiet)) {
        if (daXacNhan)
            dong->boAnhChup();
        else
            dong->khoiPhucSauHuy(chuaRo);
    }
    // Has to be worked out before the snapshot is reset, since it records whether the commission
    // grid took part in the save.
    m_hoaHongChuaRo = !daXacNhan && chuaRo && m_anhHoaHong;
    if (!daXacNhan) {
        if (m_anhPhuKien)
            m_anhPhuKien->khoiPhuc(chuaRo);
        if (m_anhHoaHong)
            m_anhHoaHong->khoiPhuc(chuaRo);
    }
    m_anhPhuKien.reset();
    m_anhHoaHong.reset();
    m_daChup = false;
}

// Collects the grids concerned by a save of unclear outcome. The accessory grid is included every
// time, the commission grid if ketThucLuu marked it, and a body grid if its line says so.
QList<QSqlTableModel *> HDDNGB::luoiDaGui() const
{
    QList<QSqlTableModel *> ds{modelPhuKien};
    if (m_hoaHongChuaRo)
        ds << modelHoaHong;
    for (const auto &dong : qAsConst(listHDDNGBChiTiet))
        if (dong->daGuiChuaRo())
            ds << dong->modelChiTietDongThung;
    return ds;
}

// Accepts a save as stored: the commission mark is cleared, the header is read again by its number
// so that its fields match the database, and each line settles its own state.
void HDDNGB::nhanDaLuu()
{
    m_hoaHongChuaRo = false;
    load(DQWhere(primaryKeyName(), QStringLiteral("="), DENGHIGIABANID.get()));
    for (const auto &dong : qAsConst(listHDDNGBChiTiet))
        dong->nhanDaLuu();
}
