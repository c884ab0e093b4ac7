// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ini/inidocument.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <chrono>

namespace platform {

// INI documents on disk, read and written here without QSettings: its lock file waits without a
// bound, and its writes may replace a file with one that was cut short.

// What a settings or profile file found on disk is fit for. Our files hold a few hundred bytes;
// anything far larger, or anything that is not a regular file (a directory, a pipe, a device such
// as /dev/zero behind a symlink), is not read: a pipe would block the start for ever, and a huge
// file would be read whole into memory and written back whole at exit.
enum class IniFileState { Missing, Usable, TooLarge, NotAFile, Unreadable };

constexpr qint64 MaxIniFileSize = 1024 * 1024;

// How long a write waits for another process's write to the same file before it is given up.
constexpr std::chrono::milliseconds IniLockWait {1000};

struct IniFile
{
    IniFileState state = IniFileState::Missing;
    // Why an unreadable file could not be read (errno), where the system said.
    int error = 0;
    // Empty unless the file is usable.
    IniDocument document;
};

// Reads the file at most once, and only when it is a regular file within the size bound.
IniFile readIniFile(const QString& fileName);

struct IniEntry
{
    QString section;
    QString key;
    QString text;
};

// What became of a write: done, or why not, in words for a person ("<file>: <reason>").
struct IniWrite
{
    bool written = false;
    QString problem;
};

// Sets `entries` in the file, keeping what else it holds. Through a symbolic link the file it
// names is written, made when it does not exist yet. The file is replaced in one step, and only
// by a new one that was written and flushed whole and reads back as meant, every entry of it; a
// file that could not be read, or whose writer still holds its lock after IniLockWait, is left
// alone, as is the folder when it is not there and cannot be made. So is a file too large to read,
// and one that would outgrow the bound with `entries`: what else it holds is not ours to drop, and
// a file written here is always one that reads.
IniWrite updateIniFile(const QString& fileName, const QList<IniEntry>& entries);

} // namespace platform
