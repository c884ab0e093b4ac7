// SPDX-License-Identifier: GPL-3.0-or-later
// The real programs asked for their help or version, or given an option they do not know, on a
// machine with no display, no session bus and no runtime folder: each answers, ends, and leaves
// no settings, profile, lock or socket behind. Qt's own options still reach Qt.
#include "support/waituntil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString mainProgram = QStringLiteral(TRALUMET_PROGRAM);
const QString calcProgram = QStringLiteral(TRALUMET_CALC_PROGRAM);
const QString version = QStringLiteral(TRALUMET_VERSION);

struct Answer
{
    int status = -1;
    QString out;
    QString err;
};

class CommandLine : public testing::Test
{
public:
    void SetUp() override
    {
        for (const char* folder : {"home", "config", "tmp"})
            ASSERT_TRUE(QDir(root.path()).mkdir(QString::fromLatin1(folder)));
        environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
              "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY"})
            environment.remove(QString::fromLatin1(name));
        // English, whatever the language of the session the tests run in.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert("LANG", "C.UTF-8");
        environment.insert("HOME", root.path() + "/home");
        environment.insert("XDG_CONFIG_HOME", root.path() + "/config");
        // Where Qt would make a runtime folder of its own.
        environment.insert("TMPDIR", root.path() + "/tmp");
    }

    Answer ask(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // Well under a second on a quiet machine; the bound leaves room for a loaded one.
        EXPECT_TRUE(process.waitForFinished(5000)) << "no answer";
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    // Every file below the home, config and temporary folders.
    QStringList filesLeft() const
    {
        QStringList found;
        QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(root.path()).relativeFilePath(it.next());
            if (path != "home" && path != "config" && path != "tmp")
                found.append(path);
        }
        return found;
    }

    QTemporaryDir root;
    QProcessEnvironment environment;
};

struct AnswerCase
{
    const QString& program;
    QStringList arguments;
    int status;
    QString out;
    QString err = {};
};

QString usage(const QString& command, const QString& description)
{
    return QStringLiteral("Usage: %1 [options]\n%2\n\nOptions:\n"
                          "  -h, --help     Displays this help and exits.\n"
                          "  -v, --version  Displays the version and exits.\n")
        .arg(command, description);
}

// The main program's own option beside the two.
const QString mainOptions = QStringLiteral(
    "  -h, --help              Displays this help and exits.\n"
    "  -v, --version           Displays the version and exits.\n"
    "  --convert <conversion>  Starts with the conversion chosen and calculated, as\n"
    "                          in \"12 in to cm\".\n");

TEST_F(CommandLine, AnswersWithoutADisplayAndLeavesNothingBehind)
{
    const QString mainVersion = "Tralumet 95 " + version + "\n";
    const QString calcVersion = "Tralumet 95 Calculator " + version + "\n";
    const QString mainUsage
        = QStringLiteral("Usage: tralumet95 [options]\nConverts a number between "
                         "metric and standard units.\n\nOptions:\n")
        + mainOptions;
    const QString calcUsage = usage(
        "tralumet-calc", "The calculator of Tralumet 95, in a standard or a scientific layout.");
    const AnswerCase cases[] = {
        {mainProgram, {"--version"}, 0, mainVersion},
        {mainProgram, {"-v"}, 0, mainVersion},
        {mainProgram, {"--help"}, 0, mainUsage},
        {mainProgram, {"-h"}, 0, mainUsage},
        {calcProgram, {"--version"}, 0, calcVersion},
        {calcProgram, {"-v"}, 0, calcVersion},
        {calcProgram, {"--help"}, 0, calcUsage},
        {calcProgram, {"-h"}, 0, calcUsage},
        // Qt's options, with and without their values, and arguments the programs ignore.
        {mainProgram,
         {"-platform", "xcb", "-display", ":9", "--style=fusion", "-reverse", "-v"},
         0,
         mainVersion},
        {calcProgram, {"-qwindowgeometry", "300x200", "-session", "1_2", "--help"}, 0, calcUsage},
        {mainProgram, {"notes.txt", "--version"}, 0, mainVersion},
        {mainProgram, {"--convert", "12 in to cm", "--version"}, 0, mainVersion},
        {calcProgram,
         {"--convert", "12 in to cm"},
         2,
         "",
         "tralumet-calc: Unknown option 'convert'. Try 'tralumet-calc --help'.\n"},
        {mainProgram,
         {"--bogus"},
         2,
         "",
         "tralumet95: Unknown option 'bogus'. Try 'tralumet95 --help'.\n"},
        {calcProgram,
         {"-x", "--help"},
         2,
         "",
         "tralumet-calc: Unknown option 'x'. Try 'tralumet-calc --help'.\n"},
        {mainProgram,
         {"--version", "-platform"},
         2,
         "",
         "tralumet95: Missing value after '-platform'. Try 'tralumet95 --help'.\n"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE((QFileInfo(c.program).fileName() + ' ' + c.arguments.join(' ')).toStdString());
        const Answer answer = ask(c.program, c.arguments);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.out.toStdString(), c.out.toStdString());
        EXPECT_EQ(answer.err.toStdString(), c.err.toStdString());
        EXPECT_EQ(filesLeft().join(", ").toStdString(), "");
    }
}

// Each answer in the session's language, Qt's own words in it too.
TEST_F(CommandLine, AnswersInTheSessionsLanguage)
{
    struct LanguageCase
    {
        const char* lang;
        const QString& program;
        QStringList arguments;
        int status;
        QString out;
        QString err = {};
    };
    const LanguageCase cases[] = {
        {"de_DE.UTF-8",
         mainProgram,
         {"--help"},
         0,
         "Aufruf: tralumet95 [Optionen]\n"
         "Rechnet eine Zahl zwischen metrischen und angloamerikanischen Maßeinheiten um.\n\n"
         "Optionen:\n"
         "  -h, --help              Zeigt diese Hilfe an und beendet das Programm.\n"
         "  -v, --version           Zeigt die Version an und beendet das Programm.\n"
         "  --convert <Umrechnung>  Startet mit der gewählten und berechneten Umrechnung,\n"
         "                          wie in \"12 Zoll in cm\".\n"},
        {"de_AT.UTF-8",
         calcProgram,
         {"--bogus"},
         2,
         "",
         "tralumet-calc: Unbekannte Option 'bogus'. Weitere Informationen mit „tralumet-calc "
         "--help“.\n"},
        {"fr_FR.UTF-8",
         mainProgram,
         {"-h"},
         0,
         "Utilisation : tralumet95 [options]\n"
         "Convertit un nombre entre unités métriques et anglo-saxonnes.\n\n"
         "Options :\n"
         "  -h, --help              Affiche cette aide et quitte.\n"
         "  -v, --version           Affiche la version et quitte.\n"
         "  --convert <conversion>  Démarre avec la conversion choisie et calculée, comme\n"
         "                          dans \"12 pouces en cm\".\n"},
        {"es_ES.UTF-8",
         mainProgram,
         {"--version", "-platform"},
         2,
         "",
         "tralumet95: Falta valor tras «-platform». Pruebe «tralumet95 --help».\n"},
        // Qt's words from the program's own catalogue where Qt has no file for the language.
        {"sv_SE.UTF-8",
         mainProgram,
         {"--bogus"},
         2,
         "",
         "tralumet95: Okänd flagga ”bogus”. Prova ”tralumet95 --help”.\n"},
        {"zh_CN.UTF-8",
         calcProgram,
         {"--help"},
         0,
         "用法：tralumet-calc [选项]\n"
         "Tralumet 95 的计算器，有标准型和科学型两种布局。\n\n"
         "选项：\n"
         "  -h, --help     显示此帮助并退出。\n"
         "  -v, --version  显示版本并退出。\n"},
        // The version names the program as it is called in every language.
        {"es_ES.UTF-8", calcProgram, {"-v"}, 0, "Tralumet 95 Calculator " + version + "\n"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.lang) + ' ' + QFileInfo(c.program).fileName() + ' '
                      + c.arguments.join(' '))
                         .toStdString());
        environment.insert("LANG", QString::fromLatin1(c.lang));
        const Answer answer = ask(c.program, c.arguments);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.out.toStdString(), c.out.toStdString());
        EXPECT_EQ(answer.err.toStdString(), c.err.toStdString());
    }
}

TEST_F(CommandLine, QtsOwnOptionsReachQt)
{
    // With no platform in the environment, only the option can start the window without a
    // display; an argument the program ignores stands beside it.
    const QString runtime = root.path() + "/runtime";
    ASSERT_TRUE(QDir().mkdir(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(mainProgram, {"-platform", "offscreen", "-style", "fusion", "notes.txt"});
    ASSERT_TRUE(process.waitForStarted());
    // The lock is taken just before the window is made.
    ASSERT_TRUE(waitUntil(
        [&] {
            return QFile::exists(runtime + "/tralumet95.socket")
                || process.state() == QProcess::NotRunning;
        },
        60000, 5));
    ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    // Never a signal to pid 0, which is this whole process group.
    if (const auto pid = pid_t(process.processId()); pid > 0)
        ::kill(pid, SIGTERM);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // A window that ran saves its settings at its close.
    EXPECT_TRUE(QFile::exists(root.path() + "/config/Tralumet 95/Tralumet 95.ini"));
}

} // namespace
