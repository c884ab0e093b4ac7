// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clipboard.h"

#include <QMetaObject>
#include <memory>
#include <optional>

namespace platform {

class X11Selection;

// The desktop clipboard. Our own writes, and reads of what we wrote, go through
// QGuiApplication::clipboard(). On X11 the text another program owns is read over a connection
// of our own with a short wait: Qt's clipboard waits up to five seconds for an owner that does not
// answer, and the Edit menu and the popup read the clipboard each time they open. What one read
// found holds until the event loop next waits, so that a command, which tests the clipboard and
// then takes its text, waits on its owner once at most.
class QtClipboard : public Clipboard
{
public:
    QtClipboard();
    ~QtClipboard() override;

    QString text() const override;
    bool hasText() const override;
    void clear() override;
    void setText(const QString& text) override;

private:
    // The text on the clipboard; std::nullopt when it holds none, or its owner did not answer.
    std::optional<QString> read() const;
    std::optional<QString> readNow() const;

    mutable std::unique_ptr<X11Selection> m_selection;
    mutable bool m_selectionTried = false;
    // What the last read found, while the event loop has not waited since.
    mutable std::optional<std::optional<QString>> m_found;
    mutable QMetaObject::Connection m_forget;
    // An emptying that has not reached the clipboard yet; shared with the call that will do it.
    std::shared_ptr<bool> m_clearPending = std::make_shared<bool>(false);
};

} // namespace platform
