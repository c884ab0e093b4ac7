// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the program by bench/windows (LD_PRELOAD): F12 opens an empty QDialog from the
// program's window, the reference for how long the program's own windows take to open. It is
// the size of the options dialog and opened as the program opens its dialogs, modally.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

namespace {

class EmptyDialogOnF12 : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
            || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F12)
            return false;
        QDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("Empty Dialog"));
        dialog.resize(271, 225);
        dialog.exec();
        return true;
    }
};

void installHook()
{
    QCoreApplication::instance()->installEventFilter(new EmptyDialogOnF12);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installHook)
