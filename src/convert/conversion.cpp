// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/conversion.h"

#include "convert/catalogue.h"
#include "convert/format.h"
#include "convert/numeric.h"

#include <cmath>

namespace convert {

Conversion calculate(qint16 groupCode, int typeIndex, const QString& input, const QString& pattern,
                     const QLocale& locale)
{
    const NumberReading reading = readNumber(input, locale);
    if (reading.status == Reading::NotNumeric)
        return {};
    if (reading.status == Reading::OutOfRange)
        return {Outcome::InputError, std::nullopt, QString()};
    // Before any group is chosen there is no type to ask for: the result is simply empty.
    if (lastTypeNumber(groupCode) && typeIndex == -1)
        return {Outcome::NoType, reading.value, QString()};
    const std::optional<double> result = compute(groupCode, typeIndex, reading.value);
    // A result beyond the range of a double is no number to show.
    if (result && !std::isfinite(*result))
        return {Outcome::InputError, reading.value, QString()};
    return {Outcome::Result, reading.value, formatResult(result, pattern, locale)};
}

} // namespace convert
