// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/systemwallclock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class WallClockTest : public testing::Test
{
protected:
    QTemporaryDir etc;
    QString zoneFile() const { return etc.filePath(QStringLiteral("localtime")); }
    std::unique_ptr<platform::WallClock> clock = platform::systemWallClock(zoneFile());
    QSignalSpy rang {clock.get(), &platform::WallClock::rang};
};

TEST_F(WallClockTest, RingsOnceItsMomentHasCome)
{
    const QDateTime moment = clock->now().addMSecs(150);
    clock->ringAt(moment);
    ASSERT_TRUE(rang.wait(5000));
    EXPECT_GE(clock->now(), moment);

    // A moment already past rings at once; a new alarm replaces the last.
    clock->ringAt(clock->now().addDays(1));
    clock->ringAt(clock->now().addSecs(-5));
    ASSERT_TRUE(rang.wait(5000));
    EXPECT_EQ(rang.count(), 2);
}

// A new zone is a new link renamed over the old one, or a file written in its place; either
// rings, while other files beside it do not.
TEST_F(WallClockTest, ANewTimeZoneRingsAtOnce)
{
    clock->ringAt(clock->now().addDays(1));
    QFile other(etc.filePath(QStringLiteral("hostname")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    const QString fresh = etc.filePath(QStringLiteral("localtime.new"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/zoneinfo/UTC"), fresh));
    ASSERT_EQ(std::rename(fresh.toLocal8Bit().constData(), zoneFile().toLocal8Bit().constData()),
              0);
    ASSERT_TRUE(rang.wait(5000));
    EXPECT_EQ(rang.count(), 1);

    clock->ringAt(clock->now().addDays(1));
    ASSERT_TRUE(QFile::remove(zoneFile()));
    QFile copy(zoneFile());
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("TZif");
    copy.close();
    ASSERT_TRUE(rang.wait(5000));
}

// While stopped nothing rings: a zone changed meanwhile does not ring once the next alarm is set
// (whoever sets it has just read the time), only that alarm does.
TEST_F(WallClockTest, StoppedItStaysSilent)
{
    clock->ringAt(clock->now().addMSecs(100));
    clock->stop();
    QFile zone(zoneFile());
    ASSERT_TRUE(zone.open(QIODevice::WriteOnly));
    zone.close();
    const QDateTime moment = clock->now().addMSecs(300);
    clock->ringAt(moment);
    ASSERT_TRUE(rang.wait(5000));
    EXPECT_GE(clock->now(), moment);
    EXPECT_EQ(rang.count(), 1);
}

} // namespace
