// SPDX-License-Identifier: GPL-3.0-or-later
// The real starter with small scripts written by the test: what runs, with which arguments, and
// that nothing is ever handed to a shell.
#include "platform/desktop/processstarter.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// Long enough for a started script to have written its marker many times over.
constexpr int settleMs = 3000;

class RealStarter : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A script that writes its arguments, one a line, to `marker`.
    QString writeScript(const QString& name, const QString& marker, bool executable = true)
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile script(file);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + marker.toLocal8Bit() + "\"\n");
        script.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        script.setPermissions(permissions);
        return file;
    }

    static QStringList waitForLines(const QString& marker)
    {
        QFile file(marker);
        if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, settleMs))
            return {QStringLiteral("<no marker>")};
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    platform::ProcessStarter starter {folder.path()};
};

TEST_F(RealStarter, ShellSyntaxIsNeverInterpreted)
{
    const QString touched = path("touched");
    const QString commands[] = {
        "true; touch " + touched,       "$(touch " + touched + ")", "`touch " + touched + "`",
        "true | touch " + touched,      "true && touch " + touched, "false || touch " + touched,
        "sh -c true; touch " + touched, "true\ntouch " + touched,
    };
    for (const QString& command : commands)
        starter.start(command);
    EXPECT_FALSE(QTest::qWaitFor([&] { return QFile::exists(touched); }, settleMs));
}

TEST_F(RealStarter, ScriptStartsAndCountsAsActivated)
{
    const QString marker = path("marker");
    const QString script = writeScript("my tools/calc script", marker);

    const std::optional<qint64> task = starter.start(script);
    ASSERT_TRUE(task);
    EXPECT_TRUE(starter.activate(*task));
    // A path with spaces that names a file is the program, not a program with arguments.
    EXPECT_TRUE(waitForLines(marker).isEmpty());
    // Once it has ended it still counts as started, and leaves no child behind to reap.
    EXPECT_TRUE(starter.activate(*task));
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(RealStarter, CommandIsSplitByQuotingRules)
{
    const QString marker = path("marker");
    const QString script = writeScript("my tools/calc", marker);
    const std::optional<qint64> task
        = starter.start("\"" + script + "\" one \"two words\" $HOME '*'");
    ASSERT_TRUE(task);
    EXPECT_EQ(waitForLines(marker), QStringList({"one", "two words", "$HOME", "'*'"}));
}

TEST_F(RealStarter, ProgramsThatCannotStartFail)
{
    QDir().mkpath(path("a folder"));
    writeScript("not executable", path("marker"), false);
    const QString commands[] = {
        "",
        "   ",
        path("a folder"),
        path("not executable"),
        path("missing"),
        path("missing") + " --flag",
        "tralumet-no-such-program",
    };
    for (const QString& command : commands)
        EXPECT_FALSE(starter.start(command)) << command.toStdString();
    EXPECT_FALSE(starter.activate(12345678));
}

TEST_F(RealStarter, CalcExeIsTheCompanionBesideTheProgram)
{
    EXPECT_EQ(starter.companionCalculator(), path("tralumet-calc"));
    EXPECT_FALSE(starter.start("calc.exe")) << "not installed yet";

    const QString marker = path("marker");
    writeScript("tralumet-calc", marker);
    const std::optional<qint64> task = starter.start("calc.exe");
    ASSERT_TRUE(task);
    EXPECT_TRUE(starter.activate(*task));
    EXPECT_TRUE(waitForLines(marker).isEmpty());
}

TEST(ProcessStarter, CompanionDefaultsToTheProgramFolder)
{
    EXPECT_EQ(platform::ProcessStarter().companionCalculator(),
              QCoreApplication::applicationDirPath() + "/tralumet-calc");
}

} // namespace
