/*
 * Sets up the fixed-size windows laid out by hand: their frame and buttons, the font their
 * controls use, and push buttons placed in pixels and named so they can be found.
 */
#include "platform/gui/dialog_controls.h"

#include <QPushButton>

namespace platform {

void SetFixedDialog(Window& window, FrameKind frame, int width, int height, bool closeButton)
{
    window.SetFrame(frame);
    window.SetCloseButton(closeButton);
    window.SetMinimizeButton(false);
    window.SetMaximizeButton(false);
    window.SetResizeable(false);
    window.SetWidth(width);
    window.SetHeight(height);
}

QFont SystemFont(int designSize, bool bold)
{
    QFont font;
    // A size of 0 or less keeps the default font size.
    if (designSize > 0)
        font.setPixelSize(designSize);
    font.setBold(bold);
    return font;
}

QPushButton* AddPushButton(QWidget* parent, const char* name, const char* caption, QRect where)
{
    // Qt's parent rules give the parent widget ownership of the button, so the caller does not
    // delete it.
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(where);
    button->setFont(SystemFont());
    return button;
}

}  // namespace platform
