// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of every shape put into the input box as a paste does, then Enter, in every conversion
// type: the program goes on, and the result is digits, a sign and a separator at most.
#include "convert/catalogue.h"
#include "support/mainwindowfixture.h"

#include <QLocale>

namespace {

const char16_t* const texts[] = {
    // The grammar's shapes.
    u"12",
    u"-12",
    u"+12",
    u".5",
    u"5.",
    u"-.5",
    u"1e3",
    u"1E-3",
    u"+1e+3",
    u"-0",
    u"0",
    u"-0.0",
    u"1e-400",
    u"-1e-400",
    u"1e308",
    u"-1e308",
    u"9e307",
    u"1e309",
    u"1e99999",
    u"9999999999",
    u"-999999999",
    u"0.00000001",
    u"  42",
    u"42  ",
    u"4,5",
    u"4,5e2",
    // Not numbers.
    u"",
    u" ",
    u"                    ",
    u"-",
    u"+",
    u".",
    u",",
    u"..",
    u"1.2.3",
    u"1,2,3",
    u"1.2,3",
    u"--1",
    u"+-1",
    u"1-",
    u"1e",
    u"1e+",
    u"e1",
    u"1e1.5",
    u"1e--1",
    u"inf",
    u"-inf",
    u"nan",
    u"NaN",
    u"infinity",
    u"0x1A",
    u"1 2",
    u"1_000",
    u"\x0661\x0662\x0663",
    u"\xFF11\xFF12",
    u"\x00B2",
    u"\x216B",
    u"\xD83D\xDCAF",
    u"\xD800",
    u"\t1",
    u"1\n",
    u"\x00A0"
    u"1",
    // Twenty characters, which the box cuts to its ten.
    u"12345678901234567890",
    u"-1234567890123456789",
    u"1e-400000000000000000",
    u"0.000000000000000001",
    u"99999999999999999999",
};

QString withNul()
{
    const QChar units[] = {QLatin1Char('1'), QChar(0), QLatin1Char('2')};
    return QString(units, 3);
}

void expectPlainResult(const QString& output, const QString& input)
{
    const QString point = QLocale().decimalPoint();
    for (const QChar c : output) {
        EXPECT_TRUE((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
                    || c == point.front())
            << "input '" << input.toStdString() << "' shows '" << output.toStdString() << "'";
    }
    EXPECT_FALSE(output.contains(QLatin1String("inf"), Qt::CaseInsensitive));
    EXPECT_FALSE(output.contains(QLatin1String("nan"), Qt::CaseInsensitive));
    EXPECT_FALSE(output.contains(QLatin1Char('e'), Qt::CaseInsensitive));
}

class InputExtremes : public MainWindowTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        MainWindowTest::SetUp();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(InputExtremes, EveryTypeShowsAPlainNumberOrNothing)
{
    QStringList inputs;
    for (const char16_t* text : texts)
        inputs << QString::fromUtf16(text);
    inputs << withNul();
    for (int group = 0; group < convert::GroupCount; ++group) {
        const int typeCount
            = *convert::lastTypeNumber(*convert::groupCode(group)) - *convert::groupCode(group) + 1;
        for (int type = 0; type < typeCount; ++type) {
            SCOPED_TRACE(testing::Message() << "group " << group << " type " << type);
            chooseType(group, type);
            for (const QString& text : inputs) {
                input()->setText(text);
                QTest::keyClick(input(), Qt::Key_Return);
                expectPlainResult(caption("lblOutput"), text);
                for (const fakes::MessageCall& call : std::as_const(fake.messages.calls))
                    EXPECT_EQ(call.title, QStringLiteral("Input Error")) << text.toStdString();
                fake.messages.calls.clear();
            }
            // And the window goes on converting.
            input()->setText(QStringLiteral("12"));
            QTest::keyClick(input(), Qt::Key_Return);
            EXPECT_FALSE(caption("lblOutput").isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, InputExtremes, testing::Values("C", "de_DE"));

} // namespace
