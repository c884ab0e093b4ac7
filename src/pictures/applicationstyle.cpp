// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/applicationstyle.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <qdrawutil.h>

namespace {

// Stands for the icon QStyle::standardIcon gives, and asks the style for it at its first use.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which,
                       const QStyleOption* option, const QWidget* widget)
        : m_style(style), m_which(which), m_widget(widget)
    {
        // The common style reads the layout direction from the option of an extension button;
        // kept as a plain option, which no style mistakes for the derived one it was.
        if (option) {
            m_option.emplace(*option);
            m_option->type = QStyleOption::SO_Default;
            m_option->version = QStyleOption::Version;
            m_option->styleObject = nullptr;
        }
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("tralumet-deferred-standard-icon"); }
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredIconEngine(*this);
        copy->m_icon = m_icon;
        return copy;
    }
    void virtual_hook(int id, void* data) override
    {
        if (id == ScaledPixmapHook) {
            // Passed on with the scale, so that the style's icon picks its pixmap for the density.
            auto* argument = static_cast<ScaledPixmapArgument*>(data);
            argument->pixmap = icon().pixmap(argument->size / argument->scale, argument->scale,
                                             argument->mode, argument->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    QIcon& icon()
    {
        if (!m_icon) {
            // A style replaced since keeps its icons with the application's style of now.
            const QStyle* style = m_style ? m_style.get() : QApplication::style();
            m_icon = style->standardIcon(m_which, m_option ? &*m_option : nullptr, m_widget);
        }
        return *m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QStyleOption> m_option;
    QPointer<const QWidget> m_widget;
    std::optional<QIcon> m_icon;
};

} // namespace

ApplicationStyle::ApplicationStyle(QStyle* base) : QProxyStyle(base) { }

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const
{
    const bool extension = standardIcon == SP_ToolBarHorizontalExtensionButton
        || standardIcon == SP_ToolBarVerticalExtensionButton;
    if (!extension)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, option, widget));
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion"))
        drawFusionGroupBoxFrame(option, painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ApplicationStyle::drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                               const QWidget* widget) const
{
    if (m_groupBoxFrame.isNull()) {
        QFile file(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        QImageReader reader(&file, "png");
        // Told the format and asked not to guess, the reader goes to its PNG reader at once.
        reader.setAutoDetectImageFormat(false);
        m_groupBoxFrame = QPixmap::fromImage(reader.read());
        if (m_groupBoxFrame.isNull()) {
            QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
            return;
        }
    }
    // Fusion draws the frame from below the title, a title's height and three pixels down (the
    // indicator's height where a check box is the taller); three pixels down with no title.
    constexpr int belowTitle = 3;
    const auto* groupBox = qobject_cast<const QGroupBox*>(widget);
    const bool titled = !groupBox || groupBox->isCheckable() || !groupBox->title().isEmpty();
    const int top = belowTitle
        + (titled ? std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                             option->fontMetrics.height())
                  : 0);
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                      m_groupBoxFrame);
}
