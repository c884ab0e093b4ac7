// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// Message box styles the program uses: icon plus buttons.
namespace style {
constexpr int Critical = 16;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int OkCancel = 1;
} // namespace style

// Buttons a message box reports.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;

// Modal message boxes and the system beep.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    // The text may hold CR LF line breaks. Returns IdOk or IdCancel.
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    virtual void beep() = 0;
};

} // namespace platform
