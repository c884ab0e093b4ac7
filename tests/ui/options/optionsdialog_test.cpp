// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog over the real main window, with the fake platform.
#include "fakes/fakeplatform.h"
#include "support/accessibility.h"
#include "support/settingsrecord.h"
#include "ui/main/mainwindow.h"
#include "ui/main/statusbar.h"
#include "ui/options/optionsdialog.h"
#include "ui/options/tabstrip.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using ui::twipsRect;
using ui::twipsToPixels;

namespace {

// What the dialog can change on the main window, in pixels.
struct Layout
{
    bool toolBarShown;
    int toolBarTop;
    int lblGroupTop;
    int lstGroupTop;
    int lblTypeTop;
    int lstTypeTop;
    bool statusBarShown;
    bool timeShown;
    bool dateShown;

    bool operator==(const Layout&) const = default;
    friend void PrintTo(const Layout& l, std::ostream* os)
    {
        *os << "toolbar " << (l.toolBarShown ? "shown" : "hidden") << " at " << l.toolBarTop
            << ", lists at " << l.lblGroupTop << ' ' << l.lstGroupTop << ' ' << l.lblTypeTop << ' '
            << l.lstTypeTop << ", status bar " << (l.statusBarShown ? "shown" : "hidden")
            << ", time " << (l.timeShown ? "shown" : "hidden") << ", date "
            << (l.dateShown ? "shown" : "hidden");
    }
};

// The tops of the lists, in twips, for the toolbar at the top (or hidden) and at the bottom.
constexpr int TopPlaceLists[4] = {795, 1000, 2100, 2300};
constexpr int BottomPlaceLists[4] = {165, 370, 1470, 1670};

class OptionsDialogTest : public testing::Test
{
public:
    void SetUp() override { main = std::make_unique<MainWindow>(fake.services, state); }

    // Puts the display fields of the record onto the main window, as its load does.
    void display() { main->applyDisplaySettings(); }

    OptionsDialog& open()
    {
        dialog = std::make_unique<OptionsDialog>(state, *main, fake.services, main.get());
        dialog->show();
        return *dialog;
    }

    template<class W = QWidget> W* control(const char* name) const
    {
        auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            throw std::runtime_error(std::string("no control ") + name);
        return w;
    }
    QCheckBox* check(const char* name) const { return control<QCheckBox>(name); }
    QRadioButton* option(const char* name) const { return control<QRadioButton>(name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QLineEdit* pathBox() const { return control<QLineEdit>("txtPathName"); }
    QTabBar* tabs() const { return control<TabStrip>("tabOpt")->tabs(); }

    void click(QAbstractButton* b) const { QTest::mouseClick(b, Qt::LeftButton); }
    void selectTab(int index) const
    {
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center());
    }

    // The page in front: the last of the dialog's children is drawn above the others.
    QString frontPage() const
    {
        QString front;
        for (const QObject* child : dialog->children())
            if (child->objectName().startsWith(QLatin1String("picTab")))
                front = child->objectName();
        return front;
    }

    int topOf(const char* name) const
    {
        return main->findChild<QWidget*>(QString::fromLatin1(name))->y();
    }
    Layout layout() const
    {
        return {!main->toolBar()->isHidden(),
                main->toolBar()->y(),
                topOf("lblGroup"),
                topOf("lstGroup"),
                topOf("lblType"),
                topOf("lstType"),
                !main->statusBarWidget()->isHidden(),
                !main->statusBarWidget()->panel(3)->isHidden(),
                !main->statusBarWidget()->panel(4)->isHidden()};
    }
    static Layout expected(bool toolBarShown, int toolBarTopTwips, const int (&lists)[4],
                           bool statusBarShown, bool timeShown, bool dateShown)
    {
        return {toolBarShown,
                twipsToPixels(toolBarTopTwips),
                twipsToPixels(lists[0]),
                twipsToPixels(lists[1]),
                twipsToPixels(lists[2]),
                twipsToPixels(lists[3]),
                statusBarShown,
                timeShown,
                dateShown};
    }

    fakes::FakePlatform fake;
    AppState state;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<OptionsDialog> dialog;
};

TEST_F(OptionsDialogTest, WindowIsACaptionedFixedDialogBesideTheMainWindow)
{
    struct Case
    {
        QPoint mainAt; // pixels
    };
    // The last two put the dialog partly off the screen, where it stays.
    const Case cases[] = {{{67, 67}}, {{760, 560}}, {{-300, -20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "main window at " << c.mainAt.x() << ',' << c.mainAt.y());
        main->move(c.mainAt);
        OptionsDialog& d = open();
        EXPECT_EQ(d.objectName(), "frmOpt");
        EXPECT_EQ(d.windowTitle(), "Tralumet 95 Options");
        const Qt::WindowFlags flags = d.windowFlags();
        EXPECT_EQ(d.windowType(), Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        for (Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            EXPECT_FALSE(flags.testFlag(absent)) << int(absent);
        EXPECT_EQ(d.parentWidget(), main.get());
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        // Placed in twips from the main window's corner, then rounded to pixels once. The outer
        // size of 4060 by 3375 less a frame of 45 on each side and a caption of 285 leaves the
        // client area, whatever frame the window system draws (none here).
        const QPoint mainTwips = main->topLeftTwips();
        EXPECT_EQ(d.frameGeometry().topLeft(),
                  ui::twipsPoint(mainTwips.x() + 1500, mainTwips.y() + 1000));
        EXPECT_EQ(d.size(), ui::twipsSize(3970, 3000));
        // The buttons' row, the lowest and rightmost controls, lies inside it.
        EXPECT_TRUE(d.rect().contains(button("cmdApply")->geometry()));
        // Light grey where no control stands: its top left corner, left of the tab strip.
        EXPECT_EQ(d.grab().toImage().pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(d.font().pointSize(), 8);
        EXPECT_EQ(d.font().family(), QApplication::font().family());
    }
}

TEST_F(OptionsDialogTest, ControlsStandInTheirPlacesWithTheirCaptions)
{
    open();
    struct Case
    {
        const char* name;
        const char* container;
        int left, top, width, height;
        const char* caption;
    };
    const Case cases[] = {
        {"tabOpt", "frmOpt", 30, 30, 3900, 2500, nullptr},
        {"cmdOK", "frmOpt", 45, 2625, 1200, 330, "OK"},
        {"cmdCancel", "frmOpt", 1380, 2625, 1200, 330, "Cancel"},
        {"cmdApply", "frmOpt", 2730, 2625, 1200, 330, "Apply"},
        {"fraSBopt", "picTab1", 945, 60, 1875, 1860, ""},
        {"chkSBvis", "fraSBopt", 135, 0, 1530, 285, "Status Bar Visible"},
        {"chkSBdate", "fraSBopt", 135, 555, 1335, 375, "Show Date"},
        {"chkSBtime", "fraSBopt", 135, 1230, 1215, 285, "Show Time"},
        {"fraTBopt", "picTab2", 945, 60, 1875, 1860, ""},
        {"chkTBvis", "fraTBopt", 135, 0, 1395, 285, "Tool Bar Visible"},
        {"optTBplace1", "fraTBopt", 135, 555, 1600, 285, "Tool Bar on Top"},
        {"optTBplace2", "fraTBopt", 135, 1230, 1700, 285, "Tool Bar on Bottom"},
        {"optUseWinCalc", "picTab3", 120, 0, 1335, 255, "Use Windows"},
        {"lblWinCalc", "picTab3", 390, 240, 855, 255, "Calculator"},
        {"optUseApp", "picTab3", 1800, 0, 1335, 255, "Use this"},
        {"lblApp", "picTab3", 2085, 240, 990, 255, "Application"},
        {"fraCalc", "picTab3", 120, 600, 1410, 1395, "Calculator"},
        {"optStyle0", "fraCalc", 225, 345, 1050, 285, "Scientific"},
        {"optStyle1", "fraCalc", 225, 825, 1050, 255, "Standard"},
        {"lblTextPath", "picTab3", 1830, 720, 525, 255, "Path:"},
        {"txtPathName", "picTab3", 1830, 945, 1905, 360, nullptr},
        {"cmdBrowse", "picTab3", 2640, 1425, 1065, 360, "Browse..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = control(c.name);
        EXPECT_EQ(w->parentWidget()->objectName(), c.container);
        EXPECT_EQ(w->geometry(), twipsRect(c.left, c.top, c.width, c.height));
        if (!c.caption)
            continue;
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = l->text();
        else if (auto* f = qobject_cast<QGroupBox*>(w))
            caption = f->title();
        EXPECT_EQ(caption, c.caption);
        // Every caption fits beside its check mark or option mark, or in its button or label.
        int room = w->width();
        if (qobject_cast<QGroupBox*>(w))
            continue;
        if (qobject_cast<QCheckBox*>(w))
            room -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        else if (qobject_cast<QRadioButton*>(w))
            room -= w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
                + w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        EXPECT_LE(w->fontMetrics().horizontalAdvance(caption), room);
    }

    // The pages: a fixed distance below the top of the strip's client area, all shown, the first
    // in front of the strip and of the other two.
    auto* strip = control<TabStrip>("tabOpt");
    const QRect client = strip->clientRect().translated(strip->pos());
    for (const char* name : {"picTab1", "picTab2", "picTab3"}) {
        SCOPED_TRACE(name);
        QWidget* page = control(name);
        EXPECT_EQ(page->parentWidget(), dialog.get());
        EXPECT_EQ(page->geometry(),
                  QRect(client.left(), client.top() + twipsToPixels(250), twipsToPixels(3795),
                        twipsToPixels(2055)));
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(page->isEnabled());
        EXPECT_TRUE(page->autoFillBackground());
        EXPECT_EQ(page->palette().color(page->backgroundRole()),
                  QApplication::palette().color(QPalette::Button));
    }
    EXPECT_EQ(frontPage(), "picTab1");
    EXPECT_GT(dialog->children().indexOf(control("picTab1")), dialog->children().indexOf(strip));
}

TEST_F(OptionsDialogTest, TabsCarryCaptionsKeysAndToolTipsAndRaiseTheirPage)
{
    open();
    struct Case
    {
        const char* caption;
        const char* key;
        const char* toolTip;
        const char* page;
    };
    const Case cases[] = {
        {"Status Bar", "Status", "Change Status Bar Options", "picTab1"},
        {"ToolBar", "ToolBar", "Change ToolBar Options", "picTab2"},
        {"Calculator", "Calculator", "Change Calculator Options", "picTab3"},
    };
    ASSERT_EQ(tabs()->count(), 3);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    // Round the tabs and back to the first, so every tab is reached from another one.
    for (int index : {1, 2, 0}) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(tabs()->tabText(index), c.caption);
        EXPECT_EQ(tabs()->tabData(index).toString(), c.key);
        EXPECT_EQ(tabs()->tabToolTip(index), c.toolTip);
        selectTab(index);
        EXPECT_EQ(tabs()->currentIndex(), index);
        EXPECT_EQ(frontPage(), c.page);
        for (const char* page : {"picTab1", "picTab2", "picTab3"})
            EXPECT_TRUE(control(page)->isVisible() && control(page)->isEnabled()) << page;
    }
}

TEST_F(OptionsDialogTest, TabAndShiftTabGoRoundTheFrontPageFromOK)
{
    struct Case
    {
        const char* name;
        int tab;
        Boolean sbVisible;
        Boolean tbVisible;
        qint16 position;
        const char* style;
        Boolean winCalc;
        bool changed; // a change leaves Apply enabled
        // From cmdOK, Tab by Tab, until the focus is back on cmdOK. Panes, frames and labels take
        // no focus, nor do disabled controls; the strip takes it through its row of tabs; of a
        // group of option buttons only the selected one is a stop.
        const char* round;
    };
    const Case cases[] = {
        {"Status Bar", 0, True, True, 1, "1", True, false,
         "cmdOK cmdCancel tabOpt chkSBvis chkSBtime chkSBdate"},
        {"Status Bar with Apply enabled", 0, True, True, 1, "1", True, true,
         "cmdOK cmdCancel cmdApply tabOpt chkSBvis chkSBtime chkSBdate"},
        {"Status Bar hidden", 0, False, True, 1, "1", True, false,
         "cmdOK cmdCancel tabOpt chkSBvis"},
        {"ToolBar on top", 1, True, True, 1, "1", True, false,
         "cmdOK cmdCancel tabOpt optTBplace1 chkTBvis"},
        {"ToolBar on the bottom", 1, True, True, 2, "1", True, false,
         "cmdOK cmdCancel tabOpt optTBplace2 chkTBvis"},
        {"ToolBar hidden", 1, True, False, 2, "1", True, false, "cmdOK cmdCancel tabOpt chkTBvis"},
        {"Calculator, Windows calculator", 2, True, True, 1, "1", True, false,
         "cmdOK cmdCancel tabOpt optStyle1 optUseWinCalc"},
        {"Calculator, scientific", 2, True, True, 1, "0", True, false,
         "cmdOK cmdCancel tabOpt optStyle0 optUseWinCalc"},
        {"Calculator, own application", 2, True, True, 1, "1", False, false,
         "cmdOK cmdCancel tabOpt txtPathName cmdBrowse optUseApp"},
    };
    const auto focusName = [this] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return QStringLiteral("(none)");
        return qobject_cast<QTabBar*>(focus) ? focus->parentWidget()->objectName()
                                             : focus->objectName();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings.StatusBarVisible = c.sbVisible;
        state.settings.ToolBarVisible = c.tbVisible;
        state.settings.ToolBarPosition = c.position;
        state.settings.CalcStyle = QString::fromLatin1(c.style);
        state.settings.UseWinCalc = c.winCalc;
        OptionsDialog& d = open();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(focusName(), "cmdOK");
        EXPECT_TRUE(button("cmdOK")->isDefault());
        EXPECT_FALSE(button("cmdCancel")->isDefault());
        selectTab(c.tab);
        if (c.changed) {
            click(check("chkSBdate"));
            click(check("chkSBdate"));
        }
        button("cmdOK")->setFocus();

        const QStringList round = QString::fromLatin1(c.round).split(QLatin1Char(' '));
        const QStringList forward = round.mid(1) + round.mid(0, 1);
        const QStringList backward(round.crbegin(), round.crend());
        // Twice round each way, pressing the keys on whatever has the focus.
        for (bool back : {false, true}) {
            QStringList visited;
            for (int i = 0; i < 2 * round.size(); ++i) {
                if (back)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                    Qt::ShiftModifier);
                else
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << focusName();
            }
            const QStringList expected = back ? backward + backward : forward + forward;
            EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(),
                      expected.join(QLatin1Char(' ')).toStdString())
                << (back ? "Shift+Tab" : "Tab");
        }
        d.close();
    }
}

TEST_F(OptionsDialogTest, ArrowsChooseWithinAGroupAndTabStopsAtTheChoice)
{
    OptionsDialog& d = open();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    selectTab(1);
    option("optTBplace1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), option("optTBplace2"));
    EXPECT_TRUE(option("optTBplace2")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), check("chkTBvis"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), option("optTBplace2"));
}

TEST_F(OptionsDialogTest, AClickOnATabTakesTheFocusOffTheHiddenPage)
{
    OptionsDialog& d = open();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const bool dateBefore = check("chkSBdate")->isChecked();
    check("chkSBdate")->setFocus(Qt::MouseFocusReason);
    selectTab(1);
    EXPECT_EQ(QApplication::focusWidget(), tabs());
    // Space now acts on the row of tabs, never on the box that went out of sight.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(check("chkSBdate")->isChecked(), dateBefore);
}

TEST_F(OptionsDialogTest, CtrlTabAndCtrlShiftTabTurnThePagesAsAClickOnTheTabDoes)
{
    struct Case
    {
        const char* name;
        int fromTab;
        const char* focus; // where the focus is when the keys are pressed
        bool previous; // Ctrl+Shift+Tab
        int toTab;
    };
    const Case cases[] = {
        {"next, from OK", 0, "cmdOK", false, 1},
        {"next, from a box of the page", 0, "chkSBvis", false, 1},
        {"next from the last page, round to the first", 2, "optStyle1", false, 0},
        {"previous from the first page, round to the last", 0, "cmdCancel", true, 2},
        {"previous, from the row of tabs", 1, "tabOpt", true, 0},
        {"previous, from a button of the page", 1, "optTBplace1", true, 0},
    };
    // What the dialog shows afterwards: the tab, the page in front, the focus, Apply and the
    // change made before, applied or not.
    const auto outcome = [this] {
        QWidget* focus = QApplication::focusWidget();
        const QString focusName = !focus    ? QStringLiteral("(none)")
            : qobject_cast<QTabBar*>(focus) ? focus->parentWidget()->objectName()
                                            : focus->objectName();
        return QStringLiteral("tab %1, %2 in front, focus on %3, Apply %4, time %5")
            .arg(tabs()->currentIndex())
            .arg(frontPage(), focusName,
                 button("cmdApply")->isEnabled() ? QStringLiteral("enabled")
                                                 : QStringLiteral("disabled"),
                 state.settings.ShowTime ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string byClick;
        for (bool byKeys : {false, true}) {
            state.settings.ShowTime = True;
            OptionsDialog& d = open();
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            selectTab(c.fromTab);
            // A change not yet applied.
            click(check("chkSBtime"));
            ASSERT_TRUE(button("cmdApply")->isEnabled());
            control(c.focus)->setFocus(Qt::TabFocusReason);
            if (!byKeys)
                selectTab(c.toTab);
            else if (c.previous)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                Qt::ControlModifier | Qt::ShiftModifier);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(tabs()->currentIndex(), c.toTab) << (byKeys ? "keys" : "click");
            EXPECT_EQ(frontPage(), QStringLiteral("picTab%1").arg(c.toTab + 1));
            if (byKeys)
                EXPECT_EQ(outcome(), byClick);
            else
                byClick = outcome();
            d.close();
        }
    }
}

struct OpeningCase
{
    const char* name;
    Settings settings;
    // Controls when the dialog opens.
    bool tbChecked;
    int place;
    bool sbChecked;
    bool dateChecked;
    bool timeChecked;
    int style;
    bool winCalc;
    // What OK, pressed at once, leaves in the record.
    qint16 positionAfterOK;
    const char* styleAfterOK;
};

Settings settingsOf(Boolean tbVisible, qint16 position, Boolean sbVisible, Boolean date,
                    Boolean time, const char* style, Boolean winCalc, const char* path)
{
    Settings s;
    s.FormTop = 1000;
    s.FormLeft = 1000;
    s.ToolBarVisible = tbVisible;
    s.ToolBarPosition = position;
    s.StatusBarVisible = sbVisible;
    s.ShowDate = date;
    s.ShowTime = time;
    s.CalcStyle = QString::fromLatin1(style);
    s.UseWinCalc = winCalc;
    s.UserAppPath = QString::fromLatin1(path);
    return s;
}

TEST_F(OptionsDialogTest, OpensShowingTheRecordWithApplyDisabled)
{
    const OpeningCase cases[] = {
        {"defaults", settingsOf(True, 1, True, True, True, "1", True, "calc.exe"), true, 1, true,
         true, true, 1, true, 1, "1"},
        {"toolbar hidden at the bottom",
         settingsOf(False, 2, True, True, True, "1", True, "calc.exe"), false, 2, true, true, true,
         1, true, 2, "1"},
        {"status bar hidden without date",
         settingsOf(True, 1, False, False, True, "0", True, "calc.exe"), true, 1, false, false,
         true, 0, true, 1, "0"},
        {"own application", settingsOf(True, 2, True, True, False, "0", False, "/opt/my calc"),
         true, 2, true, true, false, 0, false, 2, "0"},
        {"own application with an empty path",
         settingsOf(True, 1, True, True, True, "1", False, ""), true, 1, true, true, true, 1, false,
         1, "1"},
        {"position and style with no button", settingsOf(True, 3, True, True, True, "7", True, ""),
         true, 1, true, true, true, 1, true, 1, "1"},
        {"style that is no number", settingsOf(True, 0, True, True, True, "abc", False, "x"), true,
         1, true, true, true, 1, false, 1, "1"},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings = c.settings;
        display();
        const std::string recordBefore = describe(state.settings);
        const Layout layoutBefore = layout();

        OptionsDialog& d = open();
        EXPECT_FALSE(button("cmdApply")->isEnabled());
        EXPECT_EQ(check("chkTBvis")->isChecked(), c.tbChecked);
        EXPECT_TRUE(option(c.place == 1 ? "optTBplace1" : "optTBplace2")->isChecked());
        for (const char* place : {"optTBplace1", "optTBplace2"})
            EXPECT_EQ(option(place)->isEnabled(), c.tbChecked) << place;
        EXPECT_EQ(check("chkSBvis")->isChecked(), c.sbChecked);
        EXPECT_EQ(check("chkSBdate")->isChecked(), c.dateChecked);
        EXPECT_EQ(check("chkSBtime")->isChecked(), c.timeChecked);
        for (const char* box : {"chkSBdate", "chkSBtime"})
            EXPECT_EQ(check(box)->isEnabled(), c.sbChecked) << box;
        EXPECT_TRUE(option(c.style == 0 ? "optStyle0" : "optStyle1")->isChecked());
        EXPECT_EQ(option("optUseWinCalc")->isChecked(), c.winCalc);
        EXPECT_EQ(option("optUseApp")->isChecked(), !c.winCalc);
        // The path shows whichever calculator is chosen; only one of path and style is open.
        EXPECT_EQ(pathBox()->text(), c.settings.UserAppPath);
        EXPECT_EQ(pathBox()->isEnabled(), !c.winCalc);
        EXPECT_EQ(button("cmdBrowse")->isEnabled(), !c.winCalc);
        for (const char* style : {"optStyle0", "optStyle1"})
            EXPECT_EQ(option(style)->isEnabled(), c.winCalc) << style;

        click(button("cmdCancel"));
        EXPECT_TRUE(d.isHidden());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(describe(state.settings), recordBefore);
        EXPECT_EQ(layout(), layoutBefore);

        // OK at once writes the same choices back, the ones with no button as the dialog shows
        // them.
        open();
        click(button("cmdOK"));
        Settings after = c.settings;
        after.ToolBarPosition = c.positionAfterOK;
        after.CalcStyle = QString::fromLatin1(c.styleAfterOK);
        EXPECT_EQ(describe(state.settings), describe(after));
    }
}

TEST_F(OptionsDialogTest, StatusBarComesBackWithItsPanelsAsTheyWere)
{
    state.settings.ShowDate = False;
    display();
    open();
    selectTab(0);
    click(check("chkSBvis"));
    EXPECT_TRUE(button("cmdApply")->isEnabled());
    EXPECT_FALSE(check("chkSBdate")->isEnabled());
    EXPECT_FALSE(check("chkSBtime")->isEnabled());
    EXPECT_FALSE(check("chkSBdate")->isChecked());
    EXPECT_TRUE(check("chkSBtime")->isChecked());

    click(button("cmdApply"));
    EXPECT_FALSE(button("cmdApply")->isEnabled());
    EXPECT_EQ(state.settings.StatusBarVisible, False);
    EXPECT_EQ(state.settings.ShowDate, False);
    EXPECT_EQ(state.settings.ShowTime, True);
    // The hidden bar's panels are still shown or hidden as the record says.
    EXPECT_EQ(layout(), expected(true, 0, TopPlaceLists, false, true, false));

    click(check("chkSBvis"));
    EXPECT_TRUE(check("chkSBdate")->isEnabled());
    EXPECT_TRUE(check("chkSBtime")->isEnabled());
    click(button("cmdApply"));
    EXPECT_EQ(state.settings.StatusBarVisible, True);
    EXPECT_EQ(layout(), expected(true, 0, TopPlaceLists, true, true, false));
}

TEST_F(OptionsDialogTest, HidingTheToolBarKeepsItsPlaceAndLaysOutTheListsForNone)
{
    state.settings.ToolBarPosition = 2;
    display();
    ASSERT_EQ(layout(), expected(true, 3800, BottomPlaceLists, true, true, true));
    open();
    selectTab(1);
    click(check("chkTBvis"));
    EXPECT_FALSE(option("optTBplace1")->isEnabled());
    EXPECT_FALSE(option("optTBplace2")->isEnabled());
    EXPECT_TRUE(option("optTBplace2")->isChecked());
    click(button("cmdApply"));
    EXPECT_EQ(state.settings.ToolBarVisible, False);
    EXPECT_EQ(state.settings.ToolBarPosition, 2);
    EXPECT_EQ(layout(), expected(false, 3800, TopPlaceLists, true, true, true));
}

TEST_F(OptionsDialogTest, BottomPlaceAppliesOnTheNextTabAndCancelKeepsIt)
{
    display();
    OptionsDialog& d = open();
    selectTab(1);
    click(option("optTBplace2"));
    EXPECT_TRUE(button("cmdApply")->isEnabled());
    EXPECT_EQ(layout(), expected(true, 0, TopPlaceLists, true, true, true));

    selectTab(2);
    EXPECT_EQ(frontPage(), "picTab3");
    EXPECT_FALSE(button("cmdApply")->isEnabled());
    EXPECT_EQ(state.settings.ToolBarPosition, 2);
    EXPECT_EQ(layout(), expected(true, 3800, BottomPlaceLists, true, true, true));

    click(button("cmdCancel"));
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(state.settings.ToolBarPosition, 2);
    EXPECT_EQ(layout(), expected(true, 3800, BottomPlaceLists, true, true, true));
}

TEST_F(OptionsDialogTest, PathIsTakenOnlyFromAnOpenBox)
{
    struct Case
    {
        const char* name;
        Boolean winCalc;
        const char* style;
        const char* path;
        std::function<void(OptionsDialogTest&)> edit;
        Boolean winCalcAfter;
        const char* styleAfter;
        const char* pathAfter;
    };
    const Case cases[] = {
        {"edited, then the Windows calculator", False, "1", "mycalc",
         [](OptionsDialogTest& t) {
             QTest::keyClicks(t.pathBox(), "x");
             EXPECT_EQ(t.pathBox()->text(), "mycalcx");
             t.click(t.option("optUseWinCalc"));
         },
         True, "1", "mycalc"},
        {"own application with the box emptied", True, "1", "calc.exe",
         [](OptionsDialogTest& t) {
             t.click(t.option("optUseApp"));
             t.pathBox()->selectAll();
             QTest::keyClick(t.pathBox(), Qt::Key_Delete);
         },
         False, "1", ""},
        // The disabled style buttons keep their choice, and it is still written.
        {"own application chosen over the scientific style", True, "0", "calc.exe",
         [](OptionsDialogTest& t) {
             t.click(t.option("optUseApp"));
             EXPECT_FALSE(t.option("optStyle0")->isEnabled());
             EXPECT_TRUE(t.option("optStyle0")->isChecked());
         },
         False, "0", "calc.exe"},
        {"standard style chosen", True, "0", "calc.exe",
         [](OptionsDialogTest& t) { t.click(t.option("optStyle1")); }, True, "1", "calc.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings.UseWinCalc = c.winCalc;
        state.settings.CalcStyle = QString::fromLatin1(c.style);
        state.settings.UserAppPath = QString::fromLatin1(c.path);
        open();
        selectTab(2);
        c.edit(*this);
        EXPECT_TRUE(button("cmdApply")->isEnabled());
        click(button("cmdOK"));
        EXPECT_TRUE(dialog->isHidden());
        EXPECT_EQ(state.settings.UseWinCalc, c.winCalcAfter);
        EXPECT_EQ(state.settings.CalcStyle, c.styleAfter);
        EXPECT_EQ(state.settings.UserAppPath, c.pathAfter);
    }
}

TEST_F(OptionsDialogTest, BrowseFillsThePathOnlyWithAFoundProgram)
{
    QTemporaryFile program;
    ASSERT_TRUE(program.open());
    struct Case
    {
        const char* name;
        QString answer;
        bool fails;
        bool fills;
    };
    const Case cases[] = {
        {"cancelled", QString(), false, false},
        {"dialog failed", QStringLiteral("/tmp"), true, false},
        {"no such file", program.fileName() + QStringLiteral(".gone"), false, false},
        {"program chosen", program.fileName(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings.UseWinCalc = False;
        state.settings.UserAppPath = QStringLiteral("calc.exe");
        fake.fileDialog.calls.clear();
        fake.fileDialog.answer = c.answer;
        fake.fileDialog.fails = c.fails;
        open();
        selectTab(2);
        click(button("cmdBrowse"));
        EXPECT_EQ(fake.fileDialog.calls.size(), 1);
        EXPECT_EQ(pathBox()->text(), c.fills ? program.fileName() : QStringLiteral("calc.exe"));
        EXPECT_EQ(button("cmdApply")->isEnabled(), c.fills);
        click(button("cmdOK"));
        EXPECT_EQ(state.settings.UserAppPath, pathBox()->text());
    }
}

TEST_F(OptionsDialogTest, EscCancelsAndEnterPressesOK)
{
    struct Case
    {
        const char* name;
        const char* focus;
        Qt::Key key;
        int result;
    };
    const Case cases[] = {
        {"Esc", "cmdOK", Qt::Key_Escape, QDialog::Rejected},
        {"Esc on a check box", "chkSBdate", Qt::Key_Escape, QDialog::Rejected},
        {"Enter", "cmdOK", Qt::Key_Return, QDialog::Accepted},
        {"Enter on a check box", "chkSBdate", Qt::Key_Return, QDialog::Accepted},
        {"keypad Enter on the path box", "txtPathName", Qt::Key_Enter, QDialog::Accepted},
        // Enter presses the command button that has the focus.
        {"Enter on Cancel", "cmdCancel", Qt::Key_Return, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings.ShowDate = True;
        state.settings.UseWinCalc = False;
        dialog = std::make_unique<OptionsDialog>(state, *main, fake.services, main.get());
        QSignalSpy cancelClicks(button("cmdCancel"), &QPushButton::clicked);
        QTimer::singleShot(0, dialog.get(), [this, &c] {
            click(check("chkSBdate"));
            QWidget* target = control(c.focus);
            target->setFocus();
            QTest::keyClick(target, c.key);
        });
        EXPECT_EQ(dialog->exec(), c.result);
        EXPECT_EQ(cancelClicks.size(), c.result == QDialog::Rejected ? 1 : 0);
        EXPECT_EQ(state.settings.ShowDate, c.result == QDialog::Accepted ? False : True);
    }
}

TEST_F(OptionsDialogTest, OKAndTabsApplyEvenWithApplyDisabled)
{
    struct Case
    {
        const char* name;
        std::function<void(OptionsDialogTest&)> act;
    };
    const Case cases[] = {
        {"OK",
         [](OptionsDialogTest& t) {
             t.click(t.button("cmdOK"));
         }},
        {"Enter",
         [](OptionsDialogTest& t) {
             QTest::keyClick(t.button("cmdOK"), Qt::Key_Return);
         }},
        {"ToolBar tab",
         [](OptionsDialogTest& t) {
             t.selectTab(1);
         }},
        {"Calculator tab",
         [](OptionsDialogTest& t) {
             t.selectTab(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings = settingsOf(True, 1, True, True, True, "1", False, "mycalc");
        display();
        open();
        ASSERT_FALSE(button("cmdApply")->isEnabled());
        // Move the toolbar and the lists away, and change the record behind the dialog's back.
        main->toolBar()->move(0, twipsToPixels(2000));
        main->MoveTB(2);
        main->toolBar()->move(0, twipsToPixels(2000));
        main->statusBarWidget()->panel(3)->hide();
        state.settings.ToolBarPosition = 2;
        state.settings.ShowTime = False;
        state.settings.UserAppPath = QStringLiteral("elsewhere");

        c.act(*this);
        EXPECT_FALSE(button("cmdApply")->isEnabled());
        EXPECT_EQ(describe(state.settings),
                  describe(settingsOf(True, 1, True, True, True, "1", False, "mycalc")));
        EXPECT_EQ(layout(), expected(true, 0, TopPlaceLists, true, true, true));
    }
}

} // namespace

namespace {

TEST_F(OptionsDialogTest, EveryControlOfEveryPageHasAnAccessibleName)
{
    OptionsDialog& d = open();
    for (int index = 0; index < 3; ++index) {
        selectTab(index);
        EXPECT_EQ(accessibility::unnamedControls(&d).join(QLatin1Char('\n')).toStdString(), "")
            << "page " << index + 1;
    }
    EXPECT_EQ(accessibility::controlFor(control<QWidget>("cmdBrowse"), &d).name,
              QStringLiteral("Browse..."));
}

} // namespace
