// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as processes: killed in the middle of its exit, started twenty times at once,
// started while the first instance is on its way out, and started and closed beside lock files
// and runtime folders that cannot be used.
#include "support/endswithtest.h"
#include "support/smalltmpfs.h"
#include "support/waituntil.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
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

// Settings under which the start itself writes the profile: the Windows calculator in the
// scientific layout while the profile says standard.
const QByteArray scientific = "[Calculator]\nUse%20Windows%20Calculator=True\n"
                              "Calculator%20Style=0\n";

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
                    const QStringList& arguments = {},
                    const std::function<void()>& inChild = nullptr)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        endsWithTest(*process, inChild);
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

    // Holds the lock: signals sent from now on reach its event loop. It listens on its socket a
    // moment later (listening()).
    bool isFirstInstance(const QProcess* process) const
    {
        return process->state() == QProcess::Running && lockOwner() == process->processId();
    }

    // The program's socket listens: connections made from now on wait in its queue. The program
    // names itself in the lock a moment before it listens, and a connection in between fails.
    bool listening() const
    {
        QFile table(QStringLiteral("/proc/net/unix"));
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QByteArray path = QFile::encodeName(runtimeFolder() + "/tralumet95.socket");
        // Each line: "Num RefCount Protocol Flags Type St Inode Path", the path last; a listening
        // socket's flags are 00010000.
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 8 && fields[3] == "00010000" && line.endsWith(" " + path))
                return true;
        }
        return false;
    }

    // The single-instance lock is held and the socket is there, whatever the lock file says
    // (under a file size limit it names no one).
    bool instanceLockHeld() const
    {
        const int fd = ::open(QFile::encodeName(runtimeFolder() + "/tralumet95.lock").constData(),
                              O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return held && QFile::exists(runtimeFolder() + "/tralumet95.socket");
    }

    // A connection to the first instance's socket that sends nothing; -1 when its queue is full.
    int silentConnection() const
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runtimeFolder() + "/tralumet95.socket");
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // The processor time a process has used so far, in seconds.
    static double cpuSeconds(const QProcess* process)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process->processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        // The fields after the command's name, which is in parentheses and may hold blanks.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble())
            / double(::sysconf(_SC_CLK_TCK));
    }

    static bool showedMessage(QProcess* process, QByteArray& seen)
    {
        seen += process->readAllStandardError();
        return seen.contains(alreadyRunning);
    }

    // A process that has ended has no pid (Qt gives 0), and a signal to 0 would go to this
    // whole process group, the test runner and every test beside this one included.
    static void signal(const QProcess* process, int number)
    {
        if (const auto pid = pid_t(process->processId()); pid > 0)
            ::kill(pid, number);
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

TEST_F(ProgramRuns, ASecondStartEndsInTimeWhenTheFirstIsFrozenWithItsQueueFull)
{
    writeSettings(handWritten);
    QProcess* first = start();
    ASSERT_TRUE(waitUntil([&] { return isFirstInstance(first) && listening(); }));
    signal(first, SIGSTOP);
    // Its queue full, as earlier starts that asked and went leave it.
    std::vector<int> queued;
    for (int fd = silentConnection(); fd >= 0 && queued.size() < 1000; fd = silentConnection())
        queued.push_back(fd);
    ASSERT_LT(queued.size(), 1000u);

    QProcess* second = start();
    QByteArray seen;
    ASSERT_TRUE(waitUntil([&] { return showedMessage(second, seen); }));
    QElapsedTimer ending;
    ending.start();
    // As OK would: the message closes, and the start asks the first for its window.
    signal(second, SIGTERM);
    ASSERT_TRUE(second->waitForFinished(30000)) << "the second start hangs";
    const qint64 endMs = ending.elapsed();
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    seen += second->readAllStandardError();
    EXPECT_TRUE(seen.contains("the running instance did not answer")) << seen.toStdString();
    // The activation's bound of two seconds, and the end of a process.
    EXPECT_LT(endMs, 10000);
    std::printf("a second start beside a frozen first instance with %zu queued connections "
                "ended %lld ms after its message closed\n",
                queued.size(), endMs);
    RecordProperty("second_start_end_ms", int(endMs));

    // Woken, the first reads its queue away and saves at its end as ever.
    for (const int fd : queued)
        ::close(fd);
    signal(first, SIGCONT);
    closeNormally(first);
    EXPECT_TRUE(readSettings().contains("Tool%20Bar%20Position=2"));
}

TEST_F(ProgramRuns, SilentConnectionsUnderFewDescriptorsLeaveTheFirstIdleAndItsSaveMade)
{
    writeSettings(handWritten);
    // Room for what the program holds itself and a few more. What the test runner leaves open
    // (ctest's own pipes) is closed first, so that the program starts with what a session gives
    // it and the limit means the same wherever the test runs.
    QProcess* first = start(QStringLiteral(TRALUMET_PROGRAM), {}, [] {
        ::close_range(3, ~0U, 0);
        // The sanitizers' own checks (a vtable's, the leak check at the end) need descriptors of
        // their own, and without them report faults that are not there.
#if defined(__SANITIZE_ADDRESS__)
        const rlimit few {24, 24};
#else
        const rlimit few {16, 16};
#endif
        ::setrlimit(RLIMIT_NOFILE, &few);
    });
    ASSERT_TRUE(waitUntil([&] { return isFirstInstance(first) && listening(); }));
    const auto closedByTheFirst = [](int fd) {
        char byte = 0;
        return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
    };
    std::vector<int> silent;
    for (int i = 0; i < 12; ++i) {
        silent.push_back(silentConnection());
        ASSERT_GE(silent.back(), 0);
    }
    // Each is let go in its turn; while they wait, the program waits too.
    ASSERT_TRUE(
        waitUntil([&] { return std::any_of(silent.begin(), silent.end(), closedByTheFirst); }));
    const double cpuBefore = cpuSeconds(first);
    QElapsedTimer window;
    window.start();
    waitUntil([&] { return window.elapsed() >= 2000; });
    const double cpuShare = (cpuSeconds(first) - cpuBefore) / (double(window.elapsed()) / 1000);
    EXPECT_LT(cpuShare, 0.2);
    std::printf("twelve silent connections under 16 descriptors: %.1f %% of a processor\n",
                cpuShare * 100);
    RecordProperty("cpu_percent", int(cpuShare * 100));
    EXPECT_TRUE(waitUntil(
        [&] { return std::all_of(silent.begin(), silent.end(), closedByTheFirst); }, 20000));

    // A dozen more right at the end: the save is made all the same.
    for (int& fd : silent) {
        ::close(fd);
        fd = silentConnection();
    }
    closeNormally(first);
    for (const int fd : silent)
        ::close(fd);
    const QByteArray saved = readSettings();
    EXPECT_NE(saved, handWritten);
    EXPECT_TRUE(saved.contains("Tool%20Bar%20Position=2")) << saved.toStdString();
    EXPECT_FALSE(first->readAllStandardError().contains("not saved"));
}

TEST_F(ProgramRuns, UnderAFileSizeLimitEveryWriteFailsAndSaysSoAndTheProgramRuns)
{
    // The start writes the profile too: the Windows calculator in the scientific layout.
    writeSettings(scientific);
    const QByteArray before = readSettings();
    QProcess* first = start(QStringLiteral(TRALUMET_PROGRAM), {}, [] {
        const rlimit none {0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
    });
    QByteArray seen;
    ASSERT_TRUE(waitUntil([&] {
        seen += first->readAllStandardError();
        return instanceLockHeld() || first->state() == QProcess::NotRunning;
    }));
    ASSERT_EQ(first->state(), QProcess::Running)
        << "ended at its start, "
        << (first->exitStatus() == QProcess::CrashExit ? "by signal " : "with ")
        << first->exitCode();
    closeNormally(first);
    seen += first->readAllStandardError();
    EXPECT_EQ(readSettings(), before);
    EXPECT_TRUE(seen.contains("Tralumet 95: the settings were not saved: "
                              + QFile::encodeName(settingsFile()) + ": File too large\n"))
        << seen.toStdString();
    EXPECT_TRUE(seen.contains("Tralumet 95: the calculator layout was not saved: "
                              + QFile::encodeName(configFolder() + "/profile.ini")
                              + ": File too large\n"))
        << seen.toStdString();
}

TEST_F(ProgramRuns, ARelativeConfigFolderIsIgnoredAsTheXdgRulesSay)
{
    environment.insert("XDG_CONFIG_HOME", "relcfg");
    environment.insert("HOME", home.path());
    // Where it would land: beside the program, whose folder the program makes the current one.
    const QString besideProgram
        = QFileInfo(QStringLiteral(TRALUMET_PROGRAM)).absolutePath() + "/relcfg";
    QDir(besideProgram).removeRecursively();
    QProcess* first = start();
    ASSERT_TRUE(waitUntil([&] { return isFirstInstance(first); }));
    closeNormally(first);
    EXPECT_TRUE(QFile::exists(home.path() + "/.config/Tralumet 95/Tralumet 95.ini"));
    EXPECT_FALSE(QFileInfo::exists(besideProgram));
    EXPECT_FALSE(QFileInfo::exists("relcfg"));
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
    // Why not, as the line on standard error ends that says so.
    const char* reason = "";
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

const BesideCase besideCases[] = {
    // Whatever stands in a lock's place and is no lock is cleared away.
    {"the settings lock is a directory",
     [](ProgramRuns& run) { return QDir().mkpath(run.settingsFile() + ".lock"); }, false, true},
    {"the settings lock is a directory with files in it",
     [](ProgramRuns& run) { return QDir().mkpath(run.settingsFile() + ".lock/inside"); }, false,
     true},
    {"the settings lock is a dangling symlink",
     [](ProgramRuns& run) {
         return QFile::link(run.settingsFile() + ".gone", run.settingsFile() + ".lock");
     },
     false, true},
    {"the settings lock is a named pipe",
     [](ProgramRuns& run) {
         return ::mkfifo(QFile::encodeName(run.settingsFile() + ".lock").constData(), 0600) == 0;
     },
     false, true},
    {"the settings lock is a link to an endless device",
     [](ProgramRuns& run) { return QFile::link("/dev/zero", run.settingsFile() + ".lock"); }, false,
     true},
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
     false, false, "Read-only file system"},
    {"the settings file is a directory",
     [](ProgramRuns& run) { return QDir().mkpath(run.settingsFile()); }, false, false,
     "not a regular file"},
    {"the instance lock names another machine",
     [](ProgramRuns& run) {
         QFile lock(run.runtimeFolder() + "/tralumet95.lock");
         lock.open(QIODevice::WriteOnly);
         lock.write(QByteArray::number(qint64(::getpid())) + "\ntralumet95\nfar.example\n");
         return true;
     },
     false, true},
    {"the instance lock is a directory",
     [](ProgramRuns& run) { return QDir().mkpath(run.runtimeFolder() + "/tralumet95.lock"); },
     false, true},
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
    // The file, its lock or the folder they are in.
    const QByteArray notSaved
        = "Tralumet 95: the settings were not saved: " + QFile::encodeName(configFolder());
    if (c.saves) {
        EXPECT_TRUE(after.contains("Tool%20Bar%20Position=")) << after.toStdString();
        EXPECT_FALSE(seen.contains("not saved")) << seen.toStdString();
    } else {
        EXPECT_EQ(after, before);
        // Never in silence: what could not be written, and the reason.
        const qsizetype line = seen.indexOf(notSaved);
        ASSERT_GE(line, 0) << seen.toStdString();
        const QByteArray said = seen.mid(line, seen.indexOf('\n', line) - line);
        EXPECT_TRUE(said.endsWith(QByteArray(": ") + c.reason)) << said.toStdString();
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
