// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A desktop of its own for one system test: an X server, a window manager or a Wayland
// compositor with XWayland, a session bus with an accessibility bus, and the built programs
// started in it as separate processes, driven by real X input and read back as a user sees them.
//
//   Desktop desktop(Session::Openbox);          // starts Xvfb -displayfd + openbox, or weston
//   ASSERT_TRUE(desktop.ok()) << desktop.error();
//   desktop.writeSettings("[AppState]\nLeft=1500\nTop=1200\n");
//   Program& main = desktop.start(Program::Main);
//   xcb_window_t w = desktop.waitForWindow(main, "Tralumet 95");   // 0 after the time limit
//   desktop.waitUntilSettled(w);                // mapped, focused, frame extents known
//   QRect frame = desktop.frameGeometry(w);     // root coordinates, title bar included
//   desktop.pressKeys("Tab");                   // XTest: "Tab", "shift+Tab", "alt+o", "Return"
//   desktop.typeText("12.5");
//   desktop.click(desktop.clientGeometry(w).topLeft() + QPoint(250, 80));    // button 1
//   desktop.drag(from, to, arrived);            // press, move in steps, release once arrived()
//   Control focus = desktop.focusedControl(main);   // AT-SPI: name and role of the focused one
//   desktop.waitForFocus(main, "OK");           // the focus follows a key press a moment later
//   ScreenReader reader(main);                  // screenreader.h: the whole tree, by name
//   reader.first("Input")->has(Accessible::Enabled); reader.selectedRows("Conversion Type");
//   desktop.closeWindow(w);                     // as the title bar's close button does
//   main.waitForExit();                         // bounded; false when it did not end
//   QString left = desktop.setting("AppState/Left");
//
// desktoptest.h gives a GoogleTest fixture, DesktopTest<Param>, with one Desktop per table row
// (the row's session, or the first member of a tuple row) in `desktop`.
// Every wait is bounded (waitTimeoutMs) and every process the desktop started, programs
// included, is ended by the destructor, each by its own process group. Window queries read the
// X server directly (geometry, _NET_FRAME_EXTENTS, _MOTIF_WM_HINTS, _NET_WM_ALLOWED_ACTIONS,
// WM_STATE, _NET_WM_STATE); requests such as activate() and minimize() are the client messages
// a pager or a taskbar sends. `Session::Weston` runs the programs in a Wayland session
// (WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland set, DISPLAY from the compositor's XWayland).
// weston runs without a screen on an X server of its own (its x11 backend), which is its output,
// keyboard and mouse: XTest input goes there and weston passes it on, while the window queries
// read XWayland. Its headless backend has no input devices, focuses no window and takes back the
// X focus from anyone who sets it, so keyboard cases cannot run there; `Session::WestonHeadless`
// runs weston there for the cases that need no input. Under weston activate() clicks the title
// bar weston draws and closeWindow() sends WM_DELETE_WINDOW as its close button does; weston
// announces no frame extents, so a frame there is the client area.
// The screen reader (screenreader.h) finds the program's accessibility bus through the session
// bus address in its environment. It reads the active window only for the focus: a window behind
// a modal dialog keeps a focused object of its own, and Qt marks the current tab of a tab row and
// the current row of a list as focused whether or not the row or the list has the focus, so such
// an item never counts, the row or the list does.
// `Session::MutterXWayland` and `Session::MutterNative` run GNOME's mutter without a screen
// (--headless with one virtual monitor of 1280x1024) on a session bus of its own, with its
// XWayland; input goes through mutter's remote-desktop interface (org.gnome.Mutter.RemoteDesktop:
// keysyms, pointer motion and buttons), and the pointer is placed by moving it into the top-left
// corner and on from there. mutter centres new windows (its center-new-windows setting), which is
// where a native window is on its screen. `Session::WestonNative` and `Session::MutterNative` run
// the programs as Wayland clients (QT_QPA_PLATFORM=wayland), where no X server knows their
// windows: a window is then a number the desktop gives a top-level object of the program's
// accessibility tree, known by the program's process and the window's title, and the queries
// answer from that tree (the title, shown or not, the active window for the focus); the place of
// such a window is known under mutter where mutter put it, and under weston, with one window
// shown, as the part of weston's output that differs from the empty one.
// Each Desktop appends its window manager's name to $TRALUMET_DESKTOP_LOG when that is set.
#include "support/waituntil.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>
#include <xcb/xcb.h>

class QRegularExpression;

// Readable failure messages for the Qt values the tests compare.
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QPoint& p, std::ostream* out)
{
    *out << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

namespace systemtest {

// The X11 window managers; weston with the programs through XWayland, without a screen
// (headless) and natively; GNOME's mutter (headless) with the programs through its XWayland and
// natively.
enum class Session {
    Openbox,
    Xfwm4,
    Metacity,
    Weston,
    WestonHeadless,
    WestonNative,
    MutterXWayland,
    MutterNative
};

// "openbox", "xfwm4", "metacity", "weston", "weston_headless", "weston_native",
// "mutter_xwayland", "mutter_native": also the name a test row gets.
const char* sessionName(Session session);

// The X11 window managers the suite runs under, mutter in both modes, and every session with the
// Wayland ones.
inline const std::vector<Session> windowManagers {Session::Openbox, Session::Xfwm4,
                                                  Session::Metacity};
inline const std::vector<Session> mutterSessions {Session::MutterXWayland, Session::MutterNative};
inline const std::vector<Session> allSessions {
    Session::Openbox,      Session::Xfwm4,          Session::Metacity,    Session::Weston,
    Session::WestonNative, Session::MutterXWayland, Session::MutterNative};

inline constexpr int waitTimeoutMs = 15000;

// Polls `condition` every few milliseconds until it holds or `timeoutMs` have passed.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = waitTimeoutMs)
{
    return ::waitUntil(condition, timeoutMs, 20);
}

// One of the built programs, started by a Desktop.
class Program
{
public:
    enum Kind { Main, Calculator };

    qint64 pid() const;
    bool running() const;
    // False when the program has not ended within the time.
    bool waitForExit(int timeoutMs = waitTimeoutMs);
    int exitCode() const;
    QByteArray errorOutput();
    // SIGTERM, which the programs answer by closing their windows as the user would.
    void terminate();

private:
    friend class Desktop;
    std::unique_ptr<QProcess> m_process;
};

// The window manager's _MOTIF_WM_HINTS as read from the X server.
struct MotifHints
{
    bool present = false;
    uint32_t flags = 0;
    uint32_t functions = 0;
    uint32_t decorations = 0;
    enum : uint32_t { FunctionsField = 1, DecorationsField = 2 };
    enum : uint32_t {
        FuncAll = 1,
        FuncResize = 2,
        FuncMove = 4,
        FuncMinimize = 8,
        FuncMaximize = 16,
        FuncClose = 32
    };
    enum : uint32_t {
        DecorAll = 1,
        DecorBorder = 2,
        DecorResizeH = 4,
        DecorTitle = 8,
        DecorMenu = 16,
        DecorMinimize = 32,
        DecorMaximize = 64
    };
};

// A control as a screen reader finds it over AT-SPI.
struct Control
{
    QString name;
    QString role; // AT-SPI role name, e.g. "push button", "list", "page tab list"
    bool found = false;
};

class Desktop
{
public:
    explicit Desktop(Session session);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    // Whether the programs are Wayland clients (no X server knows their windows).
    bool native() const;
    bool isMutter() const;
    QString error() const { return m_error; }
    Session session() const { return m_session; }
    // The window manager's own name (_NET_SUPPORTING_WM_CHECK's _NET_WM_NAME).
    QString windowManagerName() const { return m_wmName; }
    QString display() const { return m_display; }

    // The programs' settings: the folder, the main settings file, and a value by "Section/Key".
    QString configFolder() const;
    QString settingsFile() const;
    void writeSettings(const QByteArray& iniText) const;
    QString setting(const QString& key) const;
    QByteArray settingsText() const;

    // The locale of the programs started from now on ("de_DE.UTF-8"): their language and number
    // formats. Without one they speak the programs' own English.
    void useLocale(const QString& locale) { m_locale = locale; }

    Program& start(Program::Kind kind, const QStringList& arguments = {});
    // A variable that programs started from now on get in their environment (a stray one, say).
    void setProgramVariable(const QString& name, const QString& value);
    // Another helper program started in the desktop's environment (xclip, say).
    Program& startTool(const QString& program, const QStringList& arguments);
    // The same in an environment of the test's own, programEnvironment() changed.
    Program& start(Program::Kind kind, const QStringList& arguments,
                   const QProcessEnvironment& environment);
    Program& startTool(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment);
    // What the programs are started with: the desktop's display, buses and folders, and
    // accessibility turned on whether or not a screen reader runs.
    QProcessEnvironment programEnvironment() const;

    // The top-level client window of `program` whose title is `title` (any when empty), once it
    // is mapped; 0 after the time limit.
    xcb_window_t waitForWindow(const Program& program, const QString& title,
                               int timeoutMs = waitTimeoutMs);
    // The window titled `title` of any program, the ones the programs start included.
    xcb_window_t waitForTitle(const QString& title, int timeoutMs = waitTimeoutMs);
    // The shown client windows of `program` (the mapped and the minimised ones).
    std::vector<xcb_window_t> windowsOf(const Program& program);
    // The menus and other popups of `program` on the screen: its mapped windows that no window
    // manager frames (override-redirect). X11 and XWayland only.
    std::vector<xcb_window_t> popupsOf(const Program& program);
    // Waits until the window manager has framed `window` (its frame extents are set) and the
    // window's place has stopped changing; false after the time limit.
    bool waitUntilSettled(xcb_window_t window);

    // Waits until `window` has the keyboard (hasKeyboard); where the window manager does not give
    // it to a new window soon (xfwm4 at times), asks for it as a task bar would.
    bool waitUntilFocused(xcb_window_t window);

    QString title(xcb_window_t window);
    QRect clientGeometry(xcb_window_t window); // root coordinates
    QMargins frameExtents(xcb_window_t window);
    QRect frameGeometry(xcb_window_t window); // the client plus the frame extents
    MotifHints motifHints(xcb_window_t window);
    QStringList allowedActions(xcb_window_t window); // e.g. "_NET_WM_ACTION_CLOSE"
    QStringList netWmState(xcb_window_t window); // e.g. "_NET_WM_STATE_MODAL"
    // ICCCM WM_STATE: 0 withdrawn, 1 normal, 3 iconic; -1 when unset.
    int wmState(xcb_window_t window);
    bool isViewable(xcb_window_t window);
    // The frame the window manager put `window` in (its ancestor below the root), `window`
    // itself when it has none.
    xcb_window_t frameOf(xcb_window_t window);
    xcb_window_t activeWindow();
    xcb_window_t inputFocus(); // the X server's keyboard focus
    // Whether keys typed now reach `window`: it has the X focus, and under weston also the
    // compositor's keyboard, which weston names in _NET_ACTIVE_WINDOW (a client can give itself
    // the X focus there while weston's keyboard is on no window at all).
    bool hasKeyboard(xcb_window_t window);
    xcb_window_t transientFor(xcb_window_t window);

    // Client messages as a taskbar or pager sends them.
    void activate(xcb_window_t window);
    void minimize(xcb_window_t window);
    void closeWindow(xcb_window_t window);
    void moveFrameTo(xcb_window_t window, QPoint frameTopLeft); // _NET_MOVERESIZE_WINDOW

    // Real input through XTest. Keys are xdotool-like: "Tab", "shift+Tab", "alt+o", "ctrl+v",
    // "Return", "Escape", "space", "Down", "F1", "a".
    void pressKeys(const QString& keys);
    void typeText(const QString& text);
    // One key pressed and held (`down`) or let go, for a test that waits for what the first key
    // of a combination does before it presses the next.
    void holdKey(const QString& key, bool down);
    void moveMouse(QPoint rootPosition);
    void click(QPoint rootPosition, int button = 1);
    // Two clicks of the left button sent at once, well within any double-click time.
    void doubleClick(QPoint rootPosition);
    // Holds the button until `arrived` holds (bounded), as a hand lets go once the thing it drags
    // is where it should be; without it, at once.
    void drag(QPoint from, QPoint to, const std::function<bool()>& arrived = {}, int button = 1);

    // The control of `program` that has the keyboard focus, as ScreenReader::focused() finds it.
    Control focusedControl(const Program& program);
    // Waits until the control named `name` has the focus; gives the last focused control seen.
    Control waitForFocus(const Program& program, const QString& name,
                         int timeoutMs = waitTimeoutMs);
    // The clipboard of the session (the X CLIPBOARD selection, which XWayland shares with
    // Wayland clients); empty when nobody owns it.
    QString clipboardText();
    void setClipboardText(const QString& text);
    // The same clipboard as a Wayland client reads and writes it (wl-paste, wl-copy); in a
    // session without a Wayland compositor, the X one.
    QString waylandClipboardText();
    void setWaylandClipboardText(const QString& text);

    // Waits until the program of `window` has taken in every X event sent to it so far, input
    // included, and drawn what they changed: it answers a _NET_WM_PING sent behind them (Qt
    // answers it as it reads it, after its widgets had the events before it, and its drawing
    // requests reach the X server before its answer). False after the time limit.
    bool waitUntilHandled(xcb_window_t window);

    // Waits until the window manager has taken in every event sent so far: it answers a
    // _NET_REQUEST_FRAME_EXTENTS sent behind them. False where it takes no such request.
    bool waitUntilManagerHandled();

    // Returns once the X servers have carried out every request sent so far (input included)
    // and sent its events on; the clients and the window manager act on them in their own time,
    // so what follows waits for the state it needs.
    void sync();

private:
    bool startX(QString& error);
    bool startWindowManager(QString& error);
    bool managesAWindow();
    bool startWeston(QString& error);
    bool isWeston() const;
    // The X display a compositor's log names in the first match of `line` (its first group),
    // once it has written it; empty after the time limit.
    static QString displayAnnounced(const QString& log, const QRegularExpression& line);
    // A connection to the X server at `display` once it takes one (XWayland starts with its
    // first client); null after the time limit.
    static xcb_connection_t* connectOnceListening(const QString& display);
    // waylanddesktop.cpp: mutter, its input, and the windows of native programs.
    bool startMutter(QString& error);
    bool startRemoteDesktop(QString& error);
    void remoteKey(uint32_t keysym, bool press);
    void remotePointerTo(QPoint position);
    void remotePointerBy(QPoint distance);
    void remoteButton(int button, bool press);
    xcb_window_t nativeWindow(qint64 pid, const QString& title);
    std::vector<xcb_window_t> nativeWindowsOf(qint64 pid);
    std::vector<qint64> accessiblePrograms();
    // Whether the native window has the AT-SPI `state` (Accessible::Showing, ::Active).
    bool nativeHas(xcb_window_t window, int state);
    bool nativeViewable(xcb_window_t window);
    bool nativeActive(xcb_window_t window);
    xcb_window_t nativeActiveWindow();
    QRect nativeGeometry(xcb_window_t window);
    QString runTool(const QString& program, const QStringList& arguments);
    // weston natively: its output as the X server of its x11 backend holds it, and the part of
    // it that differs from the empty output.
    QByteArray westonOutput();
    QRect westonShownArea();
    QByteArray m_emptyOutput;
    bool startSessionBus(QString& error);
    // Its standard error goes to `log` when one is given. `asAGroup` for a program that starts a
    // server that would outlive it (endsWithTestAsAGroup).
    QProcess* startProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment, const QString& log = {},
                           bool asAGroup = false);
    xcb_atom_t atom(const char* name);
    QString atomName(xcb_atom_t atom);
    std::vector<xcb_window_t> clientWindows(qint64 pid); // 0: of any program
    std::vector<uint32_t> cardinals(xcb_window_t window, const char* property, xcb_atom_t type);
    void sendClientMessage(xcb_window_t window, const char* type, std::array<uint32_t, 5> data);
    void fakeKey(uint8_t keycode, bool press);
    uint8_t keycodeFor(uint32_t keysym, bool& shifted);

    Session m_session;
    QString m_error;
    QString m_wmName;
    QString m_display;
    QString m_waylandDisplay;
    QString m_sessionBus;
    QString m_remoteSession; // mutter's remote-desktop session object
    QString m_xauthority; // the cookie of mutter's XWayland
    QString m_busName; // this desktop's connection to the session bus
    // The windows of native programs: a window's number is its place here plus one.
    struct NativeWindow
    {
        qint64 pid;
        QString title;
    };
    std::vector<NativeWindow> m_nativeWindows;
    QProcessEnvironment m_programVariables;
    QString m_locale;
    QTemporaryDir m_home;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    // Where input goes: the same X server, or under weston the one that weston reads.
    xcb_connection_t* m_input = nullptr;
    xcb_window_t m_inputRoot = 0;
    std::vector<std::unique_ptr<QProcess>> m_services; // X server, WM, buses: ended last
    std::vector<std::unique_ptr<Program>> m_programs;
};

} // namespace systemtest
