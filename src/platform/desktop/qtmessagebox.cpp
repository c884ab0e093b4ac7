// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/qtmessagebox.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <utility>

namespace platform {

namespace {

// The box's row of buttons hands its focus on to the default button, and Qt has both say they
// are focused; a reader started while the box is open takes the first it meets, the row, for the
// focus. Only the button says so here.
class ButtonRowAccessible : public QAccessibleWidget
{
public:
    explicit ButtonRowAccessible(QWidget* row) : QAccessibleWidget(row, QAccessible::Grouping) { }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

QAccessibleInterface* buttonRowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QDialogButtonBox") && object
        && qobject_cast<QMessageBox*>(object->parent()))
        return new ButtonRowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

QtMessageBox::QtMessageBox(std::function<void(QWidget* box)> frame) : m_frame(std::move(frame)) { }

int QtMessageBox::messageBox(const QString& text, int style, const QString& title)
{
    return messageBox(text, style, title, {});
}

int QtMessageBox::messageBox(const QString& text, int style, const QString& title,
                             const std::function<void(QWidget* box)>& answered)
{
    QAccessible::installFactory(buttonRowAccessible);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    switch (style & 0xF0) {
    case style::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case style::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case style::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if ((style & 0x0F) == style::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.setDefaultButton(QMessageBox::Ok);
    if (answered)
        QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&] { answered(&box); });
    if (m_frame)
        m_frame(&box);
    return box.exec() == QMessageBox::Ok ? IdOk : IdCancel;
}

void QtMessageBox::beep()
{
    QApplication::beep();
}

} // namespace platform
