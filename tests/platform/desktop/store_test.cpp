// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/iniprofile.h"
#include "platform/desktop/inisettingsstore.h"
#include "platform/ini/filelock.h"
#include "platform/ini/inidocument.h"
#include "platform/ini/inifile.h"
#include "support/bounded.h"
#include "support/printers.h"
#include "support/smalltmpfs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    file.write(bytes);
}

// Where the settings go for each HOME, with XDG_CONFIG_HOME unset, and what is said about it on
// standard error; each case in a process of its own, since the reason is said once per run.
TEST(UserConfigFolder, ARelativeHomeIsIgnoredForThePasswordDatabasesAndTheReasonSaidOnce)
{
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const QString databaseHome = QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    const QString fromDatabase = QDir::cleanPath(databaseHome + "/.config") + "/Tralumet 95";
    const struct
    {
        const char* home;
        QString folder;
        QString said;
    } cases[] = {
        {"/srv/home/ann", "/srv/home/ann/.config/Tralumet 95", ""},
        {"home", fromDatabase,
         "Tralumet 95: HOME is not an absolute path (\"home\"); the settings are kept under "
             + databaseHome + "\n"},
        {"./x/../y", fromDatabase,
         "Tralumet 95: HOME is not an absolute path (\"./x/../y\"); the settings are kept under "
             + databaseHome + "\n"},
        {"", fromDatabase,
         "Tralumet 95: HOME is not an absolute path (\"\"); the settings are kept under "
             + databaseHome + "\n"},
    };
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    QTemporaryDir dir;
    const QString saidFile = dir.filePath("stderr");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        qputenv("HOME", c.home);
        const std::optional<bool> same = runBounded([&] {
            const int said = ::open(QFile::encodeName(saidFile).constData(),
                                    O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(said, STDERR_FILENO);
            return platform::userConfigFolder() == c.folder
                && platform::userConfigFolder() == c.folder;
        });
        EXPECT_EQ(same, std::optional<bool>(true));
        EXPECT_EQ(QString::fromLocal8Bit(readFile(saidFile)), c.said);
    }
    qputenv("HOME", savedHome);
    if (!savedConfig.isNull())
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST(IniSettingsStore, ReadsWithDefaultsAndKeepsEmptyTexts)
{
    QTemporaryDir dir;
    {
        platform::IniSettingsStore store(dir.path());
        store.write("Tralumet 95", "Status Bar", "Date", "True");
        store.write("Tralumet 95", "Status Bar", "Date", "False");
        store.write("Tralumet 95", "Calculator", "User Application Path", "");
        store.write("Tralumet 95", "Calculator", "Calculator Style", "@odd, text; with = signs");
        store.flush();
    }
    platform::IniSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Tralumet 95", "Status Bar", "Date", "True"), QStringLiteral("False"));
    EXPECT_EQ(store.read("Tralumet 95", "Calculator", "User Application Path", "calc.exe"),
              QString());
    EXPECT_EQ(store.read("Tralumet 95", "Calculator", "Calculator Style", "1"),
              QStringLiteral("@odd, text; with = signs"));
    EXPECT_EQ(store.read("Tralumet 95", "Status Bar", "Time", "True"), QStringLiteral("True"));
    EXPECT_EQ(store.read("Tralumet 95", "Nowhere", "Date", "x"), QStringLiteral("x"));
    EXPECT_EQ(store.read("Another", "Status Bar", "Date", "y"), QStringLiteral("y"));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/Tralumet 95.ini")));
}

TEST(IniSettingsStore, AHandEditedListReadsAsItsText)
{
    QTemporaryDir dir;
    writeFile(dir.path() + QStringLiteral("/Tralumet 95.ini"),
              "[Calculator]\nUser%20Application%20Path=/opt/a,b\n");
    platform::IniSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Tralumet 95", "Calculator", "User Application Path", ""),
              QStringLiteral("/opt/a,b"));
}

// Files written before keep working, and Qt's own INI reader reads what the store writes.
TEST(IniSettingsStore, WritesTheFormQtsSettingsRead)
{
    const QString texts[] = {"",
                             "True",
                             " leading",
                             "trailing ",
                             "a,b",
                             "x;y=z",
                             "@at",
                             "@@twice",
                             "say \"hi\"",
                             "C:\\calc",
                             "tab\there",
                             "\x01"
                             "a",
                             "line\nbreak",
                             "grüße ünï",
                             "\U0001F600",
                             "%20 kept",
                             "/usr/bin/galculator --mode=scientific"};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QTemporaryDir dir;
        {
            platform::IniSettingsStore store(dir.path());
            store.write("Tralumet 95", "Calculator", "User Application Path", text);
        }
        const QString file = dir.path() + QStringLiteral("/Tralumet 95.ini");
        QSettings qt(file, QSettings::IniFormat);
        EXPECT_EQ(qt.status(), QSettings::NoError);
        EXPECT_EQ(qt.value("Calculator/User Application Path").toString(), text);
        platform::IniSettingsStore again(dir.path());
        EXPECT_EQ(again.read("Tralumet 95", "Calculator", "User Application Path", "-"), text);
        EXPECT_TRUE(readFile(file).startsWith("[Calculator]\nUser%20Application%20Path="));
    }
}

TEST(IniProfile, ReadsThroughATwoCharacterBuffer)
{
    QTemporaryDir dir;
    platform::IniProfile profile(dir.path() + QStringLiteral("/profile.ini"));
    EXPECT_EQ(profile.getProfileString("SciCalc", "layout", "1", 2), QStringLiteral("1"));
    profile.writeProfileString("SciCalc", "layout", "01");
    EXPECT_EQ(profile.getProfileString("SciCalc", "layout", "1", 2), QStringLiteral("0"));
    EXPECT_EQ(profile.getProfileString("SciCalc", "layout", "1", 10), QStringLiteral("01"));
    // Another process's write is seen at the next read.
    platform::IniProfile other(profile.fileName());
    other.writeProfileString("SciCalc", "layout", "");
    EXPECT_EQ(profile.getProfileString("SciCalc", "layout", "1", 2), QString());
}

TEST(IniProfile, AWriteKeepsTheEntriesOfOthersAsWritten)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/profile.ini");
    writeFile(file,
              "; the calculator's\n[Other]\nkey = value, with list\n"
              "quoted=\"a;b\" ; a comment\nno equals sign\n[SciCalc]\nlayout=1\n"
              "[Other]\nkey=later\n");
    platform::IniProfile(file).writeProfileString("SciCalc", "layout", "0");
    EXPECT_EQ(readFile(file), "[Other]\nkey=later\nquoted=\"a;b\" \n\n[SciCalc]\nlayout=0\n");
}

// The two files the program writes, each through its own interface.
struct Target
{
    const char* name;
    QString (*file)(const QString& folder);
    void (*write)(const QString& folder, const QString& text);
    QString (*read)(const QString& folder);
};

const Target targets[] = {
    {"settings", [](const QString& folder) { return folder + QStringLiteral("/Tralumet 95.ini"); },
     [](const QString& folder, const QString& text) {
         platform::IniSettingsStore store(folder);
         store.write("Tralumet 95", "Calculator", "User Application Path", text);
         store.flush();
     },
     [](const QString& folder) {
         return platform::IniSettingsStore(folder)
             .read("Tralumet 95", "Calculator", "User Application Path", "absent")
             .value_or("failed");
     }},
    {"profile", [](const QString& folder) { return folder + QStringLiteral("/profile.ini"); },
     [](const QString& folder, const QString& text) {
         platform::IniProfile(folder + QStringLiteral("/profile.ini"))
             .writeProfileString("SciCalc", "layout", text);
     },
     [](const QString& folder) {
         return platform::IniProfile(folder + QStringLiteral("/profile.ini"))
             .getProfileString("SciCalc", "layout", "absent", 1000);
     }},
};

// The settings or profile file as a symbolic link: the write goes to the file it names, made
// there when the link points to nothing yet, and the link stays.
TEST(WriteTargets, ALinkIsWrittenThroughAndADanglingOneMakesWhatItNames)
{
    struct Case
    {
        const char* name;
        // The link's text, relative to the folder's "elsewhere"; the file the write must reach.
        const char* linkText;
        const char* reached;
        bool exists;
    };
    const Case cases[] = {
        {"a link to a file", "elsewhere/real.ini", "elsewhere/real.ini", true},
        {"a dangling link, relative", "elsewhere/new.ini", "elsewhere/new.ini", false},
        {"a dangling link, absolute", "", "elsewhere/absolute.ini", false},
        {"a link to a dangling link", "elsewhere/second", "elsewhere/last.ini", false},
    };
    for (const Case& c : cases) {
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(c.name) + ", " + target.name);
            QTemporaryDir dir;
            QDir(dir.path()).mkpath(QStringLiteral("elsewhere"));
            const QString reached = dir.filePath(QLatin1String(c.reached));
            if (c.exists)
                writeFile(reached, "[Other]\nkept=1\n");
            QFile::link(QStringLiteral("last.ini"),
                        dir.filePath(QStringLiteral("elsewhere/second")));
            const QString linkText = *c.linkText ? QString::fromLatin1(c.linkText) : reached;
            const QByteArray link = QFile::encodeName(target.file(dir.path()));
            ASSERT_EQ(::symlink(QFile::encodeName(linkText).constData(), link.constData()), 0);

            target.write(dir.path(), QStringLiteral("through"));
            EXPECT_TRUE(QFileInfo(target.file(dir.path())).isSymLink());
            EXPECT_EQ(target.read(dir.path()), QStringLiteral("through"));
            const QByteArray written = readFile(reached);
            EXPECT_TRUE(written.contains("through")) << written.toStdString();
            EXPECT_EQ(written.contains("kept=1"), c.exists);
        }
    }
}

// Every key of the file as Qt's own reader has it, and its text.
QMap<QString, QString> qtReading(const QString& file)
{
    const QSettings qt(file, QSettings::IniFormat);
    QMap<QString, QString> entries;
    for (const QString& key : qt.allKeys())
        entries.insert(key, qt.value(key).toString());
    return entries;
}

// Hand-edited files with every form of line end, and backslashes at the ends of values, of lines
// and of the file: after our write, every entry of others reads as it read before, to Qt and to
// us, and ours as written. (A backslash before an LF joins the next line to its own, to Qt as to
// us; before a CR that an LF does not follow it does not, and that line end must stay one.)
TEST(WriteTargets, EntriesOfOthersReadAsBeforeWhateverTheirLineEnds)
{
    const struct
    {
        const char* name;
        QByteArrayList ends; // taken in turn after each line
    } lineEnds[] = {
        {"LF", {"\n"}},
        {"CRLF", {"\r\n"}},
        {"CR", {"\r"}},
        {"CRCRLF", {"\r\r\n"}},
        {"LFCR", {"\n\r"}},
        {"mixed", {"\r\n", "\r", "\n", "\r\r\n"}},
        {"blank lines of CR", {"\r\r\r"}},
    };
    const struct
    {
        const char* name;
        QByteArrayList lines;
    } forms[] = {
        {"a value that ends in a backslash", {"[Other]", "dir=C:\\temp\\", "keep=1"}},
        {"a backslash at the end of the file", {"[Other]", "keep=1", "last=a \\"}},
        {"a backslash before every line end", {"[Other]", "a=1\\", "b=2\\", "c=3 \\", "keep=1"}},
        {"escaped line ends", {"[Other]", "x=\\\\\\", "keep=1", "y=\"a\\", "b\"", "z=q"}},
    };
    for (const auto& form : forms) {
        for (const auto& end : lineEnds) {
            for (const bool finalEnd : {true, false}) {
                QByteArray bytes;
                for (qsizetype i = 0; i < form.lines.size(); ++i) {
                    bytes += form.lines[i];
                    if (finalEnd || i + 1 < form.lines.size())
                        bytes += end.ends[i % end.ends.size()];
                }
                for (const Target& target : targets) {
                    SCOPED_TRACE(std::string(form.name) + ", " + end.name
                                 + (finalEnd ? "" : ", no line end at the end") + ", " + target.name
                                 + ": " + QByteArray(bytes).toHex().toStdString());
                    QTemporaryDir dir;
                    const QString file = target.file(dir.path());
                    writeFile(file, bytes);
                    const QMap<QString, QString> before = qtReading(file);
                    const platform::IniDocument ours = platform::IniDocument::parse(bytes);
                    for (auto it = before.cbegin(); it != before.cend(); ++it)
                        EXPECT_EQ(ours.entries().value(it.key()), it.value())
                            << it.key().toStdString();

                    target.write(dir.path(), QStringLiteral("C:\\new\\"));
                    QMap<QString, QString> after = qtReading(file);
                    EXPECT_EQ(target.read(dir.path()), QStringLiteral("C:\\new\\"));
                    const QString own = target.name == std::string("settings")
                        ? QStringLiteral("Calculator/User Application Path")
                        : QStringLiteral("SciCalc/layout");
                    EXPECT_EQ(after.take(own), QStringLiteral("C:\\new\\"));
                    EXPECT_EQ(after, before) << readFile(file).toStdString();
                }
            }
        }
    }
}

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                               | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

struct WriteFault
{
    const char* name;
    // Pages left free on the small disk.
    int freePages;
    // Sets up the folder the write goes to; false to skip.
    bool (*prepare)(SmallTmpfs& disk);
    // Run in the child that writes, before it writes.
    void (*inChild)();
};

const WriteFault writeFaults[] = {
    {"a full disk", 0, [](SmallTmpfs& disk) { return disk.mounted; },
     [] {
     }},
    // Room for a lock file's text, not for the new file.
    {"a disk with one free page", 1, [](SmallTmpfs& disk) { return disk.mounted; },
     [] {
     }},
    // A limit on the size of files the process writes: the write fails part way, with EFBIG.
    {"a file size limit", 0, [](SmallTmpfs&) { return true; },
     [] {
         ::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit {16, 16};
         ::setrlimit(RLIMIT_FSIZE, &limit);
     }},
};

TEST(WriteFaults, AFailedWriteLeavesTheOldFileAsItWas)
{
    for (const WriteFault& fault : writeFaults) {
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(fault.name) + ", " + target.name);
            SmallTmpfs disk;
            if (!fault.prepare(disk)) {
                std::printf("[  SKIPPED ] %s: cannot mount a tmpfs here\n", fault.name);
                continue;
            }
            target.write(disk.path(), QStringLiteral("the old text"));
            const QByteArray old = readFile(target.file(disk.path()));
            ASSERT_FALSE(old.isEmpty());
            const QStringList before = filesIn(disk.path());
            if (disk.mounted)
                disk.fill(fault.freePages);

            const QString longer
                = QStringLiteral("a new text far longer than a page? ").repeated(200);
            const std::optional<bool> ended = runBounded([&] {
                fault.inChild();
                target.write(disk.path(), longer);
                return true;
            });
            ASSERT_TRUE(ended.has_value()) << "the write did not end";
            EXPECT_EQ(readFile(target.file(disk.path())), old);
            EXPECT_EQ(filesIn(disk.path()), before) << "a temporary file was left behind";
            QFile::remove(disk.path() + QStringLiteral("/filler"));
            EXPECT_EQ(target.read(disk.path()), QStringLiteral("the old text"));
        }
    }
}

struct LockCase
{
    const char* name;
    // Puts something where the lock file beside the INI file goes.
    std::function<void(const QString& lock)> make;
    // Whether the write gets through.
    bool written;
    // What must still stand after the write, beside the lock (what a link named, what a folder
    // held); empty for nothing.
    const char* kept = "";
};

qint64 endedProcessId()
{
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ended.waitForFinished();
    return ended.processId();
}

// One lock file held for the test's run, as another process writing that moment holds it.
platform::FileLock* heldLock = nullptr;
SmallTmpfs* readOnly = nullptr;

const LockCase lockCases[] = {
    {"an empty lock left by a kill",
     [](const QString& lock) {
         writeFile(lock, "");
         // Fresh for as long as the test runs: age is no sign of a dead owner.
         QFile file(lock);
         file.open(QIODevice::ReadWrite);
         file.setFileTime(QDateTime::currentDateTime().addDays(1),
                          QFileDevice::FileModificationTime);
     },
     true},
    {"a lock naming an ended process",
     [](const QString& lock) {
         writeFile(lock,
                   QByteArray::number(endedProcessId()) + "\ntralumet95\n"
                       + QSysInfo::machineHostName().toUtf8() + "\n");
     },
     true},
    {"a lock naming another machine",
     [](const QString& lock) {
         writeFile(lock, QByteArray::number(qint64(::getpid())) + "\ntralumet95\nelsewhere\n");
     },
     true},
    {"a lock held by another writer",
     [](const QString& lock) {
         heldLock = new platform::FileLock(lock);
         heldLock->tryLock();
     },
     false},
    // No lock anyone holds is anything but a regular file: each of these is a leftover.
    {"a directory", [](const QString& lock) { QDir().mkpath(lock); }, true},
    {"a directory with a file in it",
     [](const QString& lock) {
         QDir().mkpath(lock);
         writeFile(lock + QStringLiteral("/kept"), "kept");
     },
     true, "kept"},
    {"a dangling symlink",
     [](const QString& lock) { QFile::link(lock + QStringLiteral(".nowhere"), lock); }, true},
    {"a symlink to another file",
     [](const QString& lock) {
         writeFile(lock + QStringLiteral(".named"), "kept");
         QFile::link(lock + QStringLiteral(".named"), lock);
     },
     true, "kept"},
    {"a symlink to an endless device",
     [](const QString& lock) { QFile::link(QStringLiteral("/dev/zero"), lock); }, true},
    {"a named pipe",
     [](const QString& lock) { ::mkfifo(QFile::encodeName(lock).constData(), 0600); }, true},
    {"a socket",
     [](const QString& lock) {
         sockaddr_un address {};
         address.sun_family = AF_UNIX;
         const QByteArray name = QFile::encodeName(lock);
         std::memcpy(address.sun_path, name.constData(),
                     std::min(size_t(name.size()), sizeof address.sun_path - 1));
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         ::close(fd);
     },
     true},
    // The superuser opens it all the same, and the case is then an ordinary lock.
    {"a file nobody may open",
     [](const QString& lock) {
         writeFile(lock, "");
         QFile::setPermissions(lock, {});
     },
     true},
};

// What stands beside `lock` that a write left (the lock itself is removed when released).
QByteArrayList keptBeside(const QString& lock)
{
    QByteArrayList kept;
    const QFileInfo info(lock);
    for (const QFileInfo& found : QDir(info.path())
                                      .entryInfoList({info.fileName() + QStringLiteral("*")},
                                                     QDir::AllEntries | QDir::NoDotAndDotDot
                                                         | QDir::Hidden | QDir::System)) {
        if (found.isDir()) {
            for (const QString& inside : QDir(found.filePath()).entryList(QDir::Files))
                kept += readFile(found.filePath() + QLatin1Char('/') + inside);
        } else if (found.isFile() && !found.isSymLink()) {
            kept += readFile(found.filePath());
        }
    }
    kept.removeAll(QByteArray());
    return kept;
}

TEST(LockFiles, NoLeftoverBesideHoldsAWriteAndOnlyAWriterHoldsItForASecond)
{
    for (const LockCase& c : lockCases) {
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(c.name) + ", " + target.name);
            QTemporaryDir dir;
            target.write(dir.path(), QStringLiteral("old"));
            const QString lock = target.file(dir.path()) + QStringLiteral(".lock");
            c.make(lock);
            QElapsedTimer timer;
            timer.start();
            const std::optional<bool> ended = runBounded([&] {
                target.write(dir.path(), QStringLiteral("new"));
                return true;
            });
            const qint64 ms = timer.elapsed();
            delete std::exchange(heldLock, nullptr);
            ASSERT_TRUE(ended.has_value()) << "the write hung on the lock";
            EXPECT_EQ(target.read(dir.path()),
                      c.written ? QStringLiteral("new") : QStringLiteral("old"));
            // A writer holding the lock is waited for a second; nothing else is waited for.
            EXPECT_LT(ms, c.written ? 1000 : 3000);
            const QByteArrayList kept = keptBeside(lock);
            EXPECT_EQ(kept.join(' ').toStdString(), c.kept);
        }
    }
}

// A write that cannot be made says why, naming the file (or its lock) and the reason.
TEST(LockFiles, AWriteThatCannotBeMadeSaysWhy)
{
    struct Case
    {
        const char* name;
        // The file written, below the test's folder.
        const char* file;
        // Makes the case in `folder`; false when it cannot be made here.
        std::function<bool(const QString& folder)> make;
        const char* named; // what the message names, below the test's folder
        const char* reason;
    };
    const Case cases[] = {
        {"a lock held by another writer", "/x.ini",
         [](const QString& folder) {
             heldLock = new platform::FileLock(folder + QStringLiteral("/x.ini.lock"));
             return heldLock->tryLock() == platform::FileLock::Result::Locked;
         },
         "/x.ini.lock", "held by another process"},
        {"a directory in the file's place", "/x.ini",
         [](const QString& folder) { return QDir().mkpath(folder + "/x.ini"); }, "/x.ini",
         "not a regular file"},
        {"a file made read-only", "/x.ini",
         [](const QString& folder) {
             writeFile(folder + "/x.ini", "[a]\nb=c\n");
             return QFile::setPermissions(folder + "/x.ini", QFile::ReadOwner) && ::geteuid() != 0;
         },
         "/x.ini", "Permission denied"},
        {"links that go round in a circle", "/x.ini",
         [](const QString& folder) {
             return QFile::link(folder + "/x.other", folder + "/x.ini")
                 && QFile::link(folder + "/x.ini", folder + "/x.other");
         },
         "/x.ini", "Too many levels of symbolic links"},
        // A read-only home: the folder is what cannot be written, not the lock.
        {"a read-only folder", "/x.ini",
         [](const QString& folder) {
             readOnly = new SmallTmpfs(folder);
             return readOnly->mounted && readOnly->remountReadOnly();
         },
         "", "Read-only file system"},
        {"a folder to make in a read-only one", "/.config/Tralumet 95/x.ini",
         [](const QString& folder) {
             readOnly = new SmallTmpfs(folder);
             return readOnly->mounted && readOnly->remountReadOnly();
         },
         "/.config", "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        if (!c.make(dir.path())) {
            delete std::exchange(readOnly, nullptr);
            continue;
        }
        const platform::IniWrite write
            = platform::updateIniFile(dir.path() + c.file, {{"a", "b", "d"}});
        delete std::exchange(heldLock, nullptr);
        delete std::exchange(readOnly, nullptr);
        EXPECT_FALSE(write.written);
        EXPECT_EQ(write.problem, dir.path() + c.named + ": " + c.reason);
    }
}

// Out of descriptors between the lock and the read: the reason is the system's, not a file that
// "cannot be read". In a process of its own, whose descriptors it may use up.
TEST(LockFiles, AWriteOutOfDescriptorsSaysSo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.ini"));
    writeFile(file, "[a]\nb=c\n");
    const QString said = dir.filePath(QStringLiteral("said"));
    const std::optional<bool> written = runBounded([&] {
        // Every descriptor taken but one, which the lock takes.
        const rlimit few {256, 256};
        ::setrlimit(RLIMIT_NOFILE, &few);
        std::vector<int> taken;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken.push_back(fd);
        if (taken.empty())
            return false;
        ::close(taken.back());
        const platform::IniWrite write = platform::updateIniFile(file, {{"a", "b", "d"}});
        for (int fd : taken)
            ::close(fd);
        writeFile(said, write.problem.toUtf8());
        return write.written;
    });
    EXPECT_EQ(written, std::optional<bool>(false));
    EXPECT_EQ(QString::fromUtf8(readFile(said)), file + ": Too many open files");
    EXPECT_EQ(readFile(file), "[a]\nb=c\n");
}

} // namespace
