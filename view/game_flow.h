#pragma once
// The flow between games: whether the reset between games is running. It hands control to the
// event loop only while it waits for the other side of a network game, and no drop may land on a
// board that is being cleared meanwhile.
namespace view {

bool NextGameRunning();

}  // namespace view
