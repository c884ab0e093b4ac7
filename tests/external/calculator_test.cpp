// SPDX-License-Identifier: GPL-3.0-or-later
// The Calculator command against the fake platform: what is written to the layout entry, what is
// started and activated, and the failure path that lets the user find an application.
#include "external/calculator.h"
#include "fakes/fakeplatform.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString cannotFind = QStringLiteral("Tralumet cannot find the Calculator application.\r\n"
                                          "Press OK to find the application.");

class Calculator : public testing::Test
{
protected:
    Calculator()
    {
        Settings& s = state.settings;
        s.UseWinCalc = True;
        s.CalcStyle = "1";
        s.UserAppPath = "calc.exe";
    }
    void run() { RunCalculator(state, fake.services, nullptr); }

    AppState state;
    fakes::FakePlatform fake;
    // An existing program a user could pick in the dialog.
    const QString chosen = QCoreApplication::applicationFilePath();
};

TEST_F(Calculator, CompanionStartsInTheChosenLayoutAndIsActivated)
{
    state.settings.CalcStyle = "0";
    run();
    EXPECT_EQ(fake.profile.entries.value("SciCalc/layout"), "0");
    ASSERT_EQ(fake.starter.started.size(), 1);
    EXPECT_EQ(fake.starter.started[0], "calc.exe");
    EXPECT_EQ(fake.starter.activated, QVector<qint64> {101});
    EXPECT_TRUE(fake.messages.calls.isEmpty());

    // Written on every use, even when the entry already holds it; the user's path plays no part.
    state.settings.UserAppPath = "/opt/mycalc";
    run();
    EXPECT_EQ(fake.profile.log, QStringList({"write SciCalc/layout=0", "write SciCalc/layout=0"}));
    EXPECT_EQ(fake.starter.started[1], "calc.exe");
    EXPECT_EQ(fake.starter.activated, (QVector<qint64> {101, 102}));
}

TEST_F(Calculator, OwnApplicationStartsUnchangedWithoutActivation)
{
    state.settings.UseWinCalc = False;
    state.settings.CalcStyle = "0";
    state.settings.UserAppPath = " '/opt/my calc' --scientific ";
    run();
    ASSERT_EQ(fake.starter.started.size(), 1);
    EXPECT_EQ(fake.starter.started[0], " '/opt/my calc' --scientific ");
    EXPECT_TRUE(fake.starter.activated.isEmpty());
    EXPECT_TRUE(fake.profile.log.isEmpty());
    EXPECT_TRUE(fake.messages.calls.isEmpty());
}

struct FailureCase
{
    const char* name;
    bool useWinCalc;
    bool activationFails; // else the start fails
    int answer; // to the message
    enum { Chooses, Cancels, DialogFails } dialog;
    bool pathChanges;
};

const FailureCase failures[] = {
    {"CompanionMissingOkChosen", true, false, platform::IdOk, FailureCase::Chooses, true},
    {"CompanionNotActivatedOkChosen", true, true, platform::IdOk, FailureCase::Chooses, true},
    {"OwnMissingOkChosen", false, false, platform::IdOk, FailureCase::Chooses, true},
    {"OwnMissingCancel", false, false, platform::IdCancel, FailureCase::Chooses, false},
    {"CompanionMissingCancel", true, false, platform::IdCancel, FailureCase::Chooses, false},
    {"OkThenDialogCancelled", false, false, platform::IdOk, FailureCase::Cancels, false},
    {"OkThenDialogFails", true, false, platform::IdOk, FailureCase::DialogFails, false},
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalculatorFailure : public Calculator, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(CalculatorFailure, OffersToFindTheApplicationAndStartsNothing)
{
    const FailureCase& c = GetParam();
    Settings& s = state.settings;
    s.UseWinCalc = c.useWinCalc ? True : False;
    s.UserAppPath = "/no/such/calculator";
    if (c.activationFails)
        fake.starter.activationWorks = false;
    else
        fake.starter.failAll = true;
    fake.messages.answer = c.answer;
    fake.fileDialog.answer = c.dialog == FailureCase::Chooses ? chosen : QString();
    fake.fileDialog.fails = c.dialog == FailureCase::DialogFails;

    run();
    ASSERT_EQ(fake.messages.calls.size(), 1);
    EXPECT_EQ(fake.messages.calls[0].text, cannotFind);
    EXPECT_EQ(fake.messages.calls[0].style, 17);
    EXPECT_EQ(fake.messages.calls[0].title, "Cannot find Calculator");
    EXPECT_EQ(fake.fileDialog.calls.size(), c.answer == platform::IdOk ? 1 : 0);
    EXPECT_EQ(s.UserAppPath, c.pathChanges ? chosen : QString("/no/such/calculator"));
    EXPECT_EQ(s.UseWinCalc, c.useWinCalc ? True : False);
    EXPECT_EQ(fake.starter.started.size(), 1) << "the chosen program is not started";
    EXPECT_EQ(fake.starter.activated.size(), c.activationFails ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculatorFailure, testing::ValuesIn(failures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calculator, ChosenApplicationIsStartedByTheNextCommand)
{
    state.settings.UseWinCalc = False;
    state.settings.UserAppPath = "/no/such/calculator";
    fake.starter.failingCommands = QStringList {"/no/such/calculator"};
    fake.fileDialog.answer = chosen;

    run();
    ASSERT_EQ(fake.fileDialog.calls.size(), 1);
    EXPECT_EQ(fake.fileDialog.calls[0].title, "Find Application");
    EXPECT_EQ(fake.fileDialog.calls[0].filter, "Executables (*.exe)|*.exe|");
    EXPECT_EQ(fake.fileDialog.calls[0].flags, 6156);

    run();
    ASSERT_EQ(fake.starter.started.size(), 2);
    EXPECT_EQ(fake.starter.started[1], chosen);
    EXPECT_EQ(fake.messages.calls.size(), 1);
}

TEST_F(Calculator, MissingCompanionIsTriedAgainAfterAChoice)
{
    fake.starter.failingCommands = QStringList {"calc.exe"};
    fake.fileDialog.answer = chosen;

    run();
    EXPECT_EQ(state.settings.UserAppPath, chosen);
    run();
    ASSERT_EQ(fake.starter.started.size(), 2);
    EXPECT_EQ(fake.starter.started[1], "calc.exe");
    EXPECT_EQ(fake.messages.calls.size(), 2);
}

TEST(FindApplication, OnlyAnExistingFileIsReturned)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        QString answer;
        QString result;
    } cases[] = {
        {QCoreApplication::applicationFilePath(), QCoreApplication::applicationFilePath()},
        {QString(), QString()},
        {folder.filePath("missing"), QString()},
        {folder.path(), QString()},
    };
    for (const auto& c : cases) {
        fakes::FakeFileDialog dialog;
        dialog.answer = c.answer;
        EXPECT_EQ(FindApplication(dialog, nullptr), c.result) << c.answer.toStdString();
    }
}

} // namespace
