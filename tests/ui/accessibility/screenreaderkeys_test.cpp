// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/screenreaderkeys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with a menu bar and an access key (Alt+G) for a list, as the programs have; keys
// reach it as the window system delivers them.
class ScreenReaderKeysTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        auto* label = new QLabel(QStringLiteral("Conversion &Group"));
        list = new QListWidget;
        list->addItem(QStringLiteral("Length Conversions"));
        label->setBuddy(list);
        input = new QLineEdit;
        layout->addWidget(label);
        layout->addWidget(list);
        layout->addWidget(input);
        window.setCentralWidget(central);
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        input->setFocus();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyPress(window.windowHandle(), key, modifiers);
    }
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyRelease(window.windowHandle(), key, modifiers);
    }
    // The copy of a key that Qt hands on once a screen reader has seen it: made anew, without
    // the original's time, and sent to the control that had the focus.
    static void handBack(QWidget* target, QEvent::Type type, Qt::Key key,
                         Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent copy(type, key, modifiers);
        QCoreApplication::sendEvent(target, &copy);
    }

    accessibility::ScreenReaderKeys keys;
    QMainWindow window;
    QListWidget* list = nullptr;
    QLineEdit* input = nullptr;
};

// Alt+G with the Alt press's copy arriving between the letter and the Alt release, as it does
// when the screen reader answers late: the list has the focus and the menu bar stays closed.
TEST_F(ScreenReaderKeysTest, AnAccessKeyWithALateCopyOfAltLeavesTheMenuBarClosed)
{
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_G, Qt::AltModifier);
    release(Qt::Key_G, Qt::AltModifier);
    handBack(input, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    release(Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
}

// Alt alone opens the menu bar, and its copies, coming after, leave it open (they closed it again).
TEST_F(ScreenReaderKeysTest, AltAloneOpensTheMenuBarAndItsCopiesLeaveItOpen)
{
    press(Qt::Key_Alt, Qt::AltModifier);
    release(Qt::Key_Alt, Qt::NoModifier);
    handBack(input, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    handBack(input, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    ASSERT_NE(window.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(window.menuBar()->activeAction()->text(), QStringLiteral("&File"));
}

} // namespace
