#pragma once
// The player's Quit: the Quit command, its shortcut and the close box of the window whose closing
// ends the program. Quit is the one command that also acts while a modal window waits for the
// player: the way out must never depend on first answering a window. It never acts inside a long
// operation, though.
class QAction;

namespace platform {

// Ends the program as Application::Quit does (every window closed, the modal ones too, newest
// first, then the event loop ended), at once unless a long operation yields; then as soon as that
// operation has ended, whatever modal window waits for the player meanwhile.
void RequestQuit();

// Qt does not match the shortcuts of a window that a modal window blocks. While one is open, the
// key of this quit action, pressed in whatever window has the keyboard, triggers the action. The
// watch ends with the action.
void LetQuitKeyPastModalWindows(QAction& quit);

}  // namespace platform
