// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a close request on the event loop, so that the end of the
// session, a `kill` or Ctrl+C in a terminal closes the program as its close box does, with the
// settings saved. The handler only writes a byte to a socket pair; the rest happens in Qt.
// A signal the program was started with ignored (SIGHUP under nohup) stays ignored.
// One object per process.
class SessionSignals : public QObject
{
    Q_OBJECT
public:
    explicit SessionSignals(QObject* parent = nullptr);
    ~SessionSignals() override;

signals:
    void closeRequested();

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};
