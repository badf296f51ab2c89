#pragma once
// The event loop runs nested while a long loop yields (platform::DoEvents) and while a modal
// window, a message box or the colour picker waits for the player. The code further down the
// stack is then in the middle of its work: a menu command must not run into it, and a window
// whose handler may be on that stack must not be deleted. Such work waits here until the event
// loop runs at its own level again.
#include <functional>

namespace platform {

// Marks a modal event loop for its lifetime.
class ModalLoop {
public:
    ModalLoop();
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;
};

// True while a long loop yields or a modal loop runs.
bool EventLoopNested();

// Called by the application at start: from then on, each time the long loops stop yielding, the
// player's input they held back and the work waiting here are taken up.
void ListenForYieldsEnding();

// Runs action now unless the event loop is nested; otherwise as soon as it no longer is, after
// the actions held back before it.
void RunWhenNotNested(std::function<void()> action);

}  // namespace platform
