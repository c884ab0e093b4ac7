// SPDX-License-Identifier: GPL-3.0-or-later
// The help engine as the main window uses it: the contents on request, the quit call at exit.
#include "external/help.h"
#include "fakes/fakeplatform.h"
#include "ui/main/mainwindow.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct MainWindowFixture : ::testing::Test
{
    fakes::FakePlatform fake;
    AppState state;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(fake.services, state);
};

using HelpCalls = MainWindowFixture;

TEST_F(HelpCalls, ExitWithoutHelpQuitsAfterSavingAndBeforeRestoringTheLayout)
{
    window->show();
    QStringList storeWritesAtQuit;
    QStringList profileAtQuit;
    fake.help.onCall = [&](int) {
        storeWritesAtQuit = fake.store.writes;
        profileAtQuit = fake.profile.log;
    };

    window->close();

    ASSERT_EQ(fake.help.calls.size(), 1);
    const fakes::HelpCall& quit = fake.help.calls.first();
    EXPECT_EQ(quit.owner, window.get());
    EXPECT_TRUE(quit.file.isEmpty());
    EXPECT_EQ(quit.command, 2);
    // Every settings entry was written before the quit call, none after it.
    EXPECT_FALSE(storeWritesAtQuit.isEmpty());
    EXPECT_EQ(storeWritesAtQuit, fake.store.writes);
    // The calculator layout found at start is written back only after it.
    EXPECT_EQ(profileAtQuit, QStringList {QStringLiteral("read SciCalc/layout")});
    EXPECT_EQ(fake.profile.log,
              (QStringList {QStringLiteral("read SciCalc/layout"),
                            QStringLiteral("write SciCalc/layout=1")}));
}

TEST_F(HelpCalls, EveryContentsRequestCallsTheEngineAgainAndExitStillQuits)
{
    window->show();
    ShowHelpContents(fake.help, window.get());
    ShowHelpContents(fake.help, window.get());
    window->close();

    ASSERT_EQ(fake.help.calls.size(), 3);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const fakes::HelpCall& call = fake.help.calls.at(i);
        EXPECT_EQ(call.owner, window.get());
        EXPECT_EQ(call.file, QStringLiteral("tralum95.hlp"));
        EXPECT_EQ(call.command, 3);
    }
    EXPECT_EQ(fake.help.calls.at(2).command, 2);
    EXPECT_TRUE(fake.help.calls.at(2).file.isEmpty());
}

} // namespace
