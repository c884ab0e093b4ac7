// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as processes: killed in the middle of its exit, started twenty times at once,
// started while the first instance is on its way out, and started and closed beside lock files
// and runtime folders that cannot be used.
#include "support/smalltmpfs.h"
#include "support/waituntil.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

const QByteArray alreadyRunning = "Tralumet 95 is already running";

// A settings file as a person might have edited it; the program writes it back in its own form.
const QByteArray handWritten = "; edited by hand\n"
                               "[AppState]\nTop = 600\nLeft = 900\n"
                               "Tool%20Bar%20Visible = True\nStatus%20Bar%20Visible = False\n"
                               "[ToolBar]\nTool%20Bar%20Position = 2\n"
                               "[Status%20Bar]\nDate = False\nTime = True\n"
                               "[Calculator]\nUse%20Windows%20Calculator = False\n"
                               "Calculator%20Style = 0\nUser%20Application%20Path = calc.exe\n";

class ProgramRuns : public testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(configFolder()));
        ASSERT_TRUE(QDir().mkpath(runtimeFolder()));
        QFile::setPermissions(runtimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder());
    }

    void TearDown() override
    {
        for (const auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    QString configFolder() const { return home.path() + "/config/Tralumet 95"; }
    QString runtimeFolder() const { return home.path() + "/runtime"; }
    QString settingsFile() const { return configFolder() + "/Tralumet 95.ini"; }

    QProcess* start(const QString& program = QStringLiteral(TRALUMET_PROGRAM),
                    const QStringList& arguments = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(program, arguments);
        EXPECT_TRUE(process->waitForStarted());
        processes.push_back(std::move(process));
        return processes.back().get();
    }

    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 60000)
    {
        return ::waitUntil(condition, timeoutMs, 2);
    }

    // The pid in the single-instance lock, 0 when there is none.
    qint64 lockOwner() const
    {
        QFile lock(runtimeFolder() + "/tralumet95.lock");
        if (!lock.open(QIODevice::ReadOnly))
            return 0;
        return lock.readLine().trimmed().toLongLong();
    }

    // Holds the lock and listens: signals sent from now on reach its event loop.
    bool isFirstInstance(const QProcess* process) const
    {
        return process->state() == QProcess::Running && lockOwner() == process->processId();
    }

    static bool showedMessage(QProcess* process, QByteArray& seen)
    {
        seen += process->readAllStandardError();
        return seen.contains(alreadyRunning);
    }

    static void signal(const QProcess* process, int number)
    {
        ::kill(pid_t(process->processId()), number);
    }

    static bool waitForEnd(QProcess* process)
    {
        return process->state() == QProcess::NotRunning || process->waitForFinished(60000);
    }

    // Asks a process to close as a session end does, and expects it to end on its own.
    static void closeNormally(QProcess* process)
    {
        signal(process, SIGTERM);
        ASSERT_TRUE(waitForEnd(process));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
    }

    void writeSettings(const QByteArray& bytes)
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray readSettings() const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(ProgramRuns, ASessionEndSavesAndAKillDuringTheExitLeavesOneWholeFile)
{
    // A clean run: the exit rewrites the file, and tells how long an exit takes.
    writeSettings(handWritten);
    QProcess* clean = start();
    ASSERT_TRUE(waitUntil([&] { return isFirstInstance(clean); }));
    QElapsedTimer exitTime;
    exitTime.start();
    closeNormally(clean);
    const qint64 exitMs = qMax<qint64>(exitTime.elapsed(), 1);
    const QByteArray rewritten = readSettings();
    ASSERT_NE(rewritten, handWritten);
    EXPECT_TRUE(rewritten.contains("Top=600")) << rewritten.toStdString();
    EXPECT_TRUE(rewritten.contains("Tool%20Bar%20Position=2")) << rewritten.toStdString();

    int old = 0;
    int replaced = 0;
    QRandomGenerator random(95);
    for (int run = 0; run < 100; ++run) {
        writeSettings(handWritten);
        QProcess* process = start();
        ASSERT_TRUE(waitUntil([&] { return isFirstInstance(process); }));
        signal(process, SIGTERM);
        QThread::usleep(random.bounded(quint32(exitMs * 1500)));
        signal(process, SIGKILL);
        ASSERT_TRUE(waitForEnd(process));
        const QByteArray found = readSettings();
        ASSERT_TRUE(found == handWritten || found == rewritten) << "run " << run << ":\n"
                                                                << found.toStdString();
        ++(found == handWritten ? old : replaced);
    }
    // A kill may leave the new file of its own write; the next write clears it away.
    const QStringList leftovers = QDir(configFolder()).entryList({"Tralumet 95.ini.new.*"});
    EXPECT_LE(leftovers.size(), 1) << leftovers.join(' ').toStdString();
    RecordProperty("old", old);
    RecordProperty("new", replaced);
    std::printf("kills: %d left the old file, %d the new one (exit takes %lld ms)\n", old, replaced,
                exitMs);
}

TEST_F(ProgramRuns, TwentyStartsAtOnceLeaveOneRunningAndNineteenMessages)
{
    // Each start waits at a barrier, then all go at once. The barrier sleeps rather than spins,
    // so twenty waiting shells do not starve a small machine.
    const QString go = home.path() + "/go";
    const QString script
        = QStringLiteral("touch \"$0.$$\"; while [ ! -e \"$0\" ]; do sleep 0.005; done; "
                         "exec \"$1\"");
    std::vector<QProcess*> starts;
    for (int i = 0; i < 20; ++i)
        starts.push_back(start("/bin/sh", {"-c", script, go, QStringLiteral(TRALUMET_PROGRAM)}));
    ASSERT_TRUE(
        waitUntil([&] { return QDir(home.path()).entryList({"go.*"}, QDir::Files).size() == 20; }));
    QFile(go).open(QIODevice::WriteOnly);

    std::vector<QByteArray> stderrs(starts.size());
    const auto messages = [&] {
        int count = 0;
        for (size_t i = 0; i < starts.size(); ++i)
            count += showedMessage(starts[i], stderrs[i]);
        return count;
    };
    ASSERT_TRUE(waitUntil([&] { return messages() == 19; })) << messages() << " messages";

    QProcess* first = nullptr;
    for (size_t i = 0; i < starts.size(); ++i) {
        // The nineteen still wait at their message; none ended without one.
        EXPECT_EQ(starts[i]->state(), QProcess::Running) << i << stderrs[i].toStdString();
        if (!stderrs[i].contains(alreadyRunning))
            first = starts[i];
    }
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(isFirstInstance(first));
    for (QProcess* process : starts) {
        if (process != first)
            closeNormally(process);
    }
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(settingsFile()));
    // Only a main window saves settings at its close.
    closeNormally(first);
    EXPECT_TRUE(QFile::exists(settingsFile()));
}

TEST_F(ProgramRuns, AStartDuringTheFirstOnesExitTakesOverOrShowsTheMessage)
{
    QRandomGenerator random(1995);
    int tookOver = 0;
    int messages = 0;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        QProcess* first = start();
        ASSERT_TRUE(waitUntil([&] { return isFirstInstance(first); }));
        signal(first, SIGTERM);
        QThread::usleep(random.bounded(100'000u));
        QProcess* next = start();
        QByteArray seen;
        ASSERT_TRUE(waitUntil([&] {
            return showedMessage(next, seen) || isFirstInstance(next)
                || next->state() == QProcess::NotRunning;
        }));
        const bool message = showedMessage(next, seen);
        ASSERT_TRUE(message || isFirstInstance(next))
            << "ended with neither, stderr: " << seen.toStdString();
        ++(message ? messages : tookOver);
        ASSERT_TRUE(waitForEnd(first));
        EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first->exitCode(), 0);
        closeNormally(next);
    }
    std::printf("starts during an exit: %d took over, %d showed the message\n", tookOver, messages);
}

// What a run is started beside, and what it must leave.
struct BesideCase
{
    const char* name;
    // Sets the files up; false when this machine cannot (the test then skips).
    std::function<bool(ProgramRuns& run)> prepare;
    // The start is an unguarded one: it says so and runs.
    bool unguarded;
    // The exit saves the settings (false: the write is lost, the file stays as it was).
    bool saves;
};

class Beside : public ProgramRuns, public testing::WithParamInterface<BesideCase>
{
public:
    // An empty lock file as a kill a moment ago leaves it, kept looking fresh for the whole
    // run: its age tells nothing of its owner.
    void freshEmptyFile(const QString& name)
    {
        QFile(name).open(QIODevice::WriteOnly);
        const QByteArray path = QFile::encodeName(name);
        toucher = std::thread([this, path] {
            while (!stopTouching) {
                ::utimensat(AT_FDCWD, path.constData(), nullptr, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    void TearDown() override
    {
        ProgramRuns::TearDown();
        stopTouching = true;
        if (toucher.joinable())
            toucher.join();
    }
    std::unique_ptr<SmallTmpfs> disk;
    std::thread toucher;
    std::atomic<bool> stopTouching = false;
};

// Settings under which the start itself writes the profile: the Windows calculator in the
// scientific layout while the profile says standard.
const QByteArray scientific = "[Calculator]\nUse%20Windows%20Calculator=True\n"
                              "Calculator%20Style=0\n";

const BesideCase besideCases[] = {
    {"the settings lock is a directory",
     [](ProgramRuns& run) { return QDir().mkpath(run.settingsFile() + ".lock"); }, false, false},
    {"the settings lock is a dangling symlink",
     [](ProgramRuns& run) {
         return QFile::link(run.settingsFile() + ".gone", run.settingsFile() + ".lock");
     },
     false, false},
    {"an empty settings lock left by a kill",
     [](ProgramRuns& run) {
         static_cast<Beside&>(run).freshEmptyFile(run.settingsFile() + ".lock");
         return true;
     },
     false, true},
    {"the profile lock is a directory while the start writes the profile",
     [](ProgramRuns& run) {
         run.writeSettings(scientific);
         return QDir().mkpath(run.configFolder() + "/profile.ini.lock");
     },
     false, true},
    {"an empty profile lock left by a kill while the start writes the profile",
     [](ProgramRuns& run) {
         run.writeSettings(scientific);
         static_cast<Beside&>(run).freshEmptyFile(run.configFolder() + "/profile.ini.lock");
         return true;
     },
     false, true},
    // The settings file itself stays writable.
    {"a stale settings lock in a read-only folder",
     [](ProgramRuns& run) {
         auto& self = static_cast<Beside&>(run);
         self.disk = std::make_unique<SmallTmpfs>(run.configFolder());
         if (!self.disk->mounted)
             return false;
         run.writeSettings(handWritten);
         QFile lock(run.settingsFile() + ".lock");
         lock.open(QIODevice::WriteOnly);
         lock.write("999999\ntralumet95\n" + QSysInfo::machineHostName().toUtf8() + "\n");
         lock.close();
         return SmallTmpfs::bindOntoItself(run.settingsFile()) && self.disk->remountReadOnly();
     },
     false, false},
    {"the instance lock names another machine",
     [](ProgramRuns& run) {
         QFile lock(run.runtimeFolder() + "/tralumet95.lock");
         lock.open(QIODevice::WriteOnly);
         lock.write(QByteArray::number(qint64(::getpid())) + "\ntralumet95\nfar.example\n");
         return true;
     },
     false, true},
    {"the instance lock is a directory",
     [](ProgramRuns& run) { return QDir().mkpath(run.runtimeFolder() + "/tralumet95.lock"); }, true,
     true},
};

TEST_P(Beside, TheProgramStartsAndEndsWithoutWaiting)
{
    const BesideCase& c = GetParam();
    if (!c.prepare(*this))
        GTEST_SKIP() << "cannot mount a tmpfs here";
    const QByteArray before = readSettings();
    const QByteArray profileBefore = [this] {
        QFile file(configFolder() + "/profile.ini");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    QProcess* process = start();
    QByteArray seen;
    // Up and running: the first instance, or an unguarded one that said so. A start that hangs
    // on a lock never gets here, or never ends below.
    ASSERT_TRUE(waitUntil([&] {
        seen += process->readAllStandardError();
        return c.unguarded ? seen.contains("cannot check for another running instance")
                           : isFirstInstance(process);
    })) << "stderr: "
        << seen.toStdString();
    closeNormally(process);
    seen += process->readAllStandardError();
    EXPECT_FALSE(seen.contains(alreadyRunning)) << seen.toStdString();

    const QByteArray after = readSettings();
    if (c.saves) {
        EXPECT_TRUE(after.contains("Tool%20Bar%20Position=")) << after.toStdString();
    } else {
        EXPECT_EQ(after, before);
    }
    // Whatever the start wrote to the profile, the exit wrote back what it found.
    QFile profile(configFolder() + "/profile.ini");
    const QByteArray profileAfter
        = profile.open(QIODevice::ReadOnly) ? profile.readAll() : QByteArray();
    EXPECT_FALSE(profileAfter.contains("layout=0")) << profileAfter.toStdString();
    if (!profileBefore.isEmpty()) {
        EXPECT_EQ(profileAfter, profileBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Beside, testing::ValuesIn(besideCases),
                         [](const testing::TestParamInfo<BesideCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
