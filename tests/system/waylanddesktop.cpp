// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a Desktop that only Wayland sessions have: GNOME's mutter with its remote-desktop
// input, and the windows of programs that are Wayland clients, as their accessibility trees show
// them. See desktop.h.
#include "desktop.h"

#include "screenreader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace systemtest {

namespace {

const QString remoteDesktopService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString remoteSessionInterface = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");

// Linux's codes of the mouse buttons, which mutter takes: left, middle, right.
int evdevButton(int button)
{
    switch (button) {
    case 2:
        return 0x112;
    case 3:
        return 0x111;
    default:
        return 0x110;
    }
}

} // namespace

bool Desktop::native() const
{
    return m_session == Session::WestonNative || m_session == Session::MutterNative;
}

bool Desktop::isMutter() const
{
    return m_session == Session::MutterXWayland || m_session == Session::MutterNative;
}

bool Desktop::startMutter(QString& error)
{
    // New windows in the middle of the screen, where a test finds a native one; the rest as
    // mutter comes.
    const QString settings = m_home.path() + QStringLiteral("/mutter/glib-2.0/settings");
    QDir().mkpath(settings);
    QFile keyfile(settings + QStringLiteral("/keyfile"));
    if (keyfile.open(QIODevice::WriteOnly))
        keyfile.write("[org/gnome/mutter]\ncenter-new-windows=true\n");
    keyfile.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       m_home.path() + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus);
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home.path() + QStringLiteral("/mutter"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString log = m_home.path() + QStringLiteral("/mutter.log");
    m_waylandDisplay = QStringLiteral("wayland-tralumet");
    if (!startProcess(QStringLiteral("mutter"),
                      {"--headless", "--wayland", "--virtual-monitor", "1280x1024",
                       "--wayland-display=" + m_waylandDisplay},
                      environment, log)) {
        error = QStringLiteral("mutter did not start (packages mutter, xwayland)");
        return false;
    }
    // mutter names the X display its XWayland will serve once it listens there.
    static const QRegularExpression listening(QStringLiteral("Using public X11 display (:\\d+)"));
    const QString display = displayAnnounced(log, listening);
    if (display.isEmpty()) {
        error = QStringLiteral("mutter started no XWayland");
        return false;
    }
    m_display = display;
    // mutter's XWayland lets in only the clients that know the cookie it wrote.
    const QStringList cookies
        = QDir(m_home.path() + QStringLiteral("/runtime"))
              .entryList({QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
    if (cookies.isEmpty()) {
        error = QStringLiteral("mutter wrote no XWayland cookie");
        return false;
    }
    m_xauthority = m_home.path() + QStringLiteral("/runtime/") + cookies.first();
    qputenv("XAUTHORITY", QFile::encodeName(m_xauthority));
    // The first X client makes mutter start XWayland.
    xcb_connection_t* connection = connectOnceListening(m_display);
    if (!connection) {
        error = QStringLiteral("cannot connect to mutter's XWayland at ") + m_display;
        return false;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_input = m_connection;
    m_inputRoot = m_root;
    waitUntil(
        [&] { return !cardinals(m_root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty(); });
    m_wmName = native() ? QStringLiteral("mutter (native)") : QStringLiteral("mutter (XWayland)");
    return startRemoteDesktop(error);
}

bool Desktop::startRemoteDesktop(QString& error)
{
    m_busName = QStringLiteral("tralumet-desktop-%1").arg(reinterpret_cast<quintptr>(this));
    QDBusConnection bus = QDBusConnection::connectToBus(m_sessionBus, m_busName);
    // mutter offers the interface a moment after it listens.
    QDBusMessage reply;
    waitUntil([&] {
        reply = bus.call(QDBusMessage::createMethodCall(
            remoteDesktopService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
            remoteDesktopService, QStringLiteral("CreateSession")));
        return reply.type() == QDBusMessage::ReplyMessage;
    });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = QStringLiteral("mutter offers no remote desktop: ") + reply.errorMessage();
        return false;
    }
    m_remoteSession = reply.arguments().at(0).value<QDBusObjectPath>().path();
    const QDBusMessage started = bus.call(QDBusMessage::createMethodCall(
        remoteDesktopService, m_remoteSession, remoteSessionInterface, QStringLiteral("Start")));
    if (started.type() != QDBusMessage::ReplyMessage) {
        error = QStringLiteral("mutter's remote desktop did not start: ") + started.errorMessage();
        return false;
    }
    // The first key of a new virtual keyboard only brings its keymap to the clients: one goes
    // down and up here, before any program runs.
    remoteKey(0xffe1, true);
    remoteKey(0xffe1, false);
    return true;
}

void Desktop::remoteKey(uint32_t keysym, bool press)
{
    QDBusMessage message = QDBusMessage::createMethodCall(remoteDesktopService, m_remoteSession,
                                                          remoteSessionInterface,
                                                          QStringLiteral("NotifyKeyboardKeysym"));
    message << keysym << press;
    QDBusConnection(m_busName).call(message);
    sync();
}

void Desktop::remotePointerBy(QPoint distance)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        remoteDesktopService, m_remoteSession, remoteSessionInterface,
        QStringLiteral("NotifyPointerMotionRelative"));
    message << double(distance.x()) << double(distance.y());
    QDBusConnection(m_busName).call(message);
    sync();
}

void Desktop::remotePointerTo(QPoint position)
{
    // Relative motion only (absolute motion needs a screen-cast stream): into the corner, which
    // stops the pointer, and on from there.
    remotePointerBy(QPoint(-10000, -10000));
    remotePointerBy(position);
}

void Desktop::remoteButton(int button, bool press)
{
    QDBusMessage message = QDBusMessage::createMethodCall(remoteDesktopService, m_remoteSession,
                                                          remoteSessionInterface,
                                                          QStringLiteral("NotifyPointerButton"));
    message << evdevButton(button) << press;
    QDBusConnection(m_busName).call(message);
    sync();
}

std::vector<qint64> Desktop::accessiblePrograms()
{
    std::vector<qint64> pids = ScreenReader::programsOnBus(m_sessionBus);
    for (const auto& program : m_programs)
        if (program->running() && std::find(pids.begin(), pids.end(), program->pid()) == pids.end())
            pids.push_back(program->pid());
    return pids;
}

xcb_window_t Desktop::nativeWindow(qint64 pid, const QString& title)
{
    for (size_t i = 0; i < m_nativeWindows.size(); ++i)
        if (m_nativeWindows[i].pid == pid && m_nativeWindows[i].title == title)
            return xcb_window_t(i + 1);
    m_nativeWindows.push_back({pid, title});
    return xcb_window_t(m_nativeWindows.size());
}

std::vector<xcb_window_t> Desktop::nativeWindowsOf(qint64 pid)
{
    std::vector<xcb_window_t> found;
    ScreenReader reader(pid);
    for (const Accessible& window : reader.windows())
        if (window.has(Accessible::Showing))
            found.push_back(nativeWindow(pid, window.name));
    return found;
}

bool Desktop::nativeHas(xcb_window_t window, int state)
{
    if (window == 0 || window > m_nativeWindows.size())
        return false;
    const NativeWindow& known = m_nativeWindows[window - 1];
    ScreenReader reader(known.pid);
    for (const Accessible& shown : reader.windows())
        if (shown.name == known.title && shown.has(state))
            return true;
    return false;
}

bool Desktop::nativeViewable(xcb_window_t window)
{
    return nativeHas(window, Accessible::Showing);
}

bool Desktop::nativeActive(xcb_window_t window)
{
    return nativeHas(window, Accessible::Active);
}

xcb_window_t Desktop::nativeActiveWindow()
{
    for (const qint64 pid : accessiblePrograms()) {
        ScreenReader reader(pid);
        for (const Accessible& window : reader.windows())
            if (window.has(Accessible::Active) && window.has(Accessible::Showing))
                return nativeWindow(pid, window.name);
    }
    return 0;
}

QByteArray Desktop::westonOutput()
{
    // The pointer out of the way, in the corner, as when the empty output was taken.
    moveMouse(QPoint(1279, 1023));
    QByteArray pixels;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        m_input,
        xcb_get_image(m_input, XCB_IMAGE_FORMAT_Z_PIXMAP, m_inputRoot, 0, 0, 1280, 1024, ~0u),
        nullptr);
    if (image)
        pixels = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                            xcb_get_image_data_length(image));
    free(image);
    return pixels;
}

QRect Desktop::westonShownArea()
{
    // What differs from the empty output below weston's panel, whose clock moves.
    const QByteArray now = westonOutput();
    if (now.size() != m_emptyOutput.size() || now.isEmpty())
        return {};
    const int panel = 40;
    QRect area;
    const auto* a = reinterpret_cast<const quint32*>(now.constData());
    const auto* b = reinterpret_cast<const quint32*>(m_emptyOutput.constData());
    for (int y = panel; y < 1024; ++y)
        for (int x = 0; x < 1280; ++x)
            if ((a[y * 1280 + x] ^ b[y * 1280 + x]) & 0xffffff)
                area |= QRect(x, y, 1, 1);
    return area;
}

QRect Desktop::nativeGeometry(xcb_window_t window)
{
    if (window == 0 || window > m_nativeWindows.size())
        return {};
    // weston tells nobody where it put a window: with one window shown, it is what changed on
    // the output.
    if (!isMutter())
        return westonShownArea();
    const NativeWindow& known = m_nativeWindows[window - 1];
    ScreenReader reader(known.pid);
    for (const Accessible& shown : reader.windows()) {
        if (shown.name != known.title)
            continue;
        // The program knows its size, not its place: mutter centres a new window.
        const QSize size = reader.extents(shown).size();
        if (!isMutter())
            return QRect(QPoint(), size);
        return QRect(QPoint((1280 - size.width()) / 2, (1024 - size.height()) / 2), size);
    }
    return {};
}

QString Desktop::runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(programEnvironment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(5000)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}

QString Desktop::waylandClipboardText()
{
    if (m_waylandDisplay.isEmpty())
        return clipboardText();
    // Without a trailing newline; a clipboard without text makes wl-paste fail.
    return runTool(QStringLiteral("wl-paste"), {"--no-newline", "--type", "text/plain"});
}

void Desktop::setWaylandClipboardText(const QString& text)
{
    if (m_waylandDisplay.isEmpty()) {
        setClipboardText(text);
        return;
    }
    // wl-copy stays behind as the owner until another takes the clipboard.
    Program& owner = startTool(QStringLiteral("wl-copy"), {"--foreground", "--type", "text/plain"});
    owner.m_process->write(text.toUtf8());
    owner.m_process->closeWriteChannel();
    // Under mutter read through XWayland: wl-paste, a Wayland client without mutter's
    // clipboard protocol, reads only from a surface of its own that takes the keyboard, and
    // mutter may hand the keyboard on as that surface goes after the test's next click.
    waitUntil([&] { return (isMutter() ? clipboardText() : waylandClipboardText()) == text; },
              5000);
}

} // namespace systemtest
