// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchservice/answers.h"

#include "convert/catalogue.h"

#include <QCoreApplication>

namespace searchservice {

namespace {

// An id is the type's string number and the number: no query reaches the service longer than that.
constexpr qsizetype LongestId = 16;

} // namespace

QList<search::Match> matchesOf(const QStringList& terms, const QLocale& locale)
{
    return search::readQuery(terms.join(u' '), locale);
}

QString idOf(const search::Match& match)
{
    return QString::number(match.groupCode + match.typeIndex) + u':' + match.number;
}

std::optional<search::Match> matchOfId(const QString& id, const QLocale& locale)
{
    const qsizetype colon = id.indexOf(u':');
    if (colon < 0 || id.size() > LongestId)
        return std::nullopt;
    bool isNumber = false;
    const int type = QStringView(id).first(colon).toInt(&isNumber);
    if (!isNumber || type < 100 || type > 599)
        return std::nullopt;
    const qint16 group = qint16(type / 100 * 100);
    return search::matchFor(group, type - group, id.sliced(colon + 1), locale);
}

Answer answerOf(const search::Match& match)
{
    const convert::UnitNames units = *convert::unitNames(match.groupCode, match.typeIndex);
    return {
        idOf(match),
        QCoreApplication::translate("SearchService", "%1 %2", "the result and its unit")
            .arg(match.result, units.result),
        QCoreApplication::translate("SearchService", "%1 %2", "the number converted and its unit")
            .arg(match.number, units.input),
        match.result};
}

QString conversionQuery(const search::Match& match)
{
    const auto units = *convert::sourceUnitNames(match.groupCode, match.typeIndex);
    return QStringLiteral("%1 %2 to %3")
        .arg(match.number, QLatin1String(units.first), QLatin1String(units.second));
}

} // namespace searchservice
