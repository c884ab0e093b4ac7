// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/systemwallclock.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {
namespace {

// A timer on the wall clock itself (CLOCK_REALTIME, an absolute moment) rather than a Qt timer,
// which counts the monotonic clock: that one stops while the machine sleeps and does not follow
// a clock that is set, so a minute's alarm could come a minute or more late. The kernel also
// cancels this timer, waking us, whenever the wall clock jumps, the machine resumes included.
class SystemWallClock : public WallClock
{
public:
    explicit SystemWallClock(const QString& zoneFile)
        : m_timer(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)),
          m_zone(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_zoneName(QFileInfo(zoneFile).fileName().toLocal8Bit())
    {
        if (m_timer >= 0) {
            m_timerReady = new QSocketNotifier(m_timer, QSocketNotifier::Read, this);
            connect(m_timerReady, &QSocketNotifier::activated, this, &SystemWallClock::timerRang);
        } else {
            // Without a timer file (a kernel or sandbox that refuses one) a plain timer still
            // keeps the panels current while the clock runs undisturbed.
            m_fallback.setSingleShot(true);
            m_fallback.setTimerType(Qt::PreciseTimer);
            connect(&m_fallback, &QTimer::timeout, this, &WallClock::rang);
        }
        // The zone file is usually a symbolic link that a new zone replaces, so the folder is
        // watched for the name coming back, not the file itself.
        if (m_zone >= 0
            && inotify_add_watch(m_zone,
                                 QFileInfo(zoneFile).absolutePath().toLocal8Bit().constData(),
                                 IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE
                                     | IN_MOVED_FROM | IN_ONLYDIR)
                >= 0) {
            m_zoneChanged = new QSocketNotifier(m_zone, QSocketNotifier::Read, this);
            m_zoneChanged->setEnabled(false);
            connect(m_zoneChanged, &QSocketNotifier::activated, this, &SystemWallClock::zoneEvent);
        }
    }

    ~SystemWallClock() override
    {
        delete m_timerReady;
        delete m_zoneChanged;
        if (m_timer >= 0)
            close(m_timer);
        if (m_zone >= 0)
            close(m_zone);
    }

    QDateTime now() const override { return QDateTime::currentDateTime(); }

    void ringAt(const QDateTime& when) override
    {
        if (m_zoneChanged && !m_zoneChanged->isEnabled()) {
            // What changed while no alarm was set is already read by whoever set this one.
            drainZoneEvents();
            m_zoneChanged->setEnabled(true);
        }
        const qint64 ms = when.toMSecsSinceEpoch();
        if (m_timer < 0) {
            const qint64 wait = ms - QDateTime::currentMSecsSinceEpoch();
            m_fallback.start(int(std::clamp<qint64>(wait, 0, INT_MAX)));
            return;
        }
        itimerspec alarm {};
        alarm.it_value.tv_sec = time_t(ms / 1000);
        alarm.it_value.tv_nsec = long(ms % 1000) * 1000000;
        // A moment of zero would disarm the timer instead.
        if (alarm.it_value.tv_sec <= 0)
            alarm.it_value = {0, 1};
        m_armed
            = timerfd_settime(m_timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &alarm, nullptr)
            == 0;
    }

    void stop() override
    {
        m_fallback.stop();
        if (m_timer >= 0) {
            const itimerspec none {};
            timerfd_settime(m_timer, 0, &none, nullptr);
        }
        m_armed = false;
        if (m_zoneChanged)
            m_zoneChanged->setEnabled(false);
    }

private:
    void timerRang()
    {
        // Either the moment came or the clock jumped (ECANCELED); both ask for a new reading.
        std::uint64_t expirations = 0;
        const ssize_t got = read(m_timer, &expirations, sizeof expirations);
        if (got < 0 && errno != ECANCELED)
            return;
        if (!m_armed)
            return;
        m_armed = false;
        emit rang();
    }

    void zoneEvent()
    {
        if (drainZoneEvents())
            emit rang();
    }

    // Reads what the zone file's folder reported; true when the zone file was among it.
    bool drainZoneEvents()
    {
        bool zone = false;
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        while ((got = read(m_zone, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && m_zoneName == event->name)
                    zone = true;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return zone;
    }

    const int m_timer;
    const int m_zone;
    const QByteArray m_zoneName;
    QSocketNotifier* m_timerReady = nullptr;
    QSocketNotifier* m_zoneChanged = nullptr;
    QTimer m_fallback;
    bool m_armed = false;
};

} // namespace

std::unique_ptr<WallClock> systemWallClock(const QString& zoneFile)
{
    return std::make_unique<SystemWallClock>(zoneFile);
}

} // namespace platform
