// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messagebox.h"

#include <functional>

class QWidget;

namespace platform {

// Message boxes drawn by Qt, parented to the active window.
class QtMessageBox : public MessageBox
{
public:
    // `frame` is given each box before it is shown: natively on Wayland Qt's own frame offers to
    // maximise a box, which a fixed-size window cannot follow.
    explicit QtMessageBox(std::function<void(QWidget* box)> frame = {});

    int messageBox(const QString& text, int style, const QString& title) override;
    // As above; `answered` runs when the user presses a button, while the box is still shown and
    // has the focus.
    int messageBox(const QString& text, int style, const QString& title,
                   const std::function<void(QWidget* box)>& answered);
    void beep() override;

private:
    std::function<void(QWidget* box)> m_frame;
};

} // namespace platform
