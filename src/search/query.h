// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace search {

// One conversion a query asks for: the type of the catalogue, the number as typed, and the result
// as the main window shows it for that type and number with the default precision.
struct Match
{
    qint16 groupCode = 0;
    int typeIndex = -1;
    QString number;
    QString result;

    bool operator==(const Match&) const = default;
};

// The most conversions one query gives.
inline constexpr qsizetype MaxMatches = 5;

// Reads "<number> <unit> [to|in|=|->|as|nach|en|a] <unit>", the unit also right after the number
// ("12in to cm"), the units by their names and symbols in English, German, French and Spanish
// whatever the locale. The number is read as the input box reads it: at most its ten characters,
// "." or the locale's decimal separator. Gives the types whose units the query names, in the
// catalogue's order, at most MaxMatches; none for a pair of units that is no type of the
// catalogue, or a number the main window would give no result for.
QList<Match> readQuery(QStringView query, const QLocale& locale = QLocale());

// The match of a type and a number as readQuery gives it; nothing for a pair not in the catalogue,
// or a number the input box would not take or the window gives no result for.
std::optional<Match> matchFor(qint16 groupCode, int typeIndex, const QString& number,
                              const QLocale& locale = QLocale());

} // namespace search
