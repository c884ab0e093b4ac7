// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/resultlabel.h"

#include "ui/accessibility/labeltextaccessible.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

namespace {

QAccessibleInterface* resultAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("ResultLabel") && object && object->isWidgetType())
        return new accessibility::LabelTextAccessible(static_cast<QLabel*>(object),
                                                      QAccessible::StaticText);
    return nullptr;
}

} // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent)
{
    QAccessible::installFactory(resultAccessible);
    setAccessibleName(tr("Result"));
    setTextFormat(Qt::PlainText);
}

void ResultLabel::setResult(const QString& text)
{
    const QString before = QLabel::text();
    if (text == before)
        return;
    setText(text);
    updateToolTip();
    // Qt 6.4 has neither live regions nor announcements; a text change is the event a reader
    // can follow for a label. A value change would be dropped by the AT-SPI bridge, which sends
    // it only for objects with a numeric value.
    QAccessibleTextUpdateEvent event(this, 0, before, text);
    QAccessible::updateAccessibility(&event);
}

bool ResultLabel::fits() const
{
    return fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
}

void ResultLabel::updateToolTip()
{
    setToolTip(fits() ? QString() : text());
}

void ResultLabel::paintEvent(QPaintEvent* event)
{
    if (fits()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect room = contentsRect();
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                          foregroundRole());
}

void ResultLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}
