#include "calc/numberformat.h"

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
    const QString text = input.trimmed();
    if (text.isEmpty() || text.size() > 200)
        return std::nullopt;
    const QString point = locale.decimalPoint();
    QByteArray plain;
    qsizetype i = 0;
    if (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+'))
        plain += text.at(i++).toLatin1();
    int mantissaDigits = 0;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += char(c.unicode());
            ++mantissaDigits;
        } else if (!seenPoint && (c == QLatin1Char('.') || text.mid(i, point.size()) == point)) {
            seenPoint = true;
            plain += '.';
            if (c != QLatin1Char('.'))
                i += point.size() - 1;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    bool negativeExponent = false;
    if (i < text.size()) {
        if (text.at(i) != QLatin1Char('e') && text.at(i) != QLatin1Char('E'))
            return std::nullopt;
        plain += 'e';
        ++i;
        if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
            negativeExponent = text.at(i) == QLatin1Char('-');
            plain += text.at(i++).toLatin1();
        }
        int exponentDigits = 0;
        for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
             ++i) {
            plain += char(text.at(i).unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0 || i != text.size())
            return std::nullopt;
    }
    // from_chars takes no leading "+".
    const char* begin = plain.constData() + (plain.startsWith('+') ? 1 : 0);
    long double value = 0;
    const auto parsed = std::from_chars(begin, plain.constData() + plain.size(), value);
    if (parsed.ec == std::errc::result_out_of_range && negativeExponent)
        return 0.0L;
    if (parsed.ec != std::errc() || parsed.ptr != plain.constData() + plain.size()
        || !std::isfinite(value))
        return std::nullopt;
    return value == 0 ? 0.0L : value;
}

} // namespace calc
