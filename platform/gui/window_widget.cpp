/*
 * Holds a content area and an optional menu bar inside one top-level Qt widget, and passes close,
 * resize, activation and key events on to the owning Window's private handlers. LayoutChildren
 * sets the menu bar's geometry and visibility and where the content starts below it.
 */
#include "platform/gui/window_widget.h"

#include "platform/gui/window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace platform {

WindowWidget::WindowWidget(Window& owner) : QWidget(nullptr), owner_(owner), content_(new QWidget(this))
{
    content_->setObjectName(QStringLiteral("Content"));
}

void WindowWidget::SetMenuBarView(QMenuBar* bar)
{
    // The widget takes the new bar and deletes the one before it; null leaves no bar.
    delete menuBar_;
    menuBar_ = bar;
}

void WindowWidget::LayoutChildren(bool fullScreen, bool menuBarVisible)
{
    const int barHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (!menuBar_) {
        content_->setGeometry(rect());
        return;
    }
    menuBar_->setVisible(menuBarVisible);
    menuBar_->setGeometry(0, 0, width(), barHeight);
    // In full screen or with the bar hidden, the content fills the whole widget and the bar is
    // raised to lie on top of it.
    if (fullScreen || !menuBarVisible) {
        content_->setGeometry(rect());
        menuBar_->raise();
    } else {
        // A height of 400 and a bar 24 high give content from 24 with a height of 376; the max
        // keeps that from going negative.
        content_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
    }
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The window decides: Close() runs its event and hides or discards it.
    event->ignore();
    // A spontaneous close comes from the window system's close box; a close asked for in code
    // still reaches Close.
    if (event->spontaneous() && !owner_.CloseButton())
        return;
    owner_.handleCloseRequest();
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    owner_.handleResized();
}

void WindowWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        owner_.handleActivation(isActiveWindow());
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys the dialog buttons take are accepted here; the rest go on to QWidget as usual.
    if (owner_.pressDialogButton(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace platform
