// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/fakeplatform.h"
#include "platform/desktop/iniprofile.h"
#include "platform/desktop/inisettingsstore.h"
#include "settings/settingsio.h"
#include "support/programrun.h"
#include "support/settingsrecord.h"
#include "ui/main/mainwindow.h"
#include "ui/twips.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Entries = std::initializer_list<std::tuple<const char*, const char*, const char*>>;

void expectSettings(const Settings& actual, const Settings& expected)
{
    EXPECT_EQ(describe(actual), describe(expected));
}

struct LoadCase
{
    const char* name;
    Entries entries;
    std::function<void(Settings&)> change; // from the defaults
};

TEST(LoadSettings, FromStoreContentsToTheRecord)
{
    const LoadCase cases[] = {
        {"empty store",
         {},
         [](Settings&) {
         }},
        {"only the toolbar hidden",
         {{"AppState", "Tool Bar Visible", "False"}},
         [](Settings& s) {
             s.ToolBarVisible = False;
         }},
        {"every entry",
         {{"AppState", "Top", "-300"},
          {"AppState", "Left", "32767"},
          {"AppState", "Tool Bar Visible", "True"},
          {"AppState", "Status Bar Visible", "False"},
          {"ToolBar", "Tool Bar Position", "2"},
          {"Status Bar", "Date", "False"},
          {"Status Bar", "Time", "False"},
          {"Calculator", "Use Windows Calculator", "False"},
          {"Calculator", "Calculator Style", "0"},
          {"Calculator", "User Application Path", "/usr/bin/gnome-calculator"}},
         [](Settings& s) {
             s.FormTop = -300;
             s.FormLeft = 32767;
             s.StatusBarVisible = False;
             s.ToolBarPosition = 2;
             s.ShowDate = False;
             s.ShowTime = False;
             s.UseWinCalc = False;
             s.CalcStyle = QStringLiteral("0");
             s.UserAppPath = QStringLiteral("/usr/bin/gnome-calculator");
         }},
        {"a position beyond 16 bits throws everything away",
         {{"AppState", "Left", "32768"}, {"ToolBar", "Tool Bar Position", "2"}},
         [](Settings&) {
         }},
        {"an empty top falls back",
         {{"AppState", "Top", ""}, {"AppState", "Left", "5"}},
         [](Settings&) {
         }},
        {"a Boolean of another spelling falls back",
         {{"AppState", "Tool Bar Visible", "yes"}, {"Status Bar", "Date", "False"}},
         [](Settings&) {
         }},
        {"an empty application path is kept",
         {{"Calculator", "User Application Path", ""}},
         [](Settings& s) {
             s.UserAppPath.clear();
         }},
        {"a style that is no number falls back while the companion is used",
         {{"Calculator", "Calculator Style", "abc"}, {"AppState", "Top", "5"}},
         [](Settings&) {
         }},
        {"a style that is no number is kept while it is not",
         {{"Calculator", "Calculator Style", "abc"},
          {"Calculator", "Use Windows Calculator", "False"}},
         [](Settings& s) {
             s.CalcStyle = QStringLiteral("abc");
             s.UseWinCalc = False;
         }},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakeStore store;
        fakes::FakeProfile profile;
        for (const auto& [section, key, text] : c.entries)
            store.set(QString::fromLatin1(section), QString::fromLatin1(key),
                      QString::fromLatin1(text));
        AppState state;
        LoadSettings(state, store, profile);
        Settings expected = defaultSettings();
        c.change(expected);
        expectSettings(state.settings, expected);
    }
}

TEST(LoadSettings, AFailingStoreGivesTheDefaults)
{
    fakes::FakeStore store;
    fakes::FakeProfile profile;
    store.failing = true;
    AppState state;
    LoadSettings(state, store, profile);
    expectSettings(state.settings, defaultSettings());
    // Nothing was remembered of the calculator layout, so nothing is put back at exit.
    EXPECT_FALSE(state.layoutRemembered);
}

TEST(SaveSettings, WritesTheTenEntriesInOrderWithThePositionClamped)
{
    fakes::FakeStore store;
    AppState state;
    state.settings = defaultSettings();
    state.settings.ToolBarPosition = 2;
    state.settings.UseWinCalc = False;
    SaveSettings(state, store, {40000, -40000});
    EXPECT_EQ(
        store.writes,
        (QStringList {"AppState/Top", "AppState/Left", "AppState/Tool Bar Visible",
                      "AppState/Status Bar Visible", "ToolBar/Tool Bar Position", "Status Bar/Date",
                      "Status Bar/Time", "Calculator/Use Windows Calculator",
                      "Calculator/Calculator Style", "Calculator/User Application Path"}));
    EXPECT_EQ(store.get("AppState", "Top"), QStringLiteral("-32768"));
    EXPECT_EQ(store.get("AppState", "Left"), QStringLiteral("32767"));
    EXPECT_EQ(store.get("ToolBar", "Tool Bar Position"), QStringLiteral("2"));
    EXPECT_EQ(store.get("Calculator", "Use Windows Calculator"), QStringLiteral("False"));
    EXPECT_EQ(store.get("AppState", "Tool Bar Visible"), QStringLiteral("True"));
    EXPECT_EQ(store.flushes, 1);
}

// Runs of the program on the real store in a temporary folder, with the other services faked.
class StoreRoundTrip : public testing::Test
{
protected:
    using Run = ProgramRun;

    QTemporaryDir dir;
    QString folder() const { return dir.path() + QStringLiteral("/Tralumet 95"); }
    QString iniFile() const { return folder() + QStringLiteral("/Tralumet 95.ini"); }
};

TEST_F(StoreRoundTrip, ChangesReachTheFileOnlyAtExitAndComeBack)
{
    {
        Run first(folder());
        first.window.move(ui::twipsToPixels(-300), ui::twipsToPixels(600));
        first.state.settings.ToolBarPosition = 2;
        first.state.settings.ShowDate = False;
        first.state.settings.UserAppPath = QStringLiteral("/opt/my calc, \"quoted\"");
        first.window.applyDisplaySettings();
        EXPECT_FALSE(QFile::exists(iniFile()));
        first.window.close();
        EXPECT_TRUE(QFile::exists(iniFile()));
    }
    Run second(folder());
    EXPECT_EQ(second.state.settings.FormLeft, -300);
    EXPECT_EQ(second.state.settings.FormTop, 600);
    EXPECT_EQ(second.window.pos(), QPoint(ui::twipsToPixels(-300), ui::twipsToPixels(600)));
    EXPECT_EQ(second.state.settings.ToolBarPosition, 2);
    EXPECT_EQ(second.state.settings.ShowDate, False);
    EXPECT_EQ(second.state.settings.UserAppPath, QStringLiteral("/opt/my calc, \"quoted\""));
    second.window.close();
}

TEST_F(StoreRoundTrip, AnUnmovedWindowKeepsItsTwipsExactly)
{
    // 1000 twips is no whole number of pixels.
    for (int run = 0; run < 3; ++run) {
        Run again(folder());
        EXPECT_EQ(again.state.settings.FormTop, 1000);
        EXPECT_EQ(again.state.settings.FormLeft, 1000);
        again.window.close();
    }
}

TEST_F(StoreRoundTrip, AFarPositionIsClampedAndKeepsEveryOtherSetting)
{
    {
        Run first(folder());
        first.state.settings.StatusBarVisible = False;
        first.window.move(3000, 10);
        first.window.close();
    }
    Run second(folder());
    EXPECT_EQ(second.state.settings.FormLeft, 32767);
    EXPECT_EQ(second.state.settings.FormTop, 150);
    EXPECT_EQ(second.state.settings.StatusBarVisible, False);
    second.window.close();
}

TEST_F(StoreRoundTrip, AnUnwritableFolderLosesOnlyThisRun)
{
    // A file where the settings folder should be: nothing can be written, nothing crashes.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    {
        Run run(folder());
        expectSettings(run.state.settings, defaultSettings());
        run.window.close();
    }
    EXPECT_TRUE(QFileInfo(folder()).isFile());
}

} // namespace
