// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11selection.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <poll.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

// How long one read waits for the owner of the clipboard to answer, and for each next piece of a
// text it hands over in pieces (INCR). An owner silent that long is taken to hold no text, and is
// not asked again while it stays silent and keeps the clipboard.
constexpr int AnswerWaitMs = 300;
// How long one read may take in all, a text in slow pieces included: a command reads once, and
// its window is busy no longer.
constexpr int ReadWaitMs = 500;

struct FreeDeleter
{
    void operator()(void* memory) const { std::free(memory); }
};
template<typename T> using XcbPointer = std::unique_ptr<T, FreeDeleter>;

} // namespace

// Reads the CLIPBOARD selection as a requestor of its own, so that no wait depends on Qt's.
// Every request gets a window of its own: a late answer to an abandoned request then lands on a
// window nobody reads from, never in the middle of the next request.
class XcbReader final : public X11Selection
{
public:
    XcbReader(xcb_connection_t* connection, xcb_window_t root);
    ~XcbReader() override { xcb_disconnect(m_connection); }
    // False when the names it needs could not be had from the server.
    bool ready() const { return m_property != XCB_NONE; }

    std::optional<QString> read() override;
    bool broken() const override { return xcb_connection_has_error(m_connection) != 0; }

private:
    enum class Outcome { Text, Refused, Silent };

    xcb_window_t newWindow();
    void markSilent(xcb_window_t window, xcb_window_t owner);
    // `ownerGone`: its window is destroyed, and its id may already be another's.
    void forgetSilentOwner(bool ownerGone);
    bool isLateWordFromSilentOwner(const xcb_generic_event_t& event) const;
    bool isEndOfSilentOwner(const xcb_generic_event_t& event) const;
    // The next event, noting a late answer from a silent owner on the way; null at the deadline.
    XcbPointer<xcb_generic_event_t> nextEvent(const QDeadlineTimer& deadline);
    Outcome convert(xcb_window_t owner, xcb_atom_t target, const QDeadlineTimer& answer,
                    const QDeadlineTimer& whole, QString* text);
    bool takeProperty(xcb_window_t window, const QDeadlineTimer& whole, QByteArray* data,
                      xcb_atom_t* type);
    bool takeInPieces(xcb_window_t window, const QDeadlineTimer& whole, QByteArray* data,
                      xcb_atom_t* type);

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_clipboard = XCB_NONE;
    xcb_atom_t m_utf8String = XCB_NONE;
    xcb_atom_t m_plainUtf8 = XCB_NONE;
    xcb_atom_t m_incr = XCB_NONE;
    xcb_atom_t m_property = XCB_NONE;
    // The window of the request an owner left unanswered or stalled in, and that owner.
    xcb_window_t m_silentWindow = XCB_NONE;
    xcb_window_t m_silentOwner = XCB_NONE;
};

std::unique_ptr<X11Selection> X11Selection::open()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    auto reader = std::make_unique<XcbReader>(connection, screens.data->root);
    if (!reader->ready())
        return nullptr;
    return reader;
}

XcbReader::XcbReader(xcb_connection_t* connection, xcb_window_t root)
    : m_connection(connection), m_root(root)
{
    const QByteArray names[]
        = {"CLIPBOARD", "UTF8_STRING", "text/plain;charset=utf-8", "INCR", "TRALUMET_CLIPBOARD"};
    xcb_atom_t* atoms[] = {&m_clipboard, &m_utf8String, &m_plainUtf8, &m_incr, &m_property};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(m_connection, 0, uint16_t(names[i].size()), names[i].data());
    bool all = true;
    for (size_t i = 0; i < std::size(names); ++i) {
        XcbPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_connection, cookies[i], nullptr));
        *atoms[i] = reply ? reply->atom : XCB_NONE;
        all = all && reply;
    }
    if (!all)
        m_property = XCB_NONE;
}

xcb_window_t XcbReader::newWindow()
{
    const xcb_window_t window = xcb_generate_id(m_connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    return window;
}

void XcbReader::markSilent(xcb_window_t window, xcb_window_t owner)
{
    m_silentWindow = window;
    m_silentOwner = owner;
    // The X server gives a destroyed window's id to the next client that makes one, very likely
    // the next owner of the clipboard: the owner's end is what tells it from its heir. A window
    // already gone answers with an error, which tells the same.
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, owner, XCB_CW_EVENT_MASK, &events);
    xcb_flush(m_connection);
}

void XcbReader::forgetSilentOwner(bool ownerGone)
{
    if (m_silentWindow == XCB_NONE)
        return;
    xcb_destroy_window(m_connection, m_silentWindow);
    if (!ownerGone) {
        const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        xcb_change_window_attributes(m_connection, m_silentOwner, XCB_CW_EVENT_MASK, &none);
    }
    m_silentWindow = XCB_NONE;
    m_silentOwner = XCB_NONE;
}

bool XcbReader::isEndOfSilentOwner(const xcb_generic_event_t& event) const
{
    if (event.response_type == 0) {
        const auto& error = reinterpret_cast<const xcb_generic_error_t&>(event);
        return error.error_code == XCB_WINDOW && error.resource_id == m_silentOwner;
    }
    return (event.response_type & 0x7f) == XCB_DESTROY_NOTIFY
        && reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == m_silentOwner;
}

bool XcbReader::isLateWordFromSilentOwner(const xcb_generic_event_t& event) const
{
    switch (event.response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY:
        return reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor
            == m_silentWindow;
    case XCB_PROPERTY_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return change.window == m_silentWindow && change.state == XCB_PROPERTY_NEW_VALUE;
    }
    default:
        return false;
    }
}

XcbPointer<xcb_generic_event_t> XcbReader::nextEvent(const QDeadlineTimer& deadline)
{
    for (;;) {
        XcbPointer<xcb_generic_event_t> event(xcb_poll_for_event(m_connection));
        if (event) {
            // The silent owner has come back to life, with its answer or the next piece of its
            // text: the next read asks it again.
            if (m_silentWindow != XCB_NONE && isLateWordFromSilentOwner(*event)) {
                forgetSilentOwner(false);
                continue;
            }
            if (m_silentWindow != XCB_NONE && isEndOfSilentOwner(*event)) {
                forgetSilentOwner(true);
                continue;
            }
            return event;
        }
        if (broken())
            return nullptr;
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return nullptr;
        pollfd socket {xcb_get_file_descriptor(m_connection), POLLIN, 0};
        if (::poll(&socket, 1, int(left)) < 0 && errno != EINTR)
            return nullptr;
    }
}

std::optional<QString> XcbReader::read()
{
    XcbPointer<xcb_get_selection_owner_reply_t> ownerReply(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr));
    if (!ownerReply)
        return std::nullopt;
    // Whatever came in up to the answer, a late word or the end of a silent owner among it.
    while (nextEvent(QDeadlineTimer(0))) { }
    const xcb_window_t owner = ownerReply->owner;
    if (m_silentWindow != XCB_NONE) {
        if (owner == m_silentOwner)
            return std::nullopt;
        forgetSilentOwner(false);
    }
    if (owner == XCB_NONE)
        return std::nullopt;

    const QDeadlineTimer whole(ReadWaitMs);
    const QDeadlineTimer answer(AnswerWaitMs);
    for (const xcb_atom_t target : {m_utf8String, m_plainUtf8, xcb_atom_t(XCB_ATOM_STRING)}) {
        QString text;
        switch (convert(owner, target, answer, whole, &text)) {
        case Outcome::Text:
            return text;
        case Outcome::Silent:
            return std::nullopt;
        case Outcome::Refused:
            break;
        }
    }
    return std::nullopt;
}

XcbReader::Outcome XcbReader::convert(xcb_window_t owner, xcb_atom_t target,
                                      const QDeadlineTimer& answer, const QDeadlineTimer& whole,
                                      QString* text)
{
    const xcb_window_t window = newWindow();
    xcb_convert_selection(m_connection, window, m_clipboard, target, m_property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    for (;;) {
        XcbPointer<xcb_generic_event_t> event = nextEvent(std::min(answer, whole));
        if (!event) {
            // Kept, so that its late answer tells us the owner is listening again.
            markSilent(window, owner);
            return Outcome::Silent;
        }
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        if (notify->requestor != window)
            continue;
        if (notify->property == XCB_NONE)
            break;
        QByteArray data;
        xcb_atom_t type = XCB_NONE;
        // A transfer that fails or stalls half-way gives no text, and its owner is taken to be
        // silent: one wait, not one at every read.
        if (!takeProperty(window, whole, &data, &type)) {
            markSilent(window, owner);
            return Outcome::Silent;
        }
        xcb_destroy_window(m_connection, window);
        // Some owners answer every target with what they hold, a picture too.
        if (type != m_utf8String && type != m_plainUtf8 && type != XCB_ATOM_STRING)
            return Outcome::Refused;
        *text = type == XCB_ATOM_STRING ? QString::fromLatin1(data) : QString::fromUtf8(data);
        return Outcome::Text;
    }
    xcb_destroy_window(m_connection, window);
    return Outcome::Refused;
}

bool XcbReader::takeProperty(xcb_window_t window, const QDeadlineTimer& whole, QByteArray* data,
                             xcb_atom_t* type)
{
    // Deleting the property as it is read is also what asks an INCR owner for the first piece.
    XcbPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 1, window, m_property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                               nullptr));
    if (!reply)
        return false;
    if (reply->type == m_incr)
        return takeInPieces(window, whole, data, type);
    if (reply->format != 8)
        return false;
    *type = reply->type;
    *data = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
    return true;
}

bool XcbReader::takeInPieces(xcb_window_t window, const QDeadlineTimer& whole, QByteArray* data,
                             xcb_atom_t* type)
{
    data->clear();
    QDeadlineTimer piece(AnswerWaitMs);
    for (;;) {
        XcbPointer<xcb_generic_event_t> event = nextEvent(std::min(piece, whole));
        if (!event)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY || change->window != window
            || change->atom != m_property || change->state != XCB_PROPERTY_NEW_VALUE)
            continue;
        XcbPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 1, window, m_property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                                   nullptr));
        if (!reply || reply->format != 8)
            return false;
        const int length = xcb_get_property_value_length(reply.get());
        // A piece of no length ends the text.
        if (length == 0)
            return true;
        *type = reply->type;
        data->append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        piece.setRemainingTime(AnswerWaitMs);
    }
}

} // namespace platform
