#pragma once
// The base of every window: design values, showing (also modally), closing, the window events,
// its menu bar and its controls found by name. The Qt window itself is held inside; dialog
// windows place their Qt controls on Content() and look them up with Control<T>(name).
#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace platform {

class BlockedWindowWatch;
class MenuBar;
class Timer;
class WindowWidget;

// A 24-bit RGB colour: red in bits 16-23, green 8-15, blue 0-7.
using RGBColor = std::uint32_t;

enum class FrameKind : int { Document = 0, MovableModal = 1, Modal = 2, PlainBox = 4 };

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- Design values (may be set before the window is shown) ---
    std::string Title() const;
    void SetTitle(const std::string& title);
    // Geometry of the window's content, menu bar included, in screen pixels.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetMinimumSize(int width, int height);
    void SetMaximumSize(int width, int height);
    int MinWidth() const;
    int MinHeight() const;
    int MaxWidth() const;
    int MaxHeight() const;
    FrameKind Frame() const { return frame_; }
    void SetFrame(FrameKind frame);
    bool Resizeable() const { return resizeable_; }
    void SetResizeable(bool on);
    // Title-bar buttons. A window without a close box ignores the window manager's requests to
    // close it: only its own controls close it.
    bool CloseButton() const { return closeButton_; }
    void SetCloseButton(bool on);
    // Closing this window ends the program (its Event_Close quits), as closing the main window
    // does. Its close box then asks for the player's Quit also while a modal window blocks the
    // window, where a window ignores all else the player does.
    void SetClosingQuits(bool on) { closingQuits_ = on; }
    bool ClosingQuits() const { return closingQuits_; }
    void SetMinimizeButton(bool on);
    void SetMaximizeButton(bool on);
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);
    // In a window the menu bar sits above the content; in full screen it lies over the content,
    // shown or hidden by this value, without resizing it.
    bool MenuBarVisible() const { return menuBarVisible_; }
    void SetMenuBarVisible(bool on);
    bool HasBackColor() const { return hasBackColor_; }
    RGBColor BackColor() const { return backColor_; }
    void SetBackColor(bool has, RGBColor color);
    bool Visible() const;

    // The shared menu tree shown by this window (not owned); nullptr for none.
    MenuBar* Menu() const { return menuBar_; }
    void SetMenuBar(MenuBar* menuBar);

    // --- Showing and closing ---
    // Shows the window and brings it to the front; a window not shown yet is first kept wholly
    // on the screens (KeepOnScreen).
    void Show();
    // Shows the window modally and returns when it has closed or been hidden; the event loop
    // keeps running meanwhile. The window may be gone when this returns: do not touch it after.
    void ShowModal();
    void Hide();
    // Runs Event_Close, hides the window and, unless it is the main window, discards it (see
    // ImplicitWindow). Closing an already closed window does nothing.
    void Close();
    bool IsClosed() const { return closed_; }
    // Moves a window that sticks out past the screens the least way back wholly onto them (a
    // resizable window larger than every screen is also cut to its screen's size); a window
    // on any screen, or across two, stays. Full screen is left alone. Show does this; a window
    // that places itself while shown calls it after.
    void KeepOnScreen();

    // --- Controls ---
    // The area controls are placed on (positions in pixels from its top left corner).
    QWidget* Content() const;
    // The top-level Qt window.
    QWidget* Widget() const;
    // Adds a timer control owned by the window, found by its name.
    Timer* AddTimer(const std::string& name, int mode, int periodMs, std::function<void()> action);
    // The control of that name: a timer of this window or a Qt object under the window.
    QObject* FindControl(const char* name) const;
    template <class T>
    T* Control(const char* name) const
    {
        return dynamic_cast<T*>(FindControl(name));
    }

    // --- Dialog keys ---
    // Return and Enter press the default button and Escape the cancel button, wherever the focus
    // is in the window, unless the control with the focus uses the key itself (a text of several
    // lines); a disabled or hidden button is not pressed. nullptr for none. One button may be both.
    void SetDefaultButton(QPushButton* button);
    void SetCancelButton(QPushButton* button);

    // --- Events (override what the window needs) ---
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Resized() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    // Before a menu opens or a shortcut is matched: the window enables and checks its items.
    virtual void Event_EnableMenuItems() {}

    // --- Framework side ---
    // Raises Event_Open once; the implicit-instance helper calls it after construction.
    void Open();
    // Brings the menu bar's enabled states up to date (ResetEnabling, then Event_EnableMenuItems).
    void UpdateMenus();
    // The main window is not discarded when it closes.
    void SetDestroyOnClose(bool on) { destroyOnClose_ = on; }
    bool DestroyOnClose() const { return destroyOnClose_; }
    // Called once when the window has closed and should be discarded.
    void SetClosedHook(std::function<void()> hook) { closedHook_ = std::move(hook); }
    // The window whose Qt window is w (or holds w), if any.
    static Window* FromWidget(const QWidget* w);
    // Every window that exists, oldest first.
    static const std::vector<Window*>& All();

private:
    friend class WindowWidget;
    void applyFrame();
    void applySizeLimits();
    void applyFullScreen();
    void layoutContent();
    void handleCloseRequest();
    void handleResized();
    void handleActivation(bool active);
    void giveBackActivation();
    bool pressDialogButton(const QKeyEvent& key);

    std::unique_ptr<WindowWidget> widget_;
    std::unique_ptr<BlockedWindowWatch> blockedWatch_;
    std::vector<std::unique_ptr<Timer>> timers_;
    MenuBar* menuBar_ = nullptr;
    FrameKind frame_ = FrameKind::Document;
    bool resizeable_ = true;
    bool closeButton_ = true;
    bool closingQuits_ = false;
    bool minimizeButton_ = true;
    bool maximizeButton_ = true;
    bool fullScreen_ = false;
    bool menuBarVisible_ = true;
    bool hasBackColor_ = false;
    RGBColor backColor_ = 0xFFFFFF;
    int minWidth_ = 64;
    int minHeight_ = 64;
    int maxWidth_ = 32000;
    int maxHeight_ = 32000;
    bool opened_ = false;
    bool closed_ = false;
    bool destroyOnClose_ = true;
    std::function<void()> closedHook_;
    bool closing_ = false;
    bool resizeQuiet_ = false;           // no Event_Resized while switching full screen off
    QRect normalGeometry_;               // the place and size before full screen
    std::function<void()> quitModal_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QPointer<QWidget> shownOver_;        // the active window when this one was shown
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
};

}  // namespace platform
