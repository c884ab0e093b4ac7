// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>

namespace convert {

// How a text reads as a number. The grammar, after leading and trailing spaces: an optional sign,
// digits with at most one decimal point and at least one digit, then an optional exponent
// (e or E, an optional sign, digits). The decimal point is "." or the locale's decimal separator;
// digit grouping is not accepted.
enum class Reading { NotNumeric, OutOfRange, Number };

struct NumberReading
{
    Reading status = Reading::NotNumeric;
    double value = 0;
};

// The number spelt as std::from_chars reads it ("." as the point, no "+"), or nothing when the
// text does not fit the grammar; for callers that read it at another precision.
std::optional<std::string> plainSpelling(const QString& text, const QLocale& locale = QLocale());
// For a spelling that std::from_chars found out of range: whether it lies beyond the largest
// value of the type (rather than too close to zero).
bool tooLargeToRead(const std::string& spelling);

// The numeric test.
bool isNumeric(const QString& text, const QLocale& locale = QLocale());
// The numeric test and the conversion in one: a number too large for a double is OutOfRange; one
// too small to tell from zero reads as zero.
NumberReading readNumber(const QString& text, const QLocale& locale = QLocale());

} // namespace convert
