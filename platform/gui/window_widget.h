#pragma once
// The Qt window behind a platform::Window (framework internal): it lays out the menu bar and the
// content area and passes Qt's window events on to its Window.
#include <QWidget>

class QMenuBar;

namespace platform {

class Window;

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& owner);

    Window& Owner() const { return owner_; }
    QWidget* Content() const { return content_; }
    void SetMenuBarView(QMenuBar* bar);
    // Places the menu bar above the content (windowed) or over it (full screen).
    void LayoutChildren(bool fullScreen, bool menuBarVisible);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window& owner_;
    QWidget* content_;
    QMenuBar* menuBar_ = nullptr;
};

}  // namespace platform
