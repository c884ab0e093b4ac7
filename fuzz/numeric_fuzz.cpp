// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the text of the input box, read in the C and de_DE locales.
#include "convert/numeric.h"
#include "fuzzsupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

void readIn(const QString& text)
{
    static const QLocale c = QLocale::c();
    static const QLocale german(QLocale::German, QLocale::Germany);
    const convert::NumberReading inC = convert::readNumber(text, c);
    const convert::NumberReading inGerman = convert::readNumber(text, german);
    fuzz::check(convert::isNumeric(text, c) == (inC.status != convert::Reading::NotNumeric),
                "numeric test and reading disagree in C", text);
    fuzz::check(convert::isNumeric(text, german)
                    == (inGerman.status != convert::Reading::NotNumeric),
                "numeric test and reading disagree in de_DE", text);
    fuzz::check(std::isfinite(inC.value) && std::isfinite(inGerman.value), "a value is not finite",
                text);
    // German only adds the comma as a second spelling of the point.
    const convert::NumberReading asC
        = convert::readNumber(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), c);
    fuzz::check(asC.status == inGerman.status, "de_DE reads otherwise than C with a point", text);
    if (asC.status == convert::Reading::Number) {
        fuzz::check(std::memcmp(&asC.value, &inGerman.value, sizeof(double)) == 0,
                    "de_DE gives another value than C with a point", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::asBothTexts(data, size, readIn);
    return 0;
}
