// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a query of the desktop's search, read in the C and de_DE locales: at most five
// matches, each a type of the catalogue with a number the input box takes and the result the
// main window shows for it.
#include "convert/catalogue.h"
#include "convert/conversion.h"
#include "convert/format.h"
#include "convert/numeric.h"
#include "fuzzsupport.h"
#include "search/query.h"

#include <cstdint>

namespace {

void readIn(const QString& query)
{
    static const QLocale c = QLocale::c();
    static const QLocale german(QLocale::German, QLocale::Germany);
    for (const QLocale* locale : {&c, &german}) {
        const QList<search::Match> matches = search::readQuery(query, *locale);
        fuzz::check(matches.size() <= search::MaxMatches, "more than five matches", query);
        for (const search::Match& match : matches) {
            fuzz::check(convert::sourceUnitNames(match.groupCode, match.typeIndex).has_value(),
                        "a match is no type of the catalogue", query);
            fuzz::check(match.number.size() <= 10 && convert::isNumeric(match.number, *locale),
                        "a match's number is none the input box takes", query);
            const convert::Conversion window
                = convert::calculate(match.groupCode, match.typeIndex, match.number,
                                     convert::defaultResultPattern(), *locale);
            fuzz::check(window.outcome == convert::Outcome::Result && !window.text.isEmpty()
                            && window.text == match.result,
                        "a result the window would not show", query);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::asBothTexts(data, size, readIn);
    return 0;
}
