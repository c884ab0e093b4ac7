#include "platform/processstarter.h"

#include <QProcess>

namespace platform {

std::optional<qint64> ProcessStarter::start(const QString& command, int)
{
    QStringList arguments = QProcess::splitCommand(command);
    if (arguments.isEmpty())
        return std::nullopt;
    const QString program = arguments.takeFirst();
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return std::nullopt;
    return pid;
}

bool ProcessStarter::activate(qint64)
{
    return true;
}

} // namespace platform
