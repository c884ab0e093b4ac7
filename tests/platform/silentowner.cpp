// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard owner that does not answer: it takes the CLIPBOARD selection and leaves every
// request for it unanswered until the line "wake" comes on standard input; then it answers them
// all, the ones that waited included, with the text given as its last argument (UTF8_STRING
// only). With --stall-in-pieces it answers at once instead, but only to begin a transfer in pieces
// (INCR) whose first piece it withholds until woken; then it sends the whole text as that piece,
// and answers later requests at once.
// It prints "owned" once the selection is its own and "request <target>" for each request.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_atom_t intern(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

std::string atomName(xcb_connection_t* connection, xcb_atom_t atom)
{
    xcb_get_atom_name_reply_t* reply
        = xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    std::string name = reply
        ? std::string(xcb_get_atom_name_name(reply), size_t(xcb_get_atom_name_name_length(reply)))
        : std::string("?");
    std::free(reply);
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    const bool inPieces = argc > 2 && std::strcmp(argv[1], "--stall-in-pieces") == 0;
    const std::string text = argc > 1 ? argv[argc - 1] : "";
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = intern(connection, "CLIPBOARD");
    const xcb_atom_t utf8String = intern(connection, "UTF8_STRING");
    const xcb_atom_t incr = intern(connection, "INCR");
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "the selection is not ours\n");
        return 1;
    }
    std::free(owner);
    std::printf("owned\n");
    std::fflush(stdout);

    const auto notifyOf = [&](const xcb_selection_request_event_t& request, bool given) {
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = given ? request.property : xcb_atom_t(XCB_NONE);
        xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(connection);
    };
    // Begins a transfer in pieces: the size, and no piece yet.
    const auto begin = [&](const xcb_selection_request_event_t& request) {
        if (request.target != utf8String) {
            notifyOf(request, false);
            return false;
        }
        const uint32_t size = uint32_t(text.size());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            incr, 32, 1, &size);
        notifyOf(request, true);
        return true;
    };
    const auto putText = [&](const xcb_selection_request_event_t& request) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            utf8String, 8, uint32_t(text.size()), text.data());
        xcb_flush(connection);
    };
    const auto reply = [&](const xcb_selection_request_event_t& request) {
        const bool given = request.target == utf8String;
        if (given)
            putText(request);
        notifyOf(request, given);
    };

    bool awake = false;
    std::vector<xcb_selection_request_event_t> waiting;
    std::string input;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                std::printf("request %s\n", atomName(connection, request.target).c_str());
                std::fflush(stdout);
                if (awake)
                    reply(request);
                else if (!inPieces)
                    waiting.push_back(request);
                else if (begin(request))
                    waiting.push_back(request);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 1;
        pollfd fds[]
            = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(connection), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[0].revents) {
            char buffer[256];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
                break;
            input.append(buffer, size_t(got));
            if (!awake && input.find("wake\n") != std::string::npos) {
                awake = true;
                for (const xcb_selection_request_event_t& request : waiting) {
                    // The withheld piece: the whole text at once.
                    if (inPieces)
                        putText(request);
                    else
                        reply(request);
                }
                waiting.clear();
            }
        }
    }
    xcb_disconnect(connection);
    return 0;
}
