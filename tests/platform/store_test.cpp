// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini/filelock.h"
#include "platform/ini/inifile.h"
#include "platform/iniprofile.h"
#include "platform/inisettingsstore.h"
#include "support/bounded.h"
#include "support/smalltmpfs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
    {"a directory", [](const QString& lock) { QDir().mkpath(lock); }, false},
    {"a dangling symlink",
     [](const QString& lock) { QFile::link(lock + QStringLiteral(".nowhere"), lock); }, false},
    {"a named pipe",
     [](const QString& lock) { ::mkfifo(QFile::encodeName(lock).constData(), 0600); }, false},
};

TEST(LockFiles, NoLockFileBesideHoldsAWriteForLong)
{
    for (const LockCase& c : lockCases) {
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(c.name) + ", " + target.name);
            QTemporaryDir dir;
            target.write(dir.path(), QStringLiteral("old"));
            c.make(target.file(dir.path()) + QStringLiteral(".lock"));
            const std::optional<bool> ended = runBounded([&] {
                target.write(dir.path(), QStringLiteral("new"));
                return true;
            });
            delete std::exchange(heldLock, nullptr);
            ASSERT_TRUE(ended.has_value()) << "the write hung on the lock";
            EXPECT_EQ(target.read(dir.path()),
                      c.written ? QStringLiteral("new") : QStringLiteral("old"));
        }
    }
}

} // namespace
