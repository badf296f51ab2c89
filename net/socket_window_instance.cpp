// The one network window: made on first use, and deleted once closed (a handler may close it from
// inside a modal box it shows; the deletion waits until that box and the handler are done).
#include "net/socket_window.h"

#include "platform/gui/implicit_window.h"

#include <memory>

namespace {

std::unique_ptr<class SocketWindow>& currentWindow()
{
    static std::unique_ptr<class SocketWindow> window;
    return window;
}

}  // namespace

class SocketWindow* SocketWindow()
{
    auto& window = currentWindow();
    if (!window) {
        static const bool registered = [] {
            platform::RegisterWindowRelease([] { currentWindow().reset(); });
            return true;
        }();
        (void)registered;
        window = std::make_unique<class SocketWindow>(DefaultNetGameSide());
        window->SetClosedHook([] { platform::DiscardLater(std::move(currentWindow())); });
        window->Open();
    }
    return window.get();
}

class SocketWindow* ExistingSocketWindow() { return currentWindow().get(); }
