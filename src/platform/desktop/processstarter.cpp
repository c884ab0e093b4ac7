// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/processstarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace platform {

ProcessStarter::ProcessStarter(QString programFolder)
    : m_programFolder(std::move(programFolder)) { }

QString ProcessStarter::companionCalculator() const
{
    const QString folder
        = m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    return QDir(folder).filePath(QStringLiteral("tralumet-calc"));
}

QStringList ProcessStarter::programAndArguments(const QString& command) const
{
    if (command == QLatin1String("calc.exe"))
        return {companionCalculator()};
    // A path with spaces that names a file is that program, not a program and its arguments.
    const QFileInfo file(command);
    if (!command.isEmpty() && file.isFile())
        return {file.absoluteFilePath()};
    return QProcess::splitCommand(command);
}

std::optional<qint64> ProcessStarter::start(const QString& command)
{
    QStringList arguments = programAndArguments(command);
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return std::nullopt;
    const QString program = arguments.takeFirst();
    // Detached: the program outlives this one, and the double fork leaves no child to reap. It
    // fails when the program cannot be executed (missing, a folder, no execute permission).
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid) || pid <= 0)
        return std::nullopt;
    m_started.insert(pid);
    return pid;
}

bool ProcessStarter::activate(qint64 taskId)
{
    return m_started.contains(taskId);
}

} // namespace platform
