#include "platform/gui/nested_loops.h"

#include "platform/runtime.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <deque>

namespace platform {
namespace {

int modalDepth = 0;
std::deque<std::function<void()>> heldBack;
bool runPosted = false;

void runHeldBack()
{
    runPosted = false;
    while (!heldBack.empty() && !EventLoopNested()) {
        auto action = std::move(heldBack.front());
        heldBack.pop_front();
        action();
    }
}

// Called when a nested loop ends. The code that ran it is still on the stack, so what was held
// back runs from the event loop, at the next turn that is not itself nested.
void settle()
{
    if (EventLoopNested() || heldBack.empty() || runPosted || !QCoreApplication::instance())
        return;
    runPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), runHeldBack);
}

// The input a yield held back stays in the window system's queue, which the event loop looks at
// again only when woken. The wake is used up by the next turn of the loop: a later yield of the
// same long loop holds the input again and wakes the loop again when it ends; the turn after the
// last one delivers the input.
void yieldsEnded()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    settle();
}

}  // namespace

void ListenForYieldsEnding()
{
    static const bool listening = [] {
        SetYieldsEndedHook(yieldsEnded);
        return true;
    }();
    static_cast<void>(listening);
}

ModalLoop::ModalLoop() { ++modalDepth; }

ModalLoop::~ModalLoop()
{
    --modalDepth;
    settle();
}

bool EventLoopNested() { return Yielding() || modalDepth > 0; }

void RunWhenNotNested(std::function<void()> action)
{
    ListenForYieldsEnding();
    if (!EventLoopNested() && heldBack.empty()) {
        action();
        return;
    }
    heldBack.push_back(std::move(action));
    settle();
}

}  // namespace platform
