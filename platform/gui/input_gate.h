#pragma once
// What the player does while a long operation yields (a ball's fall, the gold flash, the
// computer's answer, the reset between games, a rebuild) reaches the event loop as it is made and
// is judged here, once for every window:
// - a press, a double-click or a turn of the wheel is refused, and so is the release that belongs
//   to a refused press: one press, one move, never a move replayed after the operation;
// - the pointer's moves are refused, and when the operation has ended the widget under the
//   pointer hears one move from where it is then; a drag begun before the operation (a slider
//   held) goes on: its moves and its release pass;
// - key releases pass at once, so the keyboard's state is what it is now; key presses pass to a
//   play surface (see MarkAsPlaySurface), which counts them as held, never as taps;
// - a button pressed before the operation and let go during it clicks once the operation has
//   ended, not inside it;
// - menu shortcuts, Return, Enter and Escape (a dialog's default and cancel keys) and the window
//   manager's close requests wait and act once the operation has ended, judged then;
// - the menus themselves open and close as usual: a command chosen there waits in its dispatch.
#include <memory>

class QObject;
class QWidget;

namespace platform {

// The application installs it as an event filter of the whole application.
std::unique_ptr<QObject> NewInputGate();

// A widget where the player makes moves (the 3D view): no move of the pointer reaches it during
// an operation, also while a button is held.
void MarkAsPlaySurface(QWidget* surface);

}  // namespace platform
