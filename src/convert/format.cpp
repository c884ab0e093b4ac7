#include "convert/format.h"

#include <charconv>
#include <cmath>
#include <string>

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

struct Decimal
{
    std::string integer; // without leading zeros; empty when zero
    std::string fraction; // exactly the requested number of places
};

// |value| rounded half away from zero to `places` decimals of its shortest decimal form.
Decimal roundDecimal(double magnitude, int places)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string spelled(buffer, result.ptr);
    const size_t e = spelled.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i) {
        if (spelled[i] != '.')
            digits += spelled[i];
    }
    // Digits before the decimal point.
    const long pointAt = std::stol(spelled.substr(e + 1)) + 1;

    std::string integer;
    std::string fraction;
    if (pointAt <= 0) {
        fraction = std::string(size_t(-pointAt), '0') + digits;
    } else if (size_t(pointAt) >= digits.size()) {
        integer = digits + std::string(size_t(pointAt) - digits.size(), '0');
    } else {
        integer = digits.substr(0, size_t(pointAt));
        fraction = digits.substr(size_t(pointAt));
    }

    if (fraction.size() > size_t(places)) {
        const bool roundUp = fraction[size_t(places)] >= '5';
        fraction.resize(size_t(places));
        if (roundUp) {
            std::string all = integer + fraction;
            long i = long(all.size()) - 1;
            for (; i >= 0 && all[size_t(i)] == '9'; --i)
                all[size_t(i)] = '0';
            if (i >= 0)
                ++all[size_t(i)];
            else
                all.insert(all.begin(), '1');
            integer = all.substr(0, all.size() - size_t(places));
            fraction = all.substr(all.size() - size_t(places));
        }
    }
    fraction.resize(size_t(places), '0');
    const size_t firstNonZero = integer.find_first_not_of('0');
    integer.erase(0, firstNonZero == std::string::npos ? integer.size() : firstNonZero);
    return {integer, fraction};
}

QString formatMagnitude(double magnitude, const Section& section, const QLocale& locale,
                        bool& anyDigit)
{
    Decimal decimal = roundDecimal(magnitude, section.maxFractionDigits);
    if (decimal.integer.size() < size_t(section.minIntegerDigits))
        decimal.integer.insert(0, size_t(section.minIntegerDigits) - decimal.integer.size(), '0');
    size_t keep = decimal.fraction.size();
    while (keep > size_t(section.minFractionDigits) && decimal.fraction[keep - 1] == '0')
        --keep;
    decimal.fraction.resize(keep);

    anyDigit = decimal.integer.find_first_not_of('0') != std::string::npos
        || decimal.fraction.find_first_not_of('0') != std::string::npos;
    QString text = QString::fromLatin1(decimal.integer);
    if (section.hasPoint)
        text += locale.decimalPoint() + QString::fromLatin1(decimal.fraction);
    return text;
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
    const QStringList sections = pattern.split(QLatin1Char(';'));
    const QString& positive = sections.at(0);
    bool anyDigit = false;
    if (*value == 0) {
        if (sections.size() >= 3 && !sections.at(2).isEmpty())
            return formatMagnitude(0, parseSection(sections.at(2)), locale, anyDigit);
        return formatMagnitude(0, parseSection(positive), locale, anyDigit);
    }
    if (*value < 0) {
        if (sections.size() >= 2 && !sections.at(1).isEmpty())
            return formatMagnitude(-*value, parseSection(sections.at(1)), locale, anyDigit);
        const QString text = formatMagnitude(-*value, parseSection(positive), locale, anyDigit);
        return anyDigit ? QLatin1Char('-') + text : text;
    }
    return formatMagnitude(*value, parseSection(positive), locale, anyDigit);
}

} // namespace convert
