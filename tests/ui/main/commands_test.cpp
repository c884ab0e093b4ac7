// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command layer driven as a user does: menus, toolbar, popup, keys, clipboard.
#include "convert/catalogue.h"
#include "convert/format.h"
#include "convert/numeric.h"
#include "platform/helpengine.h"
#include "support/mainwindowfixture.h"
#include "ui/main/commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The text of a result as the locale writes it, from one written with ".".
QString localized(QString text)
{
    // The parameter is a copy, so the caller's text stays as it was. With a comma as decimal sign
    // "30.48" becomes "30,48"; a text without a point comes back unchanged.
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Closes every modal dialog as soon as it runs, remembering which ones ran.
class ModalCloser
{
public:
    // Must be alive before the dialog opens. A dialog run with exec() keeps its caller waiting in
    // an event loop of its own, and the timer, started here, fires in that loop too. At an
    // interval of 0 it fires whenever the loop has nothing else to deliver.
    ModalCloser()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // The name is taken before close(), which may delete the dialog. A dialog still
                // active at the next tick would be listed again, so one entry per dialog also
                // shows that the first close() worked.
                seen.push_back(modal->objectName());
                modal->close();
            }
        });
        m_timer.start();
    }

    // Object names in the order of closing; stays empty when no modal dialog ran.
    QStringList seen;

private:
    QTimer m_timer;
};

// Keeps two clipboards apart: fake.clipboard is the one the tests fill for the window's own Paste
// and Copy, the system clipboard is the one a QLineEdit uses by itself. Giving them different
// texts shows which of the two a key reached.
class CommandsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // Exit closes the last window, which must not end the test program.
        QApplication::setQuitOnLastWindowClosed(false);
        MainWindowTest::SetUp();
    }

    // Sends real key events, so the box's length limit applies as it does for a user. The text
    // goes in at the cursor and replaces only a selection: tests that type twice must clear the
    // box between, or "12" becomes "1212".
    void typeInput(const QString& text)
    {
        input()->setFocus();
        QTest::keyClicks(input(), text);
    }
    // A key pressed while the input box has the focus and all its text selected.
    void pressInInput(const QKeySequence& key)
    {
        input()->setFocus();
        // With everything selected, the box's own copy, cut or paste on the same key would have
        // something to act on, and would show up in the system clipboard or in the text. Only the
        // first key of the sequence is pressed.
        input()->selectAll();
        QTest::keyClick(input(), key[0].key(), key[0].keyboardModifiers());
    }
    // Opens a menu the way the user does and closes it again; its opening handler runs.
    void openAndClose(QMenu* shown)
    {
        // popup() returns at once, while exec() would wait for the menu to close. The states set
        // by the opening handler remain after hide(), so tests read them from the closed menu.
        shown->popup(window->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(shown->isVisible());
        shown->hide();
    }
    // Reads the states as they were last set, in the order of the names, and opens nothing itself.
    // Call openAndClose() first to see the states of the moment.
    std::vector<bool> enabled(const QStringList& names) const
    {
        std::vector<bool> states;
        for (const QString& name : names)
            states.push_back(item(name)->isEnabled());
        return states;
    }
    // Counts only the Contents command, so other calls recorded by the fake help engine do not
    // disturb tests that expect 0.
    int contentsCalls() const
    {
        return int(std::count_if(
            fake.help.calls.begin(), fake.help.calls.end(),
            [](const fakes::HelpCall& call) { return call.command == platform::help::Contents; }));
    }
    // The real clipboard, not the fake one handed to the window; tests expect it to keep its text.
    QString systemClipboard() const { return QGuiApplication::clipboard()->text(); }
};

// ---------------------------------------------------------------------------------------------

struct ExpectedItem
{
    const char* name;
    const char* caption; // "-" for a separator
    // Left empty for separators and for items that show no shortcut, such as those of the popup.
    const char* key = "";
};

// Compares by position, so a moved item fails as well as a renamed one. It opens no menu, which
// would run the opening handler and change the states checked here.
void expectItems(const QMenu* shown, const std::vector<ExpectedItem>& expected)
{
    const QList<QAction*> actions = shown->actions();
    // Guards the at() calls below against a shorter menu. An ASSERT leaves only this helper; the
    // calling test goes on with its next menu.
    ASSERT_EQ(actions.size(), qsizetype(expected.size())) << shown->objectName().toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        const QAction* action = actions.at(qsizetype(i));
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(action->objectName(), QString::fromLatin1(expected[i].name));
        if (QString::fromLatin1(expected[i].caption) == QLatin1String("-")) {
            EXPECT_TRUE(action->isSeparator());
        } else {
            EXPECT_EQ(action->text(), QString::fromLatin1(expected[i].caption));
            // PortableText writes the key names untranslated, so "Ctrl+C" matches in any language.
            // An item without a shortcut gives an empty text, the default of key.
            EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
                      QString::fromLatin1(expected[i].key));
        }
        EXPECT_TRUE(action->isEnabled());
        // Holds for the precision items too: none has a mark at load, as the mark is first set
        // when the Edit menu opens.
        EXPECT_FALSE(action->isChecked());
    }
}

TEST_F(CommandsTest, MenusHoldTheirItemsEnabledAndUncheckedAtLoad)
{
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar.at(0)->menu(), menu(QStringLiteral("mnuAct")));
    EXPECT_EQ(bar.at(1)->menu(), menu(QStringLiteral("mnuEdit")));
    EXPECT_EQ(bar.at(2)->menu(), menu(QStringLiteral("mnuHelp")));
    EXPECT_EQ(bar.at(0)->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar.at(1)->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(bar.at(2)->text(), QStringLiteral("&Help"));

    // The item names go from 4 to 6 without a 5. Places in the list count, not the numbers in the
    // names: index 5 is the separator mnuActItem6.
    expectItems(menu(QStringLiteral("mnuAct")),
                {
                    {"mnuActItem0", "&Calculate", "Ctrl+C"},
                    {"mnuActItem1", "C&lear", "Ctrl+L"},
                    {"mnuActItem2", "Calc&ulator", "Ctrl+U"},
                    {"mnuActItem3", "-"},
                    {"mnuActItem4", "&Options...", "Ctrl+O"},
                    {"mnuActItem6", "-"},
                    {"mnuActItem7", "E&xit", "Ctrl+X"},
                });
    expectItems(menu(QStringLiteral("mnuEdit")),
                {
                    {"mnuEditItem0", "&Paste", "Ctrl+V"},
                    {"mnuEditItem1", "Co&py", "Ctrl+P"},
                    {"mnuEditItem2", "P&recision"},
                });
    // The Precision item is the one that carries the submenu, which is why the submenu's own items
    // are listed separately below.
    EXPECT_EQ(item(QStringLiteral("mnuEditItem2"))->menu(), menu(QStringLiteral("mnuDecimal")));
    expectItems(menu(QStringLiteral("mnuDecimal")),
                {
                    {"mnuDecimalItem0", "Two Decimal Places"},
                    {"mnuDecimalItem1", "Three Decimal Places"},
                    {"mnuDecimalItem2", "Four Decimal Places"},
                    {"mnuDecimalItem3", "Five Decimal Places"},
                    {"mnuDecimalItem4", "Six Decimal Places"},
                    {"mnuDecimalItem5", "Seven Decimal Places"},
                });
    expectItems(menu(QStringLiteral("mnuHelp")),
                {
                    {"mnuHelpItem0", "&Contents...", "F1"},
                    {"mnuHelpItem1", "-"},
                    {"mnuHelpItem2", "&About...", "Ctrl+A"},
                });

    QMenu* popup = menu(QStringLiteral("mnuPop"));
    EXPECT_EQ(popup->title(), QStringLiteral("Popup Menu"));
    // The popup must not hang in the menu bar; it is reached by a right press on the window's
    // surface.
    EXPECT_FALSE(bar.contains(popup->menuAction()));
    expectItems(popup,
                {
                    {"mnuPopItem0", "&Calculate"},
                    {"mnuPopItem1", "C&lear"},
                    {"mnuPopItem2", "Co&py"},
                    {"mnuPopItem3", "P&aste"},
                    {"mnuPopItem4", "-"},
                    {"mnuPopItem5", "&Options..."},
                });
    EXPECT_EQ(popup->defaultAction(), item(QStringLiteral("mnuPopItem0")));
    EXPECT_TRUE(popup->defaultAction()->font().bold());
}

TEST_F(CommandsTest, ToolbarHoldsEightButtonsAndThePlaceholder)
{
    QToolBar* toolbar = control<QToolBar>(QStringLiteral("tbrMain"));
    EXPECT_EQ(toolbar->geometry(), ui::twipsRect(0, 0, 7050, 630));
    EXPECT_EQ(toolbar->parentWidget(), window->centralWidget());

    // Object name and tooltip of each button, in toolbar order. The pair of empty texts is the
    // placeholder, a plain widget between Exit and Paste.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"btnCalc", "Calculate"},
        {"btnClear", "Clear"},
        {"btnAbout", "About"},
        {"btnWcalc", "Calculator"},
        {"btnHelp", "Help"},
        {"btnExit", "Exit"},
        {"", ""},
        {"btnPaste", "Paste"},
        {"btnCopy", "Copy"},
    };
    const QList<QAction*> actions = toolbar->actions();
    ASSERT_EQ(actions.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        // For an ordinary action this is the button the toolbar made for it, for the placeholder
        // the widget put in by hand. The cast to QToolButton below tells the two apart.
        QWidget* widget = toolbar->widgetForAction(actions.at(qsizetype(i)));
        SCOPED_TRACE(i);
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(expected[i].first));
        // Nothing may overflow into the toolbar's extension menu.
        EXPECT_TRUE(widget->isVisible());
        // QRect::right() is the last column inside the rectangle, so a widget that ends flush with
        // the toolbar has right() equal to width() - 1.
        EXPECT_LE(widget->geometry().right(), toolbar->width() - 1);
        auto* button = qobject_cast<QToolButton*>(widget);
        if (!*expected[i].first) {
            EXPECT_EQ(button, nullptr);
            EXPECT_EQ(widget->width(), ui::twipsToPixels(2300));
            continue;
        }
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(expected[i].second));
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
        EXPECT_TRUE(button->isEnabled());
    }
}

// ---------------------------------------------------------------------------------------------
// Every route to every command: toolbar keys, menu items, popup items and shortcut keys.

struct Route
{
    // The form of the text decides how fire() reaches the command, so a button and a menu item
    // must not share a name.
    const char* via; // a toolbar key, a menu item's name, or "key " and the key
    Command command;
};

void PrintTo(const Route& route, std::ostream* os)
{
    *os << route.via;
}

// Adds the route parameter to the command fixture, so that each route runs as a test of its own
// with a fresh window.
class CommandRouteTest : public CommandsTest, public ::testing::WithParamInterface<Route>
{
protected:
    void fire(const QString& via)
    {
        // The prefix is tested first and cut off by mid(4): "key Ctrl+U" presses Ctrl+U. Any other
        // text is looked up as a toolbar button, and if there is none, taken as a menu item's
        // name.
        if (via.startsWith(QLatin1String("key "))) {
            pressInInput(QKeySequence(via.mid(4)));
        } else if (auto* button = window->findChild<QToolButton*>(via)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // trigger() goes straight to the action. The menu is not opened, so its opening
            // handler does not run beforehand.
            item(via)->trigger();
        }
    }
};

// Every route starts from the same state, 12 inches typed in, and the switch checks the one effect
// its command should have. The checks after it make sure that effects of other commands did not
// come along.
TEST_P(CommandRouteTest, ReachesItsCommandOnce)
{
    const Route route = GetParam();
    selectType("Length Conversions", "Inches to Centimeters");
    typeInput(QStringLiteral("12"));
    // Copy does nothing without a result, so this route needs one first. The others start with an
    // empty output, which lets Calculate prove itself by filling it.
    if (route.command == Command::Copy)
        window->mnuActItemClick(0);
    // Three different texts, "12" in the box, "42" in the fake clipboard and "system" in the real
    // one, show where a pasted or copied text came from.
    fake.clipboard.setText(QStringLiteral("42"));
    QGuiApplication::clipboard()->setText(QStringLiteral("system"));

    // Created before the command fires, because Options and About open modal dialogs and nothing
    // after fire() would run until they close.
    ModalCloser modals;
    fire(QString::fromLatin1(route.via));
    QCoreApplication::processEvents();

    QStringList expectedModals;
    switch (route.command) {
    case Command::Calculate:
        // 12 inches times 2.54 are 30.48 centimeters. The fake clipboard still holds 42, so Ctrl+C
        // calculates and does not copy.
        EXPECT_EQ(output(), localized(QStringLiteral("30.48")));
        EXPECT_EQ(fake.clipboard.text(), QStringLiteral("42"));
        break;
    case Command::Clear:
        EXPECT_EQ(input()->text(), QString());
        EXPECT_EQ(output(), QString());
        break;
    case Command::Paste:
        EXPECT_EQ(input()->text(), QStringLiteral("42"));
        EXPECT_EQ(output(), QString());
        break;
    case Command::Copy:
        EXPECT_EQ(fake.clipboard.text(), localized(QStringLiteral("30.48")));
        break;
    case Command::Calculator:
        EXPECT_EQ(fake.starter.started, QStringList {QStringLiteral("calc.exe")});
        break;
    case Command::Contents:
        EXPECT_EQ(contentsCalls(), 1);
        // value(0) gives a default entry when the list is empty, so a missing call fails the
        // comparison instead of reading outside the list.
        EXPECT_EQ(fake.help.calls.value(0).file, QStringLiteral("tralum95.hlp"));
        break;
    case Command::Exit:
        EXPECT_FALSE(window->isVisible());
        // Exit must do more than hide the window: something has to reach the settings store as
        // well.
        EXPECT_FALSE(fake.store.writes.isEmpty());
        break;
    case Command::Options:
        expectedModals = {QStringLiteral("frmOpt")};
        break;
    case Command::About:
        expectedModals = {QStringLiteral("frmAbout")};
        break;
    }
    // For commands without a dialog the expected list is empty, so a dialog that opens by surprise
    // fails here instead of blocking the test.
    EXPECT_EQ(modals.seen, expectedModals);
    if (route.command != Command::Contents) {
        EXPECT_EQ(contentsCalls(), 0);
    }
    if (route.command != Command::Calculator) {
        EXPECT_TRUE(fake.starter.started.isEmpty());
    }
    if (route.command != Command::Clear && route.command != Command::Paste) {
        EXPECT_EQ(input()->text(), QStringLiteral("12"));
    }
    // The input box never copied, cut or pasted on its own.
    EXPECT_EQ(systemClipboard(), QStringLiteral("system"));
}

INSTANTIATE_TEST_SUITE_P(
    AllRoutes, CommandRouteTest,
    ::testing::Values(
        Route {"btnCalc", Command::Calculate}, Route {"btnClear", Command::Clear},
        Route {"btnAbout", Command::About}, Route {"btnHelp", Command::Contents},
        Route {"btnExit", Command::Exit}, Route {"btnPaste", Command::Paste},
        Route {"btnCopy", Command::Copy}, Route {"btnWcalc", Command::Calculator},
        Route {"mnuActItem2", Command::Calculator}, Route {"key Ctrl+U", Command::Calculator},
        Route {"mnuActItem0", Command::Calculate}, Route {"mnuActItem1", Command::Clear},
        Route {"mnuActItem4", Command::Options}, Route {"mnuActItem7", Command::Exit},
        Route {"mnuEditItem0", Command::Paste}, Route {"mnuEditItem1", Command::Copy},
        Route {"mnuHelpItem0", Command::Contents}, Route {"mnuHelpItem2", Command::About},
        Route {"mnuPopItem0", Command::Calculate}, Route {"mnuPopItem1", Command::Clear},
        Route {"mnuPopItem2", Command::Copy}, Route {"mnuPopItem3", Command::Paste},
        Route {"mnuPopItem5", Command::Options}, Route {"key Ctrl+C", Command::Calculate},
        Route {"key Ctrl+L", Command::Clear}, Route {"key Ctrl+O", Command::Options},
        Route {"key Ctrl+X", Command::Exit}, Route {"key Ctrl+V", Command::Paste},
        Route {"key Ctrl+P", Command::Copy}, Route {"key F1", Command::Contents},
        Route {"key Ctrl+A", Command::About}),
    [](const ::testing::TestParamInfo<Route>& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, and they
        // must be unique. "key Ctrl+U" becomes "keyCtrlU"; button and item names pass unchanged.
        QString name = QString::fromLatin1(info.param.via);
        name.remove(QLatin1Char(' ')).remove(QLatin1Char('+'));
        return name.toStdString();
    });

// ---------------------------------------------------------------------------------------------

TEST_F(CommandsTest, ShortcutKeysWorkWhicheverControlHasTheFocus)
{
    selectType("Length Conversions", "Inches to Centimeters");
    QGuiApplication::clipboard()->setText(QStringLiteral("system"));
    // The menu bar holds the focus after Alt; the items' own keys then match as well.
    for (const char* name : {"lstGroup", "lstType", "txtInput", "menuBar"}) {
        SCOPED_TRACE(name);
        // Relies on an empty box. The Ctrl+L at the end of the previous pass emptied it; otherwise
        // the text would be "1212" and the result below another one.
        typeInput(QStringLiteral("12"));
        auto* focus = control<QWidget>(QString::fromLatin1(name));
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        // The lists would copy their current item's text on this key themselves.
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(output(), localized(QStringLiteral("30.48")));
        // Each press acts once, also where Qt hands an ambiguous key to one owner after another.
        QTest::keyClick(focus, Qt::Key_F1);
        QTest::keyClick(focus, Qt::Key_F1);
        // Two presses must give exactly two calls: one would mean that a press was lost as
        // ambiguous, more that a press acted twice.
        EXPECT_EQ(contentsCalls(), 2);
        // Lets the next control count from zero again.
        fake.help.calls.clear();
        QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(output(), QString());
        EXPECT_EQ(systemClipboard(), QStringLiteral("system"));
    }
}

TEST_F(CommandsTest, KeyOfAnItemDisabledAtThatMomentDoesNothingAndNeverEdits)
{
    selectType("Length Conversions", "Inches to Centimeters");
    // A number on purpose: if the box pasted by itself, "7" would replace the selected text and be
    // seen.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));

    // Calculate and Clear on an empty box and no result.
    pressInInput(QKeySequence(QStringLiteral("Ctrl+C")));
    pressInInput(QKeySequence(QStringLiteral("Ctrl+L")));
    // No menu was opened in this test and the items start enabled, so it was the key press itself
    // that brought the states up to date.
    EXPECT_FALSE(item(QStringLiteral("mnuActItem0"))->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("mnuActItem1"))->isEnabled());
    EXPECT_EQ(output(), QString());
    // A disabled command stays silent: no message box tells the user about the missing number.
    EXPECT_TRUE(fake.messages.calls.isEmpty());

    // Paste of a text that is no number: the box would paste the system's "7" on its own.
    typeInput(QStringLiteral("12"));
    fake.clipboard.setText(QStringLiteral("abc"));
    pressInInput(QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_FALSE(item(QStringLiteral("mnuEditItem0"))->isEnabled());
    EXPECT_EQ(input()->text(), QStringLiteral("12"));
    EXPECT_EQ(fake.clipboard.text(), QStringLiteral("abc"));
}

TEST_F(CommandsTest, ShortcutKeyActsOnTheStatesOfThatMoment)
{
    selectType("Length Conversions", "Inches to Centimeters");
    // Opening the menu on an empty box leaves Calculate disabled. Qt does not fire the shortcut of
    // a disabled action, so the Ctrl+C below works only if the states are set anew at the key
    // press.
    openAndClose(menu(QStringLiteral("mnuAct")));
    ASSERT_FALSE(item(QStringLiteral("mnuActItem0"))->isEnabled());
    typeInput(QStringLiteral("12"));
    pressInInput(QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(output(), localized(QStringLiteral("30.48")));
    EXPECT_TRUE(item(QStringLiteral("mnuActItem0"))->isEnabled());
}

TEST_F(CommandsTest, MenuOpeningsSetTheItemsStates)
{
    // The separators, items 3 and 6, are left out. The expected states below follow this order:
    // Calculate, Clear, Calculator, Options, Exit.
    const QStringList file = {QStringLiteral("mnuActItem0"), QStringLiteral("mnuActItem1"),
                              QStringLiteral("mnuActItem2"), QStringLiteral("mnuActItem4"),
                              QStringLiteral("mnuActItem7")};
    const QStringList edit = {QStringLiteral("mnuEditItem0"), QStringLiteral("mnuEditItem1"),
                              QStringLiteral("mnuEditItem2")};
    selectType("Length Conversions", "Inches to Centimeters");
    fake.clipboard.setText(QStringLiteral("42"));

    openAndClose(menu(QStringLiteral("mnuAct")));
    EXPECT_EQ(enabled(file), (std::vector<bool> {false, false, true, true, true}));
    openAndClose(menu(QStringLiteral("mnuEdit")));
    // Paste is enabled because the fake clipboard holds a number and a type is chosen; Copy is
    // not, as there is no result yet.
    EXPECT_EQ(enabled(edit), (std::vector<bool> {true, false, true}));

    // Only input, no result: Clear goes by the input alone.
    typeInput(QStringLiteral("-"));
    openAndClose(menu(QStringLiteral("mnuAct")));
    // A lone "-" is no number, so Calculate stays disabled, but it is input that Clear can remove.
    EXPECT_EQ(enabled(file), (std::vector<bool> {false, true, true, true, true}));

    // Without this the next text would be added to the "-" and read as -12.
    input()->clear();
    typeInput(QStringLiteral("12"));
    // Calls the item's handler directly, past the action and its enabled state. In the File menu 0
    // is Calculate and 1 Clear, in the Edit menu 0 is Paste and 1 Copy.
    window->mnuActItemClick(0);
    openAndClose(menu(QStringLiteral("mnuAct")));
    openAndClose(menu(QStringLiteral("mnuEdit")));
    EXPECT_EQ(enabled(file), (std::vector<bool> {true, true, true, true, true}));
    EXPECT_EQ(enabled(edit), (std::vector<bool> {true, true, true}));

    // The popup's Calculate is an item of its own: the File menu's keeps its last state.
    input()->clear();
    openAndClose(menu(QStringLiteral("mnuPop")));
    EXPECT_FALSE(item(QStringLiteral("mnuPopItem0"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("mnuActItem0"))->isEnabled());
}

TEST_F(CommandsTest, PopupOnAnEmptyBoxDisablesCalculateClearAndCopy)
{
    selectType("Length Conversions", "Inches to Centimeters");
    fake.clipboard.setText(QStringLiteral("42"));
    // The point lies on the bare surface below the toolbar. The press comes back with the popup
    // still open, so the states can be read before it is hidden.
    QTest::mousePress(window->centralWidget(), Qt::RightButton, {}, QPoint(20, 60));
    QMenu* popup = menu(QStringLiteral("mnuPop"));
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(enabled({QStringLiteral("mnuPopItem0"), QStringLiteral("mnuPopItem1"),
                       QStringLiteral("mnuPopItem2"), QStringLiteral("mnuPopItem3"),
                       QStringLiteral("mnuPopItem5")}),
              (std::vector<bool> {false, false, false, true, true}));
    popup->hide();
}

TEST_F(CommandsTest, AMenuGivesTheFocusBackToTheInputAsItWas)
{
    // Each way opens a menu while the input box has the focus and closes it again.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        // Gives back a step to be run later. The target is looked up when the step runs, since the
        // menu that takes the key may not be open when the table is built.
        return [k, modifiers] {
            QWidget* target = QApplication::activePopupWidget();
            QTest::keyClick(target ? target : QApplication::focusWidget(), k, modifiers);
        };
    };
    struct Case
    {
        const char* name;
        std::vector<std::function<void()>> steps;
    };
    // The first Escape after Alt+E closes the menu, the second leaves the menu bar. In the last
    // case R is the letter underlined in "P&recision" and opens the submenu, where Return takes
    // its first item.
    const Case cases[] = {
        {"the popup, Escape",
         {[this] {
              QTest::mousePress(window->centralWidget(), Qt::RightButton, {}, {20, 60});
          },
          key(Qt::Key_Escape)}},
        {"Alt+E, Escape, Escape",
         {key(Qt::Key_E, Qt::AltModifier), key(Qt::Key_Escape), key(Qt::Key_Escape)}},
        {"a precision chosen",
         {key(Qt::Key_E, Qt::AltModifier), key(Qt::Key_R), key(Qt::Key_Return)}},
    };
    selectType("Length Conversions", "Inches to Centimeters");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input()->clear();
        typeInput(QStringLiteral("34"));
        for (const auto& step : c.steps)
            step();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), input());
        EXPECT_FALSE(input()->hasSelectedText());
        // The key shows where the cursor is. Behind the text it gives "345"; with all text
        // selected it would give "5", with the cursor at the start "534".
        QTest::keyClick(input(), Qt::Key_5);
        EXPECT_EQ(input()->text(), QStringLiteral("345"));
    }
    // The last case chose the first precision item, so the first pattern must now be set. This
    // proves that its keys reached the menu and did not just close it.
    EXPECT_EQ(window->resultFormat(), convert::resultPatterns().at(0));
}

struct PasteCase
{
    bool typeChosen;
    // Tells a clipboard without any text from one that holds an empty text; Paste is disabled for
    // both.
    bool clipboardHasText;
    const char* clipboard;
    bool enabled;
};

TEST_F(CommandsTest, PasteIsEnabledForANumberAndAnEnabledBox)
{
    // Blanks around a number are accepted, blanks inside it are not: " 42 " enables Paste, "4 2"
    // does not. The first case has a good number but no type chosen, so the input box is disabled.
    const PasteCase cases[] = {
        {false, true, "42", false}, {true, true, "abc", false}, {true, false, "", false},
        {true, true, "", false},    {true, true, "4 2", false}, {true, true, " 42 ", true},
        {true, true, "-4.5", true},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(std::string(c.clipboard) + (c.typeChosen ? " type" : " no type")
                     + (c.clipboardHasText ? "" : " no text"));
        // A new window for each case, since a type once chosen would stay chosen and the box would
        // keep the text pasted before.
        window = std::make_unique<MainWindow>(fake.services, state);
        window->show();
        if (c.typeChosen)
            selectType("Mass Conversion", "Grams to Ounces");
        fake.clipboard.clear();
        if (c.clipboardHasText)
            fake.clipboard.setText(QString::fromLatin1(c.clipboard));

        openAndClose(menu(QStringLiteral("mnuEdit")));
        openAndClose(menu(QStringLiteral("mnuPop")));
        EXPECT_EQ(item(QStringLiteral("mnuEditItem0"))->isEnabled(), c.enabled);
        EXPECT_EQ(item(QStringLiteral("mnuPopItem3"))->isEnabled(), c.enabled);
        // The toolbar reaches Paste whatever the states; Paste's own test decides.
        QTest::mouseClick(control<QToolButton>(QStringLiteral("btnPaste")), Qt::LeftButton);
        // An accepted text arrives with its blanks, " 42 " as " 42 ". After a refusal the box is
        // still empty, as it was in the new window.
        EXPECT_EQ(input()->text(), c.enabled ? QString::fromLatin1(c.clipboard) : QString());
    }
}

TEST_F(CommandsTest, CheckMarkFollowsTheResultPatternAtEachEditOpening)
{
    // Reads the six marks without opening the menu, so the test can see them before and after an
    // opening.
    const auto checked = [this] {
        std::vector<bool> marks;
        for (int i = 0; i < 6; ++i)
            marks.push_back(item(QStringLiteral("mnuDecimalItem%1").arg(i))->isChecked());
        return marks;
    };
    openAndClose(menu(QStringLiteral("mnuEdit")));
    // The third item, Four Decimal Places, is marked to begin with.
    EXPECT_EQ(checked(), (std::vector<bool> {false, false, true, false, false, false}));

    item(QStringLiteral("mnuDecimalItem5"))->trigger();
    // Item 5 stands for seven decimal places, hence seven "#" after the point.
    EXPECT_EQ(window->resultFormat(), QStringLiteral("#.#######;;0"));
    // The mark moves at the next opening, not at the choice.
    EXPECT_EQ(checked(), (std::vector<bool> {false, false, true, false, false, false}));
    openAndClose(menu(QStringLiteral("mnuEdit")));
    EXPECT_EQ(checked(), (std::vector<bool> {false, false, false, false, false, true}));
}

TEST_F(CommandsTest, PrecisionChangesOnlyThePatternOfTheNextResult)
{
    selectType("Area Conversions", "Sq. Kilometers to Sq. Miles");
    typeInput(QStringLiteral("1"));
    window->mnuActItemClick(0);
    EXPECT_EQ(output(), localized(QStringLiteral(".3861")));
    item(QStringLiteral("mnuDecimalItem0"))->trigger();
    // Choosing a precision does not format the shown result again. The new pattern counts from the
    // next Calculate, which turns .3861 into .39.
    EXPECT_EQ(output(), localized(QStringLiteral(".3861")));
    EXPECT_EQ(input()->text(), QStringLiteral("1"));
    window->mnuActItemClick(0);
    EXPECT_EQ(output(), localized(QStringLiteral(".39")));
}

TEST_F(CommandsTest, PasteTakesTheWholeNumberAndCalculateReadsIt)
{
    // Any cut of these would read as another number.
    const QString texts[] = {
        QStringLiteral("123456789012345"),
        QStringLiteral("12345678901234567890123"),
        QStringLiteral("1234567890123456789e5"),
        QString(20, QLatin1Char(' ')) + QStringLiteral("5"),
        QStringLiteral(" 42"),
        QStringLiteral("42 "),
        QString(1022, QLatin1Char(' ')) + QStringLiteral("42"),
    };
    selectType("Length Conversions", "Inches to Centimeters");
    const int type = control<ListBox>(QStringLiteral("lstType"))->currentRow();
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        fake.clipboard.setText(text);
        window->mnuEditItemClick(0);
        // Paste goes past the ten characters that limit typing. The longest text here has 1022
        // blanks and two digits, 1024 characters in all; one more is refused, as a later test
        // shows.
        EXPECT_EQ(input()->text(), text);
        EXPECT_EQ(output(), QString());
        window->mnuActItemClick(0);
        // The expected result comes from the same conversion functions, fed with the whole text.
        // If the window cut the text before reading it, the two results would differ.
        const double value = convert::readNumber(text).value;
        EXPECT_EQ(
            output(),
            convert::formatResult(convert::compute(200, type, value), window->resultFormat()));
        EXPECT_EQ(input()->text(), text);
    }
    fake.clipboard.setText(QStringLiteral(" 42"));
    window->mnuEditItemClick(0);
    window->mnuActItemClick(0);
    // A result written out as a check on the loop above, which compares with computed texts: 42
    // times 2.54 is 106.68, the leading blank being ignored.
    EXPECT_EQ(output(), localized(QStringLiteral("106.68")));
}

TEST_F(CommandsTest, AResultCopiedPastesBackAsTheSameNumber)
{
    selectType("Length Conversions", "Inches to Centimeters");
    item(QStringLiteral("mnuDecimalItem5"))->trigger();
    fake.clipboard.setText(QStringLiteral("-7e305"));
    window->mnuEditItemClick(0);
    window->mnuActItemClick(0);
    const QString longest = output();
    // -7e305 times 2.54 is about -1.778e306, which has 307 digits before the decimal point. A size
    // above 300 shows that the result is written in full, not with an exponent.
    ASSERT_GT(longest.size(), 300);
    // Copy, then Paste. The text stays below the 1024 characters Paste takes, so it must come back
    // complete.
    window->mnuEditItemClick(1);
    window->mnuEditItemClick(0);
    EXPECT_EQ(input()->text(), longest);
}

TEST_F(CommandsTest, PasteRefusesAClipboardTooLongToBeANumberItTakes)
{
    // The first text has 1025 characters, one more than the longest accepted, though it ends in a
    // plain number. The second is 5 << 20, that is 5,242,880 digits long.
    const QString texts[] = {
        QString(1023, QLatin1Char(' ')) + QStringLiteral("42"),
        QString(5 << 20, QLatin1Char('1')),
    };
    selectType("Length Conversions", "Inches to Centimeters");
    for (const QString& text : texts) {
        // Traces the length only, as the text itself would flood the output.
        SCOPED_TRACE(text.size());
        typeInput(QStringLiteral("12"));
        window->mnuActItemClick(0);
        fake.clipboard.setText(text);
        openAndClose(menu(QStringLiteral("mnuEdit")));
        openAndClose(menu(QStringLiteral("mnuPop")));
        EXPECT_FALSE(item(QStringLiteral("mnuEditItem0"))->isEnabled());
        EXPECT_FALSE(item(QStringLiteral("mnuPopItem3"))->isEnabled());
        // The button and the key try Paste by two ways the disabled items do not stop alike. Both
        // must leave the old input and its result as they were.
        QTest::mouseClick(control<QToolButton>(QStringLiteral("btnPaste")), Qt::LeftButton);
        pressInInput(QKeySequence(Qt::CTRL | Qt::Key_V));
        EXPECT_EQ(input()->text(), QStringLiteral("12"));
        EXPECT_EQ(output(), localized(QStringLiteral("30.48")));
        // Clears the box, or the next pass would type its "12" behind the old one.
        window->mnuActItemClick(1);
    }
}

TEST_F(CommandsTest, TypingStopsAtTenCharactersAfterALongPaste)
{
    selectType("Length Conversions", "Inches to Centimeters");
    fake.clipboard.setText(QStringLiteral("123456789012345"));
    window->mnuEditItemClick(0);
    input()->setFocus();
    QTest::keyClick(input(), Qt::Key_End);
    // The box holds fifteen characters, five above the limit for typing, so the key is refused and
    // nothing already there is cut.
    QTest::keyClick(input(), Qt::Key_9);
    EXPECT_EQ(input()->text(), QStringLiteral("123456789012345"));
    // Replacing three of the fifteen would still leave more than ten.
    input()->setSelection(0, 3);
    QTest::keyClick(input(), Qt::Key_9);
    EXPECT_EQ(input()->text(), QStringLiteral("123456789012345"));
    // End also drops the selection. With it in place the first Backspace would delete three
    // characters instead of one.
    QTest::keyClick(input(), Qt::Key_End);

    // Fifteen less six leaves "123456789". The "7" then fills the tenth place, and the "8" and "9"
    // are refused.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(input(), Qt::Key_Backspace);
    QTest::keyClicks(input(), QStringLiteral("789"));
    EXPECT_EQ(input()->text(), QStringLiteral("1234567897"));

    // A selection makes room for what replaces it.
    input()->setSelection(2, 3);
    QTest::keyClicks(input(), QStringLiteral("0"));
    // The selection was "345", three characters from position 2. One "0" in their place makes
    // eight characters, within the limit.
    EXPECT_EQ(input()->text(), QStringLiteral("12067897"));
    // The long paste must not leave a raised limit behind.
    EXPECT_EQ(input()->maxLength(), 10);
    EXPECT_EQ(fake.messages.beeps, 0);
}

TEST_F(CommandsTest, CopyWithoutAResultLeavesTheClipboard)
{
    selectType("Length Conversions", "Inches to Centimeters");
    typeInput(QStringLiteral("12"));
    fake.clipboard.setText(QStringLiteral("kept"));
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnCopy")), Qt::LeftButton);
    // Copy without a result does not even empty the clipboard; the earlier text survives.
    EXPECT_EQ(fake.clipboard.text(), QStringLiteral("kept"));

    window->mnuActItemClick(0);
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnCopy")), Qt::LeftButton);
    // Only the number, without its unit.
    EXPECT_EQ(fake.clipboard.text(), localized(QStringLiteral("30.48")));
}

TEST_F(CommandsTest, RightPressOnTheSurfaceShowsThePopup)
{
    struct Case
    {
        const char* target; // a control's name, or "" for the bare surface
        Qt::MouseButton button;
        bool shown;
    };
    // A right press on the labels or the picture counts as one on the surface, while the toolbar
    // and the status bar show no popup.
    const Case cases[] = {
        {"", Qt::RightButton, true},         {"", Qt::LeftButton, false},
        {"", Qt::MiddleButton, false},       {"lblGroup", Qt::RightButton, true},
        {"Image1", Qt::RightButton, true},   {"lblOutput", Qt::RightButton, true},
        {"tbrMain", Qt::RightButton, false}, {"sbrMain", Qt::RightButton, false},
    };
    selectType("Length Conversions", "Inches to Centimeters");
    typeInput(QStringLiteral("12"));
    window->mnuActItemClick(0);
    QMenu* popup = menu(QStringLiteral("mnuPop"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + std::to_string(int(c.button)));
        QWidget* target
            = *c.target ? control<QWidget>(QString::fromLatin1(c.target)) : window->centralWidget();
        // Right of the placeholder's middle the toolbar has no button.
        const QPoint pos = !*c.target                                   ? QPoint(20, 60)
            : QString::fromLatin1(c.target) == QLatin1String("tbrMain") ? QPoint(300, 20)
                                                                        : QPoint(2, 2);
        QTest::mousePress(target, c.button, {}, pos);
        EXPECT_EQ(popup->isVisible(), c.shown);
        // Hidden before the release, so that an open popup does not take the release as a choice
        // and the next case starts without one.
        popup->hide();
        QTest::mouseRelease(target, c.button, {}, pos);
    }
}

} // namespace
