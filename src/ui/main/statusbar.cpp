// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/statusbar.h"

#include "platform/twips.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

using platform::twipsToPixels;

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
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
        auto* label = new QLabel(QString::fromLatin1(layouts[i].text), this);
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
    refreshClock();
    connect(&m_clock, &QTimer::timeout, this, &StatusBar::refreshClock);
    m_clock.start(1000);
}

QLabel* StatusBar::panel(int number) const
{
    return number >= 1 && number <= 4 ? m_panels[number - 1] : nullptr;
}

void StatusBar::refreshClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_panels[2]->setText(locale.toString(now.time(), QLocale::ShortFormat));
    m_panels[3]->setText(locale.toString(now.date(), QLocale::ShortFormat));
}
