/*
 * Keeps two key sets: held_ for keys down now, pressed_ for taps that wait until TakeDown uses
 * them up or Clear or ForgetPresses drops them.
 */
#include "platform/view3d/key_state.h"

namespace platform {

void KeyState::Press(int key)
{
    held_.insert(key);
    pressed_.insert(key);
}

void KeyState::Release(int key) { held_.erase(key); }

void KeyState::Hold(int key) { held_.insert(key); }

void KeyState::Clear()
{
    held_.clear();
    pressed_.clear();
}

bool KeyState::TakeDown(int key)
{
    const bool wasPressed = pressed_.erase(key) > 0;
    return wasPressed || held_.count(key) > 0;
}

}  // namespace platform
