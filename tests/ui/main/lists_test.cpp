// SPDX-License-Identifier: GPL-3.0-or-later
// The two lists answer the mouse and the keyboard as list boxes do: every left click on a row is a
// choice, a right press is none, and a click never leaves a list with nothing selected.
#include "support/mainwindowfixture.h"

#include <QMenu>
#include <functional>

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

    QPoint rowCenter(QListWidget* l, int row) const
    {
        l->scrollToItem(l->item(row));
        return l->visualItemRect(l->item(row)).center();
    }

    static int selectedRow(const QListWidget* l)
    {
        const QList<QListWidgetItem*> selected = l->selectedItems();
        return selected.isEmpty() ? -1 : l->row(selected.first());
    }
};

TEST_F(ListsTest, ClickingTheChosenTypeAgainClearsAndFocusesTheInput)
{
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(modifiers == Qt::ControlModifier ? "Ctrl+click" : "click");
        calculateInchesToCentimeters();
        QListWidget* types = list("lstType");
        types->setFocus();
        QTest::mouseClick(types->viewport(), Qt::LeftButton, modifiers, rowCenter(types, 5));
        EXPECT_EQ(selectedRow(types), 5);
        EXPECT_TRUE(input()->text().isEmpty());
        EXPECT_TRUE(caption("lblOutput").isEmpty());
        EXPECT_EQ(caption("lblInput"), QStringLiteral("Inches"));
        EXPECT_EQ(caption("lblResult"), QStringLiteral("Centimeters"));
        EXPECT_EQ(QApplication::focusWidget(), input());
    }
}

TEST_F(ListsTest, ClickingTheChosenGroupAgainListsItsTypesAfresh)
{
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(modifiers == Qt::ControlModifier ? "Ctrl+click" : "click");
        calculateInchesToCentimeters();
        QListWidget* groups = list("lstGroup");
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, modifiers, rowCenter(groups, 1));
        EXPECT_EQ(selectedRow(groups), 1);
        EXPECT_EQ(window->convType(), 200);
        EXPECT_EQ(list("lstType")->count(), 12);
        EXPECT_EQ(selectedRow(list("lstType")), -1);
        EXPECT_FALSE(input()->isEnabled());
        EXPECT_TRUE(input()->text().isEmpty());
        EXPECT_TRUE(caption("lblOutput").isEmpty());
        EXPECT_TRUE(caption("lblInput").isEmpty());
    }
}

TEST_F(ListsTest, OtherButtonsChangeNothingInTheLists)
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
        QListWidget* l = list(c.list);
        QWidget* viewport = l->viewport();
        const QPoint at = rowCenter(l, c.row);
        const QPoint below = rowCenter(l, c.row + 1);
        QTest::mousePress(viewport, c.button, {}, at);
        QTest::mouseMove(viewport, below);
        QTest::mouseRelease(viewport, c.button, {}, below);
        QTest::mouseDClick(viewport, c.button, {}, at);
        EXPECT_EQ(selectedRow(list("lstGroup")), 1);
        EXPECT_EQ(selectedRow(list("lstType")), 5);
        EXPECT_EQ(list("lstType")->count(), 12);
        EXPECT_EQ(input()->text(), QStringLiteral("12"));
        EXPECT_EQ(caption("lblOutput"), QStringLiteral("30.48"));
        // The lists are controls of their own, not the window's surface.
        EXPECT_FALSE(popup->isVisible());
        popup->hide();
    }
}

TEST_F(ListsTest, KeysAndControlClicksNeverLeaveAListWithNothingSelected)
{
    struct Case
    {
        const char* name;
        std::function<void(QListWidget*)> act;
        int row; // selected afterwards
        const char* resultUnit;
    };
    const Case cases[] = {
        {"Ctrl+Space on the chosen type",
         [](QListWidget* l) { QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier); }, 5,
         "Centimeters"},
        {"Ctrl+click on another type",
         [this](QListWidget* l) {
             QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCenter(l, 4));
         },
         4, "Millimeters"},
        {"Up arrow", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_Up); }, 4, "Millimeters"},
        {"Down arrow", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_Down); }, 6, "Meters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calculateInchesToCentimeters();
        QListWidget* types = list("lstType");
        types->setFocus();
        c.act(types);
        EXPECT_EQ(selectedRow(types), c.row);
        EXPECT_EQ(caption("lblResult"), QString::fromLatin1(c.resultUnit));
    }

    // Ctrl+Space on the chosen group keeps it, with its types.
    QListWidget* groups = list("lstGroup");
    groups->setFocus();
    QTest::keyClick(groups, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(selectedRow(groups), 1);
    EXPECT_EQ(list("lstType")->count(), 12);
}

} // namespace
