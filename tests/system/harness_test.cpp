// SPDX-License-Identifier: GPL-3.0-or-later
// A system test killed in the middle (by ctest's timeout, a crash, kill -9), where none of its
// clean-up runs, leaves nothing of its desktop behind: the same case, run again in a process of
// its own, starts the session's desktop with the main program in it and names every process below
// it; killed with SIGKILL, every one of them ends.
#include "desktoptest.h"
#include "support/endswithtest.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace systemtest;

namespace {

constexpr char toBeKilled[] = "TRALUMET_TEST_TO_BE_KILLED";

// A process as /proc/<pid>/stat gives it; the start time tells a process from a later one that
// got its number.
struct ProcessStat
{
    qint64 parent = 0;
    char state = 0;
    QByteArray startTime;
};

std::optional<ProcessStat> statOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    // The name in brackets may hold spaces; the fields after it do not.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    return ProcessStat {fields[1].toLongLong(), fields[0].at(0), fields[19]};
}

// Every process below `root`, with its start time.
QMap<qint64, QByteArray> descendantsOf(qint64 root)
{
    QMap<qint64, qint64> parents;
    QMap<qint64, QByteArray> started;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        if (const auto stat = isPid ? statOf(pid) : std::nullopt) {
            parents.insert(pid, stat->parent);
            started.insert(pid, stat->startTime);
        }
    }
    QMap<qint64, QByteArray> found;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        qint64 at = it.key();
        while (at > 1 && at != root)
            at = parents.value(at);
        if (at == root && it.key() != root)
            found.insert(it.key(), started.value(it.key()));
    }
    return found;
}

QString commandLine(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly)
        ? QString::fromLocal8Bit(file.readAll().replace('\0', ' '))
        : QString();
}

class KilledTest : public testing::TestWithParam<Session>
{
protected:
    // The part that is killed: a desktop with the program shown, its processes on standard
    // output, then nothing until the end.
    [[noreturn]] void runUntilKilled()
    {
        Desktop desktop(GetParam());
        Program& program = desktop.start(Program::Main);
        if (!desktop.ok() || !desktop.waitForWindow(program, QStringLiteral("Tralumet 95")))
            std::printf("not started: %s\n", qPrintable(desktop.error()));
        const QMap<qint64, QByteArray> below = descendantsOf(::getpid());
        for (auto it = below.cbegin(); it != below.cend(); ++it)
            std::printf("%lld %s\n", it.key(), it.value().constData());
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
};

TEST_P(KilledTest, LeavesNoProcessBehind)
{
    if (qEnvironmentVariableIsSet(toBeKilled))
        runUntilKilled();

    const testing::TestInfo* self = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(toBeKilled), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    endsWithTest(child);
    child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(self->test_suite_name()), QLatin1String(self->name()))});
    QByteArray output;
    ASSERT_TRUE(waitUntil(
        [&] {
            child.waitForReadyRead(50);
            output += child.readAllStandardOutput();
            return output.contains("ready\n") || child.state() == QProcess::NotRunning;
        },
        4 * waitTimeoutMs))
        << output.constData();
    ASSERT_TRUE(output.contains("ready\n"))
        << output.constData() << child.readAllStandardError().constData();
    ASSERT_FALSE(output.contains("not started")) << output.constData();

    QMap<qint64, QByteArray> started;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            started.insert(fields[0].toLongLong(), fields[1]);
    }
    // Servers, buses, the program: the very processes that were left behind before.
    ASSERT_GE(started.size(), 4) << output.constData();

    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    const auto alive = [&] {
        QStringList left;
        for (auto it = started.cbegin(); it != started.cend(); ++it) {
            const auto stat = statOf(it.key());
            if (stat && stat->state != 'Z' && stat->startTime == it.value())
                left.append(QString::number(it.key()) + u' ' + commandLine(it.key()));
        }
        return left;
    };
    QStringList left;
    EXPECT_TRUE(waitUntil([&] { return (left = alive()).isEmpty(); }))
        << left.join(QStringLiteral("\n"));
    // What a faulty run would have left is not left to the machine either.
    for (auto it = started.cbegin(); it != started.cend(); ++it)
        if (const auto stat = statOf(it.key()); stat && stat->startTime == it.value())
            ::kill(static_cast<pid_t>(it.key()), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Desktops, KilledTest, testing::ValuesIn(allSessions), sessionRowName);

} // namespace
