// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/statusbar.h"

#include "ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>

using ui::twipsToPixels;

namespace {

QString shortTime(const QLocale& locale, const QDateTime& now)
{
    return locale.toString(now.time(), QLocale::ShortFormat);
}

// The user's short date. Qt's own for the C locale ("20 Dec 2026") is wider than the panel; the
// C library's short date there (%x) is "12/20/26".
QString shortDate(const QLocale& locale, const QDateTime& now)
{
    if (locale.language() == QLocale::C)
        return now.date().toString(QStringLiteral("MM/dd/yy"));
    return locale.toString(now.date(), QLocale::ShortFormat);
}

// A short time with seconds changes every second, any other every minute (no short format
// shows less than the minutes).
bool showsSeconds(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('s'))
            return true;
    }
    return false;
}

// The first moment after `now` at which a local time counted in whole `unitMs` turns over.
QDateTime nextTurn(const QDateTime& now, qint64 unitMs)
{
    const qint64 offsetMs = qint64(now.offsetFromUtc()) * 1000;
    const qint64 local = now.toMSecsSinceEpoch() + offsetMs;
    const qint64 turn = (local / unitMs + 1) * unitMs;
    return QDateTime::fromMSecsSinceEpoch(turn - offsetMs);
}

QDateTime nextMidnight(const QDateTime& now)
{
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // A zone whose clocks skip midnight on some day still gets a fresh date within the hour.
    if (!midnight.isValid() || midnight <= now)
        return now.addSecs(3600);
    return midnight;
}

} // namespace

StatusBar::StatusBar(platform::WallClock& clock, QWidget* parent)
    : QStatusBar(parent), m_clock(clock)
{
    setSizeGripEnabled(false);
    struct PanelLayout
    {
        const char* text;
        Qt::Alignment alignment;
        int widthTwips;
        bool spring;
    };
    const PanelLayout layouts[4] = {
        {"Tralumet", Qt::AlignLeft | Qt::AlignVCenter, 3000, true},
        {"", Qt::AlignCenter, 1525, false},
        {"", Qt::AlignCenter, 1000, false},
        {"", Qt::AlignCenter, 1050, false},
    };
    for (int i = 0; i < 4; ++i) {
        // Plain text from the start: a panel's text is never markup, and Qt would otherwise
        // examine each text for it, at every tick of the clock.
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromLatin1(layouts[i].text));
        label->setObjectName(QStringLiteral("sbrMainPanel%1").arg(i + 1));
        label->setAlignment(layouts[i].alignment);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (layouts[i].spring)
            label->setMinimumWidth(twipsToPixels(layouts[i].widthTwips));
        else
            label->setFixedWidth(twipsToPixels(layouts[i].widthTwips));
        addWidget(label, layouts[i].spring ? 1 : 0);
        m_panels[i] = label;
    }
    timePanel()->installEventFilter(this);
    datePanel()->installEventFilter(this);
    connect(&m_clock, &platform::WallClock::rang, this, &StatusBar::followClock);
    followClock();
}

QLabel* StatusBar::panel(int number) const
{
    return number >= 1 && number <= 4 ? m_panels[number - 1] : nullptr;
}

bool StatusBar::inSight(const QLabel* panel) const
{
    // The bar's own visibility, not the panel's: while the bar is being shown or hidden its
    // panels do not know yet.
    return isVisible() && !panel->isHidden() && !(m_window && m_window->isMinimized());
}

void StatusBar::followClock()
{
    const QDateTime now = m_clock.now();
    const QLocale locale;
    // A label keeps a text it already shows without drawing it again.
    timePanel()->setText(shortTime(locale, now));
    datePanel()->setText(shortDate(locale, now));

    QDateTime next;
    if (inSight(timePanel()))
        next = nextTurn(now, showsSeconds(locale) ? 1000 : 60 * 1000);
    if (inSight(datePanel())) {
        const QDateTime midnight = nextMidnight(now);
        if (!next.isValid() || midnight < next)
            next = midnight;
    }
    if (next.isValid())
        m_clock.ringAt(next);
    else
        m_clock.stop();
}

std::array<QRect, 4> StatusBar::panelPlaces() const
{
    std::array<QRect, 4> places;
    for (int i = 0; i < 4; ++i)
        places[i] = m_panels[i]->isHidden() ? QRect() : m_panels[i]->geometry();
    return places;
}

bool StatusBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest: {
        // QStatusBar repaints all of itself at every request to lay it out again, for the frames
        // it draws around its panels. A clock panel's new text makes such a request although no
        // panel moves (their widths are fixed): only a move needs the frames drawn again. The
        // layout itself has already been done by the time the request arrives here.
        const std::array<QRect, 4> places = panelPlaces();
        const bool moved = !isVisible() || m_laidOut != places;
        m_laidOut = places;
        if (!moved)
            return QWidget::event(event);
        break;
    }
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // The bar's height may change with them, which only QStatusBar knows to follow.
        m_laidOut.reset();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // Also sent when the whole window is shown or hidden. Minimising is told only to the
        // window, so the bar watches the window it ends up in.
        if (window() != m_window) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window();
            m_window->installEventFilter(this);
        }
        followClock();
        break;
    default:
        break;
    }
    return QStatusBar::event(event);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((watched == m_window && type == QEvent::WindowStateChange)
        || ((watched == timePanel() || watched == datePanel())
            && (type == QEvent::ShowToParent || type == QEvent::HideToParent)))
        followClock();
    return QStatusBar::eventFilter(watched, event);
}
