#include "app/settings.h"
#include "platform/instanceguard.h"
#include "platform/messagebox.h"
#include "platform/qtplatform.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QDir>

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
    QApplication::setApplicationDisplayName(QStringLiteral("Tralumet 95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tralumet.Tralumet95"));

    platform::QtPlatform desktop;
    platform::InstanceGuard guard;
    if (!guard.acquire()) {
        desktop.messages().messageBox(QStringLiteral("Tralumet 95 is already running"),
                                      platform::style::Information, QStringLiteral("Tralumet 95"));
        guard.activateFirstInstance();
        return 0;
    }

    // Names without a folder, such as the help document's, are looked up beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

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
