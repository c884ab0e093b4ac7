// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools find in each window: a name on every control, and the conversion panel
// read out by the captions that describe it.
#include "fakes/fakeplatform.h"
#include "platform/desktop/qtmessagebox.h"
#include "support/accessibility.h"
#include "support/calculatorlayouts.h"
#include "support/mainwindowfixture.h"
#include "ui/about/aboutwindow.h"
#include "ui/help/helpviewer.h"
#include "ui/options/optionsdialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::string joined(const QStringList& list)
{
    return list.join(QStringLiteral(", ")).toStdString();
}

QAccessibleInterface* accessibleOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// An object as a reader started now would name it: by object name, a part of a control without
// an object of its own (a row of a list, a tab) by its control and number ("lstGroup[0]").
QString nameOf(QAccessibleInterface* iface)
{
    const QString name = iface->object() ? iface->object()->objectName() : QString();
    if (!name.isEmpty() || !iface->parent())
        return name;
    return nameOf(iface->parent())
        + QStringLiteral("[%1]").arg(iface->parent()->indexOfChild(iface));
}

// Every object at and below `root` that says it is focused, in tree order, as a reader started now
// would look for the focus.
QStringList focusedObjects(QAccessibleInterface* root)
{
    QStringList found;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        if (iface->state().focused)
            found << nameOf(iface);
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface* child = iface->child(i))
                walk(child);
        }
    };
    walk(root);
    return found;
}

QStringList focusedObjects(QWidget* window)
{
    return focusedObjects(accessibleOf(window));
}

// The checker itself: it must see a nameless control, in a window and in a menu.
TEST(AccessibilityCheck, ReportsControlsWithoutAName)
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* named = new QPushButton(QStringLiteral("&Apply"), &window);
    named->setObjectName(QStringLiteral("named"));
    auto* box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("box"));
    auto* iconOnly = new QToolButton(&window);
    iconOnly->setObjectName(QStringLiteral("iconOnly"));
    iconOnly->setIcon(QIcon(QStringLiteral(":/icons/calculate.svg")));
    auto* hidden = new QPushButton(&window);
    hidden->hide();
    new QLabel(&window); // shows nothing, says nothing
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("menu"));
    menu->addAction(QStringLiteral("&Open"));
    menu->addAction(QIcon(QStringLiteral(":/icons/copy.svg")), QString());
    menu->addSeparator();
    window.show();

    EXPECT_EQ(
        accessibility::unnamedControls(&window),
        (QStringList {QStringLiteral("box (role 0x2a)"), QStringLiteral("iconOnly (role 0x2b)"),
                      QStringLiteral("menu (role 0xb)"), QStringLiteral("menu[1] (role 0xc)")}));

    box->setAccessibleName(QStringLiteral("Box"));
    iconOnly->setToolTip(QStringLiteral("Calculate"));
    iconOnly->setAccessibleName(iconOnly->toolTip());
    menu->setAccessibleName(QStringLiteral("Menu"));
    menu->actions().at(1)->setText(QStringLiteral("Copy"));
    EXPECT_EQ(joined(accessibility::unnamedControls(&window)), "");
}

// The checker of names against captions: a caption carried on by the label below it is one
// caption, and a name that is only part of it is reported.
TEST(AccessibilityCheck, ReportsNamesThatArePartOfTheirCaption)
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* choice = new QRadioButton(QStringLiteral("Use this"), &window);
    choice->setObjectName(QStringLiteral("choice"));
    choice->setGeometry(10, 10, 120, 20);
    auto* more = new QLabel(QStringLiteral("Application"), &window);
    more->setGeometry(
        choice->mapTo(&window, accessibility::detail::captionRect(choice, choice).topLeft()).x(),
        30, 120, 20);
    auto* apply = new QPushButton(QStringLiteral("&Apply"), &window);
    apply->setObjectName(QStringLiteral("apply"));
    apply->setGeometry(10, 80, 80, 25);
    apply->setAccessibleName(QStringLiteral("App"));
    // Far from any caption: a caption of its own.
    auto* aside = new QLabel(QStringLiteral("Elsewhere"), &window);
    aside->setGeometry(200, 30, 100, 20);
    window.show();

    EXPECT_EQ(accessibility::partialNames(&window),
              (QStringList {QStringLiteral("choice: \"Use this\" of \"Use this Application\""),
                            QStringLiteral("apply: \"App\" of \"Apply\"")}));

    choice->setAccessibleName(QStringLiteral("Use this Application"));
    apply->setAccessibleName(QString());
    EXPECT_EQ(joined(accessibility::partialNames(&window)), "");
}

// Every window a user can open: no control is named by a part of its caption.
TEST(WindowAccessibility, EveryNameIsTheWholeCaption)
{
    fakes::FakePlatform fake;
    AppState state;
    MainWindow main(fake.services, state);
    main.show();
    EXPECT_EQ(joined(accessibility::partialNames(&main)), "") << "main window";
    OptionsDialog options(state, main, fake.services, &main);
    options.show();
    EXPECT_EQ(joined(accessibility::partialNames(&options)), "") << "options";
    AboutWindow about(&main);
    about.show();
    EXPECT_EQ(joined(accessibility::partialNames(&about)), "") << "about";
    HelpViewer help(&main);
    help.show();
    help.showFindBar();
    EXPECT_EQ(joined(accessibility::partialNames(&help)), "") << "help";
    for (const char* layout : {"1", "0"}) {
        fakes::FakeProfile profile;
        profile.entries.insert(QStringLiteral("SciCalc/layout"), QString::fromLatin1(layout));
        fakes::FakeClipboard clipboard;
        fakes::FakeMessageBox messages;
        CalculatorWindow calculator(profile, clipboard, messages);
        calculator.show();
        EXPECT_EQ(joined(accessibility::partialNames(&calculator)), "") << "calculator " << layout;
    }
}

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
const Key tab {Qt::Key_Tab};
const Key backTab {Qt::Key_Backtab, Qt::ShiftModifier};
const Key up {Qt::Key_Up}, down {Qt::Key_Down}, left {Qt::Key_Left}, right {Qt::Key_Right};

std::vector<Key> repeated(const Key& key, int times)
{
    return std::vector<Key>(std::size_t(times), key);
}

std::vector<Key> operator+(std::vector<Key> first, const std::vector<Key>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// What a reader must find focused: the control with the keyboard focus and, of a list or a tab
// row, the row or tab the next arrow key moves from.
QStringList expectedFocus(QWidget* focus)
{
    QAccessibleInterface* iface = accessibleOf(focus);
    QStringList expected {nameOf(iface)};
    int current = -1;
    if (const auto* view = qobject_cast<QAbstractItemView*>(focus))
        current = view->currentIndex().row();
    else if (const auto* tabs = qobject_cast<QTabBar*>(focus))
        current = tabs->currentIndex();
    if (current >= 0)
        expected << nameOf(iface->child(current));
    return expected;
}

// Presses each key in turn in the active `window` and reads the whole tree after each: exactly
// the control with the keyboard focus is focused.
void expectOneFocusAlong(QWidget* window, const std::vector<Key>& keys)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (std::size_t i = 0; i <= keys.size(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), keys[i - 1].key, keys[i - 1].modifiers);
        // A reader's questions are answered by the event loop, after what the key left to do.
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "after key " << i;
        ASSERT_EQ(focus->window(), window) << "after key " << i;
        const QStringList focused = focusedObjects(window);
        const QString name = nameOf(accessibleOf(focus));
        if (qobject_cast<QTextBrowser*>(focus)) {
            // A page may call a part of it focused as well: whatever it says, nothing outside it.
            const QStringList inPage = focusedObjects(accessibleOf(focus));
            EXPECT_TRUE(!inPage.isEmpty() && inPage == focused)
                << "after key " << i << ": " << joined(focused);
            continue;
        }
        EXPECT_EQ(joined(focused), joined(expectedFocus(focus))) << "after key " << i;
    }
}

// Every other window, walked by every key that moves its focus, round and back again.
TEST(WindowAccessibility, OnlyTheControlWithTheFocusIsFocusedInEveryWindow)
{
    QWidget owner;
    owner.show();
    fakes::FakePlatform fake;
    AppState state;
    MainWindow main(fake.services, state);
    main.show();
    {
        SCOPED_TRACE("options");
        OptionsDialog options(state, main, fake.services, &main);
        options.show();
        // Into the tab row and along it, through each page, and back; the arrows in the page's
        // option buttons.
        expectOneFocusAlong(&options,
                            repeated(tab, 8) + repeated(right, 3) + repeated(tab, 6)
                                + repeated(backTab, 8) + repeated(left, 2) + repeated(tab, 4)
                                + std::vector<Key> {down, up} + repeated(backTab, 4));
    }
    {
        SCOPED_TRACE("about");
        AboutWindow about(&main);
        about.show();
        expectOneFocusAlong(&about, {tab, backTab, right, left});
    }
    forEachCalculatorLayout([](CalculatorWindow& calculator) {
        expectOneFocusAlong(&calculator,
                            repeated(tab, 4) + repeated(backTab, 4)
                                + std::vector<Key> {up, down, left, right});
    });
    {
        SCOPED_TRACE("help");
        HelpViewer help(&main);
        help.openDocument(QStringLiteral(TRALUMET_PROGRAM_FOLDER "/tralum95.hlp"));
        help.show();
        expectOneFocusAlong(&help, repeated(tab, 6) + repeated(backTab, 6));
        help.showFindBar();
        expectOneFocusAlong(&help,
                            repeated(tab, 8) + repeated(backTab, 8)
                                + std::vector<Key> {{Qt::Key_N, Qt::AltModifier},
                                                    {Qt::Key_B, Qt::AltModifier},
                                                    {Qt::Key_Escape}});
    }
    for (const int buttons : {0, platform::style::OkCancel}) {
        SCOPED_TRACE("message box");
        platform::QtMessageBox messages([&](QWidget* box) {
            QTimer::singleShot(0, box, [box] {
                expectOneFocusAlong(box, {tab, tab, backTab, right, left});
                static_cast<QDialog*>(box)->reject();
            });
        });
        messages.messageBox(QStringLiteral("Please enter a number."),
                            platform::style::Critical | buttons, QStringLiteral("Input Error"));
    }
}

class MainWindowAccessibility : public MainWindowTest
{
protected:
    // Inches to Centimeters, 12 entered and calculated.
    void showResult()
    {
        chooseType(1, 5);
        input()->setFocus();
        QTest::keyClicks(input(), QStringLiteral("12"));
        QTest::keyClick(input(), Qt::Key_Return);
        ASSERT_EQ(caption("lblOutput"), QStringLiteral("30.48"));
    }
};

// A reader started at any moment takes the first focused object it finds for the focus: only the
// control with the keyboard focus says so, and of a list the current row with it.
TEST_F(MainWindowAccessibility, OnlyTheControlWithTheFocusIsFocused)
{
    const struct
    {
        const char* keys; // one key each
        QStringList focused;
    } steps[] = {
        {"", {"lstGroup", "lstGroup[0]"}},
        {"D", {"lstGroup", "lstGroup[1]"}}, // Down: Length
        {"T", {"lstType", "lstType[0]"}}, // Tab
        {"D", {"lstType", "lstType[1]"}},
        {"T", {"txtInput"}},
        {"T", {"lstGroup", "lstGroup[1]"}},
        {"S", {"txtInput"}}, // Shift+Tab twice: back past the types
        {"S", {"lstType", "lstType[1]"}},
        {"U", {"lstType", "lstType[0]"}}, // Up
    };
    for (const auto& step : steps) {
        if (*step.keys == 'D')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        else if (*step.keys == 'U')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        else if (*step.keys == 'T')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (*step.keys == 'S')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // A reader's questions are answered by the event loop, after what the key left to do.
        QCoreApplication::processEvents();
        EXPECT_EQ(joined(focusedObjects(window.get())), joined(step.focused))
            << "focus in " << QApplication::focusWidget()->objectName().toStdString();
    }
}

TEST_F(MainWindowAccessibility, EveryControlHasAName)
{
    EXPECT_EQ(joined(accessibility::unnamedControls(window.get())), "") << "at start";
    showResult();
    EXPECT_EQ(joined(accessibility::unnamedControls(window.get())), "") << "with a result";
    // The toolbar placed at the bottom and the status bar hidden change nothing.
    window->MoveTB(2);
    window->showStatusBar(false);
    EXPECT_EQ(joined(accessibility::unnamedControls(window.get())), "") << "toolbar at the bottom";
}

TEST_F(MainWindowAccessibility, ToolbarButtonsAreReadByTheirTooltipsAndMenuItemsByTheirCaptions)
{
    int buttons = 0;
    for (QAction* action : window->toolBar()->actions()) {
        QWidget* button = window->toolBar()->widgetForAction(action);
        if (!qobject_cast<QToolButton*>(button))
            continue;
        ++buttons;
        SCOPED_TRACE(button->objectName().toStdString());
        QAccessibleInterface* iface = accessibleOf(button);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_FALSE(action->toolTip().isEmpty());
        EXPECT_EQ(iface->text(QAccessible::Name), action->toolTip());
    }
    EXPECT_EQ(buttons, 8);

    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (menu->actions().isEmpty())
            continue;
        SCOPED_TRACE(menu->objectName().toStdString());
        QAccessibleInterface* iface = accessibleOf(menu);
        EXPECT_EQ(iface->text(QAccessible::Name), QString(menu->title()).remove(u'&'));
        for (int i = 0; i < iface->childCount(); ++i) {
            auto* item = qobject_cast<QAction*>(iface->child(i)->object());
            ASSERT_NE(item, nullptr);
            if (!item->isSeparator()) {
                EXPECT_EQ(iface->child(i)->text(QAccessible::Name),
                          QString(item->text()).remove(u'&'));
            }
        }
    }
    EXPECT_EQ(accessibleOf(control("mnuPop"))->text(QAccessible::Name),
              QStringLiteral("Popup Menu"));
}

TEST_F(MainWindowAccessibility, PanelIsReadByTheCaptionsThatDescribeIt)
{
    showResult();
    const struct
    {
        const char* control;
        QAccessible::Role role;
        const char* name;
        const char* description;
    } cases[] = {
        {"lstGroup", QAccessible::List, "Conversion Group", ""},
        {"lstType", QAccessible::List, "Conversion Type", ""},
        {"txtInput", QAccessible::EditableText, "Input", "Inches"},
        {"lblOutput", QAccessible::StaticText, "Result", "Centimeters"},
        {"lblInput", QAccessible::StaticText, "Inches", ""},
        {"lblResult", QAccessible::StaticText, "Centimeters", ""},
        {"Image1", QAccessible::Graphic, "Tralumet 95", "The program's icon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* iface = accessibleOf(control(c.control));
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromLatin1(c.description));
    }

    // The number itself is the result's text and value, for a reader to speak under its name.
    QAccessibleInterface* result = accessibleOf(control("lblOutput"));
    EXPECT_EQ(result->text(QAccessible::Value), QStringLiteral("30.48"));
    QAccessibleTextInterface* text = result->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 5);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("30.48"));
    EXPECT_EQ(text->text(3, 5), QStringLiteral("48"));
    EXPECT_TRUE(result->state().readOnly);
    // Each character lies on the label, one after the other, where the reader's magnifier looks.
    const QRect label(control("lblOutput")->mapToGlobal(QPoint(0, 0)),
                      control("lblOutput")->size());
    for (int i = 0; i < text->characterCount(); ++i) {
        const QRect character = text->characterRect(i);
        EXPECT_TRUE(label.contains(character)) << i;
        EXPECT_EQ(text->offsetAtPoint(character.center()), i);
    }
    EXPECT_EQ(text->characterRect(5), QRect());

    // Another type moves the descriptions with the captions; Clear empties the result's text.
    choose("lstType", 0);
    EXPECT_EQ(accessibleOf(input())->text(QAccessible::Description), caption("lblInput"));
    EXPECT_EQ(result->text(QAccessible::Description), caption("lblResult"));
    EXPECT_EQ(result->text(QAccessible::Value), QString());
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(result->text(QAccessible::Name), QStringLiteral("Result"));
}

TEST(WindowAccessibility, AboutHelpAndCalculatorWindowsNameEveryControl)
{
    QWidget owner;
    AboutWindow about(&owner);
    about.show();
    EXPECT_EQ(joined(accessibility::unnamedControls(&about)), "");
    EXPECT_EQ(accessibleOf(about.findChild<QPushButton*>(QStringLiteral("cmdOk")))
                  ->text(QAccessible::Name),
              QStringLiteral("OK"));

    HelpViewer help(&owner);
    help.show();
    EXPECT_EQ(joined(accessibility::unnamedControls(&help)), "");
    help.showFindBar();
    EXPECT_EQ(joined(accessibility::unnamedControls(&help)), "") << "with the find bar";
    EXPECT_EQ(
        accessibleOf(help.findChild<QWidget*>(QStringLiteral("findText")))->text(QAccessible::Name),
        QStringLiteral("Find:"));

    forEachCalculatorLayout([](CalculatorWindow& calculator) {
        EXPECT_EQ(joined(accessibility::unnamedControls(&calculator)), "");
    });
}

} // namespace
