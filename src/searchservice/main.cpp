// SPDX-License-Identifier: GPL-3.0-or-later
// tralumet-search: the answers of the desktops' searches, started by the session bus on the first
// call and ending after a while without one. It shows no window and writes no file.
#include "commandline/commandline.h"
#include "i18n/translations.h"
#include "searchservice/runner.h"
#include "searchservice/service.h"
#include "searchservice/shellprovider.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdio>

int main(int argc, char* argv[])
{
    const commandline::About about {
        QStringLiteral("tralumet-search"), QStringLiteral("Tralumet 95"),
        QT_TRANSLATE_NOOP("commandline",
                          "Answers the desktop's search with Tralumet 95's conversions."),
        QStringLiteral("tralumet-search")};
    if (const std::optional<int> status = commandline::answer(argc, argv, about))
        return *status;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tralumet-search"));
    const i18n::Translations translations(QStringLiteral("tralumet-search"));

    QDBusConnection bus = QDBusConnection::sessionBus();
    searchservice::ShellProvider::registerTypes();
    searchservice::Runner::registerTypes();
    searchservice::Service service(bus);
    searchservice::ShellProvider shell(service);
    searchservice::Runner runner(service);
    const auto exported = QDBusConnection::ExportAllSlots;
    if (!bus.isConnected() || !bus.registerObject(QString::fromLatin1(shell.Path), &shell, exported)
        || !bus.registerObject(QString::fromLatin1(runner.Path), &runner, exported)) {
        std::fprintf(stderr, "tralumet-search: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // Another service already answering is no fault: the bus has its answers.
    if (!bus.registerService(QString::fromLatin1(searchservice::BusName)))
        return 0;
    return QCoreApplication::exec();
}
