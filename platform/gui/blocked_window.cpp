#include "platform/gui/blocked_window.h"

#include "platform/gui/quit_request.h"
#include "platform/gui/window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

struct CloseAtoms {
    xcb_atom_t protocols;
    xcb_atom_t deleteWindow;
};

const CloseAtoms& closeAtoms(xcb_connection_t* connection)
{
    static const CloseAtoms atoms{atomNamed(connection, "WM_PROTOCOLS"), atomNamed(connection, "WM_DELETE_WINDOW")};
    return atoms;
}

// The modal window that blocks window, if any: the windows here are all top-level, so none lies
// inside a modal one.
QWidget* blockingWindow(const QWidget& window)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != &window ? modal : nullptr;
}

// Shown again if the window manager minimised it, in front, with the keyboard.
void bringForward(QWidget& modal)
{
    if (modal.isMinimized())
        modal.setWindowState(modal.windowState() & ~Qt::WindowMinimized);
    modal.raise();
    modal.activateWindow();
}

bool isCloseRequest(const xcb_client_message_event_t& message)
{
    const CloseAtoms& atoms = closeAtoms(x11Connection());
    return message.format == 32 && message.type == atoms.protocols && message.data.data32[0] == atoms.deleteWindow;
}

}  // namespace

// A filter takes itself out of the event loop's list when it is deleted.
BlockedWindowWatch::BlockedWindowWatch(const Window& window) : window_(window)
{
    if (xcb_connection_t* connection = x11Connection()) {
        closeAtoms(connection);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

// What is done is done from the event loop, out of the window system's event handling.
bool BlockedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const QWidget& widget = *window_.Widget();
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_FOCUS_IN: {
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        // Only the pointer lying over the window: the keyboard is elsewhere.
        if (focus->event != widget.internalWinId() || focus->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        if (QWidget* modal = blockingWindow(widget)) {
            QTimer::singleShot(0, modal, [modal] {
                if (modal == QApplication::activeModalWidget())
                    bringForward(*modal);
            });
        }
        return false;  // Qt hands the keyboard on to the modal window itself
    }
    case XCB_CLIENT_MESSAGE: {
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->window != widget.internalWinId() || !isCloseRequest(*client) || !window_.ClosingQuits() ||
            !window_.CloseButton() || !blockingWindow(widget))
            return false;
        QTimer::singleShot(0, QCoreApplication::instance(), RequestQuit);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace platform
