// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qtplatform.h"
#include "app/screenreaderswitch.h"
#include "app/sessionsignals.h"
#include "commandline/commandline.h"
#include "commandline/startenvironment.h"
#include "i18n/translations.h"
#include "pictures/applicationstyle.h"
#include "platform/desktop/instanceguard.h"
#include "platform/messagebox.h"
#include "platform/wayland/activation.h"
#include "platform/wayland/connection.h"
#include "platform/wayland/modalrecall.h"
#include "platform/x11/modalrecall.h"
#include "search/query.h"
#include "settings/settings.h"
#include "ui/accessibility/screenreaderkeys.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// In a Wayland session with XWayland the program runs through XWayland unless the user chose a
// platform (QT_QPA_PLATFORM=wayland runs it natively; both work). Neither way restores the window
// position, which only a real X server allows. Both draw the frames the windows ask for and keep
// the dialogs on their owner; through XWayland the window is up and focused sooner (the README's
// Wayland section has the measurement), and a second start brings the first window forward by
// the X11 activation alone, where natively it needs an activation token that only some
// compositors offer. The environment only picks the platform here; what the display server is,
// is asked of it (platform/x11/displayserver.h).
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
    // Under a file size limit a write past it ends the program by this signal; ignored, the
    // write fails (EFBIG) and the file it was for is left as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    // Before anything reaches for a display, the instance guard or a settings file.
    const commandline::About about {
        QStringLiteral("tralumet95"), QStringLiteral("Tralumet 95"),
        QT_TRANSLATE_NOOP("commandline", "Converts a number between metric and standard units."),
        QStringLiteral("tralumet95")};
    QString conversion;
    if (const std::optional<int> status = commandline::answer(argc, argv, about, &conversion))
        return *status;

    const std::optional<QByteArray> scaleSetAside = commandline::prepareEnvironment(argc, argv);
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
    accessibility::ScreenReaderKeys screenReaderKeys;
    QApplication::setStyle(new ApplicationStyle);
    QApplication::setApplicationName(QStringLiteral("tralumet95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tralumet.Tralumet95"));
    const i18n::Translations translations(QStringLiteral("tralumet95"));
    if (scaleSetAside)
        commandline::sayScaleSetAside(*scaleSetAside);

    SessionSignals sessionSignals;
    QtPlatform desktop(translations.language());
    platform::InstanceGuard guard;
    // A close request by signal closes every window as the user would: the main window saves its
    // settings, and a waiting "already running" message ends as with OK. Later starts waiting on
    // the socket let go first, so that however many there are, the save has its descriptors.
    QObject::connect(&sessionSignals, &SessionSignals::closeRequested, &app, [&guard] {
        guard.dropConnections();
        QApplication::closeAllWindows();
    });
    switch (guard.acquire()) {
    case platform::InstanceGuard::Start::First:
        break;
    case platform::InstanceGuard::Start::Unguarded:
        // A second window is the lesser harm than no program at all.
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "main",
                                    "Tralumet 95: cannot check for another running instance "
                                    "(%1); starting anyway")
                                    .arg(guard.problem())));
        std::fflush(stderr);
        break;
    case platform::InstanceGuard::Start::AlreadyRunning:
        // Also for a start from a terminal or a script, where no one may be looking at the screen.
        const QString running
            = QCoreApplication::translate("main", "Tralumet 95 is already running");
        std::fprintf(stderr, "%s\n", qPrintable(running));
        std::fflush(stderr);
        // Natively on Wayland the first window may take the focus only with a token made from
        // the answer to this box, and only while the box still has the focus: with a token the
        // request goes out, and is acted on, before the box closes; without one (X11, or a
        // compositor with no activation) after it has closed, as a window manager expects.
        std::optional<bool> answered;
        desktop.messages().messageBox(
            running, platform::style::Information, QStringLiteral("Tralumet 95"),
            [&](QWidget* box) {
                if (const QByteArray token = platform::wayland::activationToken(box);
                    !token.isEmpty())
                    answered = guard.activateFirstInstance(
                        token, platform::InstanceGuard::AnswerWaitMs, conversion);
            });
        if (!answered)
            answered = guard.activateFirstInstance({}, platform::InstanceGuard::AnswerWaitMs,
                                                   conversion);
        if (!*answered) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate(
                             "main",
                             "Tralumet 95: the running instance did not answer; its window was "
                             "not brought to the front")));
            std::fflush(stderr);
        }
        platform::wayland::settleBeforeExit();
        return 0;
    }

    // Names without a folder, such as the help document's, are looked up beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    platform::ModalRecall modalRecall;
    platform::wayland::ModalRecall nativeModalRecall;
    platform::Platform services = desktop.services();
    AppState state;
    MainWindow window(services, state);
    QObject::connect(&guard, &platform::InstanceGuard::activationRequested, &window,
                     [&window](const QByteArray& token) {
                         // A request that arrives while the program is closing would bring the
                         // closed window back and keep the program running with its settings
                         // already saved.
                         if (window.isUnloaded())
                             return;
                         if (window.isMinimized())
                             window.showNormal();
                         window.show();
                         platform::wayland::activate(&window, token);
                     });
    screenReaders.listenAfterFirstFrame(&window);
    window.show();
    // A conversion of this start's command line or of a later start's: a text that names none
    // leaves the window as it is.
    const auto showConversion = [&window](const QString& text) {
        if (window.isUnloaded())
            return;
        if (const QList<search::Match> matches = search::readQuery(text); !matches.isEmpty())
            window.showConversion(matches.first().groupCode, matches.first().typeIndex,
                                  matches.first().number);
    };
    QObject::connect(&guard, &platform::InstanceGuard::conversionRequested, &window,
                     showConversion);
    showConversion(conversion);
    const int status = QApplication::exec();
    platform::wayland::settleBeforeExit();
    return status;
}
