// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and measures what its user sees: the time until the first drawing reaches the
// top-level window with the given title (the first X DAMAGE event on it that covers any pixel: a
// busy server may report an empty one before anything is drawn), and the program's resident
// memory a settled while later. The window is followed wherever a window manager
// reparents it, so this works on a bare X server and under a window manager alike.
//
//   first_frame [OPTIONS] TITLE PROGRAM [ARGUMENTS...]
//     prints "MILLISECONDS RSS_KIB CPU_MS", then ends the program (its process group) with
//     SIGTERM. CPU_MS is the CPU time all its threads had used at the first frame, which
//     other programs' load hardly moves, unlike the time to the frame.
//   --settle MS          how long to wait after the first frame before reading the memory (500)
//   --key KEYS --then TITLE2
//                        after settling, press KEYS ("F1", "ctrl+o") in the window and print
//                        the time from the press to the first frame of the window TITLE2 and
//                        the CPU time the program used between the two, as two more figures
//   --openings N         with --key: open the window TITLE2 N times, closing it each time as a
//                        window manager's close button does, and print four more figures: the
//                        resident memory a settled while after the first opening, the time and
//                        the CPU time of the N-th opening as for the first, and the resident
//                        memory a settled while after it
//   --idle SECONDS       after settling, leave the program alone for SECONDS and print, as four
//                        more figures, its wakeups (the voluntary context switches of all its
//                        threads: each is a sleep it woke from), its CPU time in milliseconds,
//                        the X DAMAGE events on its window and the pixels they covered
//   first_frame --wait-wm
//                        waits until a window manager names itself on the root window
// With FIRST_FRAME_STAMPS set it also tells, on standard error, the start and the first frame on
// the monotonic clock.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template<typename Reply> std::unique_ptr<Reply, decltype(&free)> owned(Reply* reply)
{
    return {reply, &free};
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    auto reply = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            size_t(xcb_get_property_value_length(reply.get()))};
}

// What a program has cost since it started, all its threads together.
struct Usage
{
    long long switches = 0;
    double cpuMs = 0;
};

std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

long long statusField(const std::string& status, const char* name)
{
    const size_t at = status.find(name);
    return at == std::string::npos ? 0 : std::atoll(status.c_str() + at + std::strlen(name));
}

Usage usage(pid_t pid)
{
    Usage total;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder)
        return total;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        const std::string status = readFile(task + "/status");
        // Only the voluntary ones: an involuntary switch is the scheduler taking the CPU from a
        // thread that was running anyway, which the machine's other load decides.
        total.switches += statusField(status, "\nvoluntary_ctxt_switches:");
        // The first figure of schedstat is the time on a CPU, in nanoseconds.
        total.cpuMs += std::atof(readFile(task + "/schedstat").c_str()) / 1e6;
    }
    closedir(folder);
    return total;
}

long residentKiB(pid_t pid)
{
    return long(statusField(readFile("/proc/" + std::to_string(pid) + "/status"), "VmRSS:"));
}

// The key codes that give these key symbols on the server's keyboard.
xcb_keycode_t keycode(xcb_connection_t* connection, uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = owned(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)),
        nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int code = 0; code < count; ++code) {
        for (int i = 0; i < map->keysyms_per_keycode; ++i) {
            if (syms[code * map->keysyms_per_keycode + i] == keysym)
                return xcb_keycode_t(setup->min_keycode + code);
        }
    }
    return 0;
}

// "F1", "ctrl+o", "f12": modifiers first, then one key.
std::vector<xcb_keycode_t> keyCodes(xcb_connection_t* connection, std::string keys)
{
    std::vector<xcb_keycode_t> codes;
    for (char& c : keys)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    std::stringstream parts(keys);
    std::string part;
    while (std::getline(parts, part, '+')) {
        uint32_t sym = 0;
        if (part == "ctrl")
            sym = 0xffe3; // Control_L
        else if (part == "shift")
            sym = 0xffe1; // Shift_L
        else if (part == "alt")
            sym = 0xffe9; // Alt_L
        else if (part.size() > 1 && part[0] == 'f')
            sym = 0xffbe + uint32_t(std::atoi(part.c_str() + 1) - 1); // F1 and on
        else if (part.size() == 1)
            sym = uint32_t(part[0]); // Latin-1 letters and digits are their own symbols
        const xcb_keycode_t code = sym ? keycode(connection, sym) : 0;
        if (!code) {
            std::fprintf(stderr, "first_frame: no key for '%s'\n", part.c_str());
            std::exit(2);
        }
        codes.push_back(code);
    }
    return codes;
}

class Watcher
{
public:
    bool connect()
    {
        // A server that has just started may refuse the first connection.
        m_connection = xcb_connect(nullptr, nullptr);
        for (int attempt = 0; attempt < 20 && xcb_connection_has_error(m_connection); ++attempt) {
            xcb_disconnect(m_connection);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_connection = xcb_connect(nullptr, nullptr);
        }
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "first_frame: no X display\n");
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        return true;
    }

    ~Watcher()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool waitForWindowManager(int timeoutMs)
    {
        const xcb_atom_t check = atom(m_connection, "_NET_SUPPORTING_WM_CHECK");
        const xcb_atom_t name = atom(m_connection, "_NET_WM_NAME");
        const auto start = Clock::now();
        do {
            auto reply = owned(xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, m_root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
            if (reply && xcb_get_property_value_length(reply.get()) == 4) {
                const xcb_window_t wm
                    = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
                if (!textProperty(m_connection, wm, name).empty())
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (msSince(start) < timeoutMs);
        return false;
    }

    bool startWatching()
    {
        const xcb_query_extension_reply_t* damage
            = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
            return false;
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_connection,
                                            xcb_damage_query_version(m_connection,
                                                                     XCB_DAMAGE_MAJOR_VERSION,
                                                                     XCB_DAMAGE_MINOR_VERSION),
                                            nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }

    // Waits for the first drawing on a top-level window titled `title` created since watching
    // began; returns that window, or none once `timeoutMs` passed.
    xcb_window_t waitForFrame(const std::string& title, int timeoutMs)
    {
        const auto start = Clock::now();
        while (xcb_generic_event_t* event = nextEvent(start, timeoutMs)) {
            const auto found = handle(event, title);
            free(event);
            if (found)
                return found;
        }
        return XCB_NONE;
    }

    // Counts the drawings on `window` for `ms`, from now: what was drawn before is let go.
    void countDrawings(xcb_window_t window, int ms, long* events, long long* pixels)
    {
        for (const auto& [drawable, damage] : m_damages)
            xcb_damage_subtract(m_connection, damage, XCB_NONE, XCB_NONE);
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            handle(event, std::string());
            free(event);
        }
        const auto start = Clock::now();
        while (xcb_generic_event_t* event = nextEvent(start, ms)) {
            if ((event->response_type & 0x7f) == m_damageEvent) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (notify->drawable == window) {
                    ++*events;
                    *pixels += (long long)notify->area.width * notify->area.height;
                }
                xcb_damage_subtract(m_connection, notify->damage, XCB_NONE, XCB_NONE);
                xcb_flush(m_connection);
            } else {
                handle(event, std::string());
            }
            free(event);
        }
    }

    std::vector<xcb_keycode_t> keyCodes(const std::string& keys)
    {
        return ::keyCodes(m_connection, keys);
    }

    // Gives the window the keyboard where no window manager did (on a server with none, Qt takes
    // a window for active only once it is given the focus) and presses the keys, modifiers
    // first, releasing them in reverse.
    void press(xcb_window_t window, const std::vector<xcb_keycode_t>& codes)
    {
        auto focus = owned(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        if (!focus || focus->focus != window) {
            xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window,
                                XCB_CURRENT_TIME);
            free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection),
                                           nullptr));
        }
        for (const xcb_keycode_t code : codes)
            xcb_test_fake_input(m_connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                                0);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0,
                                0, 0);
        xcb_flush(m_connection);
    }

    // Asks `window` to close, as a window manager's close button does, and waits until it is no
    // longer shown.
    bool close(xcb_window_t window, int timeoutMs)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom(m_connection, "WM_PROTOCOLS");
        message.data.data32[0] = atom(m_connection, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
        const auto start = Clock::now();
        while (xcb_generic_event_t* event = nextEvent(start, timeoutMs)) {
            const uint8_t type = event->response_type & 0x7f;
            const bool gone
                = (type == XCB_UNMAP_NOTIFY
                   && reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window == window)
                || (type == XCB_DESTROY_NOTIFY
                    && reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == window);
            if (!gone)
                handle(event, std::string());
            free(event);
            if (gone)
                return true;
        }
        return false;
    }

    // Waits until `window` has the keyboard again, as a window manager gives it back to the
    // window below a closed one, for at most `timeoutMs`; without a window manager nobody does.
    void waitForFocus(xcb_window_t window, int timeoutMs)
    {
        if (!waitForWindowManager(1))
            return;
        const auto start = Clock::now();
        while (msSince(start) < timeoutMs) {
            auto focus = owned(xcb_get_input_focus_reply(
                m_connection, xcb_get_input_focus(m_connection), nullptr));
            if (focus && focus->focus == window)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    xcb_generic_event_t* nextEvent(Clock::time_point start, int timeoutMs)
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
                return event;
            const int left = int(timeoutMs - msSince(start));
            if (left <= 0 || xcb_connection_has_error(m_connection))
                return nullptr;
            pollfd ready {xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&ready, 1, left);
        }
    }

    // Every new top-level window is watched from its creation, so that no drawing is missed,
    // and keeps being watched when a window manager puts it into a frame of its own. The first
    // drawing on a window with the title counts: a window that is not shown is never drawn on.
    xcb_window_t handle(xcb_generic_event_t* event, const std::string& title)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == m_root && !m_damages.count(created->window)) {
                const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
                xcb_damage_create(m_connection, damage, created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
                m_damages[created->window] = damage;
                xcb_flush(m_connection);
            }
        } else if (type == m_damageEvent && !title.empty()) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(m_connection, notify->damage, XCB_NONE, XCB_NONE);
            xcb_flush(m_connection);
            if (notify->area.width > 0 && notify->area.height > 0
                && m_damages.count(notify->drawable)
                && textProperty(m_connection, notify->drawable, XCB_ATOM_WM_NAME) == title)
                return notify->drawable;
        }
        return XCB_NONE;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
    std::map<xcb_window_t, xcb_damage_damage_t> m_damages;
};

} // namespace

int main(int argc, char* argv[])
{
    int settleMs = 500;
    int idleSeconds = 0;
    int openings = 1;
    std::string keys;
    std::string then;
    int first = 1;
    if (argc == 2 && std::strcmp(argv[1], "--wait-wm") == 0) {
        Watcher watcher;
        return watcher.connect() && watcher.waitForWindowManager(10000) ? 0 : 1;
    }
    for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        const std::string option = argv[first];
        if (option == "--settle")
            settleMs = std::atoi(argv[first + 1]);
        else if (option == "--idle")
            idleSeconds = std::atoi(argv[first + 1]);
        else if (option == "--key")
            keys = argv[first + 1];
        else if (option == "--then")
            then = argv[first + 1];
        else if (option == "--openings")
            openings = std::max(1, std::atoi(argv[first + 1]));
        else
            break;
    }
    if (argc - first < 2 || keys.empty() != then.empty()) {
        std::fprintf(stderr,
                     "usage: first_frame [--settle MS] [--idle SECONDS] [--key KEYS --then TITLE "
                     "[--openings N]] "
                     "TITLE PROGRAM [ARGUMENTS...]\n       first_frame --wait-wm\n");
        return 2;
    }
    Watcher watcher;
    if (!watcher.connect() || !watcher.startWatching())
        return 2;
    const std::vector<xcb_keycode_t> codes
        = keys.empty() ? std::vector<xcb_keycode_t>() : watcher.keyCodes(keys);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that a program started through another (perf, strace,
        // valgrind) ends with it.
        setpgid(0, 0);
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }
    const xcb_window_t window = watcher.waitForFrame(argv[first], 20000);
    const double elapsed = msSince(start);
    const double cpuAtFrame = usage(child).cpuMs;
    // The moments on the monotonic clock, to line up a profile taken with the same clock
    // (perf record -k CLOCK_MONOTONIC) with what is measured here.
    if (std::getenv("FIRST_FRAME_STAMPS"))
        std::fprintf(stderr, "first_frame: started %.6f, first frame %.6f (CLOCK_MONOTONIC s)\n",
                     std::chrono::duration<double>(start.time_since_epoch()).count(),
                     std::chrono::duration<double>(start.time_since_epoch()).count()
                         + elapsed / 1000);
    char figures[200] = "";
    bool measured = false;
    if (window != XCB_NONE) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        const long rss = residentKiB(child);
        measured = rss > 0;
        int used
            = std::snprintf(figures, sizeof figures, "%.2f %ld %.2f", elapsed, rss, cpuAtFrame);
        // Opens the window TITLE2 by the keys; false when it did not come.
        const auto openWindow = [&](xcb_window_t* opened) {
            const double cpuBefore = usage(child).cpuMs;
            const auto pressed = Clock::now();
            watcher.press(window, codes);
            *opened = watcher.waitForFrame(then, 20000);
            const double keyMs = msSince(pressed);
            used += std::snprintf(figures + used, sizeof figures - size_t(used), " %.2f %.2f",
                                  keyMs, usage(child).cpuMs - cpuBefore);
            return *opened != XCB_NONE;
        };
        const auto settledMemory = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
            used += std::snprintf(figures + used, sizeof figures - size_t(used), " %ld",
                                  residentKiB(child));
        };
        if (measured && !codes.empty()) {
            xcb_window_t opened = XCB_NONE;
            measured = openWindow(&opened);
            if (measured && openings > 1) {
                settledMemory();
                for (int i = 2; measured && i <= openings; ++i) {
                    measured = watcher.close(opened, 20000);
                    // A key pressed before the program has its main window back as the active
                    // one reaches no shortcut.
                    watcher.waitForFocus(window, 1000);
                    // Only the last opening's figures are printed.
                    const int before = used;
                    measured = measured && openWindow(&opened);
                    if (!measured)
                        std::fprintf(stderr, "first_frame: opening %d of %s failed\n", i,
                                     then.c_str());
                    if (i < openings)
                        used = before;
                }
                if (measured)
                    settledMemory();
            }
        }
        if (measured && idleSeconds > 0) {
            long events = 0;
            long long pixels = 0;
            const Usage before = usage(child);
            watcher.countDrawings(window, idleSeconds * 1000, &events, &pixels);
            const Usage after = usage(child);
            std::snprintf(figures + used, sizeof figures - size_t(used), " %lld %.2f %ld %lld",
                          after.switches - before.switches, after.cpuMs - before.cpuMs, events,
                          pixels);
        }
    }
    kill(-child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (!measured)
        return 1;
    std::printf("%s\n", figures);
    return 0;
}
