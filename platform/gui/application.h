#pragma once
// The running application: wraps the Qt application object (or uses the one that exists, as in
// tests), connects the cooperative yield to the event loop, raises Event_Open once when the
// event loop starts, holds the shared menu bar and knows the program's short version.
#include <memory>
#include <string>

class QApplication;
class QObject;

namespace platform {

class MenuBar;

class Application {
public:
    Application(int& argc, char** argv);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object that exists, or nullptr.
    static Application* Current();
    // Asks for OpenGL 3.3 core with a depth buffer for every 3D view; call before any widget
    // (and before the application object) exists.
    static void UseOpenGL33Core();

    // Raised once, when the event loop starts.
    virtual void Event_Open() {}

    // The shared menu bar (not owned).
    MenuBar* Menu() const { return menuBar_; }
    void SetMenuBar(MenuBar* menuBar) { menuBar_ = menuBar; }

    // The program's version, e.g. "1.0.0".
    std::string ShortVersion() const;

    // Runs the event loop (Event_Open first) and returns the exit status.
    int Run();
    // Closes every window (each runs its Event_Close) and ends the event loop with status 0.
    // A second call while quitting does nothing.
    void Quit();
    bool Quitting() const { return quitting_; }

private:
    std::unique_ptr<QApplication> ownApp_;
    MenuBar* menuBar_ = nullptr;
    bool quitting_ = false;
    std::unique_ptr<class ShortcutWatcher> shortcutWatcher_;
    std::unique_ptr<QObject> inputGate_;
};

}  // namespace platform
