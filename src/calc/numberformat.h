// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace calc {

// Significant digits the display shows.
constexpr int displayDigits = 15;

// The display text of a value: at most 15 significant digits, in fixed form while the number fits
// in 15 digits (or is a modest fraction such as 0.0833333333333333), otherwise in exponent form
// ("1.5e+20", "2e-30"). The decimal separator is the locale's; there are no group separators.
QString formatNumber(long double value, const QLocale& locale);

// A number as a user writes or pastes it: optional sign, digits with at most one decimal
// separator (the locale's or "."), an optional exponent ("e-5"). Anything else, or a number out
// of range, is refused.
std::optional<long double> parseNumber(const QString& text, const QLocale& locale);

// `value` rounded to `digits` significant decimal digits.
long double roundSignificant(long double value, int digits);

} // namespace calc
