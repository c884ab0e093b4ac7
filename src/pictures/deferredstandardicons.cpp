// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/deferredstandardicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <optional>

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

DeferredStandardIcons::DeferredStandardIcons() = default;

QIcon DeferredStandardIcons::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                          const QWidget* widget) const
{
    const bool extension = standardIcon == SP_ToolBarHorizontalExtensionButton
        || standardIcon == SP_ToolBarVerticalExtensionButton;
    if (!extension)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, option, widget));
}
