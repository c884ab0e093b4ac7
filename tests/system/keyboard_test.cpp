// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard path of the options dialog, the lists under the keys and the mouse, the input box's
// selection and the typing that goes on after a menu, with real keys and buttons in each desktop
// session, read back as a screen reader and the screen show them.
#include "desktoptest.h"
#include "screenreader.h"

#include <gtest/gtest.h>
#include <optional>

using namespace systemtest;

namespace {

// The pixels of a part of a window, as the X server holds them.
QByteArray pixelsOf(const QString& display, xcb_window_t window, QRect area)
{
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    QByteArray pixels;
    if (!xcb_connection_has_error(connection)) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(area.x()),
                          int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        if (image)
            pixels = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                                xcb_get_image_data_length(image));
        free(image);
    }
    xcb_disconnect(connection);
    return pixels;
}

// How many 32-bit pixels of two pictures of one area differ.
int differentPixels(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return -1;
    int different = 0;
    for (qsizetype i = 0; i + 3 < a.size(); i += 4)
        different += a.mid(i, 3) != b.mid(i, 3) ? 1 : 0;
    return different;
}

class KeyboardAndMouse : public DesktopTest<>
{
protected:
    // Starts the program with `settings` and waits for its main window to settle with the
    // focus in the group list.
    void startMain(const QByteArray& settings = {})
    {
        if (!settings.isEmpty())
            desktop->writeSettings(settings);
        program = &desktop->start(Program::Main);
        mainWindow = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95"));
        ASSERT_NE(mainWindow, 0u) << program->errorOutput().constData();
        ASSERT_TRUE(desktop->waitUntilSettled(mainWindow));
        // A manager may leave a new window without the focus (xfwm4 at times does).
        if (!waitUntil([&] { return desktop->hasKeyboard(mainWindow); }, 2000))
            desktop->activate(mainWindow);
        reader = std::make_unique<ScreenReader>(*program);
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Conversion Group"); }))
            << focusName();
    }

    QString focusName()
    {
        // A control without a name by its role.
        const std::optional<Accessible> focus = reader->focused();
        if (!focus)
            return QStringLiteral("(none)");
        return focus->name.isEmpty() ? QLatin1Char('[') + focus->role + QLatin1Char(']')
                                     : focus->name;
    }

    // Waits until the focus is on a control other than `before`. While the focus moves, a walk
    // of the tree can find no control focused at all, so "(none)" is no place to stop at.
    QString focusOtherThan(const QString& before)
    {
        QString after;
        waitUntil([&] {
            after = focusName();
            return after != before && after != QLatin1String("(none)");
        });
        return after;
    }

    // Presses `keys` and names where the focus went from `before`; "(unchanged)" when it stayed.
    QString pressAndFollow(const QString& keys, const QString& before)
    {
        desktop->pressKeys(keys);
        const QString after = focusOtherThan(before);
        return after == before ? QStringLiteral("(unchanged)") : after;
    }

    // The middle of a row of one of the lists, on the screen.
    QPoint rowCenter(const QString& row)
    {
        std::optional<Accessible> item;
        waitUntil(
            [&] { return (item = reader->first(row, QStringLiteral("list item"))).has_value(); });
        return item ? reader->extents(*item).center() : QPoint();
    }

    QString inputText() { return reader->textOf(QStringLiteral("Input")); }
    QString resultText() { return reader->textOf(QStringLiteral("Result")); }

    // Group, type, a number typed and Enter; the result is shown.
    void calculate(const QString& group, const QString& type, const QString& number,
                   const QString& result)
    {
        desktop->click(rowCenter(group));
        desktop->click(rowCenter(type));
        ASSERT_TRUE(waitUntil([&] {
            return reader->selectedRows(QStringLiteral("Conversion Type")) == QStringList {type};
        }));
        // Where the click left the focus, once the program has had the whole click.
        ASSERT_TRUE(desktop->waitUntilHandled(mainWindow));
        if (focusOtherThan(QStringLiteral("(none)")) != QLatin1String("Input"))
            desktop->pressKeys(QStringLiteral("Tab"));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Input"); }));
        desktop->typeText(number);
        desktop->pressKeys(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntil([&] { return resultText() == result; })) << resultText();
    }

    // Presses `keys` and waits until `list` has `selected` selected.
    bool pressAndSelect(const QString& keys, const QString& list, const QString& selected)
    {
        desktop->pressKeys(keys);
        return waitUntil([&] { return reader->selectedRows(list) == QStringList {selected}; });
    }

    // One step of a way through the menus, and what shows that it has been taken; the last
    // step is taken once the focus is back in the input box.
    struct MenuStep
    {
        std::function<void()> take;
        std::function<bool()> taken = [] {
            return true;
        };
    };

    std::function<void()> press(const char* keys)
    {
        return [this, keys] {
            desktop->pressKeys(QString::fromLatin1(keys));
        };
    }
    // Whether the menu item named `name` is shown, or not.
    std::function<bool()> shown(const char* name, bool shown = true)
    {
        return [this, name, shown] {
            return reader->first(QString::fromLatin1(name), QStringLiteral("menu item")).has_value()
                == shown;
        };
    }

    // With `34` typed into the box, goes the way through the menus; once the focus is back in
    // the box, a 5 typed shows whether its text was selected on the way back.
    void typeAcrossMenus(const char* way, const std::vector<MenuStep>& steps)
    {
        SCOPED_TRACE(way);
        const QString input = QStringLiteral("Input");
        ASSERT_TRUE(waitUntil([&] { return focusName() == input; })) << focusName();
        desktop->pressKeys(QStringLiteral("ctrl+l"));
        desktop->typeText(QStringLiteral("34"));
        ASSERT_TRUE(waitUntil([&] { return inputText() == QLatin1String("34"); })) << inputText();
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i].take();
            ASSERT_TRUE(waitUntil(steps[i].taken)) << "step " << i + 1 << "\n" << reader->dump();
        }
        ASSERT_TRUE(waitUntil([&] { return focusName() == input; })) << focusName();
        desktop->typeText(QStringLiteral("5"));
        EXPECT_TRUE(waitUntil([&] { return inputText() == QLatin1String("345"); }, 3000))
            << inputText();
    }

    // A type chosen by the keyboard, with the focus on in the input box.
    void chooseTypeByKeys()
    {
        ASSERT_TRUE(pressAndSelect(QStringLiteral("Down"), QStringLiteral("Conversion Group"),
                                   QStringLiteral("Length Conversions")));
        desktop->pressKeys(QStringLiteral("Tab"));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Conversion Type"); }));
        ASSERT_TRUE(pressAndSelect(QStringLiteral("End"), QStringLiteral("Conversion Type"),
                                   QStringLiteral("Kilometers to Miles")));
        desktop->pressKeys(QStringLiteral("Tab"));
    }

    // Natively under weston by its Exit key: clicks into a frame there are not reliable yet.
    void closeMain()
    {
        if (desktop->native() && !desktop->isMutter())
            desktop->pressKeys(QStringLiteral("ctrl+x"));
        else
            desktop->closeWindow(mainWindow);
        ASSERT_TRUE(program->waitForExit());
    }

    Program* program = nullptr;
    xcb_window_t mainWindow = 0;
    std::unique_ptr<ScreenReader> reader;
};

// Keys alone: these cases run in every session.
class OptionsByKeyboard : public KeyboardAndMouse
{
};
class MenusByKeyboard : public KeyboardAndMouse
{
};
class ListsByKeyboard : public KeyboardAndMouse
{
};

TEST_P(OptionsByKeyboard, TabGoesRoundEachOptionsPageFromOK)
{
    struct Case
    {
        const char* name;
        QByteArray settings;
        // Per page, from the row of tabs, Tab by Tab until the focus is back on it.
        const char* rounds[3];
    };
    const Case cases[] = {
        {"defaults",
         {},
         {"@|Status Bar Visible|Show Time|Show Date|OK|Cancel",
          "@|Tool Bar on Top|Tool Bar Visible|OK|Cancel",
          "@|Standard|Use Windows Calculator|OK|Cancel"}},
        {"status bar hidden, toolbar at the bottom, own application",
         "[AppState]\nStatus%20Bar%20Visible=False\n[ToolBar]\nTool%20Bar%20Position=2\n"
         "[Calculator]\nUse%20Windows%20Calculator=False\n",
         {"@|Status Bar Visible|OK|Cancel", "@|Tool Bar on Bottom|Tool Bar Visible|OK|Cancel",
          "@|Path|Browse...|Use this Application|OK|Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startMain(c.settings);
        desktop->pressKeys(QStringLiteral("ctrl+o"));
        const xcb_window_t options
            = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95 Options"));
        ASSERT_NE(options, 0u);
        ASSERT_TRUE(desktop->waitUntilSettled(options));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("OK"); }))
            << focusName() << "\n"
            << reader->dump();
        // Apply is disabled: OK, Cancel, then the row of tabs.
        EXPECT_EQ(pressAndFollow(QStringLiteral("Tab"), QStringLiteral("OK")), "Cancel");
        const QString tabRow = pressAndFollow(QStringLiteral("Tab"), QStringLiteral("Cancel"));
        EXPECT_EQ(tabRow, "Status Bar");
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(page + 1);
            if (page > 0) {
                // The next tab, by its arrow key; the focus stays on the row, which names it.
                desktop->pressKeys(QStringLiteral("Right"));
                focusOtherThan(tabRow);
            }
            const QString row = focusName();
            const QStringList round = QString::fromLatin1(c.rounds[page])
                                          .replace(QLatin1Char('@'), row)
                                          .split(QLatin1Char('|'));
            // Once round each way, back to the row.
            for (const char* keys : {"Tab", "shift+Tab"}) {
                QStringList visited;
                QString at = row;
                for (int i = 0; i < round.size(); ++i)
                    visited << (at = pressAndFollow(QString::fromLatin1(keys), at));
                QStringList expected;
                for (int i = 1; i <= round.size(); ++i) {
                    const int at = int(round.size());
                    expected << round.at(keys[0] == 'T' ? i % at : (at - i % at) % at);
                }
                EXPECT_EQ(visited.join(QLatin1Char('|')), expected.join(QLatin1Char('|'))) << keys;
            }
        }
        desktop->pressKeys(QStringLiteral("Escape"));
        ASSERT_TRUE(waitUntil([&] { return desktop->windowsOf(*program).size() == 1; }));
        // Natively under weston by its Exit key: clicks into a frame there are not reliable yet.
        if (desktop->native() && !desktop->isMutter()) {
            ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Conversion Group"); }))
                << focusName();
            desktop->pressKeys(QStringLiteral("ctrl+x"));
        } else {
            desktop->closeWindow(mainWindow);
        }
        ASSERT_TRUE(program->waitForExit());
    }
}

TEST_P(KeyboardAndMouse, ListsAnswerEveryLeftClickAndNoOtherButton)
{
    startMain();
    const QString groups = QStringLiteral("Conversion Group");
    const QString types = QStringLiteral("Conversion Type");
    calculate(QStringLiteral("Length Conversions"), QStringLiteral("Inches to Centimeters"),
              QStringLiteral("12"), QStringLiteral("30.48"));

    // The right button, on the chosen rows and on others, changes nothing.
    for (const char* row : {"Inches to Millimeters", "Inches to Centimeters", "Mass Conversion",
                            "Length Conversions"}) {
        SCOPED_TRACE(row);
        desktop->click(rowCenter(QString::fromLatin1(row)), 3);
        // Nothing is to change: the program has had the click once it answers behind it.
        ASSERT_TRUE(desktop->waitUntilHandled(mainWindow));
        EXPECT_EQ(reader->selectedRows(groups), QStringList {"Length Conversions"});
        EXPECT_EQ(reader->selectedRows(types), QStringList {"Inches to Centimeters"});
        EXPECT_EQ(inputText(), "12");
        EXPECT_EQ(resultText(), "30.48");
        EXPECT_EQ(desktop->windowsOf(*program).size(), 1u);
    }

    // The chosen type, clicked again: input and result cleared, the focus in the box.
    desktop->click(rowCenter(QStringLiteral("Inches to Centimeters")));
    EXPECT_TRUE(waitUntil([&] { return inputText().isEmpty() && resultText().isEmpty(); }))
        << inputText() << " / " << resultText();
    EXPECT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Input"); })) << focusName();
    EXPECT_EQ(reader->selectedRows(types), QStringList {"Inches to Centimeters"});

    // The chosen group, clicked again: its types afresh, none chosen, the box disabled.
    desktop->typeText(QStringLiteral("12"));
    desktop->pressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return resultText() == QLatin1String("30.48"); }));
    desktop->click(rowCenter(QStringLiteral("Length Conversions")));
    EXPECT_TRUE(waitUntil([&] { return reader->selectedRows(types).isEmpty(); }));
    const std::optional<Accessible> typeList = reader->first(types, QStringLiteral("list"));
    ASSERT_TRUE(typeList);
    EXPECT_EQ(reader->rowsOf(*typeList), 12);
    const std::optional<Accessible> box = reader->first(QStringLiteral("Input"));
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->has(Accessible::Enabled));
    EXPECT_EQ(inputText(), "");
    EXPECT_EQ(resultText(), "");
    EXPECT_EQ(reader->selectedRows(groups), QStringList {"Length Conversions"});

    desktop->closeWindow(mainWindow);
    ASSERT_TRUE(program->waitForExit());
}

TEST_P(KeyboardAndMouse, TheInputKeepsItsSelectionInSightWhenTheFocusLeaves)
{
    startMain();
    calculate(QStringLiteral("Other Conversions"), QStringLiteral("Centigrade to Fahrenheit"),
              QStringLiteral("123"), QStringLiteral("253.4"));
    const std::optional<Accessible> box = reader->first(QStringLiteral("Input"));
    ASSERT_TRUE(box);
    const QRect client = desktop->clientGeometry(mainWindow);
    // The inside of the box, away from the frame the focus draws.
    const QRect inside = reader->extents(*box).translated(-client.topLeft()).adjusted(4, 4, -4, -4);
    ASSERT_FALSE(inside.isEmpty());

    struct Case
    {
        const char* name;
        std::function<void()> leave;
    };
    const std::optional<Accessible> typeList
        = reader->first(QStringLiteral("Conversion Type"), QStringLiteral("list"));
    ASSERT_TRUE(typeList);
    const QRect typeArea = reader->extents(*typeList);
    const Case cases[] = {
        {"Tab",
         [&] {
             desktop->pressKeys(QStringLiteral("Tab"));
         }},
        {"Shift+Tab",
         [&] {
             desktop->pressKeys(QStringLiteral("shift+Tab"));
         }},
        // Below the two types there is no row to choose.
        {"click below the types",
         [&] {
             desktop->click(QPoint(typeArea.center().x(), typeArea.bottom() - 8));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Into the box by the keyboard, which selects its whole text.
        desktop->pressKeys(QStringLiteral("alt+t"));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Conversion Type"); }));
        desktop->pressKeys(QStringLiteral("Tab"));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Input"); }));
        ASSERT_TRUE(waitUntil([&] { return reader->selection(*box) == QLatin1String("0-3"); }))
            << reader->selection(*box);
        // Drawn as it is now, the focus and the selection in the box.
        ASSERT_TRUE(desktop->waitUntilHandled(mainWindow));
        const QByteArray focused = pixelsOf(desktop->display(), mainWindow, inside);

        c.leave();
        ASSERT_TRUE(waitUntil([&] { return focusName() != QLatin1String("Input"); }));
        ASSERT_TRUE(desktop->waitUntilHandled(mainWindow));
        EXPECT_EQ(reader->selection(*box), "0-3");
        // The selection is drawn as it was: only the text cursor may have gone.
        const int changed
            = differentPixels(focused, pixelsOf(desktop->display(), mainWindow, inside));
        std::printf("%s: %d pixels of the box changed\n", c.name, changed);
        EXPECT_GE(changed, 0);
        EXPECT_LE(changed, 2 * inside.height());
        EXPECT_EQ(inputText(), "123");
    }
    desktop->closeWindow(mainWindow);
    ASSERT_TRUE(program->waitForExit());
}

TEST_P(MenusByKeyboard, AMenuOpenedAndClosedLeavesTheTypingWhereItWas)
{
    startMain();
    chooseTypeByKeys();
    // Escape from a menu leaves the menu bar with the keyboard; the second gives it back.
    typeAcrossMenus("Alt+E, Escape, Escape",
                    {{press("alt+e"), shown("Paste")},
                     {press("Escape"), shown("Paste", false)},
                     {press("Escape")}});
    typeAcrossMenus("Alt+F, Escape, Escape",
                    {{press("alt+f"), shown("Exit")},
                     {press("Escape"), shown("Exit", false)},
                     {press("Escape")}});
    typeAcrossMenus("a precision chosen by its keys",
                    {{press("alt+e"), shown("Precision")},
                     {press("r"), shown("Two Decimal Places")},
                     {press("Return"), shown("Two Decimal Places", false)}});
    // The precision chosen is the one the result now has: 345 km are 214.383 miles.
    desktop->pressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(waitUntil([&] { return resultText() == QLatin1String("214.38"); })) << resultText();
    closeMain();
}

TEST_P(ListsByKeyboard, LeftAndRightMoveTheSelectionAsUpAndDown)
{
    startMain();
    const QString groups = QStringLiteral("Conversion Group");
    const QString types = QStringLiteral("Conversion Type");
    desktop->pressKeys(QStringLiteral("alt+g"));
    ASSERT_TRUE(pressAndSelect(QStringLiteral("End"), groups, QStringLiteral("Other Conversions")));
    struct Case
    {
        const char* keys;
        const QString& list;
        const char* selected;
        // What the choice of that row shows: a type of the group listed, or the type's input unit.
        const char* shown;
        const char* role;
    };
    const Case cases[] = {
        {"Left", groups, "Volume Conversion", "Cu. Centimeters to Cu. Inches", "list item"},
        {"Left", groups, "Mass Conversion", "Grams to Ounces", "list item"},
        {"Right", groups, "Volume Conversion", "Cu. Centimeters to Cu. Inches", "list item"},
        {"Tab", types, "", "", ""},
        {"Right", types, "Cu. Inches to Cu. Centimeters", "Cu. Inches", "label"},
        {"End", types, "Cu. Inches to Liters", "Cu. Inches", "label"},
        {"Left", types, "Liters to Cu. Inches", "Liters", "label"},
        {"Right", types, "Cu. Inches to Liters", "Cu. Inches", "label"},
        // At the last row Right stays there, and at the first Left.
        {"Right", types, "Cu. Inches to Liters", "Cu. Inches", "label"},
        {"Home", types, "Cu. Centimeters to Cu. Inches", "Cu. Centimeters", "label"},
        {"Left", types, "Cu. Centimeters to Cu. Inches", "Cu. Centimeters", "label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " to " + c.selected);
        if (!*c.selected) {
            desktop->pressKeys(QString::fromLatin1(c.keys));
            ASSERT_TRUE(waitUntil([&] { return focusName() == c.list; })) << focusName();
            continue;
        }
        ASSERT_TRUE(
            pressAndSelect(QString::fromLatin1(c.keys), c.list, QString::fromLatin1(c.selected)))
            << reader->selectedRows(c.list).join(QLatin1Char('|'));
        EXPECT_TRUE(waitUntil([&] {
            return reader->first(QString::fromLatin1(c.shown), QString::fromLatin1(c.role))
                .has_value();
        })) << c.shown;
        EXPECT_EQ(focusName(), c.list);
    }
    closeMain();
}

TEST_P(KeyboardAndMouse, AMenuOpenedAndClosedByTheMouseLeavesTheTypingWhereItWas)
{
    startMain();
    calculate(QStringLiteral("Length Conversions"), QStringLiteral("Feet to Meters"),
              QStringLiteral("10"), QStringLiteral("3.048"));
    const std::optional<Accessible> box = reader->first(QStringLiteral("Input"));
    ASSERT_TRUE(box);
    // Below the input box, left of the picture: the bare surface of the window.
    const QRect boxArea = reader->extents(*box);
    const QPoint surface(boxArea.left() + 2, boxArea.bottom() + 10);
    const auto clickOn = [this](const char* item) {
        return [this, item] {
            const std::optional<Accessible> target
                = reader->first(QString::fromLatin1(item), QStringLiteral("menu item"));
            ASSERT_TRUE(target) << item << "\n" << reader->dump();
            desktop->click(reader->extents(*target).center());
        };
    };
    // The popup is a window of its own that a screen reader finds only as it opens.
    const auto popups = [this](size_t shown) {
        return [this, shown] {
            return desktop->popupsOf(*program).size() == shown;
        };
    };
    typeAcrossMenus(
        "a right click on the surface, Escape",
        {{[&] { desktop->click(surface, 3); }, popups(1)}, {press("Escape"), popups(0)}});
    typeAcrossMenus("a click on File, and on File again",
                    {{clickOn("File"), shown("Exit")}, {clickOn("File"), shown("Exit", false)}});
    typeAcrossMenus("a click on File, Escape, Escape",
                    {{clickOn("File"), shown("Exit")},
                     {press("Escape"), shown("Exit", false)},
                     {press("Escape")}});
    typeAcrossMenus("a precision chosen by the mouse",
                    {{clickOn("Edit"), shown("Precision")},
                     {clickOn("Precision"), shown("Two Decimal Places")},
                     {clickOn("Two Decimal Places"), shown("Two Decimal Places", false)}});
    // The precision chosen is the one the result now has: 345 feet are 105.156 meters.
    desktop->pressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(waitUntil([&] { return resultText() == QLatin1String("105.16"); })) << resultText();
    closeMain();
}

TEST_P(KeyboardAndMouse, ADoubleClickOnATypeLeavesTheFocusInTheInput)
{
    startMain();
    calculate(QStringLiteral("Length Conversions"), QStringLiteral("Inches to Centimeters"),
              QStringLiteral("5"), QStringLiteral("12.7"));
    // Another type, then the chosen one again.
    for (const char* type : {"Inches to Millimeters", "Inches to Millimeters"}) {
        SCOPED_TRACE(type);
        desktop->doubleClick(rowCenter(QString::fromLatin1(type)));
        ASSERT_TRUE(waitUntil([&] { return inputText().isEmpty() && resultText().isEmpty(); }))
            << inputText() << " / " << resultText();
        // Where the focus is once the program has had the whole double click.
        ASSERT_TRUE(desktop->waitUntilHandled(mainWindow));
        EXPECT_EQ(reader->selectedRows(QStringLiteral("Conversion Type")),
                  QStringList {QString::fromLatin1(type)});
        desktop->typeText(QStringLiteral("7"));
        EXPECT_TRUE(waitUntil([&] { return inputText() == QLatin1String("7"); }, 3000))
            << inputText() << ", the focus on " << focusName();
        EXPECT_EQ(focusName(), "Input");
        desktop->pressKeys(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntil([&] { return resultText() == QLatin1String("177.8"); }))
            << resultText();
    }
    closeMain();
}

INSTANTIATE_TEST_SUITE_P(Desktops, OptionsByKeyboard, testing::ValuesIn(allSessions),
                         sessionRowName);
// Natively under weston 10 a menu opened by its key does not show.
INSTANTIATE_TEST_SUITE_P(Desktops, MenusByKeyboard,
                         testing::Values(Session::Openbox, Session::Xfwm4, Session::Metacity,
                                         Session::Weston, Session::MutterXWayland,
                                         Session::MutterNative),
                         sessionRowName);
INSTANTIATE_TEST_SUITE_P(Desktops, ListsByKeyboard, testing::ValuesIn(allSessions), sessionRowName);
// Under weston the mouse goes to weston's own output, whose places are not those the program and
// its screen reader see, and a native program knows no place on the screen: the mouse cases run
// under the window managers and mutter's XWayland.
INSTANTIATE_TEST_SUITE_P(Desktops, KeyboardAndMouse,
                         testing::Values(Session::Openbox, Session::Xfwm4, Session::Metacity,
                                         Session::MutterXWayland),
                         sessionRowName);

} // namespace
