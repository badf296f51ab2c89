#include "platform/gui/implicit_window.h"

#include "platform/gui/nested_loops.h"

#include <QCoreApplication>
#include <QTimer>

#include <vector>

namespace platform {
namespace {

std::vector<std::unique_ptr<Window>>& discarded()
{
    static std::vector<std::unique_ptr<Window>> windows;
    return windows;
}

std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

void deleteDiscarded()
{
    // Deleting a window may close and discard another; take the list first.
    auto windows = std::move(discarded());
    discarded().clear();
    windows.clear();
}

}  // namespace

void DiscardLater(std::unique_ptr<Window> window)
{
    if (!window)
        return;
    const bool first = discarded().empty();
    discarded().push_back(std::move(window));
    // Its own handler may still be on the stack: at the earliest once control is back in the event
    // loop, and not while that loop runs nested inside a long loop or a modal wait that a handler
    // of the window may have started.
    if (first && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { RunWhenNotNested(deleteDiscarded); });
}

bool WindowSystemAlive() { return QCoreApplication::instance() != nullptr; }

void RegisterWindowRelease(std::function<void()> release) { releases().push_back(std::move(release)); }

void ReleaseAllWindows()
{
    for (auto& release : releases())
        release();
    deleteDiscarded();
}

}  // namespace platform
