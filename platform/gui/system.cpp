/*
 * Reports the primary screen's size and the pointer's height through Qt, and sets the
 * pointing-hand cursor.
 */
#include "platform/gui/system.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::System {
namespace {

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size reads as 0 by 0.
    return screen ? screen->size() : QSize(0, 0);
}

}  // namespace

int ScreenWidth() { return screenSize().width(); }
int ScreenHeight() { return screenSize().height(); }
int MouseY() { return QCursor::pos().y(); }

void SetFingerCursor(QWidget* w)
{
    // A null widget is ignored.
    if (w)
        w->setCursor(Qt::PointingHandCursor);
}

}  // namespace platform::System
