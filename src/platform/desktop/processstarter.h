// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstarter.h"

#include <QSet>
#include <QString>

namespace platform {

// Starts programs as separate processes, never through a shell. The command "calc.exe" names the
// companion calculator `tralumet-calc` installed beside the program; any other command is a
// program file, or a program and its arguments split by the usual quoting rules.
class ProcessStarter : public ProgramStarter
{
public:
    // `programFolder` is where the companion calculator lives; empty means the running program's
    // own folder.
    explicit ProcessStarter(QString programFolder = {});

    // The window style has no counterpart here: a started program opens its window as it does
    // when the desktop starts it.
    std::optional<qint64> start(const QString& command) override;
    // The process is detached, so neither its window nor its exit status is ours to see: any
    // process this starter started counts as activated, still running or already ended (a
    // program may hand over to one already running and end at once). The window manager gives
    // a newly mapped window the focus.
    bool activate(qint64 taskId) override;

    // The program and arguments `command` stands for; empty when it names nothing.
    QStringList programAndArguments(const QString& command) const;
    QString companionCalculator() const;

private:
    QString m_programFolder;
    QSet<qint64> m_started;
};

} // namespace platform
