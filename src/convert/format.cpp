// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace convert {

namespace {

struct Section
{
    int minIntegerDigits = 0;
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
    bool hasPoint = false;
};

Section parseSection(QStringView text)
{
    Section section;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            section.hasPoint = true;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!section.hasPoint) {
                section.minIntegerDigits += c == QLatin1Char('0');
            } else {
                ++section.maxFractionDigits;
                // A required digit makes every digit before it required too.
                if (c == QLatin1Char('0'))
                    section.minFractionDigits = section.maxFractionDigits;
            }
        }
    }
    return section;
}

// Room for the integer part of the largest double (309 digits) and the places shown.
constexpr int MaxFractionPlaces = 400;
constexpr int MaxLeadingZeros = 50;
constexpr int MaxDigits = 310 + MaxFractionPlaces;

// Writes |value| rounded half away from zero to `places` decimals of its shortest decimal form,
// with `section`'s optional and required digits, into `out`; returns the length written and
// whether any digit other than zero remains.
int writeMagnitude(double magnitude, const Section& section, char16_t point, char16_t* out,
                   bool& anyDigit)
{
    char spelled[32];
    const auto written = std::to_chars(spelled, spelled + sizeof spelled, magnitude,
                                       std::chars_format::scientific);
    // d.ddde±x: the significant digits, and where the decimal point falls among them.
    char digits[20];
    int digitCount = 0;
    const char* p = spelled;
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            digits[digitCount++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), written.ptr, exponent);
    const int pointAt = exponent + 1; // digits before the decimal point

    // Every digit from the first integer place to the last fraction place shown.
    // Patterns of the program show at most seven places; others are held to what the buffer takes.
    const int places = std::min(section.maxFractionDigits, MaxFractionPlaces);
    const int minFraction = std::min(section.minFractionDigits, places);
    const int minInteger = std::min(section.minIntegerDigits, MaxLeadingZeros);
    const int integerDigits = std::max(pointAt, 0);
    const int total = integerDigits + places;
    char all[MaxDigits + 2];
    const auto digitAt = [&](int position) { // position 0 is the first integer place
        const int index = position - (integerDigits - pointAt);
        return index >= 0 && index < digitCount ? digits[index] : '0';
    };
    for (int i = 0; i < total; ++i)
        all[i + 1] = digitAt(i);
    all[0] = '0';
    if (digitAt(total) >= '5') {
        int i = total;
        for (; all[i] == '9'; --i)
            all[i] = '0';
        ++all[i];
    }
    // all[0] holds a carry out of the integer part.
    int first = 0;
    const int integerEnd = integerDigits + 1;
    while (first < integerEnd && all[first] == '0')
        ++first;
    int last = total + 1;
    while (last > integerEnd + minFraction && all[last - 1] == '0')
        --last;

    anyDigit = false;
    int length = 0;
    for (int zeros = minInteger - (integerEnd - first); zeros > 0; --zeros)
        out[length++] = u'0';
    for (int i = first; i < integerEnd; ++i) {
        anyDigit |= all[i] != '0';
        out[length++] = char16_t(all[i]);
    }
    if (section.hasPoint) {
        out[length++] = point;
        for (int i = integerEnd; i < last; ++i) {
            anyDigit |= all[i] != '0';
            out[length++] = char16_t(all[i]);
        }
    }
    return length;
}

// The same text as writeMagnitude, in fixed point: the value scaled to its last place shown and
// rounded there as an integer. The rounding of the scaled value and of the shortest decimal form
// agree unless the value lies within a few units of 2^-52 of it of a half; such values, and
// values or places that a double cannot scale exactly enough, take writeMagnitude (returns -1).
constexpr double FastLimit = 1099511627776.0; // 2^40: the scaled value's error stays below 2^-12
constexpr double TieMargin = 1.0 / 1024; // four times that error

int writeMagnitudeFast(double magnitude, const Section& section, char16_t point, char16_t* out,
                       bool& anyDigit)
{
    constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    const int places = section.maxFractionDigits;
    if (places >= int(std::size(powersOfTen)) || section.minIntegerDigits > MaxLeadingZeros)
        return -1;
    const double scaled = magnitude * powersOfTen[places];
    if (!(scaled < FastLimit))
        return -1;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::abs(fraction - 0.5) < TieMargin)
        return -1;
    const auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5);

    // The digits of the rounded value with at least one integer place in front of the places.
    char digits[24];
    const int given = int(std::to_chars(digits, digits + sizeof digits, rounded).ptr - digits);
    const int padding = std::max(places + 1 - given, 0);
    char all[24 + 12];
    std::fill(all, all + padding, '0');
    std::copy(digits, digits + given, all + padding);
    const int total = padding + given;
    const int integerEnd = total - places;
    int first = 0;
    while (first < integerEnd && all[first] == '0')
        ++first;
    int last = total;
    while (last > integerEnd + section.minFractionDigits && all[last - 1] == '0')
        --last;

    anyDigit = rounded != 0;
    int length = 0;
    for (int zeros = section.minIntegerDigits - (integerEnd - first); zeros > 0; --zeros)
        out[length++] = u'0';
    for (int i = first; i < integerEnd; ++i)
        out[length++] = char16_t(all[i]);
    if (section.hasPoint) {
        out[length++] = point;
        for (int i = integerEnd; i < last; ++i)
            out[length++] = char16_t(all[i]);
    }
    return length;
}

QString formatMagnitude(double magnitude, const Section& section, char16_t point, bool negative)
{
    char16_t text[MaxDigits + MaxLeadingZeros + 4];
    bool anyDigit = false;
    int length = writeMagnitudeFast(magnitude, section, point, text + 1, anyDigit);
    if (length < 0)
        length = writeMagnitude(magnitude, section, point, text + 1, anyDigit);
    if (negative && anyDigit) {
        text[0] = u'-';
        return QStringView(text, length + 1).toString();
    }
    return QStringView(text + 1, length).toString();
}

// The sections of a pattern, parsed once for the pattern in use: a result is formatted again and
// again under the same one.
struct ParsedPattern
{
    QString pattern;
    Section positive;
    std::optional<Section> negative;
    std::optional<Section> zero;
};

const ParsedPattern& parsePattern(const QString& pattern)
{
    thread_local ParsedPattern parsed {QString(), Section(), std::nullopt, std::nullopt};
    thread_local bool any = false;
    if (any && parsed.pattern == pattern)
        return parsed;
    QStringView sections[3];
    int count = 0;
    for (const QStringView section : QStringView(pattern).tokenize(QLatin1Char(';'))) {
        if (count == 3)
            break;
        sections[count++] = section;
    }
    parsed.pattern = pattern;
    parsed.positive = parseSection(sections[0]);
    parsed.negative.reset();
    parsed.zero.reset();
    if (count >= 2 && !sections[1].isEmpty())
        parsed.negative = parseSection(sections[1]);
    if (count >= 3 && !sections[2].isEmpty())
        parsed.zero = parseSection(sections[2]);
    any = true;
    return parsed;
}

// The locale's decimal separator, read once for the locale in use.
char16_t decimalPoint(const QLocale& locale)
{
    thread_local QLocale cached = QLocale::c();
    thread_local char16_t point = u'.';
    if (locale != cached) {
        const QString separator = locale.decimalPoint();
        point = separator.isEmpty() ? u'.' : separator.front().unicode();
        cached = locale;
    }
    return point;
}

} // namespace

const QStringList& resultPatterns()
{
    static const QStringList patterns {
        QStringLiteral("#.##;;0"),    QStringLiteral("#.###;;0"),    QStringLiteral("#.####;;0"),
        QStringLiteral("#.#####;;0"), QStringLiteral("#.######;;0"), QStringLiteral("#.#######;;0"),
    };
    return patterns;
}

QString defaultResultPattern()
{
    return resultPatterns().at(2);
}

QString formatResult(std::optional<double> value, const QString& pattern, const QLocale& locale)
{
    if (!value || !std::isfinite(*value))
        return {};
    const ParsedPattern& sections = parsePattern(pattern);
    const char16_t point = decimalPoint(locale);
    if (*value == 0)
        return formatMagnitude(0, sections.zero.value_or(sections.positive), point, false);
    if (*value < 0) {
        if (sections.negative)
            return formatMagnitude(-*value, *sections.negative, point, false);
        return formatMagnitude(-*value, sections.positive, point, true);
    }
    return formatMagnitude(*value, sections.positive, point, false);
}

} // namespace convert
