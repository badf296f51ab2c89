#include "platform/gui/nested_loops.h"

#include "platform/runtime.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <vector>

namespace platform {
namespace {

// The yield depth at which each modal loop now open began, innermost last.
std::vector<int> modalsAtYieldDepth;

// Work waiting for the nesting to end, and the test that says it has.
struct WaitingWork {
    std::deque<std::function<void()>> actions;
    bool (*mustWait)();
    bool runPosted = false;
};

WaitingWork untilNotNested{{}, EventLoopNested};
WaitingWork untilNotYielding{{}, Yielding};

void runWaiting(WaitingWork& work)
{
    work.runPosted = false;
    while (!work.actions.empty() && !work.mustWait()) {
        auto action = std::move(work.actions.front());
        work.actions.pop_front();
        action();
    }
}

// Called when a nested loop ends. The code that ran it is still on the stack, so the work runs
// from the event loop, at the next turn where it need not wait any more.
void settle(WaitingWork& work)
{
    if (work.mustWait() || work.actions.empty() || work.runPosted || !QCoreApplication::instance())
        return;
    work.runPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [&work] { runWaiting(work); });
}

void settleAll()
{
    settle(untilNotYielding);
    settle(untilNotNested);
}

void hold(WaitingWork& work, std::function<void()> action)
{
    ListenForYieldsEnding();
    if (!work.mustWait() && work.actions.empty()) {
        action();
        return;
    }
    work.actions.push_back(std::move(action));
    settle(work);
}

}  // namespace

void ListenForYieldsEnding()
{
    static const bool listening = [] {
        SetYieldsEndedHook(settleAll);
        return true;
    }();
    static_cast<void>(listening);
}

ModalLoop::ModalLoop() { modalsAtYieldDepth.push_back(YieldDepth()); }

ModalLoop::~ModalLoop()
{
    modalsAtYieldDepth.pop_back();
    settleAll();
}

bool EventLoopNested() { return Yielding() || !modalsAtYieldDepth.empty(); }

bool InsideOperation()
{
    const int modalFloor = modalsAtYieldDepth.empty() ? 0 : modalsAtYieldDepth.back();
    return YieldDepth() > modalFloor;
}

void RunWhenNotNested(std::function<void()> action) { hold(untilNotNested, std::move(action)); }

void RunWhenNotYielding(std::function<void()> action, const QObject* context)
{
    if (!context) {
        hold(untilNotYielding, std::move(action));
        return;
    }
    hold(untilNotYielding, [guard = QPointer<const QObject>(context), action = std::move(action)] {
        if (guard)
            action();
    });
}

}  // namespace platform
