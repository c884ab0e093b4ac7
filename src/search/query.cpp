// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/query.h"

#include "convert/catalogue.h"
#include "convert/conversion.h"
#include "convert/format.h"
#include "convert/numeric.h"
#include "search/units.h"

#include <QStringList>
#include <algorithm>

namespace search {

namespace {

// What the input box holds when typed into.
constexpr qsizetype InputLength = 10;
// Longer than any number and two units in words: a longer query is none, and is read no further.
constexpr qsizetype LongestQuery = 160;
constexpr qsizetype MostWords = 12;

struct Type
{
    qint16 groupCode;
    int typeIndex;
    QLatin1String input;
    QLatin1String result;
};

const QList<Type>& catalogueTypes()
{
    static const QList<Type> types = [] {
        QList<Type> all;
        for (int listIndex = 0; listIndex < convert::GroupCount; ++listIndex) {
            const qint16 code = *convert::groupCode(listIndex);
            for (int index = 0; index <= *convert::lastTypeNumber(code) - code; ++index) {
                const auto names = *convert::sourceUnitNames(code, index);
                all.append({code, index, QLatin1String(names.first), QLatin1String(names.second)});
            }
        }
        return all;
    }();
    return types;
}

// The number at the front of the query, alone or with the first unit right after it; the rest
// is left in rest. False when the query starts with no number the input box would take.
bool takeNumber(QStringView query, const QLocale& locale, QString& number, QStringView& rest)
{
    const qsizetype end
        = std::find_if(query.begin(), query.end(), [](QChar c) { return c.isSpace(); })
        - query.begin();
    const QStringView first = query.first(end);
    if (convert::isNumeric(first.toString(), locale)) {
        if (first.size() > InputLength)
            return false;
        number = first.toString();
        rest = query.sliced(end);
        return true;
    }
    for (qsizetype length = std::min(first.size() - 1, InputLength); length > 0; --length) {
        const QString prefix = first.first(length).toString();
        if (convert::isNumeric(prefix, locale)) {
            number = prefix;
            rest = query.sliced(length);
            return true;
        }
    }
    return false;
}

QString joined(const QStringList& words, qsizetype from, qsizetype to)
{
    return words.mid(from, to - from).join(u' ');
}

} // namespace

QList<Match> readQuery(QStringView query, const QLocale& locale)
{
    query = query.trimmed();
    if (query.size() > LongestQuery)
        return {};
    QString number;
    QStringView rest;
    if (!takeNumber(query, locale, number, rest))
        return {};
    const QStringList words = normaliseWords(rest).split(u' ', Qt::SkipEmptyParts);
    if (words.size() > MostWords)
        return {};

    const QList<Type>& types = catalogueTypes();
    QList<bool> chosen(types.size(), false);
    for (qsizetype split = 1; split < words.size(); ++split) {
        const QList<QLatin1String>& from = unitsNamed(joined(words, 0, split));
        if (from.isEmpty())
            continue;
        QStringList targets {joined(words, split, words.size())};
        if (isConnectingWord(words[split]) && split + 1 < words.size())
            targets.append(joined(words, split + 1, words.size()));
        for (const QString& target : targets) {
            const QList<QLatin1String>& to = unitsNamed(target);
            for (qsizetype i = 0; i < types.size(); ++i) {
                if (from.contains(types[i].input) && to.contains(types[i].result))
                    chosen[i] = true;
            }
        }
    }

    QList<Match> matches;
    for (qsizetype i = 0; i < types.size() && matches.size() < MaxMatches; ++i) {
        if (!chosen[i])
            continue;
        if (std::optional<Match> match
            = matchFor(types[i].groupCode, types[i].typeIndex, number, locale))
            matches.append(*match);
    }
    return matches;
}

std::optional<Match> matchFor(qint16 groupCode, int typeIndex, const QString& number,
                              const QLocale& locale)
{
    if (number.size() > InputLength || !convert::sourceUnitNames(groupCode, typeIndex))
        return std::nullopt;
    const convert::Conversion conversion
        = convert::calculate(groupCode, typeIndex, number, convert::defaultResultPattern(), locale);
    // A number beyond the range of a double gives the window's input error, no result.
    if (conversion.outcome != convert::Outcome::Result || conversion.text.isEmpty())
        return std::nullopt;
    return Match {groupCode, typeIndex, number, conversion.text};
}

} // namespace search
