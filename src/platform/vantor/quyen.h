#ifndef QUYEN_H
#define QUYEN_H

#include <QByteArray>
#include <QObject>
#include <QString>

// A permission group (table NHOM_QUYEN) with its rights document.
class Quyen : public QObject
{
    Q_OBJECT
public:
    explicit Quyen(QObject *parent = nullptr);

    QString moTa;          // MO_TA
    QByteArray coQuyen;    // COQUYEN, the JSON rights document
    int nhomQuyenId = 0;   // set by themQuyen()

    bool themQuyen();
    bool update(int groupId);

    QString lastError() const { return m_loi; }

private:
    QString m_loi;
};

#endif
