#pragma once
// The event loop runs nested while a long loop yields (platform::DoEvents) and while a modal
// window, a message box or the colour picker waits for the player. The code further down the
// stack is then in the middle of its work: a menu command must not run into it, and a window
// whose handler may be on that stack must not be deleted. Such work waits here until the event
// loop runs at its own level again.
#include <functional>

class QObject;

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

// True while a long operation yields and no modal window waits inside it: what the player does
// now is done in the middle of that operation (see input_gate.h).
bool InsideOperation();

// Called by the application at start: from then on, each time the long loops stop yielding, the
// work waiting here is taken up.
void ListenForYieldsEnding();

// Runs action now unless the event loop is nested; otherwise as soon as it no longer is, after
// the actions held back before it.
void RunWhenNotNested(std::function<void()> action);

// Runs action now unless a long loop yields; otherwise once no long loop yields any more (also
// inside a modal wait that was open before the loop began), after the actions held back before
// it. Dropped when context, if given, is destroyed first.
void RunWhenNotYielding(std::function<void()> action, const QObject* context = nullptr);

}  // namespace platform
