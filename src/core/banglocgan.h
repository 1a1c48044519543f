#ifndef BANGLOCGAN_H
#define BANGLOCGAN_H

#include "mohinhsql.h"
#include <QVariantList>

// A table model whose filter may hold "?" placeholders with values bound to them: a typed
// search text goes to the server as a value, never inside the statement.
class BangLocGan : public MoHinhBang
{
    Q_OBJECT
public:
    explicit BangLocGan(QObject *parent = nullptr, QSqlDatabase db = QSqlDatabase::database());

    // The filter and the values of its "?" in order, read by the next select().
    void datLoc(const QString &dieuKien, const QVariantList &giaTri);
    // A filter without values: the ones given before are dropped.
    void setFilter(const QString &filter) override;
    bool select() override;

private:
    QVariantList m_giaTri;
};

#endif
