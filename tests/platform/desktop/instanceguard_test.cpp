// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/instanceguard.h"
#include "platform/ini/filelock.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Start = platform::InstanceGuard::Start;

class InstanceGuardTest : public testing::Test
{
protected:
    QTemporaryDir runtime;
    QString path(const char* suffix) const
    {
        return runtime.path() + QStringLiteral("/tralumet95") + QString::fromLatin1(suffix);
    }
    void writeLock(const QByteArray& bytes) const
    {
        QFile lock(path(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(bytes);
    }
};

// The second start passes on its activation token, and its request returns once the first has
// acted on it (natively on Wayland the token is good only while the second's window is shown).
TEST_F(InstanceGuardTest, TheSecondInstanceAsksTheFirstForItsWindow)
{
    platform::InstanceGuard first(QStringLiteral("tralumet95"), runtime.path());
    ASSERT_EQ(first.acquire(), Start::First);
    for (const QByteArray& token : {QByteArray(), QByteArray("a1b2-c3d4_token.5")}) {
        SCOPED_TRACE(token.constData());
        std::atomic<bool> handled = false;
        QByteArray received = "(none)";
        const QMetaObject::Connection connection = QObject::connect(
            &first, &platform::InstanceGuard::activationRequested, [&](const QByteArray& given) {
                received = given;
                handled = true;
            });

        platform::InstanceGuard second(QStringLiteral("tralumet95"), runtime.path());
        EXPECT_EQ(second.acquire(), Start::AlreadyRunning);
        std::atomic<bool> asked = false;
        bool answeredAfterHandling = false;
        std::thread other([&] {
            asked = second.activateFirstInstance(token, 5000);
            answeredAfterHandling = handled;
        });
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (asked)
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        other.join();
        QObject::disconnect(connection);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(answeredAfterHandling);
        EXPECT_EQ(received, token);
    }
}

qint64 endedProcessId()
{
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ended.waitForFinished();
    return ended.processId();
}

// The lock is the kernel's, held by a living process only: whatever a file left behind says, no
// one holds it, so it is taken at once, with no wait for an owner that might be writing its name.
// Whatever else stands in its place is no lock anyone holds either, and is cleared away.
TEST_F(InstanceGuardTest, ALockFileNobodyHoldsIsTakenAtOnce)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct
    {
        const char* name;
        std::function<void()> make;
    } leftovers[] = {
        {"empty, from a start killed at once",
         [this] {
             writeLock("");
         }},
        {"naming an ended process",
         [&] {
             writeLock(QByteArray::number(endedProcessId()) + "\ntralumet95\n" + host + "\n");
         }},
        {"naming another machine",
         [this] {
             writeLock(QByteArray::number(qint64(::getpid())) + "\ntralumet95\nfar\n");
         }},
        {"garbage",
         [this] {
             writeLock(QByteArray("\x01\x02 not a lock", 14));
         }},
        {"a directory",
         [this] {
             QDir().mkpath(path(".lock/inside"));
         }},
        {"a symlink",
         [this] {
             QFile::link(path(".elsewhere"), path(".lock"));
         }},
    };
    for (const auto& leftover : leftovers) {
        SCOPED_TRACE(leftover.name);
        leftover.make();
        // A socket file nobody listens on, too.
        QFile socket(path(".socket"));
        ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
        socket.close();

        platform::InstanceGuard guard(QStringLiteral("tralumet95"), runtime.path());
        ASSERT_EQ(guard.acquire(), Start::First);
        QSignalSpy raised(&guard, &platform::InstanceGuard::activationRequested);
        platform::InstanceGuard later(QStringLiteral("tralumet95"), runtime.path());
        EXPECT_EQ(later.acquire(), Start::AlreadyRunning);
        // The first answers from its event loop, which runs here while the later one waits.
        std::atomic<bool> answered = false;
        std::thread asking([&] { answered = later.activateFirstInstance({}, 5000); });
        EXPECT_TRUE(raised.wait(5000));
        asking.join();
        EXPECT_TRUE(answered);
    }
}

// A later start's conversion reaches the first instance; what goes beyond a line of bounded size
// does not, and the window is raised all the same.
TEST_F(InstanceGuardTest, AConversionGoesWithTheRequestWithinItsBounds)
{
    platform::InstanceGuard first(QStringLiteral("tralumet95"), runtime.path());
    ASSERT_EQ(first.acquire(), Start::First);
    const QString longest(platform::InstanceGuard::MaxConversionBytes, u'1');
    struct Case
    {
        const char* what;
        QString sent;
        QStringList received;
    };
    const Case cases[] = {
        {"a conversion", QStringLiteral("12 in to cm"), {QStringLiteral("12 in to cm")}},
        {"words of other languages",
         QString::fromUtf8("3 Fuß in Zentimeter"),
         {QString::fromUtf8("3 Fuß in Zentimeter")}},
        {"the longest", longest, {longest}},
        {"one byte longer", longest + u'1', {}},
        {"two lines", QStringLiteral("12 in to cm\nconvert 1 ft to m"), {}},
        {"none", QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy raised(&first, &platform::InstanceGuard::activationRequested);
        QSignalSpy converted(&first, &platform::InstanceGuard::conversionRequested);
        platform::InstanceGuard later(QStringLiteral("tralumet95"), runtime.path());
        EXPECT_EQ(later.acquire(), Start::AlreadyRunning);
        // The first answers from its event loop, which runs here while the later one waits.
        std::atomic<bool> answered = false;
        std::thread asking([&] { answered = later.activateFirstInstance({}, 5000, c.sent); });
        const bool wasRaised = raised.wait(5000);
        asking.join();
        ASSERT_TRUE(wasRaised);
        EXPECT_TRUE(answered);
        QStringList received;
        for (const QList<QVariant>& arguments : converted)
            received.append(arguments.value(0).toString());
        EXPECT_EQ(received, c.received);
    }
}

// A peer that sends more than a later start would: the window is raised, and no conversion
// beyond the bounds is taken.
TEST_F(InstanceGuardTest, AConversionBeyondItsBoundsFromAnyPeerIsNone)
{
    platform::InstanceGuard first(QStringLiteral("tralumet95"), runtime.path());
    ASSERT_EQ(first.acquire(), Start::First);
    const QByteArray tooLong(platform::InstanceGuard::MaxConversionBytes + 1, '1');
    for (const QByteArray& request :
         {QByteArray("activate\nconvert ") + tooLong, QByteArray("activate\nconvert a\nconvert b"),
          QByteArray("activate\nconvertible 12 in to cm")}) {
        SCOPED_TRACE(request.left(40).constData());
        QSignalSpy raised(&first, &platform::InstanceGuard::activationRequested);
        QSignalSpy converted(&first, &platform::InstanceGuard::conversionRequested);
        const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(path(".socket"));
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        ASSERT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::send(peer, request.constData(), size_t(request.size()), MSG_NOSIGNAL),
                  request.size());
        EXPECT_TRUE(raised.wait(5000));
        ::close(peer);
        EXPECT_EQ(converted.count(), 0);
    }
}

TEST_F(InstanceGuardTest, ALockHeldByAnotherProcessMeansRunningWhateverItsFileSays)
{
    // Held that moment by an instance that has not written its name yet.
    writeLock("");
    platform::FileLock holder(path(".lock"));
    ASSERT_EQ(holder.tryLock(), platform::FileLock::Result::Locked);
    platform::InstanceGuard guard(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_EQ(guard.acquire(), Start::AlreadyRunning);
}

TEST_F(InstanceGuardTest, WhereTheGuardCannotWorkItSaysSoAndNeverUsesAnotherFolder)
{
    const bool rootExisted = QFile::exists(QStringLiteral("/tralumet95.lock"));
    const struct
    {
        const char* name;
        std::function<QString()> folder;
    } cases[] = {
        // What Qt gives without XDG_RUNTIME_DIR when its fallback folder is another user's.
        {"no runtime folder",
         [] {
             return QString();
         }},
        {"a folder open to all",
         [this] {
             const QString open = runtime.path() + QStringLiteral("/open");
             QDir().mkpath(open);
             ::chmod(QFile::encodeName(open).constData(), 0777);
             return open;
         }},
        {"a folder of another user",
         [this] {
             const QString other = runtime.path() + QStringLiteral("/other");
             QDir().mkpath(other);
             ::chmod(QFile::encodeName(other).constData(), 0700);
             // Only root can give a folder away; for anyone else the open folder stands in.
             if (::chown(QFile::encodeName(other).constData(), 65534, 65534) != 0)
                 ::chmod(QFile::encodeName(other).constData(), 0777);
             return other;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(".lock"));
        QDir(path(".lock")).removeRecursively();
        platform::InstanceGuard guard(QStringLiteral("tralumet95"), c.folder());
        EXPECT_EQ(guard.acquire(), Start::Unguarded);
        EXPECT_FALSE(guard.problem().isEmpty());
    }
    EXPECT_EQ(QFile::exists(QStringLiteral("/tralumet95.lock")), rootExisted);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tralumet95.socket")));
}

// The session's runtime folder is checked and refused as it is, never swapped for another.
TEST_F(InstanceGuardTest, ARuntimeFolderNamedThatIsNotTheUsersAloneIsRefusedByName)
{
    const QString open = runtime.path() + QStringLiteral("/open");
    const QString file = runtime.path() + QStringLiteral("/file");
    ASSERT_TRUE(QDir().mkpath(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    QFile(file).open(QIODevice::WriteOnly);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    for (const QString& folder : {open, file}) {
        SCOPED_TRACE(folder.toStdString());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        EXPECT_EQ(platform::userRuntimeFolder(), folder);
        platform::InstanceGuard guard;
        EXPECT_EQ(guard.acquire(), Start::Unguarded);
        EXPECT_EQ(guard.problem().toStdString(),
                  (folder + QStringLiteral(": not a folder of this user's alone")).toStdString());
    }
    qputenv("XDG_RUNTIME_DIR", saved);
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
}

// A socket's path holds 107 bytes: beyond them no start is guarded, each says so, and none waits.
TEST_F(InstanceGuardTest, AFolderTooDeepForASocketLeavesEveryStartUnguardedAndSaysSo)
{
    const QString deep = runtime.path() + QLatin1Char('/') + QString(100, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
    ::chmod(QFile::encodeName(deep).constData(), 0700);
    platform::InstanceGuard first(QStringLiteral("tralumet95"), deep);
    platform::InstanceGuard second(QStringLiteral("tralumet95"), deep);
    for (platform::InstanceGuard* guard : {&first, &second}) {
        EXPECT_EQ(guard->acquire(), Start::Unguarded);
        EXPECT_EQ(guard->problem().toStdString(),
                  (deep + QStringLiteral("/tralumet95.socket: too long a path for a socket"))
                      .toStdString());
    }
}

// A first instance that is stopped takes the request into its socket's queue and never reads
// it: that is no answer, and the start that asked says so.
TEST_F(InstanceGuardTest, ARequestAFirstInstanceNeverReadsIsNoAnswer)
{
    platform::InstanceGuard first(QStringLiteral("tralumet95"), runtime.path());
    ASSERT_EQ(first.acquire(), Start::First);
    platform::InstanceGuard second(QStringLiteral("tralumet95"), runtime.path());
    ASSERT_EQ(second.acquire(), Start::AlreadyRunning);
    // The first instance's event loop does not run meanwhile.
    EXPECT_FALSE(second.activateFirstInstance({}, 300));
}

TEST_F(InstanceGuardTest, WithNoFirstInstanceActivationGivesUpInTime)
{
    platform::InstanceGuard alone(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_FALSE(alone.activateFirstInstance({}, 200));
}

TEST_F(InstanceGuardTest, TheLockIsFreeAgainWhenTheFirstInstanceEnds)
{
    {
        platform::InstanceGuard first(QStringLiteral("tralumet95"), runtime.path());
        ASSERT_EQ(first.acquire(), Start::First);
    }
    EXPECT_FALSE(QFile::exists(path(".lock")));
    platform::InstanceGuard next(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_EQ(next.acquire(), Start::First);
}

} // namespace
