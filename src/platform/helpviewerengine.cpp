#include "platform/helpviewerengine.h"

namespace platform {

void HelpViewerEngine::winHelp(QWidget*, const QString&, int, int) { }

} // namespace platform
