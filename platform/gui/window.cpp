#include "platform/gui/window.h"

#include "platform/gui/blocked_window.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/menu_view.h"
#include "platform/gui/nested_loops.h"
#include "platform/gui/screen_fit.h"
#include "platform/gui/timer.h"
#include "platform/gui/window_widget.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace platform {
namespace {

std::vector<Window*>& registry()
{
    static std::vector<Window*> windows;
    return windows;
}

QColor toQColor(RGBColor c) { return QColor((c >> 16) & 255, (c >> 8) & 255, c & 255); }

}  // namespace

Window::Window()
    : widget_(std::make_unique<WindowWidget>(*this)), blockedWatch_(std::make_unique<BlockedWindowWatch>(*this))
{
    registry().push_back(this);
    applyFrame();
    applySizeLimits();
}

Window::~Window()
{
    *alive_ = false;
    if (quitModal_)
        quitModal_();
    auto& windows = registry();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    timers_.clear();
}

const std::vector<Window*>& Window::All() { return registry(); }

Window* Window::FromWidget(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* ww = dynamic_cast<const WindowWidget*>(w))
            return &ww->Owner();
    }
    return nullptr;
}

std::string Window::Title() const { return widget_->windowTitle().toStdString(); }
void Window::SetTitle(const std::string& title) { widget_->setWindowTitle(QString::fromStdString(title)); }

int Window::Left() const { return widget_->geometry().x(); }
int Window::Top() const { return widget_->geometry().y(); }
int Window::Width() const { return widget_->width(); }
int Window::Height() const { return widget_->height(); }

// Top and Left are the content's place, as read back: moving by the frame's corner would let a
// window manager's title bar creep into every stored position.
void Window::SetLeft(int left)
{
    const QRect g = widget_->geometry();
    widget_->setGeometry(left, g.y(), g.width(), g.height());
}

void Window::SetTop(int top)
{
    const QRect g = widget_->geometry();
    widget_->setGeometry(g.x(), top, g.width(), g.height());
}

void Window::SetWidth(int width)
{
    if (!resizeable_)
        widget_->setFixedWidth(width);
    widget_->resize(width, widget_->height());
}

void Window::SetHeight(int height)
{
    if (!resizeable_)
        widget_->setFixedHeight(height);
    widget_->resize(widget_->width(), height);
}

void Window::SetMinimumSize(int width, int height)
{
    minWidth_ = width;
    minHeight_ = height;
    applySizeLimits();
}

void Window::SetMaximumSize(int width, int height)
{
    maxWidth_ = width;
    maxHeight_ = height;
    applySizeLimits();
}

int Window::MinWidth() const { return minWidth_; }
int Window::MinHeight() const { return minHeight_; }
int Window::MaxWidth() const { return maxWidth_; }
int Window::MaxHeight() const { return maxHeight_; }

void Window::SetFrame(FrameKind frame)
{
    frame_ = frame;
    applyFrame();
}

void Window::SetResizeable(bool on)
{
    resizeable_ = on;
    applySizeLimits();
    applyFrame();
}

void Window::SetCloseButton(bool on)
{
    closeButton_ = on;
    applyFrame();
}

void Window::SetMinimizeButton(bool on)
{
    minimizeButton_ = on;
    applyFrame();
}

void Window::SetMaximizeButton(bool on)
{
    maximizeButton_ = on;
    applyFrame();
}

void Window::applyFrame()
{
    const bool wasVisible = widget_->isVisible();
    Qt::WindowFlags flags = (frame_ == FrameKind::Document || frame_ == FrameKind::PlainBox) ? Qt::Window : Qt::Dialog;
    if (frame_ == FrameKind::PlainBox) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (closeButton_)
            flags |= Qt::WindowCloseButtonHint;
        if (minimizeButton_ && frame_ == FrameKind::Document)
            flags |= Qt::WindowMinimizeButtonHint;
        if (maximizeButton_ && resizeable_ && frame_ == FrameKind::Document)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    widget_->setWindowFlags(flags);
    const bool modal = frame_ == FrameKind::MovableModal || frame_ == FrameKind::Modal;
    widget_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (wasVisible)
        widget_->show();
}

void Window::applySizeLimits()
{
    if (fullScreen_) {
        widget_->setMinimumSize(minWidth_, minHeight_);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!resizeable_) {
        widget_->setFixedSize(widget_->size());
    } else {
        widget_->setMinimumSize(minWidth_, minHeight_);
        widget_->setMaximumSize(maxWidth_, maxHeight_);
    }
}

void Window::SetFullScreen(bool on)
{
    if (fullScreen_ == on)
        return;
    if (!on && widget_->isVisible()) {
        // Back to the size it had before: the intermediate sizes Qt passes through on the way
        // are no resizes of the user's.
        resizeQuiet_ = true;
        fullScreen_ = false;
        widget_->showNormal();
        widget_->setGeometry(normalGeometry_);
        applySizeLimits();
        resizeQuiet_ = false;
        layoutContent();
        return;
    }
    fullScreen_ = on;
    applySizeLimits();
    if (on && widget_->isVisible())
        applyFullScreen();
    layoutContent();
}

void Window::applyFullScreen()
{
    if (!widget_->isFullScreen())
        normalGeometry_ = widget_->geometry();
    // Without a window manager (as under Xvfb) the request below changes nothing: fill the
    // screen ourselves, first, since placing a full-screen window takes it out of full screen
    // and a window manager then gives it its frame back.
    if (QScreen* screen = widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen())
        widget_->setGeometry(screen->geometry());
    widget_->showFullScreen();
}

void Window::SetMenuBarVisible(bool on)
{
    menuBarVisible_ = on;
    layoutContent();
}

void Window::SetBackColor(bool has, RGBColor color)
{
    hasBackColor_ = has;
    backColor_ = color;
    QWidget* content = widget_->Content();
    QPalette palette = content->palette();
    if (has)
        palette.setColor(QPalette::Window, toQColor(color));
    content->setPalette(palette);
    content->setAutoFillBackground(has);
}

bool Window::Visible() const { return widget_->isVisible(); }

void Window::SetMenuBar(MenuBar* menuBar)
{
    menuBar_ = menuBar;
    QMenuBar* view = menuBar ? BuildMenuBarView(*menuBar, widget_.get(), [this] { UpdateMenus(); }) : nullptr;
    if (view) {
        // The shortcuts must act also while the menu bar is hidden (full screen), and from every
        // window of the game that no modal window blocks, as from a menu bar of the application.
        for (QAction* action : view->findChildren<QAction*>()) {
            if (action->shortcut().isEmpty())
                continue;
            action->setShortcutContext(Qt::ApplicationShortcut);
            widget_->addAction(action);
        }
    }
    widget_->SetMenuBarView(view);
    layoutContent();
}

void Window::layoutContent() { widget_->LayoutChildren(fullScreen_, menuBarVisible_); }

void Window::Show()
{
    closed_ = false;
    if (QWidget* active = QApplication::activeWindow(); active != widget_.get())
        shownOver_ = active;
    if (!fullScreen_) {
        // A window already up stands where the player has put it.
        if (!widget_->isVisible())
            KeepOnScreen();
        widget_->show();
    }
    // Also when showing a window windowed turned it full screen: Qt reports a size given to a
    // hidden window only while showing it, before the window counts as visible.
    if (fullScreen_)
        applyFullScreen();
    layoutContent();
    widget_->raise();
    widget_->activateWindow();
}

void Window::KeepOnScreen()
{
    if (fullScreen_)
        return;
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    // Once shown, a window manager's frame is known and kept on the screens too.
    const QRect content = widget_->geometry();
    const QRect frame = widget_->isVisible() ? widget_->frameGeometry() : content;
    const QRect placed = KeepOnScreens(frame, areas, resizeable_);
    if (placed == frame)
        return;
    const QMargins border(content.left() - frame.left(), content.top() - frame.top(),
                          frame.right() - content.right(), frame.bottom() - content.bottom());
    widget_->setGeometry(placed.marginsRemoved(border));
}

void Window::ShowModal()
{
    const Qt::WindowModality before = widget_->windowModality();
    if (!widget_->isVisible())
        widget_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    quitModal_ = [&loop] { loop.quit(); };
    Show();
    const std::shared_ptr<bool> alive = alive_;
    {
        ModalLoop modal;
        loop.exec();
    }
    if (!*alive)
        return;
    quitModal_ = nullptr;
    widget_->setWindowModality(before);
}

void Window::Hide()
{
    const bool wasActive = widget_->isActiveWindow();
    widget_->hide();
    if (wasActive)
        giveBackActivation();
    if (quitModal_)
        quitModal_();
}

// A window manager would activate the window beneath; without one (as under Xvfb) the keys would
// go nowhere until the player clicks, so the window this one was shown over is activated here.
void Window::giveBackActivation()
{
    if (shownOver_ && shownOver_->isVisible())
        shownOver_->activateWindow();
    shownOver_ = nullptr;
}

void Window::Close()
{
    if (closing_ || closed_)
        return;
    closing_ = true;
    Event_Close();
    closing_ = false;
    Hide();
    closed_ = destroyOnClose_;
    if (destroyOnClose_ && closedHook_) {
        auto hook = std::move(closedHook_);
        closedHook_ = nullptr;
        hook();
    }
}

void Window::handleCloseRequest() { Close(); }

void Window::handleResized()
{
    layoutContent();
    if (!resizeQuiet_)
        Event_Resized();
}

void Window::handleActivation(bool active)
{
    if (active)
        Event_Activate();
    else
        Event_Deactivate();
}

void Window::SetDefaultButton(QPushButton* button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true);  // drawn as the default; the press itself is ours
}

void Window::SetCancelButton(QPushButton* button) { cancelButton_ = button; }

// Qt presses a default button only in its own dialog class; these windows are plain widgets, so
// the keys that the focused control leaves unused come here, as they would to such a dialog.
bool Window::pressDialogButton(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    QPushButton* button = nullptr;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        button = defaultButton_;
    else if (key.key() == Qt::Key_Escape)
        button = cancelButton_;
    if (!button || !button->isEnabled() || !button->isVisibleTo(widget_.get()))
        return false;
    button->click();
    return true;
}

QWidget* Window::Content() const { return widget_->Content(); }
QWidget* Window::Widget() const { return widget_.get(); }

Timer* Window::AddTimer(const std::string& name, int mode, int periodMs, std::function<void()> action)
{
    auto timer = std::make_unique<Timer>(name, Timer::ModeOff, periodMs);
    timer->Action = std::move(action);
    timer->SetMode(mode);
    timers_.push_back(std::move(timer));
    return timers_.back().get();
}

QObject* Window::FindControl(const char* name) const
{
    const QString wanted = QString::fromUtf8(name);
    for (const auto& timer : timers_) {
        if (timer->objectName() == wanted)
            return timer.get();
    }
    return widget_->findChild<QObject*>(wanted);
}

void Window::Open()
{
    if (opened_)
        return;
    opened_ = true;
    Event_Open();
}

void Window::UpdateMenus()
{
    if (!menuBar_)
        return;
    menuBar_->ResetEnabling();
    Event_EnableMenuItems();
}

}  // namespace platform
