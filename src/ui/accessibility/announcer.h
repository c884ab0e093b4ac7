// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// Says a short message to a screen reader without moving the focus or showing anything: a new
// result, what Copy copied, what Paste pasted. It is a notification in the status bar that is
// never drawn; each message is reported as the notification showing with the message as its
// text, which Orca speaks as it stands (a notification elsewhere it would call "notification").
// Qt 6.4 has no announcements, and Orca follows text changes only of the focused object.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget* statusBar);

    void announce(const QString& message);
    // The last message, as a reader finds it in the notification.
    QString message() const;

private:
    QLabel* m_message = nullptr;
};
