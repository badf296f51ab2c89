#pragma once
// What the window system asks of a window that a modal window blocks, which Qt itself leaves
// unanswered. Watched from the X11 connection, before Qt drops or relays it; on other window
// systems nothing is watched.
//   - The window gets the keyboard (the player clicked it, or the window manager handed it the
//     keyboard when the modal window was minimised): Qt passes the keyboard on to the modal
//     window, but one that is minimised stays so. The modal window comes back in front here.
//   - The window manager asks the window to close: Qt drops the request. For a window whose
//     closing ends the program it is the player's Quit, which gets past the modal window.
#include <QAbstractNativeEventFilter>

namespace platform {

class Window;

class BlockedWindowWatch : public QAbstractNativeEventFilter {
public:
    // Watches window (not owned; it outlives the watch) until the watch is deleted.
    explicit BlockedWindowWatch(const Window& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const Window& window_;
};

}  // namespace platform
