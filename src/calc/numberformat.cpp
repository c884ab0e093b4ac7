// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numberformat.h"

#include "convert/numeric.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace calc {

namespace {

// Digits and decimal exponent of a value rounded to `digits` significant digits:
// value = 0.d1d2d3... x 10^(exponent + 1), trailing zeros dropped.
struct Decimal
{
    bool negative = false;
    QString digits;
    int exponent = 0;
};

Decimal decompose(long double value, int digits)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, digits - 1);
    const QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    Decimal d;
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(e);
    d.exponent = text.mid(e + 1).toInt();
    if (mantissa.startsWith(QLatin1Char('-'))) {
        d.negative = true;
        mantissa.remove(0, 1);
    }
    mantissa.remove(QLatin1Char('.'));
    while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    d.digits = mantissa;
    return d;
}

} // namespace

long double roundSignificant(long double value, int digits)
{
    if (value == 0 || !std::isfinite(value) || digits <= 0)
        return digits <= 0 && std::isfinite(value) ? 0.0L : value;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, digits - 1);
    long double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

QString formatNumber(long double value, const QLocale& locale)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const Decimal d = decompose(value, displayDigits);
    const qsizetype count = d.digits.size();
    const QString point = locale.decimalPoint();
    QString text;
    // Whole numbers up to 15 digits, fractions down to 0.00001 with all 15 digits, and any
    // fraction whose digits all fit in 15 places stay in fixed form.
    const bool fixed = d.exponent < displayDigits
        && (d.exponent >= -5 || -d.exponent - 1 + count <= displayDigits);
    if (fixed && d.exponent >= 0) {
        text = d.digits.left(d.exponent + 1);
        text += QString(qMax<qsizetype>(0, d.exponent + 1 - count), QLatin1Char('0'));
        if (count > d.exponent + 1)
            text += point + d.digits.mid(d.exponent + 1);
    } else if (fixed) {
        text = QLatin1Char('0') + point + QString(-d.exponent - 1, QLatin1Char('0')) + d.digits;
    } else {
        text = d.digits.left(1);
        if (count > 1)
            text += point + d.digits.mid(1);
        text += QStringLiteral("e") + QLatin1Char(d.exponent < 0 ? '-' : '+')
            + QString::number(std::abs(d.exponent));
    }
    return d.negative ? QLatin1Char('-') + text : text;
}

std::optional<long double> parseNumber(const QString& input, const QLocale& locale)
{
    // Pasted text often carries a tab or a line end around the number.
    const QString text = input.trimmed();
    if (text.size() > 200)
        return std::nullopt;
    // The converter's grammar, read at the calculator's own precision.
    const std::optional<std::string> spelled = convert::plainSpelling(text, locale);
    if (!spelled)
        return std::nullopt;
    const char* first = spelled->data();
    const char* last = first + spelled->size();
    long double value = 0;
    const auto parsed = std::from_chars(first, last, value);
    if (parsed.ec == std::errc::result_out_of_range && !convert::tooLargeToRead(*spelled))
        return 0.0L;
    if (parsed.ec != std::errc() || parsed.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value == 0 ? 0.0L : value;
}

} // namespace calc
