// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace platform {

// Starts programs and brings their windows to the front.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    // Starts `command` in a normal window that receives the focus; the task id of the started
    // program, or std::nullopt when it cannot start.
    virtual std::optional<qint64> start(const QString& command) = 0;
    // Brings the program's window to the front; false when that fails.
    virtual bool activate(qint64 taskId) = 0;
};

} // namespace platform
