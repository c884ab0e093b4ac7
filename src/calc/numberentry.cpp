// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numberentry.h"

#include "calc/numberformat.h"

#include <algorithm>

namespace calc {

namespace {

constexpr int maxMantissaDigits = displayDigits;
constexpr int maxExponentDigits = 4;

bool hasNonZeroDigit(const QString& digits)
{
    return std::any_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

} // namespace

void NumberEntry::open(const QString& number)
{
    m_open = true;
    m_negative = number.startsWith(QLatin1Char('-'));
    m_mantissa = m_negative ? number.mid(1) : number;
    m_exponentEntry = false;
    m_exponent.clear();
    m_exponentNegative = false;
}

bool NumberEntry::addDigit(int digit)
{
    const QChar c = QLatin1Char(char('0' + digit));
    if (m_exponentEntry) {
        if (m_exponent.size() >= maxExponentDigits)
            return false;
        if (m_exponent == QLatin1String("0"))
            m_exponent.clear();
        if (digit != 0 || !m_exponent.isEmpty())
            m_exponent += c;
        return true;
    }
    if (m_mantissa == QLatin1String("0")) {
        m_mantissa = c;
        return true;
    }
    const qsizetype digits = m_mantissa.size() - m_mantissa.count(QLatin1Char('.'))
        - (m_mantissa.startsWith(QLatin1Char('0')) ? 1 : 0);
    if (digits >= maxMantissaDigits)
        return false;
    m_mantissa += c;
    return true;
}

bool NumberEntry::addDecimal()
{
    if (m_exponentEntry || m_mantissa.contains(QLatin1Char('.')))
        return false;
    m_mantissa += QLatin1Char('.');
    return true;
}

bool NumberEntry::startExponent()
{
    if (m_exponentEntry)
        return false;
    m_exponentEntry = true;
    return true;
}

void NumberEntry::changeSign()
{
    if (m_exponentEntry)
        m_exponentNegative = !m_exponentNegative;
    else if (hasNonZeroDigit(m_mantissa))
        m_negative = !m_negative;
}

void NumberEntry::backspace()
{
    if (m_exponentEntry) {
        if (!m_exponent.isEmpty())
            m_exponent.chop(1);
        else
            m_exponentEntry = m_exponentNegative = false;
        return;
    }
    m_mantissa.chop(1);
    if (m_mantissa.isEmpty())
        m_mantissa = QStringLiteral("0");
    if (!hasNonZeroDigit(m_mantissa))
        m_negative = false;
}

QString NumberEntry::text(const QLocale& locale) const
{
    return spelled(locale.decimalPoint(), true);
}

std::optional<long double> NumberEntry::value() const
{
    return parseNumber(spelled(QStringLiteral("."), false), QLocale::c());
}

// The display shows an exponent begun but still empty as "e+0"; the value leaves it out.
QString NumberEntry::spelled(const QString& point, bool emptyExponentShown) const
{
    QString text = m_negative ? QStringLiteral("-") : QString();
    text += QString(m_mantissa).replace(QLatin1Char('.'), point);
    if (m_exponentEntry && (emptyExponentShown || !m_exponent.isEmpty())) {
        text += QStringLiteral("e") + QLatin1Char(m_exponentNegative ? '-' : '+')
            + (m_exponent.isEmpty() ? QStringLiteral("0") : m_exponent);
    }
    return text;
}

} // namespace calc
