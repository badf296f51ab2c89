// The one network window: made on first use, and deleted once closed and no handler of it is
// still running (a handler may close it from inside a modal box it shows).
#include "net/socket_window.h"

#include "platform/gui/implicit_window.h"

#include <memory>
#include <vector>

namespace {

std::unique_ptr<class SocketWindow>& currentWindow()
{
    static std::unique_ptr<class SocketWindow> window;
    return window;
}

// Closed windows whose handlers were still running when they closed.
std::vector<std::unique_ptr<class SocketWindow>>& retiredWindows()
{
    static std::vector<std::unique_ptr<class SocketWindow>> windows;
    return windows;
}

void DiscardWhenIdle(class SocketWindow* closed)
{
    auto& retired = retiredWindows();
    for (auto it = retired.begin(); it != retired.end(); ++it) {
        if (it->get() == closed && closed->HandlersRunning() == 0) {
            platform::DiscardLater(std::move(*it));
            retired.erase(it);
            return;
        }
    }
}

}  // namespace

SocketWindow::HandlerScope::~HandlerScope()
{
    if (--w_.handlersRunning_ == 0 && w_.IsClosed())
        DiscardWhenIdle(&w_);
}

class SocketWindow* SocketWindow()
{
    auto& window = currentWindow();
    if (!window) {
        static const bool registered = [] {
            platform::RegisterWindowRelease([] {
                currentWindow().reset();
                retiredWindows().clear();
            });
            return true;
        }();
        (void)registered;
        window = std::make_unique<class SocketWindow>(DefaultNetGameSide());
        window->SetClosedHook([] {
            retiredWindows().push_back(std::move(currentWindow()));
            DiscardWhenIdle(retiredWindows().back().get());
        });
        window->Open();
    }
    return window.get();
}

class SocketWindow* ExistingSocketWindow() { return currentWindow().get(); }
