// SPDX-License-Identifier: GPL-3.0-or-later
// The program's clipboard on a real X server, driven by the clipboard fault tests: one command a
// line on standard input, one answer a line on standard output. The event loop runs between
// commands, so the text this program puts on the clipboard is served to other programs.
//   has          -> "has <0|1> <microseconds>"
//   text         -> "text <microseconds> <the text in UTF-8, hex>"
//   set <hex>    -> "set"
#include "platform/desktop/qtclipboard.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void answer(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void run(platform::QtClipboard& clipboard, const QByteArray& command)
{
    QElapsedTimer timer;
    timer.start();
    if (command == "has") {
        const bool has = clipboard.hasText();
        answer("has " + QByteArray(has ? "1 " : "0 ")
               + QByteArray::number(timer.nsecsElapsed() / 1000));
    } else if (command == "text") {
        const QString text = clipboard.text();
        answer("text " + QByteArray::number(timer.nsecsElapsed() / 1000) + ' '
               + text.toUtf8().toHex());
    } else if (command.startsWith("set ")) {
        clipboard.setText(QString::fromUtf8(QByteArray::fromHex(command.mid(4))));
        answer("set");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    platform::QtClipboard clipboard;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QGuiApplication::quit();
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            run(clipboard, pending.left(end));
            pending.remove(0, end + 1);
        }
    });
    answer("ready");
    return app.exec();
}
