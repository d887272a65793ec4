#include "platform/x11_window.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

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

// The xcb connection when the window has an X11 window of its own. Qt's offscreen platform may
// answer for X11 too, without an xcb connection.
xcb_connection_t* ConnectionFor(const QWindow* window) {
    if (window == nullptr || window->handle() == nullptr || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

}  // namespace

void AskForAllWorkspaces(QWindow* window) {
    xcb_connection_t* connection = ConnectionFor(window);
    if (connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t desktop = Atom(connection, "_NET_WM_DESKTOP");
    if (desktop == XCB_ATOM_NONE) return;

    // Read by the window manager when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);

    // What a window manager that already manages the window listens to instead.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = desktop;
    message.data.data32[0] = kAllDesktops;
    message.data.data32[1] = 1;  // from a normal application
    xcb_send_event(connection, 0, RootOf(connection), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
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
