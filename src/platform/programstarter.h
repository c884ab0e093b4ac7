#pragma once

#include <QString>
#include <optional>

namespace platform {

// A normal window that receives the focus.
constexpr int NormalFocus = 1;

// Starts programs and brings their windows to the front.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    // Starts `command`; the task id of the started program, or std::nullopt when it cannot start.
    virtual std::optional<qint64> start(const QString& command, int windowStyle) = 0;
    // Brings the program's window to the front; false when that fails.
    virtual bool activate(qint64 taskId) = 0;
};

} // namespace platform
