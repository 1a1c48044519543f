#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include "testsupport.h"

#include <QString>
#include <QVector>
#include <algorithm>
#include <cstdio>

// What the benchmarks share.
namespace Bench {

// The median of the runs' times.
inline double trungVi(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// A fresh database named ten for the benchmark, as a test gets one; a failure is printed.
inline bool taoCsdl(TestSupport::CsdlThu &csdl, const char *ten)
{
    QString loi;
    if (csdl.tao(QString::fromLatin1(ten), &loi))
        return true;
    fprintf(stderr, "no database: %s\n", qPrintable(loi));
    return false;
}

} // namespace Bench

#endif
