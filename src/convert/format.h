// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace convert {

// The result patterns, two to seven decimal places, in the order of the precision choices.
const QStringList& resultPatterns();
// The pattern every start begins with: four decimal places.
QString defaultResultPattern();

// The text of a result under a pattern of up to three sections "positive;negative;zero", each of
// "#" (optional digit), "0" (required digit) and one ".". Zero takes the third section; a negative
// value takes the second, or the first with a minus sign when the second is empty. Rounding is
// half away from zero on the shortest decimal form of the value, so 1.005 at two places is 1.01.
// A negative value that rounds to no digit at all is written without its minus sign. No value
// gives the empty text; the decimal separator is the locale's.
QString formatResult(std::optional<double> value, const QString& pattern,
                     const QLocale& locale = QLocale());

} // namespace convert
