// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace convert {

// What one Calculate comes to; the window only shows it.
enum class Outcome {
    // The input is no number: nothing happens.
    Nothing,
    // The input, or its result, lies beyond the range of a double.
    InputError,
    // A group is chosen but no type.
    NoType,
    // The text for the result label; empty where the pair is not in the catalogue.
    Result,
};

struct Conversion
{
    Outcome outcome = Outcome::Nothing;
    // The number the input read as, wherever it read as one.
    std::optional<double> input;
    QString text;
};

// Reads the input text, converts it by the group code and type index (-1: no type chosen) and
// formats the result with the pattern.
Conversion calculate(qint16 groupCode, int typeIndex, const QString& input, const QString& pattern,
                     const QLocale& locale = QLocale());

} // namespace convert
