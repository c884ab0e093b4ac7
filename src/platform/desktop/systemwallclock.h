// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wallclock.h"

#include <QString>
#include <memory>

namespace platform {

// The system's clock in the local time zone: the zone file `zoneFile` is watched for a new zone
// while an alarm is set (it stands for /etc/localtime, which a test cannot change).
std::unique_ptr<WallClock> systemWallClock(const QString& zoneFile
                                           = QStringLiteral("/etc/localtime"));

} // namespace platform
