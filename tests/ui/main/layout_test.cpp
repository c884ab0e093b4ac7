// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/mainwindowfixture.h"

#include "ui/main/statusbar.h"

#include <QStatusBar>

namespace {

struct Tops
{
    int lblGroup, lstGroup, lblType, lstType, tbrMain;
};

class LayoutTest : public MainWindowTest
{
protected:
    // Changes the toolbar fields as the options dialog does, and applies them.
    void place(Boolean visible, qint16 position)
    {
        state.settings.ToolBarVisible = visible;
        state.settings.ToolBarPosition = position;
        window->applyDisplaySettings();
    }

    void expectTops(const Tops& tops)
    {
        expectTop(control("lblGroup"), tops.lblGroup);
        expectTop(list("lstGroup"), tops.lstGroup);
        expectTop(control("lblType"), tops.lblType);
        expectTop(list("lstType"), tops.lstType);
        expectTop(window->toolBar(), tops.tbrMain);
    }

    // The controls on the left never move.
    void expectLeftSideInPlace()
    {
        expectTop(control("lblInput"), 1350);
        expectTop(input(), 1545);
        expectTop(control("Image1"), 2100);
        expectTop(control("lblResult"), 2820);
        expectTop(control("lblOutput"), 3075);
    }
};

TEST_F(LayoutTest, DefaultsPutTheToolbarOnTop)
{
    EXPECT_TRUE(window->toolBar()->isVisible());
    EXPECT_EQ(window->toolBar()->geometry(), ui::twipsRect(0, 0, 7050, 630));
    expectTops({795, 1000, 2100, 2300, 0});
}

TEST_F(LayoutTest, ToolbarPlacesAndHiding)
{
    place(True, 2);
    expectTops({165, 370, 1470, 1670, 3800});
    expectLeftSideInPlace();

    // Hidden, the toolbar keeps its bottom place and the lists go back down.
    place(False, 2);
    EXPECT_FALSE(window->toolBar()->isVisible());
    expectTops({795, 1000, 2100, 2300, 3800});

    place(True, 2);
    expectTops({165, 370, 1470, 1670, 3800});

    place(True, 1);
    expectTops({795, 1000, 2100, 2300, 0});
    expectLeftSideInPlace();
}

TEST_F(LayoutTest, AnUnknownPlaceMovesNothing)
{
    place(True, 3);
    expectTops({795, 1000, 2100, 2300, 0});
    place(True, 2);
    place(True, 0);
    expectTops({165, 370, 1470, 1670, 3800});
}

TEST_F(LayoutTest, HidingTheStatusBarDoesNotMoveTheToolbar)
{
    state.settings.StatusBarVisible = False;
    place(True, 2);
    EXPECT_FALSE(window->statusBarWidget()->isVisible());
    expectTops({165, 370, 1470, 1670, 3800});
}

TEST_F(LayoutTest, StatusBarPanels)
{
    StatusBar* bar = window->statusBarWidget();
    EXPECT_EQ(bar->geometry(), ui::twipsRect(0, 4470, 7065, 315));
    EXPECT_EQ(bar->panel(1)->text(), QStringLiteral("Tralumet"));
    EXPECT_GE(bar->panel(1)->width(), ui::twipsToPixels(3000));
    EXPECT_EQ(bar->panel(2)->text(), QString());
    EXPECT_EQ(bar->panel(2)->width(), ui::twipsToPixels(1525));
    EXPECT_EQ(bar->panel(3)->width(), ui::twipsToPixels(1000));
    EXPECT_EQ(bar->panel(4)->width(), ui::twipsToPixels(1050));
    EXPECT_EQ(window->timePanel(), bar->panel(3));
    EXPECT_EQ(window->datePanel(), bar->panel(4));
    // The time and date of the window's clock.
    const QDateTime now = fake.clock.now();
    EXPECT_EQ(bar->panel(3)->text(), QLocale().toString(now.time(), QLocale::ShortFormat));
    // The C locale's own short date is too wide for its panel; there it is the C library's.
    const QLocale locale;
    EXPECT_EQ(bar->panel(4)->text(),
              locale.language() == QLocale::C ? now.date().toString(QStringLiteral("MM/dd/yy"))
                                              : locale.toString(now.date(), QLocale::ShortFormat));

    // Hidden time and date panels leave their room to the spring panel; the status bar's own
    // visibility does not change them.
    state.settings.StatusBarVisible = False;
    state.settings.ShowTime = False;
    window->applyDisplaySettings();
    EXPECT_TRUE(bar->panel(3)->isHidden());
    EXPECT_FALSE(bar->panel(4)->isHidden());
}

} // namespace
