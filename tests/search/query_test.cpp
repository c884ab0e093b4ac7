// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/catalogue.h"
#include "search/query.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct QueryCase
{
    const char* query; // UTF-8
    QList<int> types; // group code + type index of each match, in order; empty for none
    const char* firstResult = nullptr; // the first match's result text, where it shows a fault
};

QList<int> typesOf(const QList<search::Match>& matches)
{
    QList<int> types;
    for (const search::Match& match : matches)
        types.append(match.groupCode + match.typeIndex);
    return types;
}

void expectCases(std::initializer_list<QueryCase> cases, const QLocale& locale)
{
    for (const QueryCase& c : cases) {
        const QString query = QString::fromUtf8(c.query);
        SCOPED_TRACE(c.query);
        const QList<search::Match> matches = search::readQuery(query, locale);
        EXPECT_EQ(typesOf(matches), c.types);
        if (c.firstResult && !matches.isEmpty()) {
            EXPECT_EQ(matches.first().result, QString::fromUtf8(c.firstResult));
        }
    }
}

TEST(ReadQuery, EnglishNamesSymbolsAndConnectingWords)
{
    expectCases(
        {
            {"12 in to cm", {205}, "30.48"},
            {"12 inches in centimeters", {205}, "30.48"},
            {"12in to cm", {205}, "30.48"},
            {"12 IN TO CM", {205}},
            {"12in=cm", {205}},
            {"12 in -> cm", {205}},
            {"12 in cm", {205}},
            {"1 inch as mm", {204}, "25.4"},
            {"12 in in m", {206}},
            {"3 m in in", {203}},
            {"10 feet to meters", {200}, "3.048"},
            {"1 foot to cm", {201}},
            {"5 mi to km", {210}},
            {"2 square feet to sq cm", {104}, "1858."},
            {"1 sq ft to m²", {105}},
            {"1 ft² to m2", {105}},
            {"1 sq. in. to sq. mm", {101}},
            {"1 in² to cm²", {102}},
            {"1 in2 in m2", {103}},
            {"1 mi² to km²", {106}},
            {"1 km^2 to sq mi", {107}},
            {"1 cm³ to in³", {400}},
            {"1 cc to cubic inches", {400}},
            {"1 cu in to cu ft", {402}},
            {"1 ft³ to m³", {403}},
            {"1 liter to in3", {411}},
            {"1 gal to l", {406}, "3.785"},
            {"1 qt to L", {407}},
            {"1 pt to litres", {405}},
            {"1 l to pints", {410}},
            {"100 g to oz", {300}},
            {"1 oz to grams", {301}, "31.1035"},
            {"1 kg to oz", {303}},
            {"2 tons to kg", {305}},
            {"1 tonne to tons", {306}},
            {"1 metric tons to short tons", {306}},
            {"100 °C to °F", {500}, "212."},
            {"100 C to F", {500}},
            {"100 celsius to fahrenheit", {500}},
            {"100 centigrade to fahrenheit", {500}},
            {"212 ℉ to ℃", {501}, "100."},
            {"32 F to C", {501}, "0"},
            {"-40 f to c", {501}, "-40."},
        },
        QLocale::c());
}

TEST(ReadQuery, GermanFrenchAndSpanishWordsInAnyLocale)
{
    expectCases(
        {
            {"12 Zoll in Zentimeter", {205}, "30.48"},
            {"12 Zoll nach cm", {205}},
            {"3 Fuß in Meter", {200}},
            {"3 Fuss in Meter", {200}},
            {"10 Quadratmeter in Quadratfuß", {111}},
            {"1 Kubikzoll in Liter", {412}},
            {"5 Meilen nach Kilometer", {210}},
            {"1 Unze in Gramm", {301}},
            {"20 Grad Celsius in Fahrenheit", {500}},
            {"12 pouces en centimètres", {205}},
            {"12 pouces en centimetres", {205}},
            {"3 pieds en mètres", {200}},
            {"1 mètre carré en pieds carrés", {111}},
            {"1 pouce cube en centimètres cubes", {401}},
            {"1 gallon en litres", {406}},
            {"20 degrés Celsius en Fahrenheit", {500}},
            {"12 pulgadas a centímetros", {205}},
            {"12 pulgadas en cm", {205}},
            {"3 pies a metros", {200}},
            {"1 pulgada cuadrada a centímetros cuadrados", {102}},
            {"1 pie cúbico a metros cúbicos", {403}},
            {"1 tonelada a toneladas cortas", {306}},
            {"20 grados centígrados a Fahrenheit", {500}},
            {"20 ºC a ºF", {500}},
        },
        QLocale::c());
}

TEST(ReadQuery, NumberReadsAsTheInputBoxReadsIt)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    expectCases(
        {
            {"1,5 m in ft", {202}, "4,9215"},
            {"1.5 m in ft", {202}, "4,9215"},
            {"0,5in in cm", {205}, "1,27"},
            {"1.000 m in ft", {202}},
        },
        german);
    expectCases(
        {
            {"1,5 m in ft", {}},
            {"1,000 ft to m", {}},
            {"1e2 in to cm", {205}, "254."},
            {"-0 in to cm", {205}, "0"},
            {".5 in to cm", {205}, "1.27"},
            {"1234567890 in to cm", {205}},
            {"12345678901 in to cm", {}},
            {"1e999 in to cm", {}},
            {"1e308 sq in to sq mm", {}},
            {"0x10 in to cm", {}},
            {"１２ in to cm", {}},
            {"12 in to cm to m", {}},
            {"twelve in to cm", {}},
        },
        QLocale::c());
}

TEST(ReadQuery, PairsThatAreNoTypeGiveNothing)
{
    expectCases(
        {
            {"", {}},
            {"12", {}},
            {"12 in", {}},
            {"12 in to", {}},
            {"12 ft to in", {}}, // no type; never through another unit
            {"12 mm to cm", {}},
            {"1 ml to l", {}}, // a unit the catalogue lacks
            {"1 in to kg", {}},
            {"1 m to m", {}},
            {"1 to cm", {}},
            {"in to cm", {}},
        },
        QLocale::c());
}

TEST(ReadQuery, AQueryThatMeansTwoTypesGivesBoth)
{
    // "t" is the short ton or the metric ton.
    expectCases({{"1 t to t", {304, 306}, ".9072"}, {"1 t to kg", {305}}}, QLocale::c());
}

TEST(ReadQuery, EveryTypeIsFoundByTheUnitsTheWindowShows)
{
    int found = 0;
    for (int listIndex = 0; listIndex < convert::GroupCount; ++listIndex) {
        const qint16 code = *convert::groupCode(listIndex);
        for (int index = 0; index <= *convert::lastTypeNumber(code) - code; ++index) {
            const auto names = *convert::sourceUnitNames(code, index);
            const QString query = QStringLiteral("7 %1 to %2")
                                      .arg(QLatin1String(names.first), QLatin1String(names.second));
            SCOPED_TRACE(qPrintable(query));
            EXPECT_EQ(typesOf(search::readQuery(query, QLocale::c())), QList<int> {code + index});
            ++found;
        }
    }
    EXPECT_EQ(found, 46);
}

TEST(ReadQuery, OutsizedAndMalformedQueriesGiveNothing)
{
    const QLocale c = QLocale::c();
    const QString control = QStringLiteral("12 in\x01 to cm");
    const QString longQuery = QStringLiteral("12 in to cm") + QString(100'000, u' ') + u'x';
    QString manyTerms = QStringLiteral("12");
    for (int i = 0; i < 10'000; ++i)
        manyTerms += QStringLiteral(" in");
    const QString badUtf8 = QString::fromUtf8("12 \xff\xfe in to cm");
    const QString nul = QStringLiteral("12 in to cm") + QChar(0);
    for (const QString& query : {control, longQuery, manyTerms, badUtf8, nul}) {
        SCOPED_TRACE(qPrintable(query.left(40)));
        EXPECT_TRUE(search::readQuery(query, c).isEmpty());
    }
}

} // namespace
