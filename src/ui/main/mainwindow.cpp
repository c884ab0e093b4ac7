// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's panel: its controls and their handlers (the group and type lists, Calculate,
// Clear and what a conversion shows), the places of the toolbar, the lists and the status bar
// (MoveTB and the display settings), and the window's load and unload. Its commands, menus,
// toolbar and shortcut keys are in commands.cpp.
#include "ui/main/mainwindow.h"

#include "convert/catalogue.h"
#include "convert/conversion.h"
#include "convert/format.h"
#include "convert/stringtable.h"
#include "external/help.h"
#include "pictures/pictureengine.h"
#include "platform/x11/frameplacement.h"
#include "settings/calclayout.h"
#include "settings/settingsio.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/textinterfaces.h"
#include "ui/main/inputbox.h"
#include "ui/main/listbox.h"
#include "ui/main/picturebox.h"
#include "ui/main/resultlabel.h"
#include "ui/main/statusbar.h"
#include "ui/titlebar/titlebar.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <utility>

using ui::twipsRect;
using ui::twipsToPixels;

namespace {

// Client area of the window, in twips.
constexpr int ClientWidth = 7065;
constexpr int ClientHeight = 4785;

// Tops of the list captions and lists, and of the toolbar, for one layout of the window.
struct ListTops
{
    int lblGroup;
    int lstGroup;
    int lblType;
    int lstType;
};
constexpr ListTops TopPlace {795, 1000, 2100, 2300};
constexpr ListTops BottomPlace {165, 370, 1470, 1670};
constexpr int ToolBarTopPlace = 0;
constexpr int ToolBarBottomPlace = 3800;

} // namespace

MainWindow::MainWindow(platform::Platform& services, AppState& state, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_state(state)
{
    setObjectName(QStringLiteral("frmMain"));
    accessibility::useBoundedTextInterfaces();
    setWindowTitle(QStringLiteral("Tralumet 95"));
    setWindowIcon(picture(QStringLiteral("tralumet95")));
    // The twips places of the panel are laid out for an 8-point font.
    QFont panelFont = font();
    panelFont.setPointSizeF(8);
    setFont(panelFont);
    // A fixed single border with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    createPanel();
    createCommands();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    TitleBar::install(this, TitleBar::Button::Minimize | TitleBar::Button::Close);
    load();
}

MainWindow::~MainWindow() = default;

void MainWindow::createPanel()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(ui::twipsSize(ClientWidth, ClientHeight));
    setCentralWidget(m_client);

    const auto makeLabel = [this](const char* name, const QString& text, int left, int top) {
        // Plain text from the start: a caption is never markup, and Qt would otherwise examine
        // each text for it.
        auto* label = new QLabel(m_client);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setObjectName(QString::fromLatin1(name));
        label->move(ui::twipsPoint(left, top));
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->adjustSize();
        return label;
    };
    const auto makeList = [this](const char* name, QRect place) {
        auto* list = new ListBox(m_client);
        list->setObjectName(QString::fromLatin1(name));
        list->setGeometry(place);
        return list;
    };

    tbrMain = new QToolBar(m_client);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setMovable(false);
    tbrMain->setFloatable(false);
    tbrMain->setGeometry(twipsRect(0, ToolBarTopPlace, 7050, 630));

    lblGroup = makeLabel("lblGroup", tr("Conversion &Group"), 3500, TopPlace.lblGroup);
    lstGroup = makeList("lstGroup", twipsRect(3500, TopPlace.lstGroup, 3495, 1035));
    lblType = makeLabel("lblType", tr("Conversion &Type"), 3500, TopPlace.lblType);
    lstType = makeList("lstType", twipsRect(3500, TopPlace.lstType, 3500, 2010));
    lblGroup->setBuddy(lstGroup);
    lblType->setBuddy(lstType);
    // A list is read out by the caption above it.
    for (auto [label, list] : {std::pair {lblGroup, lstGroup}, std::pair {lblType, lstType}})
        list->setAccessibleName(QString(label->text()).remove(QLatin1Char('&')));

    lblInput = makeLabel("lblInput", QString(), 150, 1350);
    txtInput = new InputBox(m_client);
    txtInput->setGeometry(twipsRect(150, 1545, 1665, 300));
    // Its unit, the caption of lblInput, is its description; see setCaption.
    txtInput->setAccessibleName(tr("Input"));
    connect(txtInput, &InputBox::calculateRequested, this, &MainWindow::calculate);
    connect(txtInput, &InputBox::refused, this, [this] { m_services.messages.beep(); });

    Image1 = new PictureBox(picture(QStringLiteral("tralumet95")), m_client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(810, 2100, 480, 480));
    Image1->setAccessibleName(QStringLiteral("Tralumet 95"));
    Image1->setAccessibleDescription(tr("The program's icon"));

    lblResult = makeLabel("lblResult", QString(), 150, 2820);
    lblOutput = new ResultLabel(m_client);
    lblOutput->setObjectName(QStringLiteral("lblOutput"));
    lblOutput->move(ui::twipsPoint(150, 3075));
    lblOutput->setAttribute(Qt::WA_TranslucentBackground);
    // Sized to its text, but never over the lists: a longer result is drawn cut short.
    lblOutput->setMaximumWidth(ui::twipsToPixels(3500 - 150));
    lblOutput->adjustSize();

    sbrMain = new StatusBar(m_services.clock, m_client);
    sbrMain->setObjectName(QStringLiteral("sbrMain"));
    sbrMain->setGeometry(twipsRect(0, ClientHeight - 315, ClientWidth, 315));
    m_announcer = new Announcer(sbrMain);

    // Only the lists and the input box take the focus, in this order.
    for (QWidget* w : {static_cast<QWidget*>(lblGroup), static_cast<QWidget*>(lblType),
                       static_cast<QWidget*>(lblInput), static_cast<QWidget*>(lblResult),
                       static_cast<QWidget*>(lblOutput), static_cast<QWidget*>(Image1),
                       static_cast<QWidget*>(sbrMain)})
        w->setFocusPolicy(Qt::NoFocus);
    setTabOrder(lstGroup, lstType);
    setTabOrder(lstType, txtInput);

    connect(lstGroup, &ListBox::chosen, this, &MainWindow::groupChosen);
    connect(lstType, &ListBox::chosen, this, &MainWindow::typeChosen);
}

void MainWindow::load()
{
    takePanelReferences();
    txtInput->setEnabled(false);
    for (int i = 0; i < convert::GroupCount; ++i)
        lstGroup->addItem(convert::loadResString(convert::FirstGroupString + i));
    LoadSettings(m_state, m_services.store, m_services.profile);
    // The saved position is used as it is, even where it lies off the screen.
    m_placedTwips = {m_state.settings.FormLeft, m_state.settings.FormTop};
    m_placement = new platform::FramePlacement(
        this, {twipsToPixels(m_placedTwips.x()), twipsToPixels(m_placedTwips.y())});
    applyDisplaySettings();
    ResultFormat = convert::defaultResultPattern();
    lstGroup->setFocus();
}

void MainWindow::takePanelReferences()
{
    DatePanel = sbrMain->panel(4);
    TimePanel = sbrMain->panel(3);
}

void MainWindow::showToolBar(bool visible)
{
    tbrMain->setVisible(visible);
}

void MainWindow::showStatusBar(bool visible)
{
    sbrMain->setVisible(visible);
}

QPoint MainWindow::topLeftTwips() const
{
    // Twips are finer than pixels: a window that has not moved keeps the twips it was placed at,
    // so that saving does not creep the position by a rounding each run. Where the window system
    // does not tell the place, the last place the program knew is kept.
    const std::optional<QPoint> frame = m_placement->frameTopLeft();
    if (!frame || *frame == m_placement->placed())
        return m_placedTwips;
    return {ui::pixelsToTwips(frame->x()), ui::pixelsToTwips(frame->y())};
}

void MainWindow::applyDisplaySettings()
{
    const Settings& s = m_state.settings;
    showToolBar(s.ToolBarVisible);
    MoveTB(s.ToolBarPosition);
    showStatusBar(s.StatusBarVisible);
    DatePanel->setVisible(s.ShowDate);
    TimePanel->setVisible(s.ShowTime);
}

void MainWindow::MoveTB(const qint16& Pos)
{
    const ListTops* tops = nullptr;
    int toolBarTop = tbrMain->y();
    if (m_state.settings.ToolBarVisible) {
        if (Pos == 1) {
            tops = &TopPlace;
            toolBarTop = twipsToPixels(ToolBarTopPlace);
        } else if (Pos == 2) {
            tops = &BottomPlace;
            toolBarTop = twipsToPixels(ToolBarBottomPlace);
        } else {
            return;
        }
    } else {
        // A hidden toolbar keeps its place; the lists take the places they have below a top one.
        tops = &TopPlace;
    }
    lblGroup->move(lblGroup->x(), twipsToPixels(tops->lblGroup));
    lstGroup->move(lstGroup->x(), twipsToPixels(tops->lstGroup));
    lblType->move(lblType->x(), twipsToPixels(tops->lblType));
    lstType->move(lstType->x(), twipsToPixels(tops->lstType));
    tbrMain->move(tbrMain->x(), toolBarTop);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Where a minimised window stands is not where the user left it.
    if (isMinimized())
        showNormal();
    unload();
    event->accept();
}

void MainWindow::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    SaveSettings(m_state, m_services.store, topLeftTwips());
    QuitHelp(m_services.help, this);
    RestoreCalcLayout(m_state, m_services.profile);
}

void MainWindow::setCaption(QLabel* label, const QString& text)
{
    if (label == lblOutput)
        lblOutput->setResult(text);
    else
        label->setText(text);
    label->adjustSize();
    // The unit captions describe the box and the label under them.
    if (label == lblInput)
        txtInput->setAccessibleDescription(text);
    else if (label == lblResult)
        lblOutput->setAccessibleDescription(text);
}

void MainWindow::groupChosen()
{
    txtInput->setEnabled(false);
    setCaption(lblInput, QString());
    setCaption(lblResult, QString());
    {
        // Emptying the type list is not a choice of type.
        const QSignalBlocker blocker(lstType);
        lstType->clear();
        // An emptied list box starts again at its first row; Qt would keep the scroll position.
        lstType->scrollToTop();
    }
    clear();
    const std::optional<qint16> code = convert::groupCode(lstGroup->selectedRow());
    if (!code)
        return;
    ConvType = *code;
    const int last = *convert::lastTypeNumber(ConvType);
    for (int number = ConvType; number <= last; ++number)
        lstType->addItem(convert::loadResString(number));
}

void MainWindow::typeChosen()
{
    txtInput->setEnabled(true);
    const std::optional<convert::UnitNames> units
        = convert::unitNames(ConvType, lstType->selectedRow());
    setCaption(lblInput, units ? units->input : QString());
    setCaption(lblResult, units ? units->result : QString());
    clear();
}

void MainWindow::showConversion(qint16 groupCode, int typeIndex, const QString& number)
{
    for (int listIndex = 0; listIndex < convert::GroupCount; ++listIndex) {
        if (convert::groupCode(listIndex) != groupCode)
            continue;
        lstGroup->setCurrentRow(listIndex);
        if (typeIndex < 0 || typeIndex >= lstType->count())
            return;
        lstType->setCurrentRow(typeIndex);
        txtInput->setText(number);
        calculate();
        return;
    }
}

void MainWindow::calculate()
{
    const convert::Conversion conversion
        = convert::calculate(ConvType, lstType->selectedRow(), txtInput->text(), ResultFormat);
    if (conversion.input)
        UserInput = *conversion.input;
    DoConversion(conversion);
}

void MainWindow::DoConversion(const convert::Conversion& conversion)
{
    switch (conversion.outcome) {
    case convert::Outcome::Nothing:
        break;
    case convert::Outcome::InputError:
        showInputError();
        break;
    case convert::Outcome::NoType:
        // Its Clear empties the result label too.
        WarnNoType();
        break;
    case convert::Outcome::Result:
        setCaption(lblOutput, conversion.text);
        announceResult();
        break;
    }
}

void MainWindow::announceResult()
{
    if (lblOutput->text().isEmpty())
        return;
    m_announcer->announce(lblResult->text().isEmpty()
                              ? lblOutput->text()
                              : tr("%1 %2", "a result, then its unit: 30.48 Centimeters")
                                    .arg(lblOutput->text(), lblResult->text()));
}

void MainWindow::WarnNoType()
{
    m_services.messages.messageBox(tr("Please select a conversion type."),
                                   platform::style::Exclamation, tr("No Conversion Type"));
    clear();
}

void MainWindow::showInputError()
{
    m_services.messages.messageBox(tr("You have entered invalid data in the Input box.\r\n"
                                      "Please enter numbers, up to ten digits."),
                                   platform::style::Critical, tr("Input Error"));
    clear();
}

void MainWindow::clear()
{
    if (txtInput->text().isEmpty() && lblOutput->text().isEmpty())
        return;
    txtInput->clear();
    setCaption(lblOutput, QString());
    if (txtInput->isEnabled())
        txtInput->setFocus();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        calculate();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
