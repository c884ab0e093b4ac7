// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// Without a name of its own: a reader says the message of its label, also in braille, and keeps
// it in its list of notifications.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    { }
};

QAccessibleInterface* notificationAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new NotificationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* statusBar) : QWidget(statusBar)
{
    QAccessible::installFactory(notificationAccessible);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("announcement"));
    m_message->setTextFormat(Qt::PlainText);
    hide();
}

void Announcer::announce(const QString& message)
{
    if (message.isEmpty())
        return;
    m_message->setText(message);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Announcer::message() const
{
    return m_message->text();
}
