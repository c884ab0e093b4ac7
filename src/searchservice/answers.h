// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/query.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace searchservice {

// One result as a desktop's search shows it.
struct Answer
{
    // Names the match when the desktop asks about it later: "205:12".
    QString id;
    // The result with its unit, "30.48 Centimeters"; the number converted, "12 Inches".
    QString name;
    QString description;
    // What Copy in the main window copies: the result alone.
    QString clipboardText;
};

// The results of the words a desktop passes, joined by spaces.
QList<search::Match> matchesOf(const QStringList& terms, const QLocale& locale = QLocale());
QString idOf(const search::Match& match);
// The match an id names, read anew: nothing for an id no result of ours has.
std::optional<search::Match> matchOfId(const QString& id, const QLocale& locale = QLocale());
Answer answerOf(const search::Match& match);
// The same conversion as the main program's --convert reads it, in the catalogue's own words.
QString conversionQuery(const search::Match& match);

} // namespace searchservice
