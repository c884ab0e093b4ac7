// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the desktop's clipboard on a real X server, driven by the clipboard fault
// tests: one command that reads the clipboard a line on standard input, one answer a line on
// standard output, with how long the window was busy with it and what the input box then shows.
//   paste   Ctrl+V pressed on the window
//   menu    the Edit menu opened by its access key, and closed
//   popup   the popup menu opened by a right click on the window, and closed
//   button  the toolbar's Paste button clicked
//   -> "<command> <microseconds> <the input box's text in UTF-8, hex>"
// Everything but the clipboard is the fake platform's.
#include "fakes/fakeplatform.h"
#include "platform/desktop/qtclipboard.h"
#include "ui/main/listbox.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QSocketNotifier>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <unistd.h>

namespace {

void answer(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void closeOpenMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fakes::FakePlatform fake;
    platform::QtClipboard clipboard;
    platform::Platform services {fake.messages, clipboard, fake.store,      fake.profile,
                                 fake.starter,  fake.help, fake.fileDialog, fake.clock};
    AppState state;
    MainWindow window(services, state);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // A type chosen, so that the input box takes what is pasted.
    window.findChild<ListBox*>(QStringLiteral("lstGroup"))->setCurrentRow(1);
    window.findChild<ListBox*>(QStringLiteral("lstType"))->setCurrentRow(0);
    auto* input = window.findChild<QLineEdit*>(QStringLiteral("txtInput"));

    const auto run = [&](const QByteArray& command) {
        input->clear();
        QElapsedTimer busy;
        busy.start();
        if (command == "paste") {
            QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
        } else if (command == "menu") {
            QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
        } else if (command == "popup") {
            // On the window's surface, left of the lists.
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                              QPoint(4, window.height() / 2));
        } else if (command == "button") {
            QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("btnPaste")),
                              Qt::LeftButton);
        } else {
            return;
        }
        const qint64 us = busy.nsecsElapsed() / 1000;
        closeOpenMenus();
        answer(command + ' ' + QByteArray::number(us) + ' ' + input->text().toUtf8().toHex());
    };

    QByteArray pending;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            commands.setEnabled(false);
            QApplication::quit();
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            run(pending.left(end));
            pending.remove(0, end + 1);
        }
    });
    answer("ready");
    return app.exec();
}
