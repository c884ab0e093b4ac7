// SPDX-License-Identifier: GPL-3.0-or-later
// The desktops' search: reading a query, a query answered over the session bus, and the service's
// start to its first answer with its resident memory, each against a bare QCoreApplication with a
// D-Bus connection (bare_dbus_service) on a bus of the benchmark's own.
#include "search/query.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <csignal>
#include <optional>

namespace {

void readQuery(benchmark::State& state)
{
    const QString query = QStringLiteral("12 in to cm");
    const QLocale locale = QLocale::c();
    for (auto _ : state)
        benchmark::DoNotOptimize(search::readQuery(query, locale));
}
BENCHMARK(readQuery);

struct Peer
{
    const char* name;
    const char* path;
    const char* interface;
    const char* program;
};

const Peer Service {"org.tralumet.Tralumet95.SearchProvider", "/org/tralumet/Tralumet95/Runner",
                    "org.kde.krunner1", TRALUMET_SEARCH_PROGRAM};
const Peer Bare {"org.tralumet.Bare", "/org/tralumet/Bare", "org.tralumet.Bare",
                 TRALUMET_BARE_PROGRAM};

// A session bus that starts both peers on their first call.
class Bus
{
public:
    Bus()
    {
        const QString services = m_dir.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        for (const Peer* peer : {&Service, &Bare}) {
            QFile file(services + u'/' + QLatin1String(peer->name) + QStringLiteral(".service"));
            file.open(QIODevice::WriteOnly);
            file.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n")
                           .arg(QLatin1String(peer->name), QLatin1String(peer->program))
                           .toUtf8());
        }
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                    "<servicedir>%2</servicedir><policy context=\"default\">"
                                    "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                    "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                                    "</busconfig>")
                         .arg(m_dir.path(), services)
                         .toUtf8());
        config.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(),
                        QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        m_daemon.waitForReadyRead(10'000);
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_bus.emplace(QDBusConnection::connectToBus(address, QStringLiteral("bench")));
    }

    ~Bus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    QDBusMessage match(const Peer& peer, const QString& query)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(peer.name), QLatin1String(peer.path), QLatin1String(peer.interface),
            QStringLiteral("Match"));
        call << query;
        return m_bus->call(call, QDBus::Block, 10'000);
    }

    uint pidOf(const Peer& peer)
    {
        return m_bus->interface()->servicePid(QLatin1String(peer.name)).value();
    }

    // Ends the peer and waits until its name is free for the next start.
    void end(const Peer& peer)
    {
        const uint pid = pidOf(peer);
        if (pid == 0)
            return;
        ::kill(pid_t(pid), SIGTERM);
        while (m_bus->interface()->isServiceRegistered(QLatin1String(peer.name)).value())
            QThread::usleep(200);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    std::optional<QDBusConnection> m_bus;
};

Bus& bus()
{
    static Bus instance;
    return instance;
}

long residentKiB(uint pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// From the call to the reply, the service already running.
void answer(benchmark::State& state, const Peer& peer, const char* query)
{
    bus().match(peer, QString::fromUtf8(query));
    const QString text = QString::fromUtf8(query);
    for (auto _ : state) {
        const QDBusMessage reply = bus().match(peer, text);
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError(qPrintable(reply.errorMessage()));
    }
    bus().end(peer);
}
BENCHMARK_CAPTURE(answer, service, Service, "12 in to cm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answer, service_no_match, Service, "hello world")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answer, bare, Bare, "12 in to cm")->Unit(benchmark::kMicrosecond);

// From the call that makes the bus start the peer to its answer; the resident memory then.
void start(benchmark::State& state, const Peer& peer)
{
    long resident = 0;
    for (auto _ : state) {
        const QDBusMessage reply = bus().match(peer, QStringLiteral("12 in to cm"));
        state.PauseTiming();
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError(qPrintable(reply.errorMessage()));
        resident = residentKiB(bus().pidOf(peer));
        bus().end(peer);
        state.ResumeTiming();
    }
    state.counters["rss_KiB"] = double(resident);
}
BENCHMARK_CAPTURE(start, service, Service)->Unit(benchmark::kMillisecond)->Iterations(31);
BENCHMARK_CAPTURE(start, bare, Bare)->Unit(benchmark::kMillisecond)->Iterations(31);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
