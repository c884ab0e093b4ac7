// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filedialog.h"

#include <QStringList>

namespace platform {

// The open-file dialog through QFileDialog (the widget dialog, never a native one, which would
// ignore the program filter below). The flags' meanings are kept: the file must exist, the path
// must exist; QFileDialog never changes the working folder and has no read-only check box.
//
// A filter entry for Windows programs (a pattern ending in ".exe") would hide every program on
// this platform, so such an entry, under its own caption, also shows the files that carry the
// execute bit, and only an executable file can be chosen from it.
class QtFileDialog : public FileDialog
{
public:
    QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                            int flags) override;

    struct FilterEntry
    {
        QString description;
        QStringList patterns;
    };
    // "Description|pattern;pattern|Description|pattern|" as entries; a trailing "|" ends the list.
    static QList<FilterEntry> parseFilter(const QString& filter);
    // Whether an entry stands for programs.
    static bool namesPrograms(const FilterEntry& entry);
};

} // namespace platform
