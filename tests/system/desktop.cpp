// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include "screenreader.h"
#include "support/endswithtest.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sys/types.h>
#include <unistd.h>
#include <vector>
#include <xcb/xtest.h>

namespace systemtest {

namespace {

// Where the built programs are; CMake passes their paths.
QString programPath(Program::Kind kind)
{
    return kind == Program::Main ? QStringLiteral(TRALUMET_PROGRAM)
                                 : QStringLiteral(TRALUMET_CALC_PROGRAM);
}

// Each started process leads a process group of its own (endsWithTest), so that ending it also
// ends what it started (the accessibility bus, the shell of the compositor) and nothing else.
void endGroup(QProcess& process)
{
    const pid_t group = static_cast<pid_t>(process.processId());
    // Without a pid (never started, or ended) there is no group; -0 would be this test's own.
    if (process.state() == QProcess::NotRunning || group <= 0)
        return;
    ::kill(-group, SIGTERM);
    if (!process.waitForFinished(3000)) {
        ::kill(-group, SIGKILL);
        process.waitForFinished(3000);
    }
    // Stragglers of the group that outlived its leader.
    ::kill(-group, SIGKILL);
}

// What a service prints first, its display or its address, with the line's end; empty when it
// ends or says nothing in time.
QByteArray firstLine(QProcess& process)
{
    QByteArray text;
    waitUntil([&] {
        process.waitForReadyRead(50);
        text += process.readAllStandardOutput();
        return text.contains('\n') || process.state() == QProcess::NotRunning;
    });
    return text.contains('\n') ? text : QByteArray();
}

// The keysyms of the key names the tests use; a single character is its own keysym.
uint32_t keysymFor(const QString& name)
{
    static const QHash<QString, uint32_t> named {
        {"Tab", 0xff09},       {"Return", 0xff0d},    {"Escape", 0xff1b}, {"space", 0x20},
        {"BackSpace", 0xff08}, {"Delete", 0xffff},    {"Home", 0xff50},   {"End", 0xff57},
        {"Left", 0xff51},      {"Up", 0xff52},        {"Right", 0xff53},  {"Down", 0xff54},
        {"Page_Up", 0xff55},   {"Page_Down", 0xff56}, {"shift", 0xffe1},  {"ctrl", 0xffe3},
        {"alt", 0xffe9},       {"super", 0xffeb},     {"Insert", 0xff63}, {"Menu", 0xff67},
        {"KP_Enter", 0xff8d},  {"KP_Add", 0xffab},
    };
    if (const auto found = named.find(name); found != named.end())
        return *found;
    if (name.size() > 1 && name.startsWith(QLatin1Char('F'))) {
        bool isNumber = false;
        const int n = name.mid(1).toInt(&isNumber);
        if (isNumber && n >= 1 && n <= 12)
            return 0xffbe + static_cast<uint32_t>(n - 1);
    }
    if (name.size() == 1 && name.at(0).unicode() < 0x100)
        return name.at(0).unicode();
    // Any other character by its Unicode keysym, as a keyboard of its script types it.
    if (name.size() == 1)
        return 0x01000000 | name.at(0).unicode();
    return 0;
}

} // namespace

const char* sessionName(Session session)
{
    switch (session) {
    case Session::Openbox:
        return "openbox";
    case Session::Xfwm4:
        return "xfwm4";
    case Session::Metacity:
        return "metacity";
    case Session::Weston:
        return "weston";
    case Session::WestonHeadless:
        return "weston_headless";
    case Session::WestonNative:
        return "weston_native";
    case Session::MutterXWayland:
        return "mutter_xwayland";
    case Session::MutterNative:
        return "mutter_native";
    }
    return "?";
}

qint64 Program::pid() const
{
    return m_process->processId();
}

bool Program::running() const
{
    return m_process->state() != QProcess::NotRunning;
}

bool Program::waitForExit(int timeoutMs)
{
    return !running() || m_process->waitForFinished(timeoutMs);
}

int Program::exitCode() const
{
    return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
}

QByteArray Program::errorOutput()
{
    return m_process->readAllStandardError();
}

void Program::terminate()
{
    if (const auto pid = static_cast<pid_t>(m_process->processId()); running() && pid > 0)
        ::kill(pid, SIGTERM);
}

Desktop::Desktop(Session session) : m_session(session)
{
    QString error;
    QDir().mkpath(m_home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(m_home.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(configFolder());
    // The bus comes before the window manager: xfwm4 reads its settings over it.
    if (isWeston())
        startWeston(error) && startSessionBus(error);
    else if (isMutter())
        startSessionBus(error) && startMutter(error);
    else
        startX(error) && startSessionBus(error) && startWindowManager(error);
    m_error = error;
    // scripts/test lists the window managers a run used from this log.
    if (const QString log = qEnvironmentVariable("TRALUMET_DESKTOP_LOG"); ok() && !log.isEmpty()) {
        QFile file(log);
        if (file.open(QIODevice::Append))
            file.write(m_wmName.toUtf8() + '\n');
    }
}

Desktop::~Desktop()
{
    if (!m_busName.isEmpty())
        QDBusConnection::disconnectFromBus(m_busName);
    for (auto it = m_programs.rbegin(); it != m_programs.rend(); ++it)
        endGroup(*(*it)->m_process);
    if (m_input && m_input != m_connection)
        xcb_disconnect(m_input);
    if (m_connection)
        xcb_disconnect(m_connection);
    for (auto it = m_services.rbegin(); it != m_services.rend(); ++it)
        endGroup(**it);
}

QProcess* Desktop::startProcess(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment, const QString& log,
                                bool asAGroup)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    if (!log.isEmpty())
        process->setStandardErrorFile(log);
    if (asAGroup)
        endsWithTestAsAGroup(*process);
    else
        endsWithTest(*process);
    process->start(program, arguments);
    if (!process->waitForStarted(waitTimeoutMs))
        return nullptr;
    m_services.push_back(std::move(process));
    return m_services.back().get();
}

bool Desktop::startX(QString& error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess* x = startProcess(
        QStringLiteral("Xvfb"),
        {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
        environment);
    if (!x) {
        error = QStringLiteral("Xvfb did not start (package xvfb)");
        return false;
    }
    const QByteArray number = firstLine(*x);
    if (!number.contains('\n')) {
        error = QStringLiteral("Xvfb gave no display: ")
            + QString::fromLocal8Bit(x->readAllStandardError());
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    m_connection = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        error = QStringLiteral("cannot connect to ") + m_display;
        return false;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_input = m_connection;
    m_inputRoot = m_root;
    return true;
}

bool Desktop::startWindowManager(QString& error)
{
    QProcessEnvironment environment = programEnvironment();
    environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    QString program;
    QStringList arguments;
    switch (m_session) {
    case Session::Openbox:
        program = QStringLiteral("openbox");
        arguments = {"--sm-disable"};
        break;
    case Session::Xfwm4:
        program = QStringLiteral("xfwm4");
        arguments = {"--compositor=off", "--sm-client-disable"};
        break;
    case Session::Metacity:
        program = QStringLiteral("metacity");
        arguments = {"--sm-disable", "--no-composite"};
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        break;
    case Session::Weston:
    case Session::WestonHeadless:
    case Session::WestonNative:
    case Session::MutterXWayland:
    case Session::MutterNative:
        return false;
    }
    if (!startProcess(program, arguments, environment)) {
        error = program + QStringLiteral(" did not start");
        return false;
    }
    // The window manager is ready once it names itself on the root window.
    const bool ready = waitUntil([&] {
        const std::vector<uint32_t> check
            = cardinals(m_root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        if (check.empty())
            return false;
        auto cookie = xcb_get_property(m_connection, 0, check[0], atom("_NET_WM_NAME"),
                                       atom("UTF8_STRING"), 0, 256);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        if (!reply)
            return false;
        m_wmName = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                     xcb_get_property_value_length(reply));
        free(reply);
        return !m_wmName.isEmpty();
    });
    if (!ready) {
        error = program + QStringLiteral(" did not take the screen");
        return false;
    }
    // Some managers name themselves a while before they manage new windows: ready means it has
    // managed a window of ours and let it go again.
    if (!managesAWindow()) {
        error = program + QStringLiteral(" named itself but manages no window");
        return false;
    }
    return true;
}

bool Desktop::managesAWindow()
{
    const xcb_window_t probe = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, probe, m_root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const auto listed = [&] {
        const std::vector<uint32_t> clients
            = cardinals(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
        return std::find(clients.begin(), clients.end(), probe) != clients.end();
    };
    // ICCCM: the manager sets WM_STATE on every window it manages. Until it runs its event loop
    // it may drop a request to map (openbox does, while it takes over the windows already there),
    // so the request is made again until it is answered.
    const bool managed = waitUntil([&] {
        if (wmState(probe) == 1)
            return true;
        xcb_map_window(m_connection, probe);
        xcb_flush(m_connection);
        return false;
    });
    xcb_destroy_window(m_connection, probe);
    xcb_flush(m_connection);
    // Gone from its list, so that nothing of the probe is left to the programs' windows.
    return waitUntil([&] { return !listed(); }) && managed;
}

bool Desktop::isWeston() const
{
    return m_session == Session::Weston || m_session == Session::WestonHeadless
        || m_session == Session::WestonNative;
}

xcb_connection_t* Desktop::connectOnceListening(const QString& display)
{
    xcb_connection_t* connection = nullptr;
    waitUntil([&] {
        connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (!xcb_connection_has_error(connection))
            return true;
        xcb_disconnect(connection);
        connection = nullptr;
        return false;
    });
    return connection;
}

QString Desktop::displayAnnounced(const QString& log, const QRegularExpression& line)
{
    QString display;
    waitUntil([&] {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(file.readAll()));
        display = match.captured(1);
        return match.hasMatch();
    });
    return display;
}

bool Desktop::startWeston(QString& error)
{
    // weston draws its output into a window of an X server of its own, which is also its
    // keyboard and mouse: input sent there reaches the client that weston gave the focus.
    // (Its headless backend has no input devices, so it focuses no window at all and takes the
    // X focus back from anyone who sets it.)
    const bool headless = m_session == Session::WestonHeadless;
    if (!headless && !startX(error))
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       m_home.path() + QStringLiteral("/runtime"));
    if (headless)
        environment.remove(QStringLiteral("DISPLAY"));
    else
        environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString log = m_home.path() + QStringLiteral("/weston.log");
    m_waylandDisplay = QStringLiteral("wayland-tralumet");
    const QString backend = headless ? QStringLiteral("--backend=headless-backend.so")
                                     : QStringLiteral("--backend=x11-backend.so");
    if (!startProcess(QStringLiteral("weston"),
                      {backend, "--xwayland", "--socket=" + m_waylandDisplay, "--log=" + log,
                       "--idle-time=0", "--width=1280", "--height=1024"},
                      environment)) {
        error = QStringLiteral("weston did not start (packages weston, xwayland)");
        return false;
    }
    static const QRegularExpression listening(
        QStringLiteral("xserver listening on display (:\\d+)"));
    const QString display = displayAnnounced(log, listening);
    if (display.isEmpty()) {
        error = QStringLiteral("weston started no XWayland");
        return false;
    }
    m_display = display;
    m_wmName = native() ? QStringLiteral("weston (native)") : QStringLiteral("weston");
    // The first X client makes weston start XWayland; connecting may take a moment.
    xcb_connection_t* connection = connectOnceListening(m_display);
    if (!connection) {
        error = QStringLiteral("cannot connect to XWayland at ") + m_display;
        return false;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Its window manager is ready once it names itself, as an X one does.
    waitUntil(
        [&] { return !cardinals(m_root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty(); });
    if (headless) {
        // No case sends input there.
        m_input = m_connection;
        m_inputRoot = m_root;
        m_wmName = QStringLiteral("weston (headless)");
        return true;
    }
    // The pointer inside weston's output window, which then has the X server's focus.
    moveMouse(QPoint(640, 512));
    // The empty output once weston's own shell has drawn it and it holds still.
    if (native()) {
        int steady = 0;
        waitUntil([&] {
            const QByteArray now = westonOutput();
            steady = !now.isEmpty() && now == m_emptyOutput ? steady + 1 : 0;
            m_emptyOutput = now;
            return steady >= 5;
        });
    }
    return true;
}

bool Desktop::startSessionBus(QString& error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // The settings the bus starts services for (dconf, which the accessibility bus launcher
    // writes the session's switches to) are this desktop's, never the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       m_home.path() + QStringLiteral("/runtime"));
    environment.remove(QStringLiteral("GSETTINGS_BACKEND"));
    QProcess* bus = startProcess(QStringLiteral("dbus-daemon"),
                                 {"--session", "--nofork", "--print-address=1"}, environment);
    if (!bus) {
        error = QStringLiteral("dbus-daemon did not start (package dbus-daemon)");
        return false;
    }
    const QByteArray address = firstLine(*bus);
    m_sessionBus = QString::fromLocal8Bit(address.trimmed());
    if (m_sessionBus.isEmpty()) {
        error = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus);
    // The accessibility bus it starts outlives a launcher killed with the test.
    if (!startProcess(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {}, environment, {},
                      true)) {
        error = QStringLiteral("at-spi-bus-launcher did not start (package at-spi2-core)");
        return false;
    }
    return true;
}

QProcessEnvironment Desktop::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       m_home.path() + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // A language list of the caller's own would override the locale given, or the English.
    environment.remove(QStringLiteral("LANGUAGE"));
    if (!m_locale.isEmpty()) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), m_locale);
    }
    if (!m_sessionBus.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus);
    if (!m_xauthority.isEmpty())
        environment.insert(QStringLiteral("XAUTHORITY"), m_xauthority);
    if (isWeston() || isMutter()) {
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_waylandDisplay);
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        // As a user would choose either way.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           native() ? QStringLiteral("wayland") : QStringLiteral("xcb"));
    } else {
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    }
    // Qt's Wayland plugin and the graphics libraries it loads are built without frame pointers:
    // the sanitizer's fast unwinding then loses the stack that tells which library leaked.
    if (native() && environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":fast_unwind_on_malloc=0"));
    environment.insert(m_programVariables);
    return environment;
}

QString Desktop::configFolder() const
{
    return m_home.path() + QStringLiteral("/config/Tralumet 95");
}

QString Desktop::settingsFile() const
{
    return configFolder() + QStringLiteral("/Tralumet 95.ini");
}

void Desktop::writeSettings(const QByteArray& iniText) const
{
    QFile file(settingsFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(iniText);
}

QString Desktop::setting(const QString& key) const
{
    return QSettings(settingsFile(), QSettings::IniFormat).value(key).toString();
}

QByteArray Desktop::settingsText() const
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Desktop::setProgramVariable(const QString& name, const QString& value)
{
    m_programVariables.insert(name, value);
}

Program& Desktop::start(Program::Kind kind, const QStringList& arguments)
{
    return startTool(programPath(kind), arguments);
}

Program& Desktop::start(Program::Kind kind, const QStringList& arguments,
                        const QProcessEnvironment& environment)
{
    return startTool(programPath(kind), arguments, environment);
}

Program& Desktop::startTool(const QString& program, const QStringList& arguments)
{
    return startTool(program, arguments, programEnvironment());
}

Program& Desktop::startTool(const QString& program, const QStringList& arguments,
                            const QProcessEnvironment& environment)
{
    auto started = std::make_unique<Program>();
    started->m_process = std::make_unique<QProcess>();
    started->m_process->setProcessEnvironment(environment);
    endsWithTest(*started->m_process);
    started->m_process->start(program, arguments);
    started->m_process->waitForStarted(waitTimeoutMs);
    m_programs.push_back(std::move(started));
    return *m_programs.back();
}

xcb_atom_t Desktop::atom(const char* name)
{
    auto cookie = xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

QString Desktop::atomName(xcb_atom_t atom)
{
    xcb_get_atom_name_reply_t* reply
        = xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr);
    if (!reply)
        return {};
    const QString name
        = QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    free(reply);
    return name;
}

std::vector<uint32_t> Desktop::cardinals(xcb_window_t window, const char* property, xcb_atom_t type)
{
    std::vector<uint32_t> values;
    if (!m_connection)
        return values;
    auto cookie = xcb_get_property(m_connection, 0, window, atom(property), type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
    if (!reply)
        return values;
    if (reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

QString Desktop::title(xcb_window_t window)
{
    if (native())
        return window && window <= m_nativeWindows.size() ? m_nativeWindows[window - 1].title
                                                          : QString();
    auto cookie = xcb_get_property(m_connection, 0, window, atom("_NET_WM_NAME"),
                                   atom("UTF8_STRING"), 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
    if (!reply)
        return {};
    const QString name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                           xcb_get_property_value_length(reply));
    free(reply);
    return name;
}

std::vector<xcb_window_t> Desktop::windowsOf(const Program& program)
{
    if (native())
        return nativeWindowsOf(program.pid());
    return clientWindows(program.pid());
}

std::vector<xcb_window_t> Desktop::popupsOf(const Program& program)
{
    std::vector<xcb_window_t> found;
    xcb_query_tree_reply_t* tree
        = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
        const bool shownPopup = attributes && attributes->override_redirect
            && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        const std::vector<uint32_t> pid = cardinals(children[i], "_NET_WM_PID", XCB_ATOM_CARDINAL);
        if (shownPopup && !pid.empty() && pid[0] == program.pid())
            found.push_back(children[i]);
    }
    free(tree);
    return found;
}

xcb_window_t Desktop::waitForTitle(const QString& wanted, int timeoutMs)
{
    xcb_window_t window = 0;
    waitUntil(
        [&] {
            if (native()) {
                for (const qint64 pid : accessiblePrograms())
                    for (xcb_window_t w : nativeWindowsOf(pid))
                        if (title(w) == wanted)
                            return (window = w) != 0;
                return false;
            }
            for (xcb_window_t w : clientWindows(0)) {
                if (title(w) == wanted) {
                    window = w;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return window;
}

std::vector<xcb_window_t> Desktop::clientWindows(qint64 wantedPid)
{
    std::vector<xcb_window_t> found;
    if (!m_connection)
        return found;
    // Clients sit below the root, or one level down where a window manager framed them.
    std::function<void(xcb_window_t, int)> visit = [&](xcb_window_t parent, int depth) {
        xcb_query_tree_reply_t* tree
            = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        for (int i = 0; i < count; ++i) {
            const xcb_window_t child = children[i];
            const std::vector<uint32_t> pid = cardinals(child, "_NET_WM_PID", XCB_ATOM_CARDINAL);
            const int state = wmState(child);
            if (!pid.empty() && (wantedPid == 0 || pid[0] == wantedPid)
                && (isViewable(child) || state == 3) && state != -1)
                found.push_back(child);
            else if (depth < 3)
                visit(child, depth + 1);
        }
        free(tree);
    };
    visit(m_root, 0);
    return found;
}

xcb_window_t Desktop::waitForWindow(const Program& program, const QString& wanted, int timeoutMs)
{
    xcb_window_t window = 0;
    waitUntil(
        [&] {
            for (xcb_window_t w : windowsOf(program)) {
                if (wanted.isEmpty() || title(w) == wanted) {
                    window = w;
                    return true;
                }
            }
            return !program.running();
        },
        timeoutMs);
    return window;
}

bool Desktop::waitUntilSettled(xcb_window_t window)
{
    // A native window is where the compositor put it when it was first shown.
    if (native())
        return waitUntil([&] { return nativeViewable(window); });
    QRect last;
    int steady = 0;
    const bool settled = waitUntil([&] {
        const QRect now = frameGeometry(window);
        // weston's window manager draws its frames without announcing their extents.
        const bool framed
            = isWeston() || !cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty();
        steady = (now == last && framed && isViewable(window)) ? steady + 1 : 0;
        last = now;
        return steady >= 5;
    });
    return settled;
}

bool Desktop::waitUntilFocused(xcb_window_t window)
{
    if (waitUntil([&] { return hasKeyboard(window); }, 2000))
        return true;
    activate(window);
    return waitUntil([&] { return hasKeyboard(window); });
}

QRect Desktop::clientGeometry(xcb_window_t window)
{
    if (native())
        return nativeGeometry(window);
    xcb_get_geometry_reply_t* geometry
        = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
    QRect rect;
    if (geometry && place)
        rect = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    free(geometry);
    free(place);
    return rect;
}

QMargins Desktop::frameExtents(xcb_window_t window)
{
    // A native window draws its own frame.
    if (native())
        return {};
    const std::vector<uint32_t> e = cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (e.size() < 4)
        return {};
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

QRect Desktop::frameGeometry(xcb_window_t window)
{
    return clientGeometry(window).marginsAdded(frameExtents(window));
}

MotifHints Desktop::motifHints(xcb_window_t window)
{
    MotifHints hints;
    if (native())
        return hints;
    const xcb_atom_t motif = atom("_MOTIF_WM_HINTS");
    const std::vector<uint32_t> v = cardinals(window, "_MOTIF_WM_HINTS", motif);
    if (v.size() >= 3) {
        hints.present = true;
        hints.flags = v[0];
        hints.functions = v[1];
        hints.decorations = v[2];
    }
    return hints;
}

QStringList Desktop::allowedActions(xcb_window_t window)
{
    QStringList names;
    for (uint32_t a : cardinals(window, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM))
        names.append(atomName(a));
    return names;
}

QStringList Desktop::netWmState(xcb_window_t window)
{
    QStringList names;
    for (uint32_t a : cardinals(window, "_NET_WM_STATE", XCB_ATOM_ATOM))
        names.append(atomName(a));
    return names;
}

int Desktop::wmState(xcb_window_t window)
{
    // A Wayland client is not told whether it is minimised: shown is all there is to know.
    if (native())
        return nativeViewable(window) ? 1 : -1;
    const std::vector<uint32_t> v = cardinals(window, "WM_STATE", atom("WM_STATE"));
    return v.empty() ? -1 : int(v[0]);
}

bool Desktop::isViewable(xcb_window_t window)
{
    if (native())
        return nativeViewable(window);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    return viewable;
}

xcb_window_t Desktop::frameOf(xcb_window_t window)
{
    for (xcb_window_t at = window;;) {
        xcb_query_tree_reply_t* tree
            = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, at), nullptr);
        if (!tree)
            return window;
        const xcb_window_t parent = tree->parent;
        free(tree);
        if (parent == m_root || parent == XCB_NONE)
            return at;
        at = parent;
    }
}

xcb_window_t Desktop::activeWindow()
{
    if (native())
        return nativeActiveWindow();
    const std::vector<uint32_t> v = cardinals(m_root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return v.empty() ? 0 : v[0];
}

xcb_window_t Desktop::inputFocus()
{
    if (native())
        return nativeActiveWindow();
    xcb_get_input_focus_reply_t* reply
        = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : 0;
    free(reply);
    return focus;
}

bool Desktop::hasKeyboard(xcb_window_t window)
{
    return inputFocus() == window && (!isWeston() || activeWindow() == window);
}

xcb_window_t Desktop::transientFor(xcb_window_t window)
{
    if (native())
        return 0;
    const std::vector<uint32_t> v = cardinals(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return v.empty() ? 0 : v[0];
}

void Desktop::sendClientMessage(xcb_window_t window, const char* type, std::array<uint32_t, 5> data)
{
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    for (int i = 0; i < 5; ++i)
        event.data.data32[i] = data[static_cast<size_t>(i)];
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    sync();
}

void Desktop::activate(xcb_window_t window)
{
    if (native()) {
        // A click into the window's title bar, which the program draws.
        const QRect frame = nativeGeometry(window);
        if (frame.isValid())
            click(QPoint(frame.center().x(), frame.top() + 8));
        return;
    }
    // weston's headless output has no keyboard, so it focuses nothing: the test does for it what
    // its window manager does on activation.
    if (isWeston()) {
        // weston takes no activation requests from others; a click on the title bar it draws
        // above the window activates it.
        const QRect client = clientGeometry(window);
        click(QPoint(client.center().x(), client.top() - 10));
        return;
    }
    // Source 2: a pager or taskbar acting for the user.
    sendClientMessage(window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0});
}

void Desktop::minimize(xcb_window_t window)
{
    sendClientMessage(window, "WM_CHANGE_STATE", {3, 0, 0, 0, 0});
}

void Desktop::closeWindow(xcb_window_t window)
{
    if (native()) {
        // mutter's own key for closing the active window, which sends what a close button of
        // the compositor's would; weston has none: there the close button in the top right
        // corner of the frame the program or Qt draws.
        if (isMutter()) {
            if (!waitUntil([&] { return nativeActive(window); }, 2000))
                activate(window);
            pressKeys(QStringLiteral("alt+F4"));
        } else if (const QRect frame = nativeGeometry(window); frame.isValid()) {
            click(QPoint(frame.right() - 11, frame.top() + 12));
        }
        return;
    }
    if (!isWeston()) {
        sendClientMessage(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0});
        return;
    }
    // weston's window manager takes no close requests from others; its close button sends this.
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    sync();
}

void Desktop::moveFrameTo(xcb_window_t window, QPoint frameTopLeft)
{
    // Gravity 1 (north-west): the place is the frame's; x and y given; source 2.
    const uint32_t flags = 1u | (1u << 8) | (1u << 9) | (2u << 12);
    sendClientMessage(window, "_NET_MOVERESIZE_WINDOW",
                      {flags, uint32_t(frameTopLeft.x()), uint32_t(frameTopLeft.y()), 0, 0});
}

void Desktop::sync()
{
    if (!m_connection)
        return;
    if (m_input && m_input != m_connection)
        free(xcb_get_input_focus_reply(m_input, xcb_get_input_focus(m_input), nullptr));
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

bool Desktop::waitUntilHandled(xcb_window_t window)
{
    sync();
    // A connection of its own, so that the notes it selects on the root reach no other reader.
    xcb_connection_t* connection = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    // Qt sends the answer to the root for those selecting its structure notes (and the manager).
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    static uint32_t pings = 0;
    const uint32_t stamp = 0x5a000000u + ++pings;
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t ping = atom("_NET_WM_PING");
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = ping;
    event.data.data32[1] = stamp;
    event.data.data32[2] = window;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    const bool answered = waitUntil([&] {
        bool pong = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                pong = pong
                    || (m->type == protocols && m->data.data32[0] == ping
                        && m->data.data32[1] == stamp);
            }
            free(e);
        }
        return pong;
    });
    xcb_disconnect(connection);
    return answered;
}

uint8_t Desktop::keycodeFor(uint32_t keysym, bool& shifted)
{
    const xcb_setup_t* setup = xcb_get_setup(m_input);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        m_input, xcb_get_keyboard_mapping(m_input, first, count), nullptr);
    uint8_t found = 0;
    shifted = false;
    if (mapping) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
        const int perKey = mapping->keysyms_per_keycode;
        for (int k = 0; k < count && !found; ++k) {
            for (int column = 0; column < std::min(perKey, 2); ++column) {
                if (syms[k * perKey + column] == keysym) {
                    found = static_cast<uint8_t>(first + k);
                    shifted = column == 1;
                    break;
                }
            }
        }
        // A character the keyboard has no key for (a Cyrillic letter on a US keyboard) goes on
        // a key that has none, as a second layout would put it there. The server tells the
        // clients of the new map before any key of it is pressed.
        const bool unicode = (keysym & 0xff000000) == 0x01000000;
        for (int k = count - 1; unicode && !found && k >= 0; --k) {
            const xcb_keysym_t* key = syms + k * perKey;
            if (std::all_of(key, key + perKey, [](xcb_keysym_t sym) { return sym == 0; })) {
                std::vector<xcb_keysym_t> placed(size_t(perKey), 0);
                placed[0] = keysym;
                found = static_cast<uint8_t>(first + k);
                xcb_change_keyboard_mapping(m_input, 1, found, uint8_t(perKey), placed.data());
                xcb_flush(m_input);
                sync();
            }
        }
        free(mapping);
    }
    return found;
}

void Desktop::fakeKey(uint8_t keycode, bool press)
{
    xcb_test_fake_input(m_input, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    xcb_flush(m_input);
    sync();
}

void Desktop::pressKeys(const QString& keys)
{
    // "ctrl+shift+Tab": the modifiers are held while the last key goes down and up.
    const QStringList parts = keys.split(QLatin1Char('+'));
    if (isMutter()) {
        // mutter finds the key and the level of each keysym itself.
        std::vector<uint32_t> held;
        for (const QString& part : parts) {
            const uint32_t keysym = keysymFor(part);
            if (!keysym)
                continue;
            remoteKey(keysym, true);
            held.push_back(keysym);
        }
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            remoteKey(*it, false);
        return;
    }
    std::vector<uint8_t> held;
    bool needsShift = false;
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        bool shifted = false;
        const uint8_t code = keycodeFor(keysymFor(parts[i]), shifted);
        if (!code)
            continue;
        if (last && shifted && !needsShift) {
            bool unused = false;
            held.push_back(keycodeFor(keysymFor(QStringLiteral("shift")), unused));
            fakeKey(held.back(), true);
        }
        if (parts[i] == QLatin1String("shift"))
            needsShift = true;
        fakeKey(code, true);
        if (last)
            fakeKey(code, false);
        else
            held.push_back(code);
    }
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        fakeKey(*it, false);
}

void Desktop::holdKey(const QString& key, bool down)
{
    bool shifted = false;
    if (const uint8_t code = keycodeFor(keysymFor(key), shifted))
        fakeKey(code, down);
}

void Desktop::typeText(const QString& text)
{
    for (const QChar c : text)
        pressKeys(c == QLatin1Char(' ') ? QStringLiteral("space") : QString(c));
}

void Desktop::moveMouse(QPoint rootPosition)
{
    if (isMutter()) {
        remotePointerTo(rootPosition);
        // mutter passes the motion on to XWayland a while after the call returns (up to 70 ms
        // under load), and a button pressed before XWayland has it lands where the pointer was:
        // as a hand does, the button waits until the X server has the pointer where it is asked.
        if (!native()) {
            waitUntil([&] {
                xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(
                    m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
                const bool there = pointer && pointer->root_x == rootPosition.x()
                    && pointer->root_y == rootPosition.y();
                free(pointer);
                return there;
            });
        }
        return;
    }
    xcb_test_fake_input(m_input, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_inputRoot,
                        static_cast<int16_t>(rootPosition.x()),
                        static_cast<int16_t>(rootPosition.y()), 0);
    xcb_flush(m_input);
    sync();
}

void Desktop::click(QPoint rootPosition, int button)
{
    moveMouse(rootPosition);
    if (isMutter()) {
        remoteButton(button, true);
        remoteButton(button, false);
        return;
    }
    xcb_test_fake_input(m_input, XCB_BUTTON_PRESS, static_cast<uint8_t>(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    sync();
    xcb_test_fake_input(m_input, XCB_BUTTON_RELEASE, static_cast<uint8_t>(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    sync();
}

void Desktop::doubleClick(QPoint rootPosition)
{
    moveMouse(rootPosition);
    for (int click = 0; click < 2; ++click) {
        for (const bool press : {true, false}) {
            if (isMutter())
                remoteButton(1, press);
            else
                xcb_test_fake_input(m_input, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1,
                                    XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
    }
    sync();
}

void Desktop::drag(QPoint from, QPoint to, const std::function<bool()>& arrived, int button)
{
    if (isMutter()) {
        moveMouse(from);
        remoteButton(button, true);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i)
            remotePointerBy((to - from) * i / steps - (to - from) * (i - 1) / steps);
        remoteButton(button, false);
        return;
    }
    moveMouse(from);
    xcb_test_fake_input(m_input, XCB_BUTTON_PRESS, static_cast<uint8_t>(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    sync();
    waitUntilManagerHandled();
    // In steps, as a hand moves: managers start a move only past a small threshold, and move the
    // window by the steps after that. Each step is taken in before the next: a manager that
    // finds several motions waiting keeps only the last, which may be the one that starts it.
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        moveMouse(from + (to - from) * i / steps);
        waitUntilManagerHandled();
    }
    if (arrived)
        waitUntil(arrived);
    xcb_test_fake_input(m_input, XCB_BUTTON_RELEASE, static_cast<uint8_t>(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    sync();
}

bool Desktop::waitUntilManagerHandled()
{
    sync();
    const std::vector<uint32_t> supported = cardinals(m_root, "_NET_SUPPORTED", XCB_ATOM_ATOM);
    if (isWeston()
        || std::find(supported.begin(), supported.end(), atom("_NET_REQUEST_FRAME_EXTENTS"))
            == supported.end())
        return false;
    // A window never mapped, whose extents the manager sets when asked: the answer comes after
    // every event it had before the question.
    const xcb_window_t probe = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, probe, m_root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    sendClientMessage(probe, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
    const bool answered = waitUntil(
        [&] { return !cardinals(probe, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty(); });
    xcb_destroy_window(m_connection, probe);
    xcb_flush(m_connection);
    return answered;
}

Control Desktop::focusedControl(const Program& program)
{
    ScreenReader reader(program);
    const std::optional<Accessible> focus = reader.focused();
    return focus ? Control {focus->name, focus->role, true} : Control();
}

Control Desktop::waitForFocus(const Program& program, const QString& name, int timeoutMs)
{
    Control focus;
    waitUntil([&] { return (focus = focusedControl(program)).name == name; }, timeoutMs);
    return focus;
}

QString Desktop::clipboardText()
{
    QProcess xclip;
    xclip.setProcessEnvironment(programEnvironment());
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-o"});
    if (!xclip.waitForFinished(5000)) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

void Desktop::setClipboardText(const QString& text)
{
    // xclip stays behind as the owner until another takes the clipboard.
    Program& owner = startTool(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    owner.m_process->write(text.toUtf8());
    owner.m_process->closeWriteChannel();
    waitUntil([&] { return clipboardText() == text; }, 5000);
}

} // namespace systemtest
