#pragma once
// What the program asks of the machine: the main screen's size and the pointer.
class QWidget;

namespace platform::System {

// Size of the main screen in pixels.
int ScreenWidth();
int ScreenHeight();
// The pointer's height on the screen in pixels, 0 at the main screen's top.
int MouseY();
// The pointing-finger cursor over w while the pointer is on it.
void SetFingerCursor(QWidget* w);

}  // namespace platform::System
