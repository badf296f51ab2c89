#include "platform/gui/input_gate.h"

#include "platform/gui/menu_view.h"
#include "platform/gui/nested_loops.h"
#include "platform/gui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {
namespace {

const char* const kPlaySurface = "quorvelPlaySurface";

bool isPlaySurface(const QWidget* widget) { return widget->property(kPlaySurface).toBool(); }

// The menu bar and its menus go on working: a command chosen there waits in its dispatch.
bool isMenu(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w))
            return true;
    }
    return false;
}

bool isDialogKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape; }

// After an operation the pointer is wherever the player left it: the widget under it hears one
// move from there, in place of the moves refused meanwhile.
void movePointerWhereItIs()
{
    const QPoint global = QCursor::pos();
    QWidget* under = QApplication::widgetAt(global);
    // A window that a modal window blocks hears nothing of the pointer, as it would not from Qt.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!under || (modal && under->window() != modal))
        return;
    const QPointF local = under->mapFromGlobal(QPointF(global));
    QMouseEvent move(QEvent::MouseMove, local, QPointF(global), Qt::NoButton, QGuiApplication::mouseButtons(),
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(under, &move);
}

// A key event sent again once the operation has ended, to the widget it was made on.
void keyAgain(QWidget* receiver, const QKeyEvent& key)
{
    RunWhenNotYielding(
        [receiver, type = key.type(), code = key.key(), modifiers = key.modifiers(), text = key.text()] {
            QKeyEvent again(type, code, modifiers, text);
            QCoreApplication::sendEvent(receiver, &again);
        },
        receiver);
}

// A button's release sent again once the operation has ended, where the pointer was.
void releaseAgain(QWidget* receiver, const QMouseEvent& release)
{
    RunWhenNotYielding(
        [receiver, local = release.position(), global = release.globalPosition(), button = release.button(),
         modifiers = release.modifiers()] {
            QMouseEvent again(QEvent::MouseButtonRelease, local, global, button, QGuiApplication::mouseButtons(),
                              modifiers);
            QCoreApplication::sendEvent(receiver, &again);
        },
        receiver);
}

// A push button, check box or the like acts when it is let go.
bool clicksOnRelease(const QWidget* widget) { return qobject_cast<const QAbstractButton*>(widget) != nullptr; }

class InputGate : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return press(widget, static_cast<QMouseEvent&>(*event));
        case QEvent::MouseButtonRelease:
            return release(widget, static_cast<QMouseEvent&>(*event));
        case QEvent::MouseMove:
            return move(widget, static_cast<QMouseEvent&>(*event));
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return InsideOperation() && !isMenu(widget) && refuse(*event);
        case QEvent::ShortcutOverride:
            return shortcut(static_cast<QKeyEvent&>(*event));
        case QEvent::KeyPress:
            return keyPress(widget, static_cast<QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            return keyRelease(widget, static_cast<QKeyEvent&>(*event));
        case QEvent::Close:
            return closeRequest(widget, *event);
        default:
            return false;
        }
    }

private:
    // Consumed here: the event goes to no widget, nor on to the widget's parents.
    static bool refuse(QEvent& event)
    {
        event.accept();
        return true;
    }

    bool press(QWidget* widget, QMouseEvent& event)
    {
        if (!InsideOperation() || isMenu(widget)) {
            // A release that never came (its window went) leaves no button refused for good.
            refusedButtons_ &= ~event.button();
            if (!isMenu(widget))
                dragging_ = widget;
            return false;
        }
        refusedButtons_ |= event.button();
        return refuse(event);
    }

    // The release of a refused press is refused too, also when it comes after the operation. A
    // button pressed before the operation clicks after it.
    bool release(QWidget* widget, QMouseEvent& event)
    {
        if (refusedButtons_ & event.button()) {
            refusedButtons_ &= ~event.button();
            return refuse(event);
        }
        if (!InsideOperation() || !clicksOnRelease(widget))
            return false;
        releaseAgain(widget, event);
        return refuse(event);
    }

    bool move(QWidget* widget, QMouseEvent& event)
    {
        if (!InsideOperation() || isMenu(widget))
            return false;
        const bool dragGoesOn = (event.buttons() & ~refusedButtons_) && widget == dragging_ && !isPlaySurface(widget);
        if (dragGoesOn)
            return false;
        if (!moveOwed_) {
            moveOwed_ = true;
            RunWhenNotYielding([this] {
                moveOwed_ = false;
                movePointerWhereItIs();
            });
        }
        return refuse(event);
    }

    // Qt would match a shortcut against the menus' states in the middle of the operation; the
    // command is chosen now and judged when the operation has ended. The key press that follows
    // an overridden shortcut is refused below.
    bool shortcut(QKeyEvent& event)
    {
        if (!InsideOperation())
            return false;
        // A shortcut held down chooses its command once, not once for every repeat.
        if (!event.isAutoRepeat() && !ChooseByShortcut(QKeySequence(event.keyCombination())))
            return false;
        event.accept();
        return true;
    }

    bool keyPress(QWidget* widget, QKeyEvent& event)
    {
        if (!InsideOperation() || isMenu(widget) || isPlaySurface(widget))
            return false;
        if (isDialogKey(event.key()) && !event.isAutoRepeat())
            keyAgain(widget, event);
        return refuse(event);
    }

    bool keyRelease(QWidget* widget, QKeyEvent& event)
    {
        if (!InsideOperation() || event.isAutoRepeat() || !clicksOnRelease(widget))
            return false;
        keyAgain(widget, event);
        return refuse(event);
    }

    // A close box clicked during an operation closes the window after it; a window without a
    // close box ignores the request anyway.
    bool closeRequest(QWidget* widget, QEvent& event)
    {
        if (!InsideOperation() || !event.spontaneous() || !widget->isWindow())
            return false;
        const Window* window = Window::FromWidget(widget);
        if (!window || window->CloseButton())
            RunWhenNotYielding([widget] { widget->close(); }, widget);
        event.ignore();  // Qt closes the window itself on an accepted close event
        return true;
    }

    Qt::MouseButtons refusedButtons_;
    QPointer<QWidget> dragging_;  // the widget that took the last press let through
    bool moveOwed_ = false;
};

}  // namespace

std::unique_ptr<QObject> NewInputGate() { return std::make_unique<InputGate>(); }

void MarkAsPlaySurface(QWidget* surface) { surface->setProperty(kPlaySurface, true); }

}  // namespace platform
