// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wallclock.h"

namespace fakes {

// A clock that stands still until a test moves it, with the alarm the program set in view.
class FakeWallClock : public platform::WallClock
{
public:
    explicit FakeWallClock(const QDateTime& start) : m_now(start) { }

    QDateTime now() const override { return m_now; }
    void ringAt(const QDateTime& when) override { alarm = when; }
    void stop() override { alarm = QDateTime(); }

    // Runs the clock on to `moment`, ringing if the alarm's moment comes by then.
    void runTo(const QDateTime& moment)
    {
        m_now = moment;
        if (alarm.isValid() && alarm <= moment) {
            alarm = QDateTime();
            emit rang();
        }
    }
    // The clock is set, or the zone changes: the time jumps, and a set alarm rings at once.
    void jumpTo(const QDateTime& moment)
    {
        m_now = moment;
        if (alarm.isValid()) {
            alarm = QDateTime();
            emit rang();
        }
    }

    // The moment of the alarm set, invalid while none is.
    QDateTime alarm;

private:
    QDateTime m_now;
};

} // namespace fakes
