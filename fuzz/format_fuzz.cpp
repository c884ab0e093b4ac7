// SPDX-License-Identifier: GPL-3.0-or-later
// Any double under any of the six patterns or a pattern of the same shape with any number of
// places, in C and de_DE. What the formatter writes must read back, in the same locale, to a value
// that formats to the same text.
#include "convert/format.h"
#include "convert/numeric.h"
#include "fuzzsupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QLocale c = QLocale::c();
    static const QLocale german(QLocale::German, QLocale::Germany);
    if (size < sizeof(double) + 2)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const QLocale& locale = data[8] & 1 ? german : c;
    const int choice = data[8] >> 1;
    QString pattern;
    if (choice < convert::resultPatterns().size()) {
        pattern = convert::resultPatterns().at(choice);
    } else {
        // Up to a thousand places, beyond what the formatter is built to show.
        const int places = size >= 11 ? (data[9] | data[10] << 8) % 1024 : data[9];
        pattern = QStringLiteral("#.") + QString(places, QLatin1Char('#')) + QStringLiteral(";;0");
    }

    const QString text = convert::formatResult(value, pattern, locale);
    const QString detail = QString::number(value, 'g', 17) + QLatin1Char(' ') + pattern
        + QLatin1Char(' ') + locale.name() + QStringLiteral(" -> ") + text;
    if (!std::isfinite(value)) {
        fuzz::check(text.isEmpty(), "a value that is not finite gives a text", detail);
        return 0;
    }
    fuzz::check(!text.isEmpty(), "a finite value gives no text", detail);
    for (const QChar ch : text) {
        fuzz::check((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('-')
                        || ch == locale.decimalPoint().front(),
                    "a character that is no digit, sign or separator", detail);
    }
    // A value too small for the places shown writes the separator alone, which is no number.
    if (text == locale.decimalPoint())
        return 0;
    const convert::NumberReading reading = convert::readNumber(text, locale);
    fuzz::check(reading.status == convert::Reading::Number, "the text does not read as a number",
                detail);
    fuzz::check(convert::formatResult(reading.value, pattern, locale) == text,
                "the text read back formats otherwise",
                detail + QStringLiteral(" -> ") + QString::number(reading.value, 'g', 17)
                    + QStringLiteral(" -> ")
                    + convert::formatResult(reading.value, pattern, locale));
    return 0;
}
