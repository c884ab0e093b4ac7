// SPDX-License-Identifier: GPL-3.0-or-later
// Where the options dialog's controls stand and how the keyboard goes round them: the places in
// twips, the creation of the controls, the tab order and the placing at opening.
#include "ui/options/optionsdialog.h"

#include "ui/options/tabstrip.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <algorithm>

using ui::twipsRect;
using ui::twipsToPixels;

namespace {

// The outer size of the dialog in twips, with a frame of a border of 3 pixels on each side and a
// caption of 19 pixels. The controls stand in the client area inside that frame, which keeps
// its size whatever frame the window manager draws around it.
constexpr int OuterWidth = 4060;
constexpr int OuterHeight = 3375;
constexpr int FrameBorder = 45;
constexpr int CaptionHeight = 285;
constexpr int ClientWidth = OuterWidth - 2 * FrameBorder;
constexpr int ClientHeight = OuterHeight - CaptionHeight - 2 * FrameBorder;
// Where the dialog opens, from the main window's top-left corner, in twips.
constexpr int OffsetLeft = 1500;
constexpr int OffsetTop = 1000;
// The pages stand this far below the top of the tab strip's client area, in twips.
constexpr int PageOffset = 250;

const QColor LightGrey(0xC0, 0xC0, 0xC0);

template<class W> W* place(W* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

QString arrayName(const char* name, int index)
{
    return QString::fromLatin1(name) + QString::number(index);
}

// A check box that stands on the top edge of its frame serves as the frame's title: it hides that
// part of the edge.
template<class W> W* onFrameEdge(W* widget)
{
    widget->setBackgroundRole(QPalette::Button);
    widget->setAutoFillBackground(true);
    return widget;
}

// A caption set on two lines read as one: the lines joined by a space, or directly where the
// first ends in a hyphen that breaks a word ("Windows-" and "Rechner").
QString wholeCaption(const QString& first, const QString& second)
{
    return first.endsWith(QLatin1Char('-')) ? first + second : first + QLatin1Char(' ') + second;
}

} // namespace

void OptionsDialog::createControls()
{
    tabOpt = new TabStrip(this);
    tabOpt->setObjectName(QStringLiteral("tabOpt"));

    cmdOK = place(new QPushButton(tr("OK"), this), "cmdOK", 45, 2625, 1200, 330);
    cmdOK->setDefault(true);
    cmdCancel = place(new QPushButton(tr("Cancel"), this), "cmdCancel", 1380, 2625, 1200, 330);
    cmdApply = place(new QPushButton(tr("Apply"), this), "cmdApply", 2730, 2625, 1200, 330);

    for (int i = 1; i <= 3; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(arrayName("picTab", i));
        page->resize(ui::twipsSize(3795, 2055));
        page->setBackgroundRole(QPalette::Button);
        page->setAutoFillBackground(true);
        picTab[i] = page;
    }

    fraSBopt = place(new QGroupBox(picTab[1]), "fraSBopt", 945, 60, 1875, 1860);
    chkSBvis = onFrameEdge(
        place(new QCheckBox(tr("Status Bar Visible"), fraSBopt), "chkSBvis", 135, 0, 1530, 285));
    chkSBdate = place(new QCheckBox(tr("Show Date"), fraSBopt), "chkSBdate", 135, 555, 1335, 375);
    chkSBtime = place(new QCheckBox(tr("Show Time"), fraSBopt), "chkSBtime", 135, 1230, 1215, 285);

    fraTBopt = place(new QGroupBox(picTab[2]), "fraTBopt", 945, 60, 1875, 1860);
    chkTBvis = onFrameEdge(
        place(new QCheckBox(tr("Tool Bar Visible"), fraTBopt), "chkTBvis", 135, 0, 1395, 285));
    optTBplace[1] = place(new QRadioButton(tr("Tool Bar on Top"), fraTBopt), "optTBplace1", 135,
                          555, 1600, 285);
    optTBplace[2] = place(new QRadioButton(tr("Tool Bar on Bottom"), fraTBopt), "optTBplace2", 135,
                          1230, 1700, 285);
    optTBplace[1]->setChecked(true);
    m_placeGroup = new QButtonGroup(this);
    m_placeGroup->addButton(optTBplace[1], 1);
    m_placeGroup->addButton(optTBplace[2], 2);

    QWidget* calculatorPage = picTab[3];
    optUseWinCalc
        = place(new QRadioButton(tr("Use Windows", "first line of: Use Windows Calculator"),
                                 calculatorPage),
                "optUseWinCalc", 120, 0, 1335, 255);
    lblWinCalc = place(
        new QLabel(tr("Calculator", "second line of: Use Windows Calculator"), calculatorPage),
        "lblWinCalc", 390, 240, 855, 255);
    optUseApp = place(
        new QRadioButton(tr("Use this", "first line of: Use this Application"), calculatorPage),
        "optUseApp", 1800, 0, 1335, 255);
    lblApp = place(
        new QLabel(tr("Application", "second line of: Use this Application"), calculatorPage),
        "lblApp", 2085, 240, 990, 255);
    // Each caption runs on in the label below it; a reader says it whole.
    optUseWinCalc->setAccessibleName(wholeCaption(optUseWinCalc->text(), lblWinCalc->text()));
    optUseApp->setAccessibleName(wholeCaption(optUseApp->text(), lblApp->text()));
    m_calculatorGroup = new QButtonGroup(this);
    m_calculatorGroup->addButton(optUseWinCalc);
    m_calculatorGroup->addButton(optUseApp);

    fraCalc
        = place(new QGroupBox(tr("Calculator"), calculatorPage), "fraCalc", 120, 600, 1410, 1395);
    optStyle[0]
        = place(new QRadioButton(tr("Scientific"), fraCalc), "optStyle0", 225, 345, 1050, 285);
    optStyle[1]
        = place(new QRadioButton(tr("Standard"), fraCalc), "optStyle1", 225, 825, 1050, 255);
    optStyle[1]->setChecked(true);
    m_styleGroup = new QButtonGroup(this);
    m_styleGroup->addButton(optStyle[0], 0);
    m_styleGroup->addButton(optStyle[1], 1);

    lblTextPath
        = place(new QLabel(tr("Path:"), calculatorPage), "lblTextPath", 1830, 720, 525, 255);
    txtPathName = place(new QLineEdit(calculatorPage), "txtPathName", 1830, 945, 1905, 360);
    txtPathName->setEnabled(false);
    // The caption beside the box names it for a screen reader, as it does for the eye.
    txtPathName->setAccessibleName(tr("Path"));
    cmdBrowse = place(new QPushButton(tr("Browse..."), calculatorPage), "cmdBrowse", 2640, 1425,
                      1065, 360);
    cmdBrowse->setEnabled(false);
}

void OptionsDialog::createTabs()
{
    // Added once the dialog has its fitted font: each tab added lays the row out, which in
    // the font the dialog was made with is work thrown away.
    struct Tab
    {
        const char* caption;
        const char* key;
        const char* toolTip;
    };
    const Tab tabs[] = {
        {QT_TR_NOOP("Status Bar"), "Status", QT_TR_NOOP("Change Status Bar Options")},
        {QT_TR_NOOP("ToolBar"), "ToolBar", QT_TR_NOOP("Change ToolBar Options")},
        {QT_TR_NOOP("Calculator"), "Calculator", QT_TR_NOOP("Change Calculator Options")},
    };
    for (const Tab& tab : tabs) {
        const int index = tabOpt->tabs()->addTab(tr(tab.caption));
        tabOpt->tabs()->setTabData(index, QString::fromLatin1(tab.key));
        tabOpt->tabs()->setTabToolTip(index, tr(tab.toolTip));
    }
    tabOpt->tabs()->setCurrentIndex(0);
}

void OptionsDialog::fitCaptions()
{
    // The places and sizes were measured for captions in a narrow 8 point face; the desktop's
    // family at 8 points is narrowed only as far as every caption needs to fit its control.
    struct Caption
    {
        QString text;
        int room;
        // The room for each pixel of the caption at the full width.
        double ratio = 0;
    };
    QList<Caption> captions;
    for (const QAbstractButton* button : findChildren<QAbstractButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        captions.push_back(
            {button->text(), style()->subElementRect(contents, &option, button).width()});
    }
    for (const QLabel* label : findChildren<QLabel*>())
        captions.push_back({label->text(), label->contentsRect().width()});

    QFont captionFont = QApplication::font();
    captionFont.setPointSize(8);
    // Every opening has the same captions with the same room, so the font fitted to them at the
    // first is kept for the rest: fitting it again would load the faces again, and a font made
    // anew at each opening is one more key of Qt's caches.
    static QString fittedTo;
    static QFont fitted;
    QString key = captionFont.key();
    for (const Caption& c : std::as_const(captions))
        key += QLatin1Char('\n') + QString::number(c.room) + QLatin1Char(' ') + c.text;
    if (key == fittedTo) {
        setFont(fitted);
        return;
    }
    // Each stretch measured loads a face of its own and shapes the captions in it, which is slow;
    // so the widths at the full width say where to look, and the tightest captions are measured
    // first, where a stretch too narrow shows at once.
    const QFontMetrics full(captionFont);
    for (Caption& c : captions) {
        const int width = full.horizontalAdvance(c.text);
        c.ratio = width > 0 ? double(c.room) / width : 2.0;
    }
    std::sort(captions.begin(), captions.end(),
              [](const Caption& a, const Caption& b) { return a.ratio < b.ratio; });
    const double scale = captions.isEmpty() ? 1.0 : captions.first().ratio;
    const auto fitsAt = [&](int stretch) {
        captionFont.setStretch(stretch);
        const QFontMetrics metrics(captionFont);
        return std::all_of(captions.cbegin(), captions.cend(), [&](const Caption& c) {
            return metrics.horizontalAdvance(c.text) <= c.room;
        });
    };
    // The stretch the widths at 100 ask for, from 99 down to 51, then the widest next to it that
    // fits: up while the next one fits, else down until one does (else 51). Rounded to whole
    // pixels, widths do not shrink exactly in proportion, nor always as the stretch shrinks.
    // At the full width the stretch is left unset: the face the main window already has.
    if (scale < 1) {
        int stretch = std::clamp(int(100 * scale), 51, 99);
        if (fitsAt(stretch)) {
            while (stretch < 99 && fitsAt(stretch + 1))
                ++stretch;
        } else {
            while (stretch > 51 && !fitsAt(--stretch)) { }
        }
        captionFont.setStretch(stretch);
    }
    fittedTo = key;
    fitted = captionFont;
    setFont(captionFont);
}

void OptionsDialog::paintEvent(QPaintEvent*)
{
    // Painted, not given as the dialog's palette: Qt keys its cache of drawn buttons on the
    // palette, and a palette of the dialog's own is a new one at each opening, inherited by every
    // button in it, so each opening would leave its buttons in the cache.
    QPainter(this).fillRect(rect(), LightGrey);
}

void OptionsDialog::setTabOrderOfControls()
{
    m_tabOrder = {
        cmdOK,         cmdCancel, cmdApply,      tabOpt->tabs(), picTab[1],
        picTab[2],     picTab[3], fraSBopt,      chkSBvis,       chkSBtime,
        chkSBdate,     fraTBopt,  optTBplace[2], optTBplace[1],  chkTBvis,
        txtPathName,   cmdBrowse, fraCalc,       optStyle[1],    optStyle[0],
        optUseWinCalc, optUseApp, lblTextPath,   lblWinCalc,     lblApp,
    };
    // Panes, frames and labels hold a place in the order but never take the focus themselves.
    QWidget* previous = nullptr;
    for (QWidget* control : m_tabOrder) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

bool OptionsDialog::isOnFrontPage(const QWidget* control) const
{
    const int front = tabOpt->tabs()->currentIndex() + 1;
    for (int i = 1; i <= 3; ++i)
        if (picTab[i]->isAncestorOf(control))
            return i == front;
    return true;
}

bool OptionsDialog::isTabStop(const QWidget* control) const
{
    // All three pages are shown, stacked: what lies on a page behind the front one is out of
    // sight, and a key must never change it there.
    if (!control->isEnabled() || !control->isVisibleTo(this) || !isOnFrontPage(control))
        return false;
    // A group of option buttons is one stop, at its selected button; the arrow keys move within.
    if (const auto* option = qobject_cast<const QRadioButton*>(control))
        return option->isChecked() || !option->group() || !option->group()->checkedButton();
    return control->focusPolicy() & Qt::TabFocus;
}

bool OptionsDialog::focusNextPrevChild(bool next)
{
    const int count = int(m_tabOrder.size());
    const auto found = std::find(m_tabOrder.cbegin(), m_tabOrder.cend(), focusWidget());
    // From outside the order, Tab starts at its beginning and Shift+Tab at its end.
    const int from
        = found == m_tabOrder.cend() ? (next ? -1 : count) : int(found - m_tabOrder.cbegin());
    for (int step = 1; step <= count; ++step) {
        QWidget* control = m_tabOrder[((from + (next ? step : -step)) % count + count) % count];
        if (isTabStop(control)) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void OptionsDialog::keepFocusInSight()
{
    // A click on a tab leaves the focus where it was; on a page that went behind, it would be out
    // of sight, so it moves to the row of tabs.
    QWidget* focus = focusWidget();
    if (focus && !isOnFrontPage(focus))
        tabOpt->tabs()->setFocus(Qt::MouseFocusReason);
}

void OptionsDialog::placeControls()
{
    // The position is used as it is, even where part of the dialog then lies off the screen.
    const QPoint mainTopLeft = m_main.topLeftTwips();
    move(twipsToPixels(mainTopLeft.x() + OffsetLeft), twipsToPixels(mainTopLeft.y() + OffsetTop));
    setFixedSize(ui::twipsSize(ClientWidth, ClientHeight));
    tabOpt->setGeometry(twipsRect(30, 30, 3900, 2500));
    placePages();
    picTab[1]->raise();
}

void OptionsDialog::placePages()
{
    const QRect client = tabOpt->clientRect().translated(tabOpt->pos());
    for (int i = 1; i <= 3; ++i) {
        QWidget* page = picTab[i];
        page->move(client.left(), client.top() + twipsToPixels(PageOffset));
        // A page keeps its size, but what reaches past the client area would cover the strip's
        // frame and the buttons below it, and is not shown.
        page->setMask(client.intersected(page->geometry()).translated(-page->pos()));
    }
}
