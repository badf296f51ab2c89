#pragma once
// The implicit instance of a window class: created on first use (construction, then its Open
// event) and, for every window but the main one, discarded when it closes, so that the next use
// creates a new one and its Open event runs at every showing.
//
//   ColorWindow* colorwindow() { static platform::ImplicitWindow<ColorWindow> w; return w.Get(); }
#include "platform/gui/window.h"

#include <memory>

namespace platform {

// Takes a closed window and deletes it once control is back in the event loop and no long loop or
// modal wait runs nested in it (its own code may still be running on the stack when it closes).
void DiscardLater(std::unique_ptr<Window> window);
// Registers a release step run by ReleaseAllWindows (at program end, after the event loop).
void RegisterWindowRelease(std::function<void()> release);
// Deletes every implicit instance and every window waiting to be discarded.
void ReleaseAllWindows();
// Whether the Qt application object still exists (windows can only be deleted while it does).
bool WindowSystemAlive();

template <class W>
class ImplicitWindow {
public:
    ImplicitWindow()
    {
        RegisterWindowRelease([this] { window_.reset(); });
    }
    ~ImplicitWindow()
    {
        // A window left at process exit, after the application object is gone, cannot be
        // deleted safely; the process is ending, so let it go.
        if (!WindowSystemAlive())
            static_cast<void>(window_.release());
    }
    ImplicitWindow(const ImplicitWindow&) = delete;
    ImplicitWindow& operator=(const ImplicitWindow&) = delete;

    // The instance, created (and opened) when there is none.
    W* Get()
    {
        if (!window_) {
            window_ = std::make_unique<W>();
            W* created = window_.get();
            created->SetClosedHook([this] { DiscardLater(std::move(window_)); });
            static_cast<Window*>(created)->Open();  // the main window also has a board field named Open
        }
        return window_.get();
    }
    // The instance if it exists, without creating one.
    W* Existing() const { return window_.get(); }
    bool Exists() const { return window_ != nullptr; }

private:
    std::unique_ptr<W> window_;
};

}  // namespace platform
