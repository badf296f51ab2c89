#pragma once
// What a window manager does for the player, done here through the X11 connection itself, so it
// reaches the program where the window system's own requests do (unlike an event made inside Qt).
// Tests that use it link xcb.
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace test_support {

inline xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

inline xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The close box: the client message WM_PROTOCOLS / WM_DELETE_WINDOW to the window. False when the
// display is no X11 one.
inline bool SendWindowManagerClose(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.internalWinId())
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.internalWinId());
    message.type = internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = internAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

// The keyboard given to the window, as a window manager does when the player clicks it or the
// window above it goes away. False when the display is no X11 one.
inline bool GiveKeyboardTo(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.internalWinId())
        return false;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.internalWinId()),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
    return true;
}

}  // namespace test_support
