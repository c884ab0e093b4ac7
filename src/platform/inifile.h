#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>

class QSettings;

namespace platform {

// What a settings or profile file found on disk is fit for. Our files hold a few hundred bytes;
// anything far larger, or anything that is not a regular file (a directory, a pipe, a device such
// as /dev/zero behind a symlink), is not read: a pipe would block the start for ever, and a huge
// file would be read whole into memory and written back whole at exit.
enum class IniFileState { Missing, Usable, TooLarge, NotAFile };

constexpr qint64 MaxIniFileSize = 1024 * 1024;

IniFileState iniFileState(const QString& fileName);

// The text of a value read from an INI file. A hand-edited value with an unquoted comma reads as
// a list; its text is kept as written.
QString iniText(const QVariant& value);

// Writes a new file in place of `fileName` in one step: `fill` sets the entries of a fresh file
// beside it, which then replaces the old one, so a kill leaves either file whole. False when the
// new file could not be written; the old one is then left as it was.
bool replaceIniFile(const QString& fileName, const std::function<void(QSettings&)>& fill);

} // namespace platform
