// SPDX-License-Identifier: GPL-3.0-or-later
// frmAbout: its place beside the main window, its contents, and the keys that close it.
#include "ui/about/aboutwindow.h"
#include "ui/about/version.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using ui::pixelsToTwips;
using ui::twipsPoint;
using ui::twipsRect;

namespace {

struct AboutWindowTest : ::testing::Test
{
    AboutWindowTest()
    {
        mainWindow.setWindowTitle(QStringLiteral("Tralumet 95"));
        mainWindow.resize(471, 319);
        mainWindow.move(100, 80);
        mainWindow.show();
    }
    QWidget mainWindow;
};

// Opens a fresh About window modally, as the About command does, and notes where it appeared.
QPoint placeOfNextOpening(QWidget* mainWindow)
{
    QPoint place;
    AboutWindow about(mainWindow);
    QTimer::singleShot(0, &about, [&] {
        place = about.pos();
        if (about.focusWidget())
            QTest::keyClick(about.focusWidget(), Qt::Key_Escape);
        else
            about.reject();
    });
    about.exec();
    return place;
}

TEST_F(AboutWindowTest, EveryOpeningSitsBelowAndRightOfTheMainWindowWhereItIsNow)
{
    const QPoint offset = twipsPoint(500, 500);
    EXPECT_EQ(placeOfNextOpening(&mainWindow), mainWindow.pos() + offset);

    mainWindow.move(412, 307);
    ASSERT_EQ(mainWindow.pos(), QPoint(412, 307));
    EXPECT_EQ(placeOfNextOpening(&mainWindow), QPoint(412, 307) + offset);

    // Nothing keeps it on the screen.
    mainWindow.move(-200, -100);
    EXPECT_EQ(placeOfNextOpening(&mainWindow), QPoint(-200, -100) + offset);
}

TEST_F(AboutWindowTest, EnterAndEscCloseItFromTheOnlyControlThatTakesTheFocus)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(int(key));
        AboutWindow about(&mainWindow);
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        auto* cmdOk = about.findChild<QPushButton*>(QStringLiteral("cmdOk"));
        ASSERT_NE(cmdOk, nullptr);
        EXPECT_EQ(about.focusWidget(), cmdOk);
        for (QWidget* child : about.findChildren<QWidget*>()) {
            if (child != cmdOk) {
                EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
            }
        }
        QTest::keyClick(cmdOk, key);
        EXPECT_FALSE(about.isVisible());
    }
}

// A reader speaks the description of a dialog when it opens, and the labels no control names only
// when they are three words or more; every label is read there, tied to the window, the version
// and the address too.
TEST_F(AboutWindowTest, AReaderIsGivenEveryTextWhenTheWindowOpens)
{
    AboutWindow about(&mainWindow);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("About Tralumet 95"));
    EXPECT_EQ(window->text(QAccessible::Description),
              QStringLiteral("Tralumet 95. A Metric / Standard conversion utility for Windows 95. "
                             "Version: %1. Written By: The Tralumet 95 developers. E-Mail: "
                             "tralumet95@example.org.")
                  .arg(QLatin1String(ProgramVersion)));
    for (QLabel* label : about.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        EXPECT_EQ(read->text(QAccessible::Name), label->text());
        const auto relations = read->relations(QAccessible::AllRelations);
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations.first().first, window);
    }
}

TEST_F(AboutWindowTest, WindowLabelsAndButtonAreAsDesigned)
{
    AboutWindow about(&mainWindow);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tralumet 95"));
    EXPECT_EQ(about.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(about.windowType(), Qt::Dialog);
    EXPECT_EQ(about.parentWidget(), &mainWindow);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(pixelsToTwips(about.width()), 6810);
    EXPECT_EQ(pixelsToTwips(about.height()), 2400);
    EXPECT_EQ(about.minimumSize(), about.maximumSize());

    struct ExpectedLabel
    {
        const char* name;
        const char* text;
        int left;
        int top;
        qreal points;
        QColor colour; // invalid: the window's own text colour
    };
    const ExpectedLabel labels[] = {
        {"Label1", "About Tralumet 95", 150, 0, 24, QColor(128, 0, 0)},
        {"Label2", "Tralumet 95", 150, 510, 12, QColor(0, 0, 128)},
        {"Label3", "A Metric / Standard conversion utility for Windows 95.", 150, 810, 12, {}},
        {"Label5", "Version:", 150, 1515, 9.75, {}},
        {"Label8", ProgramVersion, 2220, 1515, 9.75, {}},
        {"Label4", "Written By:", 150, 1800, 9.75, {}},
        {"Label7", "The Tralumet 95 developers", 2220, 1800, 9.75, {}},
        {"Label6", "E-Mail:", 150, 2100, 9.75, {}},
        {"Label9", "tralumet95@example.org", 2220, 2100, 9.75, {}},
    };
    const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QColor defaultText = about.palette().color(QPalette::WindowText);
    auto* cmdOk = about.findChild<QPushButton*>(QStringLiteral("cmdOk"));
    ASSERT_NE(cmdOk, nullptr);
    for (const ExpectedLabel& expected : labels) {
        SCOPED_TRACE(expected.name);
        auto* label = about.findChild<QLabel*>(QString::fromLatin1(expected.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(expected.text));
        EXPECT_EQ(pixelsToTwips(label->x()), expected.left);
        EXPECT_EQ(pixelsToTwips(label->y()), expected.top);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pointSizeF(), expected.points);
        EXPECT_EQ(label->font().family(), family);
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  expected.colour.isValid() ? expected.colour : defaultText);
        // The whole text shows, inside the window and clear of the button.
        EXPECT_TRUE(about.rect().contains(label->geometry()));
        EXPECT_FALSE(label->geometry().intersects(cmdOk->geometry()));
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
    }

    auto* label3 = about.findChild<QLabel*>(QStringLiteral("Label3"));
    EXPECT_TRUE(label3->wordWrap());
    EXPECT_EQ(label3->geometry(), twipsRect(150, 810, 4965, 570));

    EXPECT_EQ(cmdOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(cmdOk->geometry(), twipsRect(5505, 1830, 1170, 420));
    EXPECT_TRUE(cmdOk->isDefault());
    EXPECT_FALSE(cmdOk->font().bold());
}

} // namespace
