// SPDX-License-Identifier: GPL-3.0-or-later
// The Calculator command with the real program starter and real files, the rest faked: a command
// that names nothing runnable gives the "Cannot find Calculator" message and starts nothing, any
// other starts that very program, and no line of it is ever handed to a shell.
#include "external/calculator.h"
#include "fakes/fakeplatform.h"
#include "platform/desktop/processstarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Long enough for a started script to have written its marker many times over.
constexpr int settleMs = 3000;
// A program that was never started has nothing to write; a short look is enough to see a shell.
constexpr int nothingRunsMs = 300;

const QString cannotFind = QStringLiteral("Tralumet cannot find the Calculator application.\r\n"
                                          "Press OK to find the application.");

// A folder with the programs a case needs; every script writes its name and arguments, one a
// line, to the marker.
struct Folder
{
    QString path(const QString& name) const { return dir.filePath(name); }
    QString marker() const { return path(QStringLiteral("ran")); }

    QString script(const QString& name, bool executable = true) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + marker().toLocal8Bit() + "'\n");
        out.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        out.setPermissions(permissions);
        return file;
    }
    QString folder(const QString& name) const
    {
        QDir().mkpath(path(name));
        return path(name);
    }

    QTemporaryDir dir;
};

struct Case
{
    const char* name;
    bool useWinCalc;
    // Makes what the case needs; the UserAppPath and what the started program must write, one
    // line each (nothing: the message is expected).
    std::function<std::pair<QString, QStringList>(const Folder&)> make;
};

const QString longText(100000, QLatin1Char('a'));

const Case cases[] = {
    {"ADirectory", false,
     [](const Folder& f) {
         return std::pair(f.folder("a folder"), QStringList());
     }},
    {"NoExecuteBit", false,
     [](const Folder& f) {
         return std::pair(f.script("calc", false), QStringList());
     }},
    {"SpacesAndQuotes", false,
     [](const Folder& f) {
         const QString program = f.script(QStringLiteral("my \"odd\" calc's/run it"));
         return std::pair(program, QStringList {program});
     }},
    {"SpacesAndQuotesMissing", false,
     [](const Folder& f) {
         return std::pair(f.path(QStringLiteral("no \"such\" calc's/run it")), QStringList());
     }},
    {"QuotedProgramAndArguments", false,
     [](const Folder& f) {
         const QString program = f.script(QStringLiteral("my calc"));
         return std::pair("\"" + program + "\" \"two words\" $HOME",
                          QStringList {program, "two words", "$HOME"});
     }},
    {"LongText", false,
     [](const Folder&) {
         return std::pair(longText, QStringList());
     }},
    {"LongPath", false,
     [](const Folder& f) {
         return std::pair(f.path(longText), QStringList());
     }},
    {"LongArgument", false,
     [](const Folder& f) {
         const QString program = f.script("calc");
         return std::pair(program + ' ' + longText, QStringList {program, longText});
     }},
    {"ArgumentTooLongForTheSystem", false,
     [](const Folder& f) {
         return std::pair(f.script("calc") + ' ' + longText.repeated(3), QStringList());
     }},
    {"NewlineInTheName", false,
     [](const Folder& f) {
         const QString program = f.script(QStringLiteral("calc\nrun"));
         return std::pair(program, QStringList {program});
     }},
    {"NewlineBeforeASecondCommand", false,
     [](const Folder& f) {
         return std::pair(f.path("missing") + '\n' + f.script("calc"), QStringList());
     }},
    {"NewlineBeforeArguments", false,
     [](const Folder& f) {
         const QString program = f.script("calc");
         return std::pair(program + "\n--scientific", QStringList {program, "--scientific"});
     }},
    {"Empty", false,
     [](const Folder&) {
         return std::pair(QString(), QStringList());
     }},
    {"OnlyWhiteSpace", false,
     [](const Folder&) {
         return std::pair(QStringLiteral("  \n\t "), QStringList());
     }},
    {"CompanionMissing", true,
     [](const Folder&) {
         return std::pair(QString(), QStringList());
     }},
    {"CompanionNotExecutable", true,
     [](const Folder& f) {
         f.script("tralumet-calc", false);
         return std::pair(QString(), QStringList());
     }},
    {"CompanionIsAFolder", true,
     [](const Folder& f) {
         f.folder("tralumet-calc");
         return std::pair(QString(), QStringList());
     }},
    {"CompanionPresent", true,
     [](const Folder& f) {
         return std::pair(QStringLiteral("/no/such/program"),
                          QStringList {f.script("tralumet-calc")});
     }},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class CalculatorFault : public testing::TestWithParam<Case>
{
};

TEST_P(CalculatorFault, GivesTheMessageOrStartsThatProgram)
{
    const Case& c = GetParam();
    Folder folder;
    ASSERT_TRUE(folder.dir.isValid());
    const auto [command, expected] = c.make(folder);

    fakes::FakePlatform fake;
    fake.messages.answer = platform::IdCancel;
    platform::ProcessStarter starter(folder.dir.path());
    platform::Platform services {fake.messages, fake.clipboard, fake.store,      fake.profile,
                                 starter,       fake.help,      fake.fileDialog, fake.clock};
    AppState state;
    state.settings.UseWinCalc = c.useWinCalc ? True : False;
    state.settings.CalcStyle = "1";
    state.settings.UserAppPath = command;

    RunCalculator(state, services, nullptr);

    QFile marker(folder.marker());
    if (expected.isEmpty()) {
        ASSERT_EQ(fake.messages.calls.size(), 1);
        EXPECT_EQ(fake.messages.calls[0].text, cannotFind);
        EXPECT_EQ(fake.messages.calls[0].style, 17);
        EXPECT_EQ(fake.messages.calls[0].title, "Cannot find Calculator");
        EXPECT_EQ(state.settings.UserAppPath, command);
        QTest::qWait(nothingRunsMs);
        EXPECT_FALSE(marker.exists()) << "something was started";
    } else {
        EXPECT_TRUE(fake.messages.calls.isEmpty());
        // Whole once its last line is there.
        const qint64 whole = (expected.join('\n') + '\n').toLocal8Bit().size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return marker.size() >= whole; }, settleMs));
        ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLocal8Bit(marker.readAll()), expected.join('\n') + '\n');
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculatorFault, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
