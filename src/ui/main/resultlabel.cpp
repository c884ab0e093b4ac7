// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/resultlabel.h"

#include "ui/accessibility/boundedtext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>

namespace {

// A label's own accessible object offers its caption only as its name. This one keeps the name
// "Result" and offers the caption as read-only text, so the number stays readable under a name
// that says what it is. Its boundary queries are the bounded ones every text of the program has.
class ResultAccessible : public QAccessibleWidget, public accessibility::BoundedText
{
public:
    explicit ResultAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // QAccessibleTextInterface: the caption, without a caret or a selection.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(caption().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = caption();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics = label()->fontMetrics();
        const QRect contents = label()->contentsRect();
        const QRect character(contents.left() + metrics.horizontalAdvance(shown.left(offset)),
                              contents.top() + (contents.height() - metrics.height()) / 2,
                              metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point))
                return i;
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }
    QString caption() const { return label()->text(); }
};

QAccessibleInterface* resultAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("ResultLabel") && object && object->isWidgetType())
        return new ResultAccessible(static_cast<QWidget*>(object));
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
