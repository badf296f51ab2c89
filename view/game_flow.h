#pragma once
// Whether the reset between games is running. It hands control to the event loop while it clears
// the board and while it waits for the other side of a network game; the pointer and the keys
// drop nothing meanwhile.
namespace view {

bool NextGameRunning();

}  // namespace view
