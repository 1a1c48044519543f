#ifndef BASEFIND_H
#define BASEFIND_H

#include "dqwhere.h"

#include <QDialog>
#include <QMap>
#include <QModelIndex>
#include <QStringList>
#include <QVariant>

class CustomProxyModel;
class QSqlQueryModel;
namespace Ui {
class BaseFind;
}

// Base of the find dialogs: search line, result table, query model, search and pick.
// A finder supplies its SELECT template, title, hint, search columns and column layout.
// The template's "%1" takes the search filter and "%2", "%3"... the finder's own
// conditions (dieuKienRieng); each is written as a condition with bound values, so no
// typed or stored text ever becomes part of the statement.
class BaseFind : public QDialog
{
    Q_OBJECT
public:
    explicit BaseFind(QWidget *parent = nullptr);
    ~BaseFind() override;

    virtual QString getSql();
    // Also puts the finder's hint on the search line: finders call it from their own
    // constructor, where getHint already answers for them.
    virtual void setTitle(const QString &title);
    virtual QString getHint();

    // Runs a SELECT of the finder's own (values bound) into the model, replacing its rows.
    bool setQuery(const QString &sql, const QVariantList &binds = QVariantList());
    // The template with the filter put in for "%1" (the finder's conditions for the others),
    // plus tail (a LIMIT, say). False, with the model emptied, when it cannot run.
    bool chayMau(const DQWhere &boLoc, const QString &duoi = QString());
    // The first rows of the template without a search filter.
    bool napDanhSachDau(int soDong);
    // One LIKE per search column against "%text%", joined with OR.
    DQWhere buildFilter(const QString &text) const;

    void setReturnColumn(int column) { m_cotTraVe = column; }
    void setSecondReturnColumn(int column) { m_cotTraVe2 = column; }
    void setReturnTwoValues(bool on) { m_haiGiaTri = on; }
    void setCloseOnPick(bool on) { m_dongKhiChon = on; }
    void setHeader(int column, const QString &title);
    void setResizeToContents(int column);
    void setStretch(int column);
    void hideColumn(int column);
    void setTextColumn(int column);

    // One result column as a finder's table gives it: title (empty keeps the SELECT's
    // name), width, and whether the proxy shows it as text.
    enum DoRong { TuongTac, TheoNoiDung, GianRa };
    struct Cot
    {
        QString tieuDe;
        DoRong doRong = TuongTac;
        bool laChu = false;
    };
    // Columns 0, 1, ... in list order; run after the first query, which makes the columns.
    void datCot(const QList<Cot> &cot);

    QSqlQueryModel *queryModel() const { return m_model; }
    QString title() const { return m_title; }
    QString lastError() const { return m_loi; }

    QStringList searchColumns;

signals:
    void sendData(QVariant value);
    void sendData(QVariant value, QVariant second);

public slots:
    void on_pushButton_clicked();
    void on_tableViewDs_doubleClicked(const QModelIndex &index);
    void on_buttonBox_accepted();

protected:
    // Conditions for "%2", "%3"... of the template, in that order.
    virtual QList<DQWhere> dieuKienRieng() const;

    Ui::BaseFind *ui;

private:
    QSqlQueryModel *m_model;
    CustomProxyModel *m_proxy;
    int m_cotTraVe = -1;
    int m_cotTraVe2 = -1;
    bool m_haiGiaTri = false;
    bool m_dongKhiChon = false;
    QString m_title;
    QString m_loi;
    QMap<int, QVariant> m_tieuDe;   // set again after every query, whose columns may differ
};

#endif
