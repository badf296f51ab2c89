#pragma once
// The Qt menu bar that shows a MenuBar model and follows its changes (framework internal).
#include <QString>

#include <functional>
#include <string>

class QKeySequence;
class QMenuBar;
class QWidget;

namespace platform {

class MenuBar;

// Builds a QMenuBar (child of parent) for the model. beforeUse runs before a menu opens and before
// a command runs, so the window can bring the enabled states up to date. Choosing an item runs its
// handler: never inside a long operation or while a modal window is open, and not while the item
// or a menu above it is disabled. The quit item asks for the application's Quit (RequestQuit),
// which also acts while a modal window is open, and its key reaches it from that window.
QMenuBar* BuildMenuBarView(MenuBar& model, QWidget* parent, std::function<void()> beforeUse);

// While a long operation yields: chooses the menu item whose shortcut is keys, to be judged and
// run once the operation has ended, whatever its menus allow in the middle of it. False when no
// item has that shortcut.
bool ChooseByShortcut(const QKeySequence& keys);

// "Cmd+X" as the platform writes it ("Ctrl+X"); empty stays empty.
QString PlatformShortcut(const std::string& shortcut);

}  // namespace platform
