#include "platform/x11_window.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace orvane {
namespace {

constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The program's xcb connection, on X11. Qt's offscreen platform may answer for X11 too, without an
// xcb connection.
xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The xcb connection when the window has an X11 window of its own.
xcb_connection_t* ConnectionFor(const QWindow* window) {
    return window != nullptr && window->handle() != nullptr ? Connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The atoms of a property of the window: none when it has no such property.
std::vector<xcb_atom_t> AtomsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply == nullptr) return {};
    std::vector<xcb_atom_t> atoms;
    if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(first, first + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    return atoms;
}

constexpr std::uint32_t kAddState = 1;         // _NET_WM_STATE_ADD
constexpr std::uint32_t kFromApplication = 1;  // the source: a normal application, not a pager

// An EWMH request about the window, sent to the root window where the window manager listens.
void SendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         std::initializer_list<std::uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace

void AskForAccessoryHints(QWindow* window) {
    xcb_connection_t* connection = ConnectionFor(window);
    if (connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window->winId());

    // Instance and class, each ending in a NUL, whatever name the program was started under.
    constexpr char kClass[] = "orvane\0Orvane";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof kClass,
                        kClass);

    const xcb_atom_t desktop = Atom(connection, "_NET_WM_DESKTOP");
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skips[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (desktop == XCB_ATOM_NONE || state == XCB_ATOM_NONE || skips[0] == XCB_ATOM_NONE || skips[1] == XCB_ATOM_NONE)
        return;

    // Read by the window manager when it maps the window. Qt adds its own states to these when it
    // maps the window, rather than replacing them.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    std::vector<xcb_atom_t> states = AtomsOf(connection, id, state);
    for (const xcb_atom_t skip : skips) {
        if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());

    // What a window manager that already manages the window listens to instead.
    SendToWindowManager(connection, id, desktop, {kAllDesktops, kFromApplication});
    SendToWindowManager(connection, id, state, {kAddState, skips[0], skips[1], kFromApplication});
    xcb_flush(connection);
}

void NudgeX11WindowManager() {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) return;
    const xcb_atom_t nudge = Atom(connection, "_ORVANE_NUDGE");
    if (nudge == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, RootOf(connection), nudge, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    xcb_flush(connection);
}

std::string X11WindowManagerName() {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) return {};
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, RootOf(connection),
                                                Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
                               nullptr);
    if (reply == nullptr) return {};
    xcb_window_t manager = XCB_WINDOW_NONE;
    if (reply->format == 32 && xcb_get_property_value_length(reply) == sizeof manager) {
        manager = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    }
    std::free(reply);
    if (manager == XCB_WINDOW_NONE) return {};
    reply = xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, manager, Atom(connection, "_NET_WM_NAME"),
                                                    Atom(connection, "UTF8_STRING"), 0, 64),
                                   nullptr);
    if (reply == nullptr) return {};
    std::string name(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return name;
}

std::optional<QPoint> X11PlaceOf(QWindow* window) {
    xcb_connection_t* connection = ConnectionFor(window);
    if (connection == nullptr) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, RootOf(connection), 0, 0), nullptr);
    if (reply == nullptr) return std::nullopt;
    const QPoint place(reply->dst_x, reply->dst_y);
    std::free(reply);
    // Qt counts logical pixels; the X server device pixels.
    return QPoint(qRound(place.x() / window->devicePixelRatio()), qRound(place.y() / window->devicePixelRatio()));
}

}  // namespace orvane
