// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qtplatform.h"
#include "app/screenreaderswitch.h"
#include "app/sessionsignals.h"
#include "commandline/commandline.h"
#include "i18n/translations.h"
#include "pictures/deferredstandardicons.h"
#include "platform/instanceguard.h"
#include "platform/messagebox.h"
#include "platform/x11/modalrecall.h"
#include "settings/settings.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

// In a Wayland session with XWayland the program runs through XWayland unless the user chose a
// platform (QT_QPA_PLATFORM=wayland runs it natively; both work). Neither way restores the window
// position, which only a real X server allows. Measured under GNOME's mutter 43, the two ways
// draw the frames the windows ask for (mutter's own through XWayland, the program's natively) and
// keep the dialogs on their owner; through XWayland the main window shows and has the focus after
// a median of 133 ms against 192 ms natively (7 starts each), and a second start brings the first
// window forward by the X11 activation, where natively it would need an activation token the
// program does not pass on yet. The environment only picks the platform here; what the display
// server is, is asked of it (platform/x11/displayserver.h).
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
    // Before anything reaches for a display, the instance guard or a settings file.
    const commandline::About about {
        QStringLiteral("tralumet95"), QStringLiteral("Tralumet 95"),
        QStringLiteral("Converts a number between metric and standard units.")};
    if (const std::optional<int> status = commandline::answer(argc, argv, about))
        return *status;

    preferX11OnWayland();
    // On X11 Qt draws a window through memory it shares with the server, and before each repaint
    // it waits for the server to have read the last one: a round trip, which wakes the program
    // twice more at every change of the clock. The program's windows are small, so their pixels
    // go over the connection instead, which needs no waiting. Qt reads the choice when it
    // connects; the programs started from here draw as they would.
    const bool drawingChosen = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (!drawingChosen)
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    if (!drawingChosen)
        qunsetenv("QT_XCB_NO_MITSHM");
    // Before any window: it notes Qt's accessibility connection as the first window makes it.
    ScreenReaderSwitch screenReaders;
    QApplication::setStyle(new DeferredStandardIcons);
    QApplication::setApplicationName(QStringLiteral("tralumet95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tralumet.Tralumet95"));
    const i18n::Translations translations(QStringLiteral("tralumet95"));

    // A close request by signal closes every window as the user would: the main window saves its
    // settings, and a waiting "already running" message ends as with OK.
    SessionSignals sessionSignals;
    QObject::connect(&sessionSignals, &SessionSignals::closeRequested, &app,
                     [] { QApplication::closeAllWindows(); });

    QtPlatform desktop;
    platform::InstanceGuard guard;
    switch (guard.acquire()) {
    case platform::InstanceGuard::Start::First:
        break;
    case platform::InstanceGuard::Start::Unguarded:
        // A second window is the lesser harm than no program at all.
        std::fprintf(stderr,
                     "Tralumet 95: cannot check for another running instance (%s); starting "
                     "anyway\n",
                     qPrintable(guard.problem()));
        std::fflush(stderr);
        break;
    case platform::InstanceGuard::Start::AlreadyRunning:
        // Also for a start from a terminal or a script, where no one may be looking at the screen.
        std::fputs("Tralumet 95 is already running\n", stderr);
        std::fflush(stderr);
        desktop.messages().messageBox(
            QCoreApplication::translate("main", "Tralumet 95 is already running"),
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
        // A request that arrives while the program is closing would bring the closed window back
        // and keep the program running with its settings already saved.
        if (window.isUnloaded())
            return;
        if (window.isMinimized())
            window.showNormal();
        window.show();
        window.raise();
        window.activateWindow();
    });
    screenReaders.listenAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
