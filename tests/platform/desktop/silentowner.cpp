// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard owner that does not answer as it should. By default it takes the CLIPBOARD
// selection and leaves every request for it unanswered until the line "wake" comes on standard
// input; then it answers them all, the ones that waited included, with the text given as its last
// argument (UTF8_STRING only). Other ways, given before the text:
//   --stall-in-pieces   answers at once, but only to begin a transfer in pieces (INCR) whose
//                       first piece it withholds until woken; then it sends the whole text as
//                       that piece, and answers later requests at once
//   --late MS           answers every request MS milliseconds after it came
//   --drip MS           begins a transfer in pieces at once and sends the text in five pieces,
//                       one every MS milliseconds, then the empty piece that ends it
//   --answer-first N    answers the first N requests at once and leaves the others unanswered
//                       until woken
// It prints "owned" once the selection is its own and "request <target>" for each request.
#include <algorithm>
#include <chrono>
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

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv)
{
    const char* const way = argc > 2 ? argv[1] : "";
    const bool inPieces = std::strcmp(way, "--stall-in-pieces") == 0;
    const bool late = std::strcmp(way, "--late") == 0;
    const bool drip = std::strcmp(way, "--drip") == 0;
    const bool answerFirst = std::strcmp(way, "--answer-first") == 0;
    const int number = argc > 3 ? std::atoi(argv[2]) : 0;
    const auto wait = std::chrono::milliseconds(number);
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

    // What is due later: an answer, or a piece of a transfer (the piece's number, from 1; the
    // sixth is the empty one that ends it).
    struct Due
    {
        Clock::time_point at;
        xcb_selection_request_event_t request;
        int piece = 0;
    };
    std::vector<Due> due;
    const auto putPiece = [&](const xcb_selection_request_event_t& request, int piece) {
        const size_t size = (text.size() + 4) / 5;
        const size_t from = std::min(text.size(), size * size_t(piece - 1));
        const size_t length = piece > 5 ? 0 : std::min(size, text.size() - from);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            utf8String, 8, uint32_t(length), text.data() + from);
        xcb_flush(connection);
    };

    bool awake = false;
    int answered = 0;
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
                else if (late)
                    due.push_back({Clock::now() + wait, request, 0});
                else if (drip && begin(request))
                    due.push_back({Clock::now() + wait, request, 1});
                else if (answerFirst && answered < number) {
                    ++answered;
                    reply(request);
                } else if (!inPieces && !drip)
                    waiting.push_back(request);
                else if (inPieces && begin(request))
                    waiting.push_back(request);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 1;
        const Clock::time_point now = Clock::now();
        for (size_t i = 0; i < due.size();) {
            if (due[i].at > now) {
                ++i;
                continue;
            }
            const Due done = due[i];
            due.erase(due.begin() + long(i));
            if (done.piece == 0) {
                reply(done.request);
            } else {
                putPiece(done.request, done.piece);
                if (done.piece <= 5)
                    due.push_back({now + wait, done.request, done.piece + 1});
            }
        }
        int timeout = -1;
        for (const Due& next : due) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next.at - now);
            const int ms = std::max(0, int(left.count()));
            timeout = timeout < 0 ? ms : std::min(timeout, ms);
        }
        pollfd fds[]
            = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(connection), POLLIN, 0}};
        if (poll(fds, 2, timeout) < 0)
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
