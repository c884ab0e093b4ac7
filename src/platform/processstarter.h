#pragma once

#include "platform/programstarter.h"

namespace platform {

// Starts programs as separate processes, never through a shell.
class ProcessStarter : public ProgramStarter
{
public:
    std::optional<qint64> start(const QString& command, int windowStyle) override;
    bool activate(qint64 taskId) override;
};

} // namespace platform
