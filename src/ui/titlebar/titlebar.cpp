// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/titlebar/titlebar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>

namespace {

// A button of the title bar: never takes the focus, so that the window's Tab order stays its own.
class FrameButton : public QAbstractButton
{
public:
    FrameButton(TitleBar::Button kind, QWidget* parent) : QAbstractButton(parent), m_kind(kind)
    {
        setFocusPolicy(Qt::NoFocus);
        const QString name = kind == TitleBar::Button::Close ? QStringLiteral("Close")
                                                             : QStringLiteral("Minimize");
        setObjectName(name);
        const QString shown = kind == TitleBar::Button::Close
            ? QCoreApplication::translate("TitleBar", "Close")
            : QCoreApplication::translate("TitleBar", "Minimize");
        setAccessibleName(shown);
        setToolTip(shown);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        // Lines, not pictures: sharp at every scale.
        const qreal unit = height() / 14.0;
        QPen pen(palette().color(QPalette::ButtonText), 1.6 * unit);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF glyph = QRectF(rect()).adjusted(4 * unit, 4 * unit, -4 * unit, -4 * unit);
        const QPointF shift = isDown() ? QPointF(unit, unit) : QPointF();
        if (m_kind == TitleBar::Button::Close) {
            painter.drawLine(glyph.topLeft() + shift, glyph.bottomRight() + shift);
            painter.drawLine(glyph.topRight() + shift, glyph.bottomLeft() + shift);
        } else {
            painter.drawLine(glyph.bottomLeft() + shift, glyph.bottomRight() + shift);
        }
    }

private:
    TitleBar::Button m_kind;
};

} // namespace

bool TitleBar::drawnByProgram()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TitleBar::install(QWidget* window, Buttons buttons)
{
    if (!drawnByProgram())
        return;
    new TitleBar(window, buttons);
}

TitleBar::TitleBar(QWidget* window, Buttons buttons) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("titleBar"));
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    const int height = fontMetrics().height() + 8;
    setFixedHeight(height);
    if (window->layout()) {
        window->setContentsMargins(0, height, 0, 0);
    } else {
        // Moved as they are, in their order: the focus chain stays the window's, and the control
        // that is to have the focus keeps it.
        QWidget* focus = window->focusWidget();
        m_client = new QWidget(window);
        m_client->setObjectName(QStringLiteral("clientArea"));
        for (QObject* child : window->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget == this || widget == m_client || widget->isWindow())
                continue;
            const bool hidden = widget->isHidden();
            widget->setParent(m_client);
            widget->setHidden(hidden);
        }
        if (focus)
            focus->setFocus();
        const QSize size = window->size();
        m_client->resize(size);
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(size + QSize(0, height));
    }
    for (const Button kind : {Button::Minimize, Button::Close}) {
        if (!(buttons & kind))
            continue;
        auto* button = new FrameButton(kind, this);
        connect(button, &QAbstractButton::clicked, window, [window, kind] {
            if (kind == Button::Close)
                window->close();
            else
                window->showMinimized();
        });
        m_buttons.append(button);
    }
    window->installEventFilter(this);
    placeWithin(window->size());
}

void TitleBar::placeWithin(QSize windowSize)
{
    setGeometry(0, 0, windowSize.width(), height());
    if (m_client)
        m_client->setGeometry(0, height(), windowSize.width(), windowSize.height() - height());
    const int side = height() - 6;
    int right = width() - 3;
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
        right -= side;
        (*it)->setGeometry(right, 3, side, side);
        // Where a maximise button would stand stays empty: a click meant for one there does not
        // minimise the window instead.
        right -= 2 + (it == m_buttons.rbegin() ? side + 2 : 0);
    }
    raise();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
            placeWithin(static_cast<QResizeEvent*>(event)->size());
            break;
        case QEvent::ActivationChange:
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            update();
            break;
        default:
            break;
        }
    }
    return false;
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool active = m_window->isActiveWindow();
    const QPalette& colours = palette();
    painter.fillRect(rect(),
                     active ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid));
    int left = 4;
    const int iconSide = height() - 8;
    const QIcon icon = m_window->windowIcon();
    if (!icon.isNull()) {
        icon.paint(&painter, QRect(left, 4, iconSide, iconSide));
        left += iconSide + 4;
    }
    const int right = m_buttons.isEmpty() ? width() - 4 : m_buttons.first()->x() - 4;
    painter.setPen(active ? colours.color(QPalette::HighlightedText)
                          : colours.color(QPalette::Window));
    const QRect textArea(left, 0, std::max(0, right - left), height());
    painter.drawText(
        textArea, Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(m_window->windowTitle(), Qt::ElideRight, textArea.width()));
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    // A press alone, or a double-click, does nothing: the window moves once the pointer moves.
    if (event->button() == Qt::LeftButton) {
        m_pressedAt = event->position().toPoint();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // The move is the compositor's to make, and some start one only while the button is down.
    if ((event->buttons() & Qt::LeftButton) && m_pressedAt
        && (event->position().toPoint() - *m_pressedAt).manhattanLength()
            >= QApplication::startDragDistance()
        && m_window->windowHandle()) {
        m_pressedAt.reset();
        m_window->windowHandle()->startSystemMove();
    }
    event->accept();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressedAt.reset();
    event->accept();
}
