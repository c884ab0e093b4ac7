// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace search {

// A text as the unit words are looked up: lower case, accents and the degree sign dropped,
// superscript digits as digits, "ß" as "ss", "." as a space, "=", "->" and "→" standing apart,
// every run of white space one space.
QString normaliseWords(QStringView text);

// The units a normalised name or symbol stands for, each as the catalogue names it before
// translation ("Inches", "Sq. Feet"); empty for a word that names no unit of the catalogue.
// "t" stands for two.
const QList<QLatin1String>& unitsNamed(const QString& normalisedName);

// Whether a normalised word joins the two units: "to", "in", "=", "->", "as" and the German,
// French and Spanish ones.
bool isConnectingWord(QStringView normalisedWord);

} // namespace search
