// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and hostile settings and profile files: every start gets the record the rules give and
// finishes, and the next exit leaves a file that loads again.
#include "fakes/fakeplatform.h"
#include "platform/desktop/iniprofile.h"
#include "platform/desktop/inisettingsstore.h"
#include "platform/ini/inifile.h"
#include "settings/calclayout.h"
#include "settings/settingsio.h"
#include "support/programrun.h"
#include "support/settingsrecord.h"
#include "ui/main/mainwindow.h"
#include "ui/twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What an INI file of our own writing still says when it has been cut short: complete and cut
// lines "key=value" count, and a line without "=" or a section header without its "]" is
// skipped. Keys are "section/key" with the escaped spaces decoded.
QMap<QString, QString> readCutFile(const QByteArray& bytes)
{
    QMap<QString, QString> entries;
    QString section;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.startsWith('[')) {
            if (!line.contains(']'))
                continue;
            section = QString::fromUtf8(line.mid(1, line.indexOf(']') - 1)).replace("%20", " ");
        } else if (const qsizetype equals = line.indexOf('='); equals > 0) {
            const QString key = QString::fromUtf8(line.left(equals)).replace("%20", " ");
            entries.insert(section + '/' + key, QString::fromUtf8(line.mid(equals + 1)));
        }
    }
    return entries;
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    file.write(bytes);
}

QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DamagedFiles : public testing::Test
{
protected:
    QString folder() const { return dir.path() + QStringLiteral("/Tralumet 95"); }
    QString settingsFile() const { return folder() + QStringLiteral("/Tralumet 95.ini"); }
    QString profileFile() const { return folder() + QStringLiteral("/profile.ini"); }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder())); }

    // A record unlike the defaults in every field, as a clean run saves it.
    static Settings changed()
    {
        Settings s = defaultSettings();
        s.FormTop = -300;
        s.FormLeft = 4500;
        s.ToolBarVisible = False;
        s.ToolBarPosition = 2;
        s.StatusBarVisible = False;
        s.ShowDate = False;
        s.ShowTime = False;
        s.CalcStyle = QStringLiteral("0");
        s.UseWinCalc = False;
        s.UserAppPath = QStringLiteral("/usr/bin/galculator");
        return s;
    }

    QByteArray validSettingsFile()
    {
        QFile::remove(settingsFile());
        {
            platform::IniSettingsStore store(folder());
            AppState state;
            state.settings = changed();
            SaveSettings(state, store, {state.settings.FormLeft, state.settings.FormTop});
        }
        return readFile(settingsFile());
    }

    Settings loadFromDisk() { return loadFrom(folder()); }
    static Settings loadFrom(const QString& path)
    {
        platform::IniSettingsStore store(path);
        platform::IniProfile profile(path + QStringLiteral("/profile.ini"));
        AppState state;
        LoadSettings(state, store, profile);
        return state.settings;
    }

    QTemporaryDir dir;
};

TEST_F(DamagedFiles, SettingsCutAtEveryByteLoadWhatIsLeftAndSaveWhole)
{
    const QByteArray valid = validSettingsFile();
    ASSERT_GT(valid.size(), 100);
    for (qsizetype length = 0; length <= valid.size(); ++length) {
        const QByteArray cut = valid.left(length);
        SCOPED_TRACE(cut.toStdString());
        // A folder of its own for each start, as each start is a process of its own.
        const QString runFolder = dir.path() + QStringLiteral("/cut%1").arg(length);
        ASSERT_TRUE(QDir().mkpath(runFolder));
        writeFile(runFolder + QStringLiteral("/Tralumet 95.ini"), cut);
        fakes::FakeStore model;
        const QMap<QString, QString> entries = readCutFile(cut);
        for (auto it = entries.begin(); it != entries.end(); ++it)
            model.set(it.key().section('/', 0, 0), it.key().section('/', 1), it.value());
        fakes::FakeProfile fakeProfile;
        AppState modelled;
        LoadSettings(modelled, model, fakeProfile);
        const Settings expected = modelled.settings;
        AppState state;
        {
            platform::IniSettingsStore store(runFolder);
            platform::IniProfile profile(runFolder + QStringLiteral("/profile.ini"));
            LoadSettings(state, store, profile);
            EXPECT_EQ(describe(state.settings), describe(expected));
            SaveSettings(state, store, {state.settings.FormLeft, state.settings.FormTop});
        }
        EXPECT_EQ(describe(loadFrom(runFolder)), describe(state.settings));
    }
    EXPECT_EQ(describe(loadFrom(dir.path() + QStringLiteral("/cut%1").arg(valid.size()))),
              describe(changed()));
}

TEST_F(DamagedFiles, ProfileCutAtEveryByteGivesTheLayoutLeft)
{
    const QByteArray valid = "[Other]\nkey=value\n\n[SciCalc]\nlayout=0\n";
    for (qsizetype length = 0; length <= valid.size(); ++length) {
        const QByteArray cut = valid.left(length);
        SCOPED_TRACE(cut.toStdString());
        writeFile(profileFile(), cut);
        const qint16 expected = layoutValue(readCutFile(cut).value("SciCalc/layout"));
        platform::IniProfile profile(profileFile());
        AppState state;
        state.settings = defaultSettings();
        RememberCalcLayout(state, profile);
        EXPECT_EQ(state.OldLayout, expected);
        // The layout found goes back at exit, into a file that reads.
        RestoreCalcLayout(state, profile);
        EXPECT_EQ(platform::IniProfile(profileFile()).getProfileString("SciCalc", "layout", "", 2),
                  QString::number(expected));
    }
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

struct HostileCase
{
    const char* name;
    // Puts the hostile thing where the file goes; `valid` is a good file's content.
    std::function<void(const QString& file, const QByteArray& valid)> make;
    // Whether the content of the good file still loads.
    bool loads;
    // What the exit leaves there: the thing as it was, or the file rewritten with this run's
    // entries (whatever else it held kept, as Qt does).
    enum After { LeftAlone, Rewritten } after;
    // The reason the save gives on standard error, where it is not saved.
    const char* reason = nullptr;
};

const HostileCase hostileCases[] = {
    {"random bytes",
     [](const QString& file, const QByteArray&) {
         QByteArray bytes(4096, Qt::Uninitialized);
         QRandomGenerator random(95);
         random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
         writeFile(file, bytes);
     },
     false, HostileCase::Rewritten},
    {"a directory", [](const QString& file, const QByteArray&) { QDir().mkpath(file); }, false,
     HostileCase::LeftAlone},
    // Permissions do not stop root: there the file is read and written as any other.
    {"unreadable",
     [](const QString& file, const QByteArray& valid) {
         writeFile(file, valid);
         ::chmod(QFile::encodeName(file).constData(), 0);
     },
     runningAsRoot(), runningAsRoot() ? HostileCase::Rewritten : HostileCase::LeftAlone},
    // For root a write through the link would replace the device itself, for everyone on the
    // machine; root links to a pipe of its own instead, which is no regular file either.
    {"a symlink to /dev/zero",
     [](const QString& file, const QByteArray&) {
         QString target = QStringLiteral("/dev/zero");
         if (runningAsRoot()) {
             target = file + QStringLiteral(".pipe");
             ::mkfifo(QFile::encodeName(target).constData(), 0600);
         }
         QFile::link(target, file);
     },
     false, HostileCase::LeftAlone},
    {"a named pipe",
     [](const QString& file, const QByteArray&) {
         ::mkfifo(QFile::encodeName(file).constData(), 0600);
     },
     false, HostileCase::LeftAlone},
    // Someone else's entries beyond what the program reads: a new file would lose them.
    {"2 MB of others' entries",
     [](const QString& file, const QByteArray& valid) {
         QByteArray bytes = valid + "\n[Other]\n";
         for (int i = 0; bytes.size() < 2 * 1024 * 1024; ++i)
             bytes += "entry" + QByteArray::number(i) + '=' + QByteArray(100, 'x') + '\n';
         writeFile(file, bytes);
     },
     false, HostileCase::LeftAlone, "larger than 1 MiB, left as it is"},
    {"a sparse file of 100 GB",
     [](const QString& file, const QByteArray& valid) {
         writeFile(file, valid);
         ASSERT_TRUE(QFile::resize(file, qint64(100) * 1024 * 1024 * 1024));
     },
     false, HostileCase::LeftAlone, "larger than 1 MiB, left as it is"},
};

// The line that says a save of `file` was not made: "Tralumet 95: <what>: <file>: <reason>".
std::string notSaved(const char* what, const QString& file, const char* reason)
{
    return std::string("Tralumet 95: ") + what + ": "
        + QFile::encodeName(QFileInfo(file).canonicalFilePath()).toStdString() + ": " + reason
        + "\n";
}

// What a run said on standard error while `body` ran.
std::string stderrOf(const std::function<void()>& body)
{
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

TEST_F(DamagedFiles, HostileSettingsFilesGiveTheDefaultsAndTheExitWritesAGoodOne)
{
    const QByteArray valid = validSettingsFile();
    for (const HostileCase& c : hostileCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsFile());
        QDir(settingsFile()).removeRecursively();
        c.make(settingsFile(), valid);
        const QFileInfo before(settingsFile());
        const std::string said = stderrOf([&] {
            ProgramRun run(folder());
            EXPECT_EQ(describe(run.state.settings),
                      describe(c.loads ? changed() : defaultSettings()));
            EXPECT_EQ(run.window.pos(),
                      QPoint(ui::twipsToPixels(run.state.settings.FormLeft),
                             ui::twipsToPixels(run.state.settings.FormTop)));
            // What this run changes reaches the file, where there can be one.
            run.state.settings.ShowTime = False;
            run.state.settings.UserAppPath = QStringLiteral("/opt/bin/kcalc");
            run.window.close();
        });
        if (c.reason) {
            EXPECT_EQ(said, notSaved("the settings were not saved", settingsFile(), c.reason));
        }
        if (c.after != HostileCase::LeftAlone) {
            QSettings written(settingsFile(), QSettings::IniFormat);
            EXPECT_EQ(written.status(), QSettings::NoError);
            const Settings reloaded = loadFromDisk();
            EXPECT_EQ(reloaded.ShowTime, False);
            EXPECT_EQ(reloaded.UserAppPath, QStringLiteral("/opt/bin/kcalc"));
        } else {
            // Left as it was: never written through, never replaced.
            const QFileInfo after(settingsFile());
            EXPECT_EQ(after.isSymLink(), before.isSymLink());
            EXPECT_EQ(after.isDir(), before.isDir());
            EXPECT_EQ(after.isFile(), before.isFile());
            EXPECT_EQ(after.size(), before.size());
        }
    }
}

TEST_F(DamagedFiles, HostileProfilesGiveTheStandardLayoutAndTheExitWritesAGoodOne)
{
    const QByteArray valid = "[SciCalc]\nlayout=0\n";
    for (const HostileCase& c : hostileCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsFile());
        QFile::remove(profileFile());
        QDir(profileFile()).removeRecursively();
        c.make(profileFile(), valid);
        const QFileInfo before(profileFile());
        const std::string said = stderrOf([&] {
            ProgramRun run(folder());
            EXPECT_EQ(describe(run.state.settings), describe(defaultSettings()));
            EXPECT_TRUE(run.state.layoutRemembered);
            EXPECT_EQ(run.state.OldLayout, c.loads ? 0 : 1);
            run.window.close();
        });
        if (c.reason) {
            EXPECT_EQ(said,
                      notSaved("the calculator layout was not saved", profileFile(), c.reason));
        }
        if (c.after != HostileCase::LeftAlone) {
            EXPECT_EQ(
                platform::IniProfile(profileFile()).getProfileString("SciCalc", "layout", "", 2),
                QString::number(c.loads ? 0 : 1));
        } else {
            const QFileInfo after(profileFile());
            EXPECT_EQ(after.isSymLink(), before.isSymLink());
            EXPECT_EQ(after.isDir(), before.isDir());
            EXPECT_EQ(after.size(), before.size());
        }
        // The settings were saved whatever became of the profile.
        EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).status(), QSettings::NoError);
    }
}

// A file the program wrote is always one it reads: what it writes back stays within the size it
// accepts, however close to it the file it found was, and one that would outgrow it is left as
// it was rather than stripped of the entries of others.
TEST_F(DamagedFiles, AFileNearTheSizeBoundIsWrittenBackSoThatItLoads)
{
    const QByteArray valid = validSettingsFile();
    const auto junkLines = [](qsizetype bytes) {
        // Keys with spaces, which grow threefold when written in the escaped form.
        QByteArray junk = "\n[Junk]\n";
        for (int i = 0; junk.size() < bytes; ++i)
            junk += "a b c d e f g h i j k l m n o p " + QByteArray::number(i) + "=1\n";
        return junk;
    };
    const struct
    {
        const char* name;
        QByteArray file;
        QString userAppPath;
        // Whether this run's record reaches the file.
        bool saved;
    } cases[] = {
        {"900 KB of entries of others", valid + junkLines(900 * 1024), "/opt/bin/kcalc", true},
        {"a file just within the bound, our entries making it larger",
         valid + "\n[Junk]\nvalue=" + QByteArray(platform::MaxIniFileSize - valid.size() - 40, 'x')
             + "\n",
         QStringLiteral("/opt/bin/kcalc --with-a-longer-path"), true},
        {"a file just within the bound, our entries taking it beyond",
         valid + "\n[Junk]\nvalue=" + QByteArray(platform::MaxIniFileSize - valid.size() - 40, 'x')
             + "\n",
         QStringLiteral("/opt/bin/kcalc ") + QString(100, 'p'), false},
        {"our own entries beyond the bound", valid, QString(platform::MaxIniFileSize, 'p'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(settingsFile(), c.file);
        ASSERT_LE(c.file.size(), platform::MaxIniFileSize);
        {
            ProgramRun run(folder());
            EXPECT_EQ(describe(run.state.settings), describe(changed()));
            run.state.settings.UserAppPath = c.userAppPath;
            run.window.close();
        }
        EXPECT_LE(QFileInfo(settingsFile()).size(), platform::MaxIniFileSize);
        Settings expected = changed();
        if (c.saved)
            expected.UserAppPath = c.userAppPath;
        else
            EXPECT_EQ(readFile(settingsFile()), c.file);
        EXPECT_EQ(describe(loadFromDisk()), describe(expected));
    }
}

} // namespace
