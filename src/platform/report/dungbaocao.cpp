#include "dungbaocao.h"

#include "nguondulieu.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <QDateTime>

namespace LimeReport {

namespace {

// Layout and painting share one virtual resolution so that text wraps the same on screen,
// on paper and in PDF.
constexpr qreal kDpi = 1200.0;
constexpr qreal kMoiMm = kDpi / 25.4;
const QChar kTongTrang(0xE000);   // stands for the page count until it is known

QFont fontCua(const MucIn &m)
{
    static QHash<QString, QFont> bo;
    const int px = qMax(1, qRound(m.coChu * kDpi / 72.0));
    const QString khoa = QStringLiteral("%1|%2|%3%4%5").arg(m.font).arg(px).arg(m.dam).arg(m.nghieng).arg(m.gachChan);
    auto it = bo.constFind(khoa);
    if (it != bo.constEnd())
        return *it;
    QFont f(m.font);
    f.setPixelSize(px);
    f.setBold(m.dam);
    f.setItalic(m.nghieng);
    f.setUnderline(m.gachChan);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    bo.insert(khoa, f);
    return f;
}

int coChu(const MucIn &m)
{
    return m.canLe | (m.xuongDong ? Qt::TextWordWrap : 0);
}

QRectF doiRa(const QRectF &mm)
{
    return QRectF(mm.x() * kMoiMm, mm.y() * kMoiMm, mm.width() * kMoiMm, mm.height() * kMoiMm);
}

// Height in mm that the text needs inside the item's width.
qreal doCao(const MucIn &m, const QString &chu)
{
    const qreal rong = qMax<qreal>(1, (m.hop.width() - 2 * m.dem) * kMoiMm);
    const QFontMetricsF fm(fontCua(m));
    const QRectF r = fm.boundingRect(QRectF(0, 0, rong, 1e7), coChu(m), chu);
    return r.height() / kMoiMm + 2 * m.dem;
}

} // namespace

bool chuVuaHop(const VeMuc &v)
{
    const MucIn &m = v.kieu;
    if (m.loai != MucIn::Chu || v.chu.isEmpty())
        return true;
    const qreal dem = m.dem * kMoiMm;
    const QRectF trong = doiRa(v.hop).adjusted(dem, dem, -dem, -dem);
    const QFontMetricsF fm(fontCua(m));
    const QRectF can = fm.boundingRect(QRectF(0, 0, trong.width(), 1e7), coChu(m), v.chu);
    // Every line whole in width; in height no line lost (less than half a line short, which
    // at most trims the tip of a descender). A twentieth of a millimetre for layout rounding.
    const qreal sai = 0.05 * kMoiMm;
    return can.width() <= trong.width() + sai && can.height() < trong.height() + fm.lineSpacing() / 2;
}

QSizeF TrangIn::khoMm() const
{
    const QSizeF s = QPageSize::size(kho, QPageSize::Millimeter);
    return huong == QPageLayout::Landscape ? s.transposed() : s;
}

QPageLayout TrangIn::bo() const
{
    return QPageLayout(QPageSize(kho), huong, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString TaiLieuIn::vanBan() const
{
    QStringList cacTrang;
    for (const TrangIn &t : trang) {
        QVector<const VeMuc *> chu;
        for (const VeMuc &v : t.muc)
            if (v.kieu.loai == MucIn::Chu && !v.chu.trimmed().isEmpty())
                chu.append(&v);
        std::stable_sort(chu.begin(), chu.end(), [](const VeMuc *a, const VeMuc *b) {
            return a->hop.top() < b->hop.top();
        });
        QString ra;
        int i = 0;
        while (i < chu.size()) {
            // Items whose tops lie within 1 mm of each other read as one row.
            const qreal dinh = chu[i]->hop.top();
            int j = i;
            while (j < chu.size() && chu[j]->hop.top() - dinh < 1.0)
                ++j;
            QVector<const VeMuc *> hang(chu.begin() + i, chu.begin() + j);
            std::stable_sort(hang.begin(), hang.end(), [](const VeMuc *a, const VeMuc *b) {
                return a->hop.left() < b->hop.left();
            });
            QStringList o;
            for (const VeMuc *v : hang)
                o << QString(v->chu).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
            ra += o.join(QLatin1Char('\t')) + QLatin1Char('\n');
            i = j;
        }
        cacTrang << ra;
    }
    return cacTrang.join(QLatin1Char('\f'));
}

void TaiLieuIn::veTrang(QPainter *p, int i, qreal dpi) const
{
    if (i < 0 || i >= trang.size())
        return;
    p->save();
    p->scale(dpi / kDpi, dpi / kDpi);
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const VeMuc &v : trang.at(i).muc) {
        const MucIn &m = v.kieu;
        QPen but(m.mau, m.netVien * kMoiMm, m.kieuNet, Qt::FlatCap, Qt::MiterJoin);
        switch (m.loai) {
        case MucIn::Duong:
            p->setPen(but);
            p->drawLine(QLineF(v.duong.p1() * kMoiMm, v.duong.p2() * kMoiMm));
            break;
        case MucIn::Khung:
            p->setPen(m.netVien > 0 ? but : QPen(Qt::NoPen));
            p->setBrush(m.mauNen.isValid() ? QBrush(m.mauNen) : QBrush(Qt::NoBrush));
            p->drawRect(doiRa(v.hop));
            p->setBrush(Qt::NoBrush);
            break;
        case MucIn::Anh: {
            if (m.anh.isNull())
                break;
            QRectF dich = doiRa(v.hop);
            if (m.giuTiLe) {
                const QSizeF s = QSizeF(m.anh.size()).scaled(dich.size(), Qt::KeepAspectRatio);
                dich = QRectF(dich.center() - QPointF(s.width() / 2, s.height() / 2), s);
            }
            p->drawImage(dich, m.anh);
            break;
        }
        case MucIn::Chu: {
            const QRectF hop = doiRa(v.hop);
            if (m.mauNen.isValid())
                p->fillRect(hop, m.mauNen);
            if (!v.chu.isEmpty()) {
                p->setFont(fontCua(m));
                p->setPen(m.mau);
                const qreal dem = m.dem * kMoiMm;
                p->drawText(hop.adjusted(dem, dem, -dem, -dem), coChu(m), v.chu);
            }
            if (m.vien && m.netVien > 0) {
                p->setPen(but);
                if (m.vien & Qt::TopEdge)
                    p->drawLine(hop.topLeft(), hop.topRight());
                if (m.vien & Qt::BottomEdge)
                    p->drawLine(hop.bottomLeft(), hop.bottomRight());
                if (m.vien & Qt::LeftEdge)
                    p->drawLine(hop.topLeft(), hop.bottomLeft());
                if (m.vien & Qt::RightEdge)
                    p->drawLine(hop.topRight(), hop.bottomRight());
            }
            break;
        }
        }
    }
    p->restore();
}

bool TaiLieuIn::veLen(QPagedPaintDevice *thietBi, qreal dpi, QString *loi) const
{
    if (trang.isEmpty()) {
        *loi = QStringLiteral("Báo cáo không có trang nào");
        return false;
    }
    thietBi->setPageLayout(trang.first().bo());
    QPainter p;
    if (!p.begin(thietBi)) {
        *loi = QStringLiteral("Không mở được thiết bị in");
        return false;
    }
    for (int i = 0; i < trang.size(); ++i) {
        if (i > 0) {
            thietBi->setPageLayout(trang.at(i).bo());
            thietBi->newPage();
        }
        veTrang(&p, i, dpi);
    }
    return p.end();
}

bool TaiLieuIn::xuatPdf(const QString &tenTep, QString *loi) const
{
    QPdfWriter w(tenTep);
    w.setResolution(int(kDpi));
    w.setCreator(QStringLiteral("Qelvo"));
    w.setTitle(ten);
    QString l;
    if (!veLen(&w, kDpi, &l)) {
        *loi = l == QLatin1String("Không mở được thiết bị in")
                   ? QStringLiteral("Không ghi được tệp PDF %1").arg(tenTep)
                   : l;
        return false;
    }
    return true;
}

bool TaiLieuIn::in(QPrinter *mayIn, QString *loi) const
{
    mayIn->setFullPage(true);
    if (!ten.isEmpty() && mayIn->docName().isEmpty())
        mayIn->setDocName(ten);
    return veLen(mayIn, mayIn->resolution(), loi);
}

// ---------------------------------------------------------------------------------------

struct BoDung::Impl
{
    const MauBaoCao &mau;
    LayBien layBien;
    QSqlDatabase db;
    TienDo tienDo;

    QHash<QString, BangDuLieu> bang;
    QHash<QString, int> dongHienTai;
    QHash<QString, QPair<int, int>> phamVi;   // rows an aggregate covers inside a group band
    QSet<QString> daBaoThieu;

    TaiLieuIn *ra = nullptr;
    const TrangMau *tm = nullptr;
    const BangIn *tieuDe = nullptr, *chan = nullptr;
    qreal y = 0, dayMax = 0;
    bool coThan = false;
    int soDongXong = 0, tongSoDong = 0;
    bool huy = false;

    Impl(const MauBaoCao &m, LayBien l, QSqlDatabase d) : mau(m), layBien(std::move(l)), db(d) {}

    QString dinhDang(const QVariant &v, const QString &f) const;
    QString giaTri(const DoanBieuThuc &d);
    QString tinh(const BieuThuc &bt);
    QPair<int, int> phamViCua(const QString &nguon) const;
    QVector<VeMuc> dungBang(const BangIn &b, qreal *cao);
    void datBang(const BangIn &b);
    void batDauTrang();
    void ketThucTrang();
    void chayChiTiet(const BangIn &ct);
};

QString BoDung::Impl::dinhDang(const QVariant &v, const QString &f) const
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (f.isEmpty()) {
        switch (v.userType()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        case QMetaType::Double:
        case QMetaType::Float:
            return QString::number(v.toDouble(), 'g', 15);
        default:
            return v.toString();
        }
    }
    if (f.startsWith(QLatin1String("number"))) {
        const int soLe = f.size() > 7 ? f.mid(7).toInt() : 0;
        const int kieu = v.userType();
        if (soLe == 0 && (kieu == QMetaType::LongLong || kieu == QMetaType::Int || kieu == QMetaType::UInt
                          || kieu == QMetaType::ULongLong || kieu == QMetaType::Long))
            return mau.locale.toString(v.toLongLong());
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            return v.toString();
        return mau.locale.toString(d, 'f', soLe);
    }
    const QString mauNgay = f.mid(5);
    if (v.userType() == QMetaType::QDate)
        return mau.locale.toString(v.toDate(), mauNgay);
    if (v.userType() == QMetaType::QDateTime)
        return mau.locale.toString(v.toDateTime(), mauNgay);
    const QString s = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dt.isValid())
        return mau.locale.toString(dt, mauNgay);
    const QDate ngay = QDate::fromString(s, Qt::ISODate);
    return ngay.isValid() ? mau.locale.toString(ngay, mauNgay) : s;
}

QPair<int, int> BoDung::Impl::phamViCua(const QString &nguon) const
{
    auto it = phamVi.constFind(nguon);
    if (it != phamVi.constEnd())
        return *it;
    return qMakePair(0, bang.value(nguon).dong.size() - 1);
}

QString BoDung::Impl::giaTri(const DoanBieuThuc &d)
{
    switch (d.loai) {
    case DoanBieuThuc::Chu:
        return d.chu;
    case DoanBieuThuc::Bien:
        return dinhDang(layBien(d.chu), d.dinhDang);
    case DoanBieuThuc::SoTrang:
        return QString::number(ra->trang.size());
    case DoanBieuThuc::TongSoTrang:
        return QString(kTongTrang);
    case DoanBieuThuc::SoDong:
        return QString::number(dongHienTai.value(d.nguon) + 1);
    case DoanBieuThuc::Dem: {
        const QPair<int, int> p = phamViCua(d.nguon);
        return dinhDang(qMax(0, p.second - p.first + 1), d.dinhDang);
    }
    case DoanBieuThuc::Truong:
    case DoanBieuThuc::Tong: {
        auto it = bang.constFind(d.nguon);
        if (it == bang.constEnd())
            return QString();
        const int cot = it->cotCua(d.chu);
        if (cot < 0) {
            const QString khoa = d.nguon + QLatin1Char('.') + d.chu;
            if (!daBaoThieu.contains(khoa)) {
                daBaoThieu.insert(khoa);
                qWarning().noquote() << "report: data source" << d.nguon << "has no field" << d.chu;
            }
            return QString();
        }
        if (d.loai == DoanBieuThuc::Truong) {
            const int dong = dongHienTai.value(d.nguon);
            if (dong >= it->dong.size())
                return QString();
            return dinhDang(it->dong.at(dong).at(cot), d.dinhDang);
        }
        const QPair<int, int> p = phamViCua(d.nguon);
        double tong = 0;
        bool nguyen = true;
        for (int r = qMax(0, p.first); r <= p.second && r < it->dong.size(); ++r) {
            const QVariant &v = it->dong.at(r).at(cot);
            const double x = v.toString().toDouble();
            tong += x;
            nguyen = nguyen && std::floor(x) == x;
        }
        if (nguyen && std::fabs(tong) < 9.0e15)
            return dinhDang(qlonglong(tong), d.dinhDang);
        return dinhDang(tong, d.dinhDang);
    }
    }
    return QString();
}

QString BoDung::Impl::tinh(const BieuThuc &bt)
{
    if (bt.size() == 1 && bt.first().loai == DoanBieuThuc::Chu)
        return bt.first().chu;
    QString s;
    for (const DoanBieuThuc &d : bt)
        s += giaTri(d);
    return s;
}

QVector<VeMuc> BoDung::Impl::dungBang(const BangIn &b, qreal *cao)
{
    QVector<VeMuc> ra;
    ra.reserve(b.muc.size());
    qreal h = b.cao;
    for (const MucIn &m : b.muc) {
        VeMuc v;
        v.kieu = m;
        v.hop = m.hop;
        v.duong = m.duong;
        if (m.loai == MucIn::Chu) {
            v.chu = tinh(m.noiDung);
            if (m.gian && !v.chu.isEmpty()) {
                const qreal can = doCao(m, v.chu);
                if (can > v.hop.height())
                    v.hop.setHeight(can);
            }
        }
        h = qMax(h, v.hop.bottom());
        ra.append(v);
    }
    // Stretching cells that reached the band's bottom follow it, so a table row stays even.
    if (h > b.cao)
        for (VeMuc &v : ra)
            if (v.kieu.gian && std::fabs(v.kieu.hop.bottom() - b.cao) < 0.01)
                v.hop.setBottom(h);
    *cao = h;
    return ra;
}

void BoDung::Impl::datBang(const BangIn &b)
{
    qreal cao = 0;
    QVector<VeMuc> muc = dungBang(b, &cao);
    if (y + cao > dayMax + 1e-6 && coThan) {
        ketThucTrang();
        batDauTrang();
        muc = dungBang(b, &cao);   // the page number changed
    }
    const QPointF goc(tm->le.left(), y);
    TrangIn &t = ra->trang.last();
    for (VeMuc &v : muc) {
        v.hop.translate(goc);
        v.duong.translate(goc);
        t.muc.append(v);
    }
    y += cao;
    coThan = true;
}

void BoDung::Impl::batDauTrang()
{
    TrangIn t;
    t.kho = tm->kho;
    t.huong = tm->huong;
    ra->trang.append(t);
    const QSizeF giay = tm->khoMm();
    y = tm->le.top();
    dayMax = giay.height() - tm->le.bottom() - (chan ? chan->cao : 0);
    coThan = false;
    if (tieuDe) {
        datBang(*tieuDe);
        coThan = false;
    }
}

void BoDung::Impl::ketThucTrang()
{
    if (!chan)
        return;
    const QSizeF giay = tm->khoMm();
    y = giay.height() - tm->le.bottom() - chan->cao;
    const bool truoc = coThan;
    dayMax = giay.height();
    coThan = false;
    datBang(*chan);
    coThan = truoc;
}

void BoDung::Impl::chayChiTiet(const BangIn &ct)
{
    const BangDuLieu &bd = bang[ct.nguon];
    const int n = bd.dong.size();
    QVector<const BangIn *> dau, cuoi;
    for (const BangIn &b : tm->bang)
        if (b.loai == LoaiBang::DauNhom && b.nguon == ct.nguon)
            dau.append(&b);
    for (const BangIn *h : qAsConst(dau)) {
        const BangIn *f = nullptr;
        for (const BangIn &b : tm->bang)
            if (b.loai == LoaiBang::CuoiNhom && b.nguon == ct.nguon
                && (b.nhomText == h->nhomText || (dau.size() == 1 && b.nhomText.isEmpty())))
                f = &b;
        cuoi.append(f);
    }
    const int L = dau.size();
    // Group keys of every row, level by level; a level changes when it or an outer one does.
    QVector<QVector<QString>> khoa(L, QVector<QString>(n));
    for (int r = 0; r < n; ++r) {
        dongHienTai[ct.nguon] = r;
        for (int lv = 0; lv < L; ++lv)
            khoa[lv][r] = tinh(dau[lv]->nhom);
    }
    auto doi = [&](int lv, int r) {
        for (int k = 0; k <= lv; ++k)
            if (khoa[k][r] != khoa[k][r - 1])
                return true;
        return false;
    };
    auto datNhom = [&](const BangIn *b, int tu, int den, int dongHien) {
        if (!b)
            return;
        dongHienTai[ct.nguon] = dongHien;
        phamVi[ct.nguon] = qMakePair(tu, den);
        datBang(*b);
        phamVi.remove(ct.nguon);
    };
    QVector<int> batDau(L, 0);
    for (int r = 0; r < n && !huy; ++r) {
        int tuCap = L;
        if (r == 0) {
            tuCap = 0;
        } else {
            for (int lv = 0; lv < L; ++lv)
                if (doi(lv, r)) {
                    tuCap = lv;
                    break;
                }
            for (int lv = L - 1; lv >= tuCap; --lv)
                datNhom(cuoi[lv], batDau[lv], r - 1, r - 1);
        }
        for (int lv = tuCap; lv < L; ++lv) {
            int den = r;
            while (den + 1 < n && !doi(lv, den + 1))
                ++den;
            batDau[lv] = r;
            datNhom(dau[lv], r, den, r);
        }
        dongHienTai[ct.nguon] = r;
        datBang(ct);
        ++soDongXong;
        if (tienDo && !tienDo(soDongXong, tongSoDong))
            huy = true;
    }
    if (huy)
        return;
    for (int lv = L - 1; lv >= 0 && n > 0; --lv)
        datNhom(cuoi[lv], batDau[lv], n - 1, n - 1);
    dongHienTai[ct.nguon] = 0;
}

BoDung::BoDung(const MauBaoCao &mau, LayBien layBien, QSqlDatabase db)
    : d(new Impl(mau, std::move(layBien), db))
{
}

BoDung::~BoDung()
{
    delete d;
}

void BoDung::datTienDo(TienDo f)
{
    d->tienDo = std::move(f);
}

bool BoDung::dung(TaiLieuIn *ra, QString *loi)
{
    *ra = TaiLieuIn();
    ra->ten = d->mau.ten;
    d->ra = ra;
    for (const NguonDuLieu &n : d->mau.nguon) {
        BangDuLieu b;
        if (!chayNguon(d->db, n.ten, n.sql, d->layBien, &b, loi))
            return false;
        d->bang.insert(n.ten, b);
    }
    for (const TrangMau &t : d->mau.trang)
        for (const BangIn &b : t.bang)
            if (b.loai == LoaiBang::ChiTiet)
                d->tongSoDong += d->bang.value(b.nguon).dong.size();

    for (const TrangMau &t : d->mau.trang) {
        d->tm = &t;
        d->tieuDe = d->chan = nullptr;
        for (const BangIn &b : t.bang) {
            if (b.loai == LoaiBang::TieuDeTrang)
                d->tieuDe = &b;
            else if (b.loai == LoaiBang::ChanTrang)
                d->chan = &b;
        }
        d->batDauTrang();
        for (const BangIn &b : t.bang) {
            if (d->huy)
                break;
            switch (b.loai) {
            case LoaiBang::TieuDeBaoCao:
            case LoaiBang::TongKet:
                d->datBang(b);
                break;
            case LoaiBang::ChiTiet:
                d->chayChiTiet(b);
                break;
            default:
                break;
            }
        }
        if (d->huy) {
            *ra = TaiLieuIn();
            *loi = QStringLiteral("Đã hủy tạo báo cáo");
            return false;
        }
        d->ketThucTrang();
    }
    const QString tong = QString::number(ra->trang.size());
    for (TrangIn &t : ra->trang)
        for (VeMuc &v : t.muc)
            if (v.chu.contains(kTongTrang))
                v.chu.replace(kTongTrang, tong);
    return true;
}

} // namespace LimeReport
