// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/qtmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace platform {

QtMessageBox::QtMessageBox(std::function<void(QWidget* box)> frame) : m_frame(std::move(frame)) { }

int QtMessageBox::messageBox(const QString& text, int style, const QString& title)
{
    return messageBox(text, style, title, {});
}

int QtMessageBox::messageBox(const QString& text, int style, const QString& title,
                             const std::function<void(QWidget* box)>& answered)
{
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
