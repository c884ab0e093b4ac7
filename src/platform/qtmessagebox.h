// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messagebox.h"

namespace platform {

// Message boxes drawn by Qt, parented to the active window.
class QtMessageBox : public MessageBox
{
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    void beep() override;
};

} // namespace platform
