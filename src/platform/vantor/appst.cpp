/*
 * Saves a table header's geometry and state under two caller-given keys and restores them from the
 * same keys.
 */
#include "appst.h"
#include "constants.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableView>

void appst::readSettings(QTableView *view, const QString &geometryKey, const QString &stateKey)
{
    if (!view)
        return;
    QSettings s(TEN_TO_CHUC, TEN_UNG_DUNG);
    QHeaderView *h = view->horizontalHeader();
    h->restoreGeometry(s.value(geometryKey).toByteArray());
    // A key never saved yields an empty array, which restoreState rejects, leaving the header
    // unchanged.
    h->restoreState(s.value(stateKey).toByteArray());
}

void appst::saveTableSetting(QTableView *view, const QString &geometryKey, const QString &stateKey)
{
    if (!view)
        return;
    QSettings s(TEN_TO_CHUC, TEN_UNG_DUNG);
    QHeaderView *h = view->horizontalHeader();
    s.setValue(geometryKey, h->saveGeometry());
    s.setValue(stateKey, h->saveState());
}
