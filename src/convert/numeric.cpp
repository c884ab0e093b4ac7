// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace convert {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Checks the grammar and spells the number for std::from_chars ("." as the point, no "+").
// Returns false when the text is not a number.
bool normalise(const QString& text, const QLocale& locale, std::string& out)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;

    const QString separator = locale.decimalPoint();
    qsizetype i = begin;
    out.clear();
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            out += '-';
        ++i;
    }
    int digits = 0;
    bool point = false;
    while (i < end) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            out += char(c.unicode());
            ++digits;
            ++i;
        } else if (!point
                   && (c == QLatin1Char('.') || QStringView(text).mid(i).startsWith(separator))) {
            out += '.';
            point = true;
            i += c == QLatin1Char('.') ? 1 : separator.size();
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            if (text[i] == QLatin1Char('-'))
                out += '-';
            ++i;
        }
        int exponentDigits = 0;
        while (i < end && isAsciiDigit(text[i])) {
            out += char(text[i].unicode());
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == end;
}

} // namespace

bool tooLargeToRead(const std::string& spelled)
{
    const size_t e = spelled.find('e');
    const std::string mantissa = spelled.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstSignificant = mantissa.find_first_of("123456789");
    if (firstSignificant == std::string::npos)
        return false;
    // Position of the leading digit: 1 for 1 to 9, 0 for .1 to .9, and so on.
    long long order = firstSignificant < point ? (long long)(point - firstSignificant)
                                               : -(long long)(firstSignificant - point - 1);
    long long exponent = 0;
    if (e != std::string::npos) {
        const bool negative = spelled[e + 1] == '-';
        for (size_t i = e + (negative ? 2 : 1); i < spelled.size() && exponent < 1'000'000'000; ++i)
            exponent = exponent * 10 + (spelled[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    return order + exponent > 0;
}

std::optional<std::string> plainSpelling(const QString& text, const QLocale& locale)
{
    std::string spelled;
    if (!normalise(text, locale, spelled))
        return std::nullopt;
    return spelled;
}

bool isNumeric(const QString& text, const QLocale& locale)
{
    return plainSpelling(text, locale).has_value();
}

NumberReading readNumber(const QString& text, const QLocale& locale)
{
    const std::optional<std::string> spelled = plainSpelling(text, locale);
    if (!spelled)
        return {};
    double value = 0;
    const char* first = spelled->data();
    const char* last = first + spelled->size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from zero reads as zero; too large has no value.
        if (!tooLargeToRead(*spelled))
            return {Reading::Number, spelled->front() == '-' ? -0.0 : 0.0};
        return {Reading::OutOfRange, 0};
    }
    if (error != std::errc() || end != last || !std::isfinite(value))
        return {Reading::OutOfRange, 0};
    return {Reading::Number, value};
}

} // namespace convert
