#pragma once
// The keyboard as a reader that looks at it now and then (a game tick) needs it: a key counts
// while it is held, and a key tapped since the reader last asked counts at the next asking even
// when it is up again by then, so that a tap shorter than the reader's period is not lost.
#include <set>

namespace platform {

class KeyState {
public:
    // A real press or release; the caller leaves out the window system's auto-repeats.
    void Press(int key);
    void Release(int key);
    // A press made while the reader is in the middle of something it must not be asked during
    // (a long operation): the key counts while it is held, and is no tap to act on later.
    void Hold(int key);
    // Nothing held, nothing pressed waiting: the keys went elsewhere (focus lost).
    void Clear();

    // Whether the key is held now or was tapped since the last asking about it. Asking uses the
    // tap up, so one tap counts once however long the reader takes to ask.
    bool TakeDown(int key);
    // Drops the taps not asked about yet, for a reader that is ignoring the keyboard.
    void ForgetPresses() { pressed_.clear(); }

private:
    std::set<int> held_;
    std::set<int> pressed_;  // tapped since last asked about
};

}  // namespace platform
