// SPDX-License-Identifier: GPL-3.0-or-later
// The two lists under each window manager, with real keys and buttons, read back as a screen
// reader finds them: Home in a list with nothing selected, a type list refilled after it was
// scrolled, and the right and middle buttons, which leave the typing where it was.
#include "desktoptest.h"
#include "screenreader.h"

#include <gtest/gtest.h>
#include <optional>

using namespace systemtest;

namespace {

const QString Groups = QStringLiteral("Conversion Group");
const QString Types = QStringLiteral("Conversion Type");

class Lists : public DesktopTest<>
{
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (HasFatalFailure())
            return;
        mainWindow = startMainWindow(program);
        ASSERT_NE(mainWindow, 0u);
        reader = std::make_unique<ScreenReader>(*program);
        ASSERT_TRUE(waitUntil([&] { return focusName() == Groups; })) << focusName();
    }

    void TearDown() override
    {
        if (mainWindow && program && program->running()) {
            desktop->closeWindow(mainWindow);
            EXPECT_TRUE(program->waitForExit());
        }
    }

    QString focusName()
    {
        const std::optional<Accessible> focus = reader->focused();
        return focus ? focus->name : QStringLiteral("(none)");
    }

    std::optional<Accessible> row(const QString& name)
    {
        std::optional<Accessible> found;
        waitUntil(
            [&] { return (found = reader->first(name, QStringLiteral("list item"))).has_value(); });
        return found;
    }

    // Whether the row stands whole in the part of its list that is shown.
    bool inSight(const QString& name, const QString& list)
    {
        const std::optional<Accessible> r = row(name);
        const std::optional<Accessible> l = reader->first(list, QStringLiteral("list"));
        return r && l && reader->extents(*l).contains(reader->extents(*r));
    }

    void clickRow(const QString& name, int button = 1)
    {
        const std::optional<Accessible> r = row(name);
        ASSERT_TRUE(r) << name;
        desktop->click(reader->extents(*r).center(), button);
    }

    // Presses `keys` and waits until `list` has `selected` selected.
    bool pressAndSelect(const QString& keys, const QString& list, const QString& selected)
    {
        desktop->pressKeys(keys);
        return waitUntil([&] { return reader->selectedRows(list) == QStringList {selected}; });
    }

    QString inputText() { return reader->textOf(QStringLiteral("Input")); }

    Program* program = nullptr;
    xcb_window_t mainWindow = 0;
    std::unique_ptr<ScreenReader> reader;
};

TEST_P(Lists, HomeInAListWithNothingSelectedSelectsTheFirstRow)
{
    ASSERT_TRUE(reader->selectedRows(Groups).isEmpty());
    EXPECT_TRUE(pressAndSelect(QStringLiteral("Home"), Groups, QStringLiteral("Area Conversions")))
        << reader->selectedRows(Groups).join(QLatin1Char('|'));
    EXPECT_TRUE(
        pressAndSelect(QStringLiteral("Down"), Groups, QStringLiteral("Length Conversions")));

    // Into the freshly filled type list by Tab.
    desktop->pressKeys(QStringLiteral("Tab"));
    ASSERT_TRUE(waitUntil([&] { return focusName() == Types; })) << focusName();
    ASSERT_TRUE(reader->selectedRows(Types).isEmpty());
    EXPECT_TRUE(pressAndSelect(QStringLiteral("Home"), Types, QStringLiteral("Feet to Meters")))
        << reader->selectedRows(Types).join(QLatin1Char('|'));
    EXPECT_TRUE(
        pressAndSelect(QStringLiteral("Down"), Types, QStringLiteral("Feet to Centimeters")));
}

TEST_P(Lists, ARefilledTypeListOpensAtItsFirstRow)
{
    clickRow(QStringLiteral("Area Conversions"));
    clickRow(QStringLiteral("Sq. Millimeter to Sq. Inches"));
    ASSERT_TRUE(waitUntil([&] { return focusName() == Types; })) << focusName();
    ASSERT_TRUE(
        pressAndSelect(QStringLiteral("End"), Types, QStringLiteral("Sq. Meters to Sq. Feet")));
    ASSERT_TRUE(waitUntil([&] {
        return !inSight(QStringLiteral("Sq. Millimeter to Sq. Inches"), Types);
    })) << "the first type is in sight with the last: nothing was scrolled";

    clickRow(QStringLiteral("Length Conversions"));
    ASSERT_TRUE(waitUntil([&] {
        return reader->selectedRows(Groups) == QStringList {QStringLiteral("Length Conversions")};
    }));
    for (const char* type : {"Feet to Meters", "Feet to Centimeters"})
        EXPECT_TRUE(waitUntil([&] { return inSight(QString::fromLatin1(type), Types); }, 3000))
            << type;
}

TEST_P(Lists, RightAndMiddlePressesLeaveTheFocusInTheInputBox)
{
    clickRow(QStringLiteral("Length Conversions"));
    clickRow(QStringLiteral("Inches to Centimeters"));
    ASSERT_TRUE(waitUntil([&] {
        return reader->selectedRows(Types) == QStringList {QStringLiteral("Inches to Centimeters")};
    }));
    desktop->pressKeys(QStringLiteral("Tab"));
    ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Input"); })) << focusName();
    desktop->typeText(QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return inputText() == QLatin1String("1"); })) << inputText();

    QString typed = QStringLiteral("1");
    struct Case
    {
        const char* row;
        int button;
    };
    const Case cases[] = {{"Inches to Millimeters", 3},
                          {"Mass Conversion", 3},
                          {"Inches to Centimeters", 2},
                          {"Length Conversions", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " button " + std::to_string(c.button));
        clickRow(QString::fromLatin1(c.row), c.button);
        // The digit typed next shows whether the focus stayed: it lands in the box or in a list.
        desktop->typeText(QStringLiteral("2"));
        typed += QLatin1Char('2');
        EXPECT_TRUE(waitUntil([&] { return inputText() == typed; }, 3000)) << inputText();
        EXPECT_EQ(focusName(), "Input");
        EXPECT_EQ(reader->selectedRows(Types), QStringList {"Inches to Centimeters"});
        EXPECT_EQ(reader->selectedRows(Groups), QStringList {"Length Conversions"});
        typed = inputText();
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, Lists, testing::ValuesIn(windowManagers), sessionRowName);

} // namespace
