/*
 * Tests texts against one pattern prepared in advance. The constructor settles the kind, the case
 * rule and any regular expression once, and khop applies them to each text after composing it the
 * same way as the pattern.
 */
#include "maukhop.h"

// The low four bits of kieu hold the kind and the rest are flags: 20 is 4 plus
// Qt::MatchCaseSensitive (16), a contains test that respects case.
MauKhop::MauKhop(const QString &mau, int kieu)
    : m_mau(mau.normalized(QString::NormalizationForm_C)), m_loai(kieu & 0x0F)
{
    m_cs = (kieu & Qt::MatchCaseSensitive) || m_loai == Qt::MatchExactly ? Qt::CaseSensitive
                                                                         : Qt::CaseInsensitive;
    QRegularExpression::PatternOptions tuyChon = QRegularExpression::UseUnicodePropertiesOption;
    if (m_cs == Qt::CaseInsensitive)
        tuyChon |= QRegularExpression::CaseInsensitiveOption;
    if (m_loai == 4)
        m_loai = Qt::MatchContains;
    if (m_loai == Qt::MatchRegularExpression) {
        m_re = QRegularExpression(m_mau, tuyChon);
        // A pattern that does not compile is looked for as plain text.
        m_dungRe = m_re.isValid();
        if (!m_dungRe)
            m_loai = Qt::MatchContains;
    } else if (m_loai == Qt::MatchWildcard) {
        m_re = QRegularExpression(QRegularExpression::wildcardToRegularExpression(m_mau), tuyChon);
        m_dungRe = m_re.isValid();
    }
}

bool MauKhop::khop(const QString &giaTri) const
{
    const QString s = giaTri.normalized(QString::NormalizationForm_C);
    if (m_dungRe)
        return m_re.match(s).hasMatch();
    switch (m_loai) {
    case Qt::MatchExactly:
    case Qt::MatchFixedString:
        return s.compare(m_mau, m_cs) == 0;
    case Qt::MatchStartsWith:
        return s.startsWith(m_mau, m_cs);
    case Qt::MatchEndsWith:
        return s.endsWith(m_mau, m_cs);
    // Reached only when the wildcard pattern did not compile; it then matches nothing.
    case Qt::MatchWildcard:
        return false;
    default:
        return s.contains(m_mau, m_cs);
    }
}
