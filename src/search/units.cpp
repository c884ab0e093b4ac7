// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/units.h"

#include <QHash>
#include <initializer_list>

namespace search {

namespace {

using Words = std::initializer_list<const char*>;

// A unit of length with its words in the four languages, from which its square and cubic
// forms are made as each language makes them.
struct Length
{
    const char* symbol;
    Words english; // singular and plural, both spellings
    Words german; // singular and plural where they differ
    const char* french[2]; // singular, plural
    const char* spanish[2];
    bool spanishFeminine;
};

constexpr Length Millimeter {"mm",
                             {"millimeter", "millimeters", "millimetre", "millimetres"},
                             {"millimeter"},
                             {"millimètre", "millimètres"},
                             {"milímetro", "milímetros"},
                             false};
constexpr Length Centimeter {"cm",
                             {"centimeter", "centimeters", "centimetre", "centimetres"},
                             {"zentimeter"},
                             {"centimètre", "centimètres"},
                             {"centímetro", "centímetros"},
                             false};
constexpr Length Meter {"m",
                        {"meter", "meters", "metre", "metres"},
                        {"meter"},
                        {"mètre", "mètres"},
                        {"metro", "metros"},
                        false};
constexpr Length Kilometer {"km",
                            {"kilometer", "kilometers", "kilometre", "kilometres"},
                            {"kilometer"},
                            {"kilomètre", "kilomètres"},
                            {"kilómetro", "kilómetros"},
                            false};
constexpr Length Inch {
    "in", {"inch", "inches"}, {"zoll"}, {"pouce", "pouces"}, {"pulgada", "pulgadas"}, true};
constexpr Length Foot {"ft", {"foot", "feet"}, {"fuß"}, {"pied", "pieds"}, {"pie", "pies"}, false};
constexpr Length Mile {
    "mi", {"mile", "miles"}, {"meile", "meilen"}, {"mille", "milles"}, {"milla", "millas"}, true};

using Table = QHash<QString, QList<QLatin1String>>;

void add(Table& table, const char* unit, const QString& word)
{
    QList<QLatin1String>& units = table[normaliseWords(word)];
    if (!units.contains(QLatin1String(unit)))
        units.append(QLatin1String(unit));
}

void add(Table& table, const char* unit, Words words)
{
    for (const char* word : words)
        add(table, unit, QString::fromUtf8(word));
}

void addLength(Table& table, const char* unit, const Length& length)
{
    add(table, unit, {length.symbol});
    add(table, unit, length.english);
    add(table, unit, length.german);
    add(table, unit, {length.french[0], length.french[1], length.spanish[0], length.spanish[1]});
}

// power 2 or 3: "square feet", "sq ft", "ft²", "Quadratfuß", "pieds carrés", "pies cuadrados".
void addPower(Table& table, const char* unit, const Length& length, int power)
{
    const bool square = power == 2;
    const QString symbol = QString::fromUtf8(length.symbol);
    const QString english = QLatin1String(square ? "square " : "cubic ");
    const QString shortEnglish = QLatin1String(square ? "sq" : "cu");
    const QString german = QLatin1String(square ? "quadrat" : "kubik");
    const QString digit = QString::number(power);
    for (const QString& form : {shortEnglish + u' ' + symbol, shortEnglish + symbol, symbol + digit,
                                symbol + u'^' + digit})
        add(table, unit, form);
    for (const char* name : length.english) {
        add(table, unit, english + QString::fromUtf8(name));
        add(table, unit, shortEnglish + u' ' + QString::fromUtf8(name));
    }
    for (const char* name : length.german)
        add(table, unit, german + QString::fromUtf8(name));
    const char* french = square ? "carré" : "cube";
    add(table, unit, QString::fromUtf8(length.french[0]) + u' ' + QString::fromUtf8(french));
    add(table, unit, QString::fromUtf8(length.french[1]) + u' ' + QString::fromUtf8(french) + u's');
    const char* spanish = square ? (length.spanishFeminine ? "cuadrada" : "cuadrado")
                                 : (length.spanishFeminine ? "cúbica" : "cúbico");
    add(table, unit, QString::fromUtf8(length.spanish[0]) + u' ' + QString::fromUtf8(spanish));
    add(table, unit,
        QString::fromUtf8(length.spanish[1]) + u' ' + QString::fromUtf8(spanish) + u's');
}

Table makeTable()
{
    Table table;
    // The catalogue's units by the names it gives them ("Units" in the catalogue).
    addPower(table, "Sq. Millimeters", Millimeter, 2);
    addPower(table, "Sq. Centimeters", Centimeter, 2);
    addPower(table, "Sq. Meters", Meter, 2);
    add(table, "Sq. Meters", {"qm"});
    addPower(table, "Sq. Kilometers", Kilometer, 2);
    addPower(table, "Sq. Inches", Inch, 2);
    addPower(table, "Sq. Feet", Foot, 2);
    addPower(table, "Sq. Miles", Mile, 2);

    addLength(table, "Millimeters", Millimeter);
    addLength(table, "Centimeters", Centimeter);
    addLength(table, "Meters", Meter);
    addLength(table, "Kilometers", Kilometer);
    addLength(table, "Inches", Inch);
    addLength(table, "Feet", Foot);
    addLength(table, "Miles", Mile);

    add(table, "Grams", {"g", "gram", "grams", "gramme", "grammes", "gramm", "gramo", "gramos"});
    add(table, "Kilograms",
        {"kg", "kilo", "kilos", "kilogram", "kilograms", "kilogramme", "kilogrammes", "kilogramm",
         "kilogramo", "kilogramos"});
    // The catalogue's ounce is the troy ounce, whichever name is typed.
    add(table, "Ounces",
        {"oz", "ozt", "oz t", "ounce", "ounces", "troy ounce", "troy ounces", "unze", "unzen",
         "once", "onces", "onza", "onzas"});
    // The catalogue's ton is the short ton; "t" may mean it or the metric ton.
    add(table, "Tons",
        {"t", "ton", "tons", "short ton", "short tons", "us ton", "us tons", "tonne courte",
         "tonnes courtes", "tonelada corta", "toneladas cortas"});
    add(table, "Metric Tons",
        {"t", "metric ton", "metric tons", "tonne", "tonnes", "metric tonne", "metric tonnes",
         "tonnen", "metrische tonne", "metrische tonnen", "tonne métrique", "tonnes métriques",
         "tonelada", "toneladas", "tonelada métrica", "toneladas métricas"});

    addPower(table, "Cu. Centimeters", Centimeter, 3);
    add(table, "Cu. Centimeters", {"cc", "ccm"});
    addPower(table, "Cu. Inches", Inch, 3);
    addPower(table, "Cu. Feet", Foot, 3);
    addPower(table, "Cu. Meters", Meter, 3);
    // The catalogue's pint is the US dry pint.
    add(table, "Pints", {"pt", "pint", "pints", "pinte", "pintes", "pinta", "pintas"});
    add(table, "Liters", {"l", "liter", "liters", "litre", "litres", "litro", "litros"});
    add(table, "Gallons", {"gal", "gallon", "gallons", "gallone", "gallonen", "galón", "galones"});
    add(table, "Quarts", {"qt", "quart", "quarts", "cuarto", "cuartos"});

    add(table, "Centigrade",
        {"c", "celsius", "centigrade", "deg c", "degc", "degree celsius", "degrees celsius",
         "degree centigrade", "degrees centigrade", "grad celsius", "degré celsius",
         "degrés celsius", "centigrades", "grado celsius", "grados celsius", "centígrado",
         "centígrados", "grados centígrados"});
    add(table, "Fahrenheit",
        {"f", "fahrenheit", "deg f", "degf", "degree fahrenheit", "degrees fahrenheit",
         "grad fahrenheit", "degré fahrenheit", "degrés fahrenheit", "grado fahrenheit",
         "grados fahrenheit"});
    return table;
}

} // namespace

QString normaliseWords(QStringView text)
{
    // The masculine ordinal stands for the degree sign on Spanish keyboards; compatibility
    // decomposition would make it an "o".
    QString decomposed = text.toString();
    decomposed.remove(QChar(0x00BA));
    decomposed = decomposed.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size() + 8);
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed[i].toLower();
        if (c.category() == QChar::Mark_NonSpacing || c == QChar(0x00B0))
            continue;
        if (c == u'.')
            out += u' ';
        else if (c == u'=')
            out += QStringView(u" = ");
        else if (c == QChar(0x2192))
            out += QStringView(u" -> ");
        else if (c == u'-' && i + 1 < decomposed.size() && decomposed[i + 1] == u'>') {
            out += QStringView(u" -> ");
            ++i;
        } else if (c == QChar(0x00DF))
            out += QStringView(u"ss");
        else
            out += c;
    }
    return out.simplified();
}

const QList<QLatin1String>& unitsNamed(const QString& normalisedName)
{
    static const Table table = makeTable();
    static const QList<QLatin1String> none;
    const auto found = table.constFind(normalisedName);
    return found == table.cend() ? none : *found;
}

bool isConnectingWord(QStringView word)
{
    // English, German ("in", "nach"), French ("en") and Spanish ("a", "en").
    for (const char16_t* connecting :
         {u"to", u"in", u"into", u"as", u"=", u"->", u"nach", u"en", u"a"}) {
        if (word == QStringView(connecting))
            return true;
    }
    return false;
}

} // namespace search
