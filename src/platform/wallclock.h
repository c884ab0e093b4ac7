// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>

namespace platform {

// The time of day, and one alarm on it. The alarm rings once its moment has come, and also at
// once whenever the time of day may have moved other than by running on: the clock was set, the
// machine woke from sleep, or the time zone changed. A ring means "read the time again".
class WallClock : public QObject
{
    Q_OBJECT
public:
    virtual QDateTime now() const = 0;
    // Replaces the alarm with one at `when`.
    virtual void ringAt(const QDateTime& when) = 0;
    // No alarm until the next ringAt.
    virtual void stop() = 0;

signals:
    void rang();
};

} // namespace platform
