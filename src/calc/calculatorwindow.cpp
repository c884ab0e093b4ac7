// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculatorwindow.h"

#include "pictures/pictureengine.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "settings/layoutentry.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/labeltextaccessible.h"
#include "ui/titlebar/titlebar.h"

#include <QAccessible>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

using calc::Key;
using calc::Mode;

namespace {

enum class Role { Digit, Operator, Memory, Function };

// The keyboard keys that press a key, separated by spaces; its tool tip names the first. One
// character is typed text, a letter in either case; anything longer names a key with its
// modifiers ("F9", "Ctrl+L"). Empty for a key the keyboard does not reach.
using Bindings = const char*;

struct KeyInfo
{
    Key key;
    const char* caption; // UTF-8
    const char* name;
    Bindings keys;
    Role role;
    int row;
    int column;
};

// Three blocks side by side: columns 0-4 the scientific keys, 5 the memory keys, 6-10 the
// standard pad. Row 1 holds the indicators and the clearing keys.
constexpr int memoryColumn = 5;
constexpr int padColumn = 6;

const KeyInfo keyTable[] = {
    {Key::Digit7, "7", QT_TRANSLATE_NOOP("CalculatorWindow", "Seven"), "7", Role::Digit, 2, 6},
    {Key::Digit8, "8", QT_TRANSLATE_NOOP("CalculatorWindow", "Eight"), "8", Role::Digit, 2, 7},
    {Key::Digit9, "9", QT_TRANSLATE_NOOP("CalculatorWindow", "Nine"), "9", Role::Digit, 2, 8},
    {Key::Divide, "÷", QT_TRANSLATE_NOOP("CalculatorWindow", "Divide"), "/ ÷", Role::Operator, 2,
     9},
    {Key::Sqrt, "√", QT_TRANSLATE_NOOP("CalculatorWindow", "Square root"), "@", Role::Function, 2,
     10},
    {Key::Digit4, "4", QT_TRANSLATE_NOOP("CalculatorWindow", "Four"), "4", Role::Digit, 3, 6},
    {Key::Digit5, "5", QT_TRANSLATE_NOOP("CalculatorWindow", "Five"), "5", Role::Digit, 3, 7},
    {Key::Digit6, "6", QT_TRANSLATE_NOOP("CalculatorWindow", "Six"), "6", Role::Digit, 3, 8},
    {Key::Multiply, "×", QT_TRANSLATE_NOOP("CalculatorWindow", "Multiply"), "* ×", Role::Operator,
     3, 9},
    {Key::Percent, "%", QT_TRANSLATE_NOOP("CalculatorWindow", "Percent"), "%", Role::Function, 3,
     10},
    {Key::Digit1, "1", QT_TRANSLATE_NOOP("CalculatorWindow", "One"), "1", Role::Digit, 4, 6},
    {Key::Digit2, "2", QT_TRANSLATE_NOOP("CalculatorWindow", "Two"), "2", Role::Digit, 4, 7},
    {Key::Digit3, "3", QT_TRANSLATE_NOOP("CalculatorWindow", "Three"), "3", Role::Digit, 4, 8},
    {Key::Subtract, "−", QT_TRANSLATE_NOOP("CalculatorWindow", "Subtract"), "- −", Role::Operator,
     4, 9},
    {Key::Reciprocal, "1/x", QT_TRANSLATE_NOOP("CalculatorWindow", "Reciprocal"), "R",
     Role::Function, 4, 10},
    {Key::Digit0, "0", QT_TRANSLATE_NOOP("CalculatorWindow", "Zero"), "0", Role::Digit, 5, 6},
    {Key::Sign, "+/−", QT_TRANSLATE_NOOP("CalculatorWindow", "Change sign"), "F9", Role::Digit, 5,
     7},
    {Key::Decimal, ".", QT_TRANSLATE_NOOP("CalculatorWindow", "Decimal separator"), ". ,",
     Role::Digit, 5, 8},
    {Key::Add, "+", QT_TRANSLATE_NOOP("CalculatorWindow", "Add"), "+", Role::Operator, 5, 9},
    {Key::Equals, "=", QT_TRANSLATE_NOOP("CalculatorWindow", "Equals"),
     "Enter Return =", Role::Operator, 5, 10},
    {Key::MemoryClear, "MC", QT_TRANSLATE_NOOP("CalculatorWindow", "Memory clear"), "Ctrl+L",
     Role::Memory, 2, 5},
    {Key::MemoryRecall, "MR", QT_TRANSLATE_NOOP("CalculatorWindow", "Memory recall"), "Ctrl+R",
     Role::Memory, 3, 5},
    {Key::MemoryStore, "MS", QT_TRANSLATE_NOOP("CalculatorWindow", "Memory store"), "Ctrl+M",
     Role::Memory, 4, 5},
    {Key::MemoryAdd, "M+", QT_TRANSLATE_NOOP("CalculatorWindow", "Memory add"), "Ctrl+P",
     Role::Memory, 5, 5},
    {Key::Sin, "sin", QT_TRANSLATE_NOOP("CalculatorWindow", "Sine"), "S", Role::Function, 2, 0},
    {Key::Cos, "cos", QT_TRANSLATE_NOOP("CalculatorWindow", "Cosine"), "O", Role::Function, 2, 1},
    {Key::Tan, "tan", QT_TRANSLATE_NOOP("CalculatorWindow", "Tangent"), "T", Role::Function, 2, 2},
    {Key::OpenParen, "(", QT_TRANSLATE_NOOP("CalculatorWindow", "Open parenthesis"), "(",
     Role::Operator, 2, 3},
    {Key::CloseParen, ")", QT_TRANSLATE_NOOP("CalculatorWindow", "Close parenthesis"), ")",
     Role::Operator, 2, 4},
    {Key::ArcSin, "sin⁻¹", QT_TRANSLATE_NOOP("CalculatorWindow", "Inverse sine"), "",
     Role::Function, 3, 0},
    {Key::ArcCos, "cos⁻¹", QT_TRANSLATE_NOOP("CalculatorWindow", "Inverse cosine"), "",
     Role::Function, 3, 1},
    {Key::ArcTan, "tan⁻¹", QT_TRANSLATE_NOOP("CalculatorWindow", "Inverse tangent"), "",
     Role::Function, 3, 2},
    {Key::Factorial, "n!", QT_TRANSLATE_NOOP("CalculatorWindow", "Factorial"), "!", Role::Function,
     3, 3},
    {Key::Mod, "Mod", QT_TRANSLATE_NOOP("CalculatorWindow", "Modulo"), "M", Role::Operator, 3, 4},
    {Key::Square, "x²", QT_TRANSLATE_NOOP("CalculatorWindow", "Square"), "", Role::Function, 4, 0},
    {Key::Cube, "x³", QT_TRANSLATE_NOOP("CalculatorWindow", "Cube"), "", Role::Function, 4, 1},
    {Key::Power, "xʸ", QT_TRANSLATE_NOOP("CalculatorWindow", "Power"), "^", Role::Operator, 4, 2},
    {Key::Exp, "Exp", QT_TRANSLATE_NOOP("CalculatorWindow", "Exponent"), "E", Role::Digit, 4, 3},
    {Key::Int, "Int", QT_TRANSLATE_NOOP("CalculatorWindow", "Integer part"), "I", Role::Function, 4,
     4},
    {Key::Log, "log", QT_TRANSLATE_NOOP("CalculatorWindow", "Common logarithm"), "L",
     Role::Function, 5, 0},
    {Key::Exp10, "10ˣ", QT_TRANSLATE_NOOP("CalculatorWindow", "Ten to the power"), "",
     Role::Function, 5, 1},
    {Key::Ln, "ln", QT_TRANSLATE_NOOP("CalculatorWindow", "Natural logarithm"), "N", Role::Function,
     5, 2},
    {Key::ExpE, "eˣ", QT_TRANSLATE_NOOP("CalculatorWindow", "Exponential"), "", Role::Function, 5,
     3},
    {Key::Pi, "π", QT_TRANSLATE_NOOP("CalculatorWindow", "Pi"), "P", Role::Digit, 5, 4},
};

struct WideKeyInfo
{
    Key key;
    const char* caption;
    const char* name;
    Bindings keys;
};

const WideKeyInfo clearingKeys[] = {
    {Key::Backspace, QT_TRANSLATE_NOOP("CalculatorWindow", "Backspace"),
     QT_TRANSLATE_NOOP("CalculatorWindow", "Backspace"), "Backspace"},
    {Key::ClearEntry, "CE", QT_TRANSLATE_NOOP("CalculatorWindow", "Clear entry"), "Del"},
    {Key::Clear, "C", QT_TRANSLATE_NOOP("CalculatorWindow", "Clear"), "Esc"},
};

const struct
{
    calc::AngleUnit unit;
    const char* caption;
    const char* name;
    Bindings keys;
} angleUnits[] = {
    {calc::AngleUnit::Degrees, QT_TRANSLATE_NOOP("CalculatorWindow", "Deg"),
     QT_TRANSLATE_NOOP("CalculatorWindow", "Degrees"), "F2"},
    {calc::AngleUnit::Radians, QT_TRANSLATE_NOOP("CalculatorWindow", "Rad"),
     QT_TRANSLATE_NOOP("CalculatorWindow", "Radians"), "F3"},
    {calc::AngleUnit::Grads, QT_TRANSLATE_NOOP("CalculatorWindow", "Grad"),
     QT_TRANSLATE_NOOP("CalculatorWindow", "Grads"), "F4"},
};

QColor roleColor(Role role)
{
    switch (role) {
    case Role::Digit:
        return QColor(0, 0, 160);
    case Role::Operator:
    case Role::Memory:
        return QColor(176, 0, 0);
    case Role::Function:
        break;
    }
    return QColor(96, 0, 128);
}

QString toolTipFor(const char* name, const QString& keys)
{
    const QString text = QCoreApplication::translate("CalculatorWindow", name);
    QString shown = keys.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    // A named key as the desktop's language writes it ("Strg+L"); a character as it is typed.
    if (shown.size() > 1)
        shown = QKeySequence::fromString(shown, QKeySequence::PortableText)
                    .toString(QKeySequence::NativeText);
    return shown.isEmpty() ? text : text + QStringLiteral(" (") + shown + QLatin1Char(')');
}

// Keypad keys and Shift count as the plain key: Shift types the character already.
bool isBound(Bindings keys, const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers
        = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString typed = event.text();
    const QStringList bindings
        = QString::fromUtf8(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& binding : bindings) {
        if (binding.size() == 1) {
            if (modifiers == Qt::NoModifier && typed.size() == 1
                && typed.at(0).toLower() == binding.at(0).toLower())
                return true;
            continue;
        }
        const QKeySequence sequence = QKeySequence::fromString(binding, QKeySequence::PortableText);
        if (sequence.count() == 1
            && sequence[0] == QKeyCombination(modifiers, Qt::Key(event.key())))
            return true;
    }
    return false;
}

// A key whose press shows a result or a new number of its own, which a screen reader is told.
bool givesResult(Key key)
{
    if (key == Key::Equals || key == Key::MemoryRecall)
        return true;
    for (const KeyInfo& info : keyTable) {
        if (info.key == key)
            return info.role == Role::Function;
    }
    return false;
}

// The display holds the focus, as the read-only text it is: a reader says the number when the
// window opens and on where-am-I, under the display's name.
QAccessibleInterface* displayAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object
        || object->objectName() != QLatin1String("display")
        || !qobject_cast<CalculatorWindow*>(static_cast<QWidget*>(object)->window()))
        return nullptr;
    return new accessibility::LabelTextAccessible(static_cast<QLabel*>(object),
                                                  QAccessible::EditableText);
}

// The same key is typed for both layouts; the engine refuses the scientific ones in the
// standard layout.
std::optional<Key> boundKey(const QKeyEvent& event)
{
    for (const KeyInfo& info : keyTable) {
        if (isBound(info.keys, event))
            return info.key;
    }
    for (const WideKeyInfo& info : clearingKeys) {
        if (isBound(info.keys, event))
            return info.key;
    }
    return std::nullopt;
}

} // namespace

CalculatorWindow::CalculatorWindow(platform::Profile& profile, platform::Clipboard& clipboard,
                                   platform::MessageBox& messages, QWidget* parent)
    : QMainWindow(parent), m_profile(profile), m_clipboard(clipboard), m_messages(messages)
{
    setObjectName(QStringLiteral("CalculatorWindow"));
    setWindowTitle(tr("Calculator"));
    setWindowIcon(picture(QStringLiteral("tralumet-calc")));
    QAccessible::installFactory(displayAccessible);

    buildMenus();
    buildKeys();

    showLayout(readCalcLayout(m_profile) == ScientificLayout ? Mode::Scientific : Mode::Standard);
    m_display->setFocus();
    TitleBar::install(this, TitleBar::Button::Minimize | TitleBar::Button::Close);
}

void CalculatorWindow::buildMenus()
{
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* copy = edit->addAction(tr("&Copy"), this, &CalculatorWindow::copyDisplay);
    copy->setShortcut(QKeySequence::Copy);
    QAction* paste = edit->addAction(tr("&Paste"), this, &CalculatorWindow::pasteNumber);
    paste->setShortcut(QKeySequence::Paste);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    auto* group = new QActionGroup(this);
    m_standardAction = view->addAction(tr("&Standard"));
    m_standardAction->setObjectName(QStringLiteral("actStandard"));
    m_scientificAction = view->addAction(tr("S&cientific"));
    m_scientificAction->setObjectName(QStringLiteral("actScientific"));
    for (QAction* action : {m_standardAction, m_scientificAction}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    // An open menu is announced by its caption.
    for (QMenu* menu : {edit, view})
        menu->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));

    // triggered, not toggled: only the user's choice is written back, never the one read at start.
    connect(m_standardAction, &QAction::triggered, this, [this] { chooseLayout(Mode::Standard); });
    connect(m_scientificAction, &QAction::triggered, this,
            [this] { chooseLayout(Mode::Scientific); });
}

void CalculatorWindow::buildKeys()
{
    auto* central = new QWidget(this);
    central->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    const int spacing = 4;
    outer->setSpacing(spacing * 2);
    outer->setContentsMargins(8, 8, 8, 8);

    const QFontMetrics metrics(font());
    const int keyHeight = qMax(28, metrics.height() * 2);
    const int keyWidth
        = qMax(keyHeight * 4 / 3, metrics.horizontalAdvance(QStringLiteral("sin⁻¹")) + 16);
    m_blockGap = keyWidth / 4;

    m_display = new QLabel(central);
    m_display->setObjectName(QStringLiteral("display"));
    // The only control that takes the focus: the keys never do, so keys reach the window through
    // it whichever key was clicked last.
    m_display->setFocusPolicy(Qt::StrongFocus);
    m_display->setTextFormat(Qt::PlainText);
    m_display->setText(QStringLiteral("0"));
    m_display->setAccessibleName(tr("Display"));
    m_display->setAccessibleDescription(tr("The number entered or the result"));
    m_display->setToolTip(tr("The number entered or the result"));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_display->setAutoFillBackground(true);
    m_display->setBackgroundRole(QPalette::Base);
    m_display->setForegroundRole(QPalette::Text);
    m_display->setTextInteractionFlags(Qt::NoTextInteraction);
    m_display->setMargin(4);
    QFont displayFont = font();
    displayFont.setPointSizeF(displayFont.pointSizeF() * 1.25);
    m_display->setFont(displayFont);
    m_display->setFixedHeight(QFontMetrics(displayFont).height() + 14);
    // The keys set the width; a long number never widens the window.
    m_display->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    outer->addWidget(m_display);

    // Never shown, and in no layout: a reader says what it is told there as it stands.
    auto* announcements = new QStatusBar(central);
    announcements->setObjectName(QStringLiteral("announcements"));
    announcements->setSizeGripEnabled(false);
    announcements->hide();
    m_announcer = new Announcer(announcements);

    // A hidden block takes no room and no spacing, so the standard layout is just the right two.
    auto* blocks = new QHBoxLayout;
    blocks->setSpacing(m_blockGap);
    outer->addLayout(blocks);
    QGridLayout* grids[3];
    QWidget* panels[3];
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QWidget(central);
        grids[i] = new QGridLayout(panels[i]);
        grids[i]->setSpacing(spacing);
        grids[i]->setContentsMargins(0, 0, 0, 0);
        blocks->addWidget(panels[i]);
    }
    m_scientificPanel = panels[0];
    m_scientificPanel->setObjectName(QStringLiteral("scientificKeys"));
    const auto place = [&](QWidget* widget, int row, int column, int columnSpan = 1) {
        const int block = column < memoryColumn ? 0 : column < padColumn ? 1 : 2;
        const int first = block == 0 ? 0 : block == 1 ? memoryColumn : padColumn;
        widget->setParent(panels[block]);
        grids[block]->addWidget(widget, row, column - first, 1, columnSpan);
    };

    // Their accessible names follow what they show; see refresh().
    const auto makeIndicator = [&](const char* objectName, const char* toolTip) {
        auto* label = new QLabel(central);
        label->setObjectName(QString::fromLatin1(objectName));
        label->setToolTip(tr(toolTip));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedSize(keyWidth, keyHeight);
        return label;
    };
    m_memoryIndicator = makeIndicator("memoryIndicator", QT_TR_NOOP("M: a number is in memory"));
    place(m_memoryIndicator, 1, memoryColumn);
    m_parenIndicator = makeIndicator("parenIndicator", QT_TR_NOOP("Parentheses still open"));
    place(m_parenIndicator, 1, 4);

    const auto setUp = [&](QPushButton* button, Key key, const char* name, const QString& keys) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(tr(name));
        button->setToolTip(toolTipFor(name, keys));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
        m_buttons.insert(key, button);
    };

    for (const KeyInfo& info : keyTable) {
        QString caption = QString::fromUtf8(info.caption);
        QString keys = QString::fromUtf8(info.keys);
        // Either point types it; the key and its tool tip show the one of the locale.
        if (info.key == Key::Decimal)
            caption = keys = locale().decimalPoint();
        auto* button = new QPushButton(caption, central);
        button->setObjectName(QStringLiteral("key") + QString::fromUtf8(info.name).remove(' '));
        button->setFixedSize(keyWidth, keyHeight);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, roleColor(info.role));
        button->setPalette(palette);
        setUp(button, info.key, info.name, keys);
        place(button, info.row, info.column);
    }

    // The three clearing keys share the width of the five pad columns.
    auto* clearing = new QHBoxLayout;
    clearing->setSpacing(spacing * 2);
    const int padWidth = 5 * keyWidth + 4 * spacing;
    const int wideWidth = (padWidth - 2 * clearing->spacing()) / 3;
    int used = 0;
    for (const WideKeyInfo& info : clearingKeys) {
        auto* button = new QPushButton(tr(info.caption), central);
        button->setObjectName(QStringLiteral("key") + QString::fromUtf8(info.name).remove(' '));
        // The last key takes the rounding remainder so the row ends flush with the pad.
        const int width
            = info.key == Key::Clear ? padWidth - used - 2 * clearing->spacing() : wideWidth;
        used += width;
        button->setFixedSize(width, keyHeight);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, roleColor(Role::Operator));
        button->setPalette(palette);
        setUp(button, info.key, info.name, QString::fromUtf8(info.keys));
        clearing->addWidget(button);
    }
    grids[2]->addLayout(clearing, 1, 0, 1, 5);

    m_angleBox = new QWidget(central);
    m_angleBox->setObjectName(QStringLiteral("angleUnit"));
    m_angleBox->setAccessibleName(tr("Angle unit"));
    auto* angles = new QHBoxLayout(m_angleBox);
    angles->setContentsMargins(4, 0, 4, 0);
    for (const auto& info : angleUnits) {
        auto* radio = new QRadioButton(tr(info.caption), m_angleBox);
        radio->setObjectName(QStringLiteral("opt") + QString::fromUtf8(info.caption));
        radio->setFocusPolicy(Qt::NoFocus);
        radio->setAccessibleName(tr(info.name));
        radio->setToolTip(toolTipFor(info.name, QString::fromUtf8(info.keys)));
        radio->setChecked(info.unit == m_engine.angleUnit());
        const calc::AngleUnit unit = info.unit;
        connect(radio, &QRadioButton::toggled, this, [this, unit](bool on) {
            if (on)
                m_engine.setAngleUnit(unit);
        });
        angles->addWidget(radio);
        m_angleButtons.push_back(radio);
    }
    m_angleBox->setFixedHeight(keyHeight);
    place(m_angleBox, 1, 0, 4);

    // The window is exactly as large as its keys, in either layout.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CalculatorWindow::showLayout(Mode mode)
{
    setUpdatesEnabled(false);
    m_engine.setMode(mode);
    const bool scientific = mode == Mode::Scientific;
    m_scientificPanel->setVisible(scientific);
    m_standardAction->setChecked(!scientific);
    m_scientificAction->setChecked(scientific);
    refresh();
    centralWidget()->layout()->activate();
    layout()->activate();
    setUpdatesEnabled(true);
}

void CalculatorWindow::chooseLayout(Mode mode)
{
    writeCalcLayout(m_profile,
                    QString::number(mode == Mode::Scientific ? ScientificLayout : StandardLayout));
    showLayout(mode);
}

void CalculatorWindow::press(Key key)
{
    const bool hadError = m_engine.hasError();
    const bool pressed = m_engine.press(key);
    if (!pressed)
        m_messages.beep();
    refresh();
    if ((pressed && givesResult(key)) || (m_engine.hasError() && !hadError))
        m_announcer->announce(m_engine.display());
}

void CalculatorWindow::refresh()
{
    m_display->setText(m_engine.display());
    const bool memory = m_engine.hasMemory();
    m_memoryIndicator->setText(memory ? QStringLiteral("M") : QString());
    m_memoryIndicator->setAccessibleName(memory ? tr("Memory in use") : tr("Memory empty"));
    const int open = m_engine.openParentheses();
    m_parenIndicator->setText(open > 0 ? QStringLiteral("(=%1").arg(open) : QString());
    m_parenIndicator->setAccessibleName(tr("Open parentheses: %1").arg(open));
}

void CalculatorWindow::copyDisplay()
{
    if (m_engine.hasError()) {
        m_messages.beep();
        return;
    }
    m_clipboard.setText(m_engine.display());
    m_announcer->announce(
        tr("Copied %1", "the number copied from the display").arg(m_engine.display()));
}

void CalculatorWindow::pasteNumber()
{
    const bool pasted = m_clipboard.hasText() && m_engine.paste(m_clipboard.text());
    if (!pasted)
        m_messages.beep();
    refresh();
    if (pasted)
        m_announcer->announce(
            tr("Pasted %1", "the number pasted into the display").arg(m_engine.display()));
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_engine.mode() == Mode::Scientific) {
        for (qsizetype i = 0; i < m_angleButtons.size(); ++i) {
            if (isBound(angleUnits[i].keys, *event)) {
                m_angleButtons.at(i)->setChecked(true);
                return;
            }
        }
    }
    const std::optional<Key> key = boundKey(*event);
    if (!key) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    press(*key);
    // The key's button shows the press, as if clicked.
    if (QPushButton* shown = m_buttons.value(*key); shown && shown->isVisible()) {
        shown->setDown(true);
        QTimer::singleShot(100, shown, [shown] { shown->setDown(false); });
    }
}
