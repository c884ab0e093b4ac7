// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace accessibility {

// While a screen reader runs, Qt holds each key back until the screen reader has seen it and
// then hands the program a copy of it. For the copy of an Alt press Qt
// asks again whether Alt is a shortcut, and the menu bar takes that for Alt just pressed: the Alt
// release that follows (the real one, when the copy came late, or its own copy) then opens the
// menu bar, although Alt was held for an access key (Alt+G) whose letter had already been taken.
// The menu bar heard the real press when it happened; the copies' question is not passed on to
// it. Each program makes one, for its whole run; it does nothing while no screen reader runs.
class ScreenReaderKeys : public QObject
{
public:
    explicit ScreenReaderKeys(QObject* parent = nullptr);
    ~ScreenReaderKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace accessibility
