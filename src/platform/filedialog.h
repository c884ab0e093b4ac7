// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Flags of the open-file dialog.
namespace ofn {
constexpr int HideReadOnly = 4;
constexpr int NoChangeDir = 8;
constexpr int PathMustExist = 2048;
constexpr int FileMustExist = 4096;
} // namespace ofn

// A modal open-file dialog.
class FileDialog
{
public:
    virtual ~FileDialog() = default;
    // `filter` is in the form "Description|pattern|...". Returns the full path of the chosen file,
    // or the empty text when the user cancelled. May throw std::exception when the dialog fails.
    virtual QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                    int flags)
        = 0;
};

} // namespace platform
