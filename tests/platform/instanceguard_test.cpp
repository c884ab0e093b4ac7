#include "platform/instanceguard.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class InstanceGuardTest : public testing::Test
{
protected:
    QTemporaryDir runtime;
    QString path(const char* suffix) const
    {
        return runtime.path() + QStringLiteral("/tralumet95") + QString::fromLatin1(suffix);
    }
};

TEST_F(InstanceGuardTest, TheSecondInstanceAsksTheFirstForItsWindow)
{
    platform::InstanceGuard first(QStringLiteral("tralumet95"), runtime.path());
    ASSERT_TRUE(first.acquire());
    QSignalSpy raised(&first, &platform::InstanceGuard::activationRequested);

    platform::InstanceGuard second(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(second.activateFirstInstance());
    EXPECT_TRUE(raised.wait(5000));
}

TEST_F(InstanceGuardTest, ALockAndSocketLeftByACrashedInstanceDoNotBlock)
{
    // A lock naming a process that has ended, and a socket file nobody listens on.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QByteArray contents;
    {
        QLockFile real(path(".lock"));
        ASSERT_TRUE(real.tryLock(0));
        QFile written(path(".lock"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        contents = written.readAll();
    }
    contents = QByteArray::number(endedPid) + contents.mid(contents.indexOf('\n'));
    QFile lock(path(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(contents);
    lock.close();
    QFile socket(path(".socket"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    platform::InstanceGuard guard(QStringLiteral("tralumet95"), runtime.path());
    ASSERT_TRUE(guard.acquire());
    QSignalSpy raised(&guard, &platform::InstanceGuard::activationRequested);
    platform::InstanceGuard later(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_FALSE(later.acquire());
    EXPECT_TRUE(later.activateFirstInstance());
    EXPECT_TRUE(raised.wait(5000));
}

TEST_F(InstanceGuardTest, AnEmptyLockIsTakenOnlyOnceItHasStoodAWhile)
{
    QFile lock(path(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    // Fresh, it may belong to an instance that is starting right now.
    platform::InstanceGuard early(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_FALSE(early.acquire());

    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    lock.close();
    platform::InstanceGuard later(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_TRUE(later.acquire());
}

TEST_F(InstanceGuardTest, WithNoFirstInstanceActivationGivesUpInTime)
{
    platform::InstanceGuard alone(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_FALSE(alone.activateFirstInstance(200));
}

TEST_F(InstanceGuardTest, TheLockIsFreeAgainWhenTheFirstInstanceEnds)
{
    {
        platform::InstanceGuard first(QStringLiteral("tralumet95"), runtime.path());
        ASSERT_TRUE(first.acquire());
    }
    platform::InstanceGuard next(QStringLiteral("tralumet95"), runtime.path());
    EXPECT_TRUE(next.acquire());
}

} // namespace
