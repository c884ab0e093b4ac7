// SPDX-License-Identifier: GPL-3.0-or-later
// The two lists answer the mouse and the keyboard as list boxes do: every left click on a row is a
// choice, a right press is none, and a click never leaves a list with nothing selected.
#include "support/mainwindowfixture.h"

#include <QMenu>
#include <QScrollBar>
#include <QWindow>
#include <functional>
#include <tuple>

namespace {

class ListsTest : public MainWindowTest
{
protected:
    // Length Conversions, Inches to Centimeters, 12 typed and calculated: 30.48 shown.
    void calculateInchesToCentimeters()
    {
        chooseType(1, 5);
        input()->setFocus();
        QTest::keyClicks(input(), QStringLiteral("12"));
        QTest::keyClick(input(), Qt::Key_Return);
        ASSERT_EQ(caption("lblOutput"), QStringLiteral("30.48"));
    }

    // The mouse as the window system delivers it, through the window, to what lies under it.
    QPoint inWindow(const ListBox* l, QPoint rowPoint) const
    {
        return l->viewport()->mapTo(window.get(), rowPoint);
    }
    QWindow* screenWindow() const { return window->windowHandle(); }
};

TEST_F(ListsTest, ClickingTheChosenTypeAgainClearsAndFocusesTheInput)
{
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(modifiers == Qt::ControlModifier ? "Ctrl+click" : "click");
        calculateInchesToCentimeters();
        ListBox* types = list("lstType");
        types->setFocus();
        QTest::mouseClick(types->viewport(), Qt::LeftButton, modifiers, rowCenter(types, 5));
        EXPECT_EQ(types->selectedRow(), 5);
        EXPECT_TRUE(input()->text().isEmpty());
        EXPECT_TRUE(caption("lblOutput").isEmpty());
        EXPECT_EQ(caption("lblInput"), QStringLiteral("Inches"));
        EXPECT_EQ(caption("lblResult"), QStringLiteral("Centimeters"));
        EXPECT_EQ(QApplication::focusWidget(), input());
    }
}

// The second press of a double click only reports the double click.
TEST_F(ListsTest, ADoubleClickOnATypeLeavesTheFocusWhereItsFirstClickPutIt)
{
    ListBox* types = list("lstType");
    for (const auto& [name, row] :
         {std::pair {"another type", 4}, std::pair {"the chosen type", 5}}) {
        SCOPED_TRACE(name);
        calculateInchesToCentimeters();
        QTest::mouseDClick(screenWindow(), Qt::LeftButton, {},
                           inWindow(types, rowCenter(types, row)));
        EXPECT_EQ(types->selectedRow(), row);
        EXPECT_TRUE(input()->text().isEmpty());
        EXPECT_TRUE(caption("lblOutput").isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), input());
    }
}

TEST_F(ListsTest, ClickingTheChosenGroupAgainListsItsTypesAfresh)
{
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(modifiers == Qt::ControlModifier ? "Ctrl+click" : "click");
        calculateInchesToCentimeters();
        ListBox* groups = list("lstGroup");
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, modifiers, rowCenter(groups, 1));
        EXPECT_EQ(groups->selectedRow(), 1);
        EXPECT_EQ(window->convType(), 200);
        EXPECT_EQ(list("lstType")->count(), 12);
        EXPECT_EQ(list("lstType")->selectedRow(), -1);
        EXPECT_FALSE(input()->isEnabled());
        EXPECT_TRUE(input()->text().isEmpty());
        EXPECT_TRUE(caption("lblOutput").isEmpty());
        EXPECT_TRUE(caption("lblInput").isEmpty());
    }
}

TEST_F(ListsTest, OtherButtonsChangeNothingInTheListsNotEvenTheFocus)
{
    struct Case
    {
        const char* list;
        int row;
        Qt::MouseButton button;
    };
    // The chosen rows and other ones, pressed, dragged over the next row, and double-clicked.
    const Case cases[] = {
        {"lstGroup", 1, Qt::RightButton}, {"lstGroup", 3, Qt::RightButton},
        {"lstType", 5, Qt::RightButton},  {"lstType", 2, Qt::RightButton},
        {"lstType", 2, Qt::MiddleButton}, {"lstGroup", 0, Qt::MiddleButton},
    };
    calculateInchesToCentimeters();
    QMenu* popup = window->findChild<QMenu*>(QStringLiteral("mnuPop"));
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " row " + std::to_string(c.row) + " button "
                     + std::to_string(int(c.button)));
        ListBox* l = list(c.list);
        const QPoint at = inWindow(l, rowCenter(l, c.row));
        const QPoint below = inWindow(l, rowCenter(l, c.row + 1));
        QTest::mousePress(screenWindow(), c.button, {}, at);
        QTest::mouseMove(screenWindow(), below);
        QTest::mouseRelease(screenWindow(), c.button, {}, below);
        QTest::mouseDClick(screenWindow(), c.button, {}, at);
        // Digits typed next still go into the box.
        EXPECT_EQ(QApplication::focusWidget(), input());
        EXPECT_EQ(list("lstGroup")->selectedRow(), 1);
        EXPECT_EQ(list("lstType")->selectedRow(), 5);
        EXPECT_EQ(list("lstType")->count(), 12);
        EXPECT_EQ(input()->text(), QStringLiteral("12"));
        EXPECT_EQ(caption("lblOutput"), QStringLiteral("30.48"));
        // The lists are controls of their own, not the window's surface.
        EXPECT_FALSE(popup->isVisible());
        popup->hide();
    }

    // The left button takes the focus into a list, wherever it presses it. The first click on
    // the chosen type clears the input and result and puts the focus into the box; with nothing
    // left to clear, the second leaves it in the list.
    ListBox* types = list("lstType");
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(screenWindow(), Qt::LeftButton, {}, inWindow(types, rowCenter(types, 5)));
    EXPECT_EQ(QApplication::focusWidget(), types);
    input()->setFocus();
    QTest::mouseClick(screenWindow(), Qt::LeftButton, {},
                      types->mapTo(window.get(), QPoint(1, types->height() / 2)));
    EXPECT_EQ(QApplication::focusWidget(), types) << "a press on the list's frame";
    input()->setFocus();
    QScrollBar* scrollBar = types->verticalScrollBar();
    ASSERT_TRUE(scrollBar->isVisible());
    QTest::mouseClick(screenWindow(), Qt::LeftButton, {},
                      scrollBar->mapTo(window.get(), scrollBar->rect().center()));
    EXPECT_EQ(QApplication::focusWidget(), types) << "a press on its scroll bar";
}

TEST_F(ListsTest, ARefilledTypeListShowsItsFirstRow)
{
    struct Case
    {
        const char* name;
        int group; // chosen after the end of Area Conversions' types was scrolled to
    };
    const Case cases[] = {{"another group", 1}, {"the same group again", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseType(0, 0);
        ListBox* types = list("lstType");
        types->setFocus();
        QTest::keyClick(types, Qt::Key_End);
        ASSERT_EQ(types->selectedRow(), types->count() - 1);
        QApplication::processEvents();
        ASSERT_GT(types->verticalScrollBar()->value(), 0) << "all the types fit: nothing to see";

        choose("lstGroup", c.group);
        QApplication::processEvents();
        EXPECT_EQ(types->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(
            types->viewport()->rect().contains(types->visualRect(types->model()->index(0, 0))));
    }
}

TEST_F(ListsTest, AKeyThatStaysOnTheCurrentRowOfAListWithNothingSelectedSelectsIt)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
    };
    // The focus arriving makes the first row current without selecting it; these keys then
    // go nowhere else.
    const Case cases[] = {{"Home", Qt::Key_Home},
                          {"Up", Qt::Key_Up},
                          {"Left", Qt::Key_Left},
                          {"Page Up", Qt::Key_PageUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        open();
        ListBox* groups = list("lstGroup");
        ASSERT_EQ(QApplication::focusWidget(), groups);
        ASSERT_EQ(groups->selectedRow(), -1);
        QTest::keyClick(groups, c.key);
        EXPECT_EQ(groups->selectedRow(), 0);
        EXPECT_EQ(window->convType(), 100);

        // A freshly filled type list, reached by Tab.
        QTest::keyClick(groups, Qt::Key_Down);
        ASSERT_EQ(window->convType(), 200);
        QTest::keyClick(groups, Qt::Key_Tab);
        ListBox* types = list("lstType");
        ASSERT_EQ(QApplication::focusWidget(), types);
        ASSERT_EQ(types->selectedRow(), -1);
        QTest::keyClick(types, c.key);
        EXPECT_EQ(types->selectedRow(), 0);
        EXPECT_EQ(caption("lblInput"), QStringLiteral("Feet"));
        EXPECT_EQ(caption("lblResult"), QStringLiteral("Meters"));
        EXPECT_TRUE(input()->isEnabled());
        QTest::keyClick(types, Qt::Key_Down);
        EXPECT_EQ(types->selectedRow(), 1);
        EXPECT_EQ(caption("lblResult"), QStringLiteral("Centimeters"));
    }
}

TEST_F(ListsTest, KeysAndControlClicksNeverLeaveAListWithNothingSelected)
{
    struct Case
    {
        const char* name;
        std::function<void(ListBox*)> act;
        int row; // selected afterwards
        const char* resultUnit;
    };
    const Case cases[] = {
        {"Ctrl+Space on the chosen type",
         [](ListBox* l) { QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier); }, 5,
         "Centimeters"},
        {"Ctrl+click on another type",
         [this](ListBox* l) {
             QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCenter(l, 4));
         },
         4, "Millimeters"},
        {"Up arrow", [](ListBox* l) { QTest::keyClick(l, Qt::Key_Up); }, 4, "Millimeters"},
        {"Down arrow", [](ListBox* l) { QTest::keyClick(l, Qt::Key_Down); }, 6, "Meters"},
        {"Left arrow", [](ListBox* l) { QTest::keyClick(l, Qt::Key_Left); }, 4, "Millimeters"},
        {"Right arrow", [](ListBox* l) { QTest::keyClick(l, Qt::Key_Right); }, 6, "Meters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calculateInchesToCentimeters();
        ListBox* types = list("lstType");
        types->setFocus();
        c.act(types);
        EXPECT_EQ(types->selectedRow(), c.row);
        EXPECT_EQ(caption("lblResult"), QString::fromLatin1(c.resultUnit));
    }

    // Ctrl+Space on the chosen group keeps it, with its types.
    ListBox* groups = list("lstGroup");
    groups->setFocus();
    QTest::keyClick(groups, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(groups->selectedRow(), 1);
    EXPECT_EQ(list("lstType")->count(), 12);
}

// The window gaining or losing the focus redraws a list only where that changes its colours.
TEST_F(ListsTest, AChangeOfTheActiveWindowRedrawsAListOnlyForOtherColours)
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    };
    chooseType(1, 5);
    input()->setFocus();
    ListBox* types = list("lstType");
    PaintCounter counter;
    types->viewport()->installEventFilter(&counter);
    QWidget other;
    other.resize(100, 100);
    QPalette same = types->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = QPalette::ColorRole(role);
        same.setBrush(QPalette::Inactive, colourRole, same.brush(QPalette::Active, colourRole));
    }
    QPalette otherHighlight = same;
    otherHighlight.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGray);
    for (const auto& [name, colours, redrawn] :
         {std::tuple {"same colours", same, false},
          std::tuple {"another highlight", otherHighlight, true}}) {
        SCOPED_TRACE(name);
        types->setPalette(colours);
        QCoreApplication::processEvents();
        counter.paints = 0;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints > 0, redrawn) << counter.paints;
        EXPECT_EQ(QApplication::focusWidget(), input());
    }
}

} // namespace
