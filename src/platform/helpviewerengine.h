#pragma once

#include "platform/helpengine.h"

namespace platform {

// Shows the program's help document in a viewer window of its own.
class HelpViewerEngine : public HelpEngine
{
public:
    void winHelp(QWidget* owner, const QString& helpFile, int command, int data) override;
};

} // namespace platform
