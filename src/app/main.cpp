#include "app/sessionsignals.h"
#include "app/settings.h"
#include "platform/instanceguard.h"
#include "platform/messagebox.h"
#include "platform/modalrecall.h"
#include "platform/qtplatform.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

// The program restores its window position, which a Wayland client cannot do for itself; run
// through XWayland there unless the user chose a platform.
void preferX11OnWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const bool wayland
        = qgetenv("XDG_SESSION_TYPE") == "wayland" || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char* argv[])
{
    preferX11OnWayland();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tralumet95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tralumet.Tralumet95"));

    // A close request by signal closes every window as the user would: the main window saves its
    // settings, and a waiting "already running" message ends as with OK.
    SessionSignals sessionSignals;
    QObject::connect(&sessionSignals, &SessionSignals::closeRequested, &app,
                     [] { QApplication::closeAllWindows(); });

    platform::QtPlatform desktop;
    platform::InstanceGuard guard;
    if (!guard.acquire()) {
        // Also for a start from a terminal or a script, where no one may be looking at the screen.
        std::fputs("Tralumet 95 is already running\n", stderr);
        std::fflush(stderr);
        desktop.messages().messageBox(QStringLiteral("Tralumet 95 is already running"),
                                      platform::style::Information, QStringLiteral("Tralumet 95"));
        guard.activateFirstInstance();
        return 0;
    }

    // Names without a folder, such as the help document's, are looked up beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    platform::ModalRecall modalRecall;
    platform::Platform services = desktop.services();
    AppState state;
    MainWindow window(services, state);
    QObject::connect(&guard, &platform::InstanceGuard::activationRequested, &window, [&window] {
        if (window.isMinimized())
            window.showNormal();
        window.show();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return app.exec();
}
