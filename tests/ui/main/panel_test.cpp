// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/mainwindowfixture.h"

#include <QAccessible>
#include <QMenuBar>
#include <QStatusBar>
#include <functional>

namespace {

using ui::twipsRect;

TEST_F(MainWindowTest, OpensWithFiveGroupsAndNothingChosen)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tralumet 95"));
    ListBox* groups = list("lstGroup");
    QStringList captions;
    for (int i = 0; i < groups->count(); ++i)
        captions << groups->text(i);
    EXPECT_EQ(captions,
              (QStringList {"Area Conversions", "Length Conversions", "Mass Conversion",
                            "Volume Conversion", "Other Conversions"}));
    EXPECT_EQ(groups->selectedRow(), -1);
    EXPECT_EQ(list("lstType")->count(), 0);
    EXPECT_FALSE(input()->isEnabled());
    EXPECT_TRUE(input()->text().isEmpty());
    EXPECT_EQ(caption("lblInput"), QString());
    EXPECT_EQ(caption("lblResult"), QString());
    EXPECT_EQ(caption("lblOutput"), QString());
    EXPECT_EQ(caption("lblGroup"), QStringLiteral("Conversion &Group"));
    EXPECT_EQ(caption("lblType"), QStringLiteral("Conversion &Type"));
    EXPECT_EQ(window->convType(), 0);
    EXPECT_EQ(window->resultFormat(), QStringLiteral("#.####;;0"));
    EXPECT_EQ(QApplication::focusWidget(), groups);
}

TEST_F(MainWindowTest, ControlsSitAtTheirTwipsPlaces)
{
    EXPECT_EQ(control("client")->size(), ui::twipsSize(7065, 4785));
    EXPECT_EQ(list("lstGroup")->geometry(), twipsRect(3500, 1000, 3495, 1035));
    EXPECT_EQ(list("lstType")->geometry(), twipsRect(3500, 2300, 3500, 2010));
    EXPECT_EQ(input()->geometry(), twipsRect(150, 1545, 1665, 300));
    EXPECT_EQ(control("Image1")->geometry(), twipsRect(810, 2100, 480, 480));
    EXPECT_EQ(control("lblGroup")->pos(), ui::twipsPoint(3500, 795));
    EXPECT_EQ(control("lblType")->pos(), ui::twipsPoint(3500, 2100));
    EXPECT_EQ(control("lblInput")->pos(), ui::twipsPoint(150, 1350));
    EXPECT_EQ(control("lblResult")->pos(), ui::twipsPoint(150, 2820));
    EXPECT_EQ(control("lblOutput")->pos(), ui::twipsPoint(150, 3075));
    EXPECT_EQ(input()->maxLength(), 10);
    // A fixed border: the window cannot be resized or maximised.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(MainWindowTest, TabOrderAndAccessKeysReachTheLists)
{
    choose("lstGroup", 1);
    choose("lstType", 5);
    list("lstGroup")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list("lstType"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), input());
    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), list("lstGroup"));
    QTest::keyClick(window.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), list("lstType"));
}

TEST_F(MainWindowTest, ChoosingAGroupListsItsTypes)
{
    choose("lstGroup", 1);
    EXPECT_EQ(window->convType(), 200);
    ListBox* types = list("lstType");
    ASSERT_EQ(types->count(), 12);
    EXPECT_EQ(types->text(0), QStringLiteral("Feet to Meters"));
    EXPECT_EQ(types->text(11), QStringLiteral("Kilometers to Miles"));
    EXPECT_EQ(types->selectedRow(), -1);
    EXPECT_FALSE(input()->isEnabled());

    choose("lstGroup", 2);
    EXPECT_EQ(types->count(), 7);
    choose("lstGroup", 4);
    EXPECT_EQ(types->count(), 2);
}

TEST_F(MainWindowTest, InchesToCentimetersOnEnterWhichAlsoBeeps)
{
    chooseType(1, 5);
    EXPECT_EQ(caption("lblInput"), QStringLiteral("Inches"));
    EXPECT_EQ(caption("lblResult"), QStringLiteral("Centimeters"));
    ASSERT_TRUE(input()->isEnabled());
    input()->setFocus();
    // Enter is refused by the input filter like any other character, and calculates as well.
    int beeps = 0;
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(int(enter));
        QTest::keyClicks(input(), QStringLiteral("12"));
        QTest::keyClick(input(), enter);
        EXPECT_EQ(caption("lblOutput"), QStringLiteral("30.48"));
        EXPECT_EQ(input()->text(), QStringLiteral("12"));
        EXPECT_DOUBLE_EQ(window->userInput(), 12);
        EXPECT_EQ(fake.messages.beeps, ++beeps);
        input()->clear();
    }
    EXPECT_TRUE(fake.messages.calls.isEmpty());
}

// As the desktop's search opens the window: from nothing chosen, from another group, and with
// the same group and type already chosen and a result shown.
TEST_F(MainWindowTest, AConversionHandedOnChoosesItsTypeAndCalculates)
{
    struct Step
    {
        qint16 group;
        int type;
        const char* number;
        const char* input;
        const char* result;
        const char* output;
    };
    const Step steps[] = {
        {200, 5, "12", "Inches", "Centimeters", "30.48"},
        {500, 0, "100", "Centigrade", "Fahrenheit", "212."},
        {500, 0, "-40", "Centigrade", "Fahrenheit", "-40."},
        {100, 11, "1", "Sq. Meters", "Sq. Feet", "10.76"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.number);
        window->showConversion(step.group, step.type, QString::fromLatin1(step.number));
        EXPECT_EQ(window->convType(), step.group);
        EXPECT_EQ(caption("lblInput"), QString::fromLatin1(step.input));
        EXPECT_EQ(caption("lblResult"), QString::fromLatin1(step.result));
        EXPECT_EQ(input()->text(), QString::fromLatin1(step.number));
        EXPECT_EQ(caption("lblOutput"), QString::fromLatin1(step.output));
    }
    EXPECT_TRUE(fake.messages.calls.isEmpty());
}

TEST_F(MainWindowTest, EnterWithNoNumberDoesNothing)
{
    chooseType(1, 5);
    input()->setFocus();
    for (const char* text : {"", "-", ".", "-."}) {
        SCOPED_TRACE(text);
        QTest::keyClicks(input(), QString::fromLatin1(text));
        QTest::keyClick(input(), Qt::Key_Enter);
        EXPECT_EQ(caption("lblOutput"), QString());
        EXPECT_EQ(input()->text(), QString::fromLatin1(text));
        input()->clear();
    }
    EXPECT_TRUE(fake.messages.calls.isEmpty());
}

TEST_F(MainWindowTest, TheInputFilterBeepsAndStopsAtTenCharacters)
{
    chooseType(0, 0);
    input()->setFocus();
    QTest::keyClicks(input(), QStringLiteral("1a2 b,"));
    EXPECT_EQ(input()->text(), QStringLiteral("12"));
    EXPECT_EQ(fake.messages.beeps, 4);
    QTest::keyClicks(input(), QStringLiteral("-.34567890123"));
    EXPECT_EQ(input()->text(), QStringLiteral("12-.345678"));
    QTest::keyClick(input(), Qt::Key_Backspace);
    EXPECT_EQ(input()->text(), QStringLiteral("12-.34567"));
    // Delete edits as the X server sends it, with its character.
    input()->setCursorPosition(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(input(), &del);
    EXPECT_EQ(input()->text(), QStringLiteral("2-.34567"));
    EXPECT_EQ(fake.messages.beeps, 4);
}

TEST_F(MainWindowTest, CommaLocaleTypesAndShowsItsSeparator)
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    chooseType(1, 0);
    input()->setFocus();
    QTest::keyClicks(input(), QStringLiteral("1,5"));
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(caption("lblOutput"), QStringLiteral(",4572"));
    input()->clear();
    QTest::keyClicks(input(), QStringLiteral("2.5"));
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(caption("lblOutput"), QStringLiteral(",762"));
    // The two Enters, and no character of the numbers.
    EXPECT_EQ(fake.messages.beeps, 2);
    QLocale::setDefault(QLocale::c());
}

TEST_F(MainWindowTest, ChoosingATypeClearsAndFocusesOnlyWhenThereWasSomething)
{
    chooseType(1, 5);
    input()->setFocus();
    QTest::keyClicks(input(), QStringLiteral("12"));
    QTest::keyClick(input(), Qt::Key_Return);
    ASSERT_FALSE(caption("lblOutput").isEmpty());

    choose("lstType", 4);
    EXPECT_TRUE(input()->text().isEmpty());
    EXPECT_TRUE(caption("lblOutput").isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), input());
    EXPECT_EQ(caption("lblInput"), QStringLiteral("Inches"));
    EXPECT_EQ(caption("lblResult"), QStringLiteral("Millimeters"));

    choose("lstType", 0);
    EXPECT_EQ(QApplication::focusWidget(), list("lstType"));
    EXPECT_EQ(caption("lblResult"), QStringLiteral("Meters"));
}

TEST_F(MainWindowTest, ChoosingAnotherGroupDisablesAndEmpties)
{
    chooseType(1, 5);
    input()->setFocus();
    QTest::keyClicks(input(), QStringLiteral("12"));
    QTest::keyClick(input(), Qt::Key_Return);

    choose("lstGroup", 3);
    EXPECT_EQ(window->convType(), 400);
    EXPECT_FALSE(input()->isEnabled());
    EXPECT_TRUE(input()->text().isEmpty());
    EXPECT_TRUE(caption("lblOutput").isEmpty());
    EXPECT_TRUE(caption("lblInput").isEmpty());
    EXPECT_TRUE(caption("lblResult").isEmpty());
    EXPECT_EQ(list("lstType")->count(), 13);
    EXPECT_EQ(list("lstType")->selectedRow(), -1);
}

TEST_F(MainWindowTest, NumbersBeyondADoubleGiveTheInputError)
{
    // Too large to read, and a result too large to show.
    const struct
    {
        int group, type;
        const char* text;
    } cases[] = {{1, 5, "1e999"}, {0, 1, "1e308"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fake.messages.calls.clear();
        chooseType(c.group, c.type);
        input()->setText(QString::fromLatin1(c.text));
        QTest::keyClick(input(), Qt::Key_Return);
        ASSERT_EQ(fake.messages.calls.size(), 1);
        EXPECT_EQ(fake.messages.calls[0].text,
                  QStringLiteral("You have entered invalid data in the Input box.\r\n"
                                 "Please enter numbers, up to ten digits."));
        EXPECT_EQ(fake.messages.calls[0].title, QStringLiteral("Input Error"));
        EXPECT_EQ(fake.messages.calls[0].style, 16);
        EXPECT_TRUE(input()->text().isEmpty());
        EXPECT_TRUE(caption("lblOutput").isEmpty());
    }
}

TEST_F(MainWindowTest, AResultTooLongForItsBoxStaysInItAndIsCopiedAndReadWhole)
{
    chooseType(1, 5); // Inches to Centimeters
    input()->setText(QStringLiteral("5e307"));
    QTest::keyClick(input(), Qt::Key_Return);
    auto* output = control<QLabel>("lblOutput");
    const QString whole = output->text();
    ASSERT_GT(whole.size(), 300);

    // Its box ends where the lists begin, and the lists are not drawn over.
    EXPECT_LE(output->geometry().right(), list("lstType")->geometry().left());
    EXPECT_EQ(output->x(), ui::twipsToPixels(150));
    EXPECT_EQ(output->toolTip(), whole);

    window->mnuEditItemClick(1);
    EXPECT_EQ(fake.clipboard.text(), whole);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(output);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Value), whole);
    ASSERT_NE(reader->textInterface(), nullptr);
    EXPECT_EQ(reader->textInterface()->text(0, int(whole.size())), whole);

    // A result that fits has its label sized to it again, without a tip.
    input()->setText(QStringLiteral("12"));
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(output->text(), QStringLiteral("30.48"));
    EXPECT_EQ(output->width(), output->sizeHint().width());
    EXPECT_TRUE(output->toolTip().isEmpty());
}

TEST_F(MainWindowTest, CalculateWithoutATypeWarns)
{
    chooseType(2, 1);
    list("lstType")->clearSelection();
    input()->setText(QStringLiteral("5"));
    QTest::keyClick(input(), Qt::Key_Return);
    ASSERT_EQ(fake.messages.calls.size(), 1);
    EXPECT_EQ(fake.messages.calls[0].text, QStringLiteral("Please select a conversion type."));
    EXPECT_EQ(fake.messages.calls[0].title, QStringLiteral("No Conversion Type"));
    EXPECT_EQ(fake.messages.calls[0].style, 48);
    EXPECT_TRUE(input()->text().isEmpty());
    EXPECT_TRUE(caption("lblOutput").isEmpty());
}

TEST_F(MainWindowTest, EnterOnAListCalculatesToo)
{
    chooseType(4, 0);
    input()->setText(QStringLiteral("100"));
    list("lstType")->setFocus();
    QTest::keyClick(list("lstType"), Qt::Key_Return);
    EXPECT_EQ(caption("lblOutput"), QStringLiteral("212."));
}

TEST_F(MainWindowTest, FocusOnTheInputSelectsItsText)
{
    chooseType(1, 5);
    input()->setText(QStringLiteral("123"));
    list("lstType")->setFocus();
    input()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(input()->selectedText(), QStringLiteral("123"));
}

TEST_F(MainWindowTest, TheInputKeepsItsSelectionInSightWhenTheFocusLeaves)
{
    struct Case
    {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"Tab",
         [this] {
             QTest::keyClick(input(), Qt::Key_Tab);
         }},
        {"Shift+Tab",
         [this] {
             QTest::keyClick(input(), Qt::Key_Tab, Qt::ShiftModifier);
         }},
        {"access key of the group list",
         [this] {
             QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
         }},
        // Below the two types of the group there is no row to choose.
        {"click below the types",
         [this] {
             QWidget* viewport = list("lstType")->viewport();
             QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, viewport->height() - 5));
         }},
    };
    chooseType(4, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input()->setText(QStringLiteral("123"));
        input()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(input()->selectedText(), QStringLiteral("123"));
        c.leave();
        EXPECT_NE(QApplication::focusWidget(), input());
        EXPECT_EQ(input()->selectedText(), QStringLiteral("123"));
        // And it is drawn: the selection's colour fills part of the box.
        const QImage drawn = input()->grab().toImage();
        const QRgb highlight = input()->palette().color(QPalette::Highlight).rgb();
        int highlighted = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                highlighted += drawn.pixel(x, y) == highlight ? 1 : 0;
        EXPECT_GT(highlighted, drawn.height());
    }
}

TEST_F(MainWindowTest, ClosingSavesEveryEntryWithThePosition)
{
    window->move(ui::twipsToPixels(1500), ui::twipsToPixels(750));
    window->close();
    EXPECT_EQ(fake.store.writes.size(), 10);
    EXPECT_EQ(fake.store.get("AppState", "Top"), QStringLiteral("750"));
    EXPECT_EQ(fake.store.get("AppState", "Left"), QStringLiteral("1500"));
    // The unload runs once, whatever else closes the window afterwards.
    window->close();
    EXPECT_EQ(fake.store.writes.size(), 10);
}

} // namespace
