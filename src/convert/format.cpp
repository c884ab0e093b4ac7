#include "convert/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

QString formatMagnitude(double magnitude, const Section& section, char16_t point, bool negative)
{
    char16_t text[MaxDigits + MaxLeadingZeros + 4];
    bool anyDigit = false;
    const int length = writeMagnitude(magnitude, section, point, text + 1, anyDigit);
    if (negative && anyDigit) {
        text[0] = u'-';
        return QStringView(text, length + 1).toString();
    }
    return QStringView(text + 1, length).toString();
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
    QStringView sections[3];
    int count = 0;
    for (const QStringView section : QStringView(pattern).tokenize(QLatin1Char(';'))) {
        if (count == 3)
            break;
        sections[count++] = section;
    }
    const QString separator = locale.decimalPoint();
    const char16_t point = separator.isEmpty() ? u'.' : separator.front().unicode();
    if (*value == 0) {
        const QStringView zero = count >= 3 && !sections[2].isEmpty() ? sections[2] : sections[0];
        return formatMagnitude(0, parseSection(zero), point, false);
    }
    if (*value < 0) {
        if (count >= 2 && !sections[1].isEmpty())
            return formatMagnitude(-*value, parseSection(sections[1]), point, false);
        return formatMagnitude(-*value, parseSection(sections[0]), point, true);
    }
    return formatMagnitude(*value, parseSection(sections[0]), point, false);
}

} // namespace convert
