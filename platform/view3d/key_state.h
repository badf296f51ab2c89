#pragma once
// The keyboard as a reader that looks at it now and then (a game tick) needs it: a key counts
// while it is held, and a key pressed since the reader last asked counts at the next asking even
// when it is up again by then, so that a tap shorter than the reader's period is not lost.
#include <set>

namespace platform {

class KeyState {
public:
    // A real press or release; the caller leaves out the window system's auto-repeats.
    void Press(int key);
    void Release(int key);
    // Nothing held, nothing pressed waiting: the keys went elsewhere (focus lost).
    void Clear();

    // Whether the key is held now or was pressed since the last asking about it. Asking uses the
    // press up, so one tap counts once however long the reader takes to ask.
    bool TakeDown(int key);
    // Drops the presses not asked about yet, for a reader that is ignoring the keyboard.
    void ForgetPresses() { pressed_.clear(); }

private:
    std::set<int> held_;
    std::set<int> pressed_;  // pressed since last asked about
};

}  // namespace platform
