#pragma once
// What the small fixed-size windows laid out by hand share: their fixed frame, the font of their
// controls and their push buttons.
#include "platform/gui/window.h"

#include <QFont>
#include <QRect>

class QPushButton;
class QWidget;

namespace platform {

// A window of fixed size (pixels) in `frame`, with no minimise or maximise button and a close
// button only when asked for.
void SetFixedDialog(Window& window, FrameKind frame, int width, int height, bool closeButton = false);
// The designs' font sizes are points of a 72-dpi screen, where a point is a pixel, and their
// controls are laid out in pixels: a text at its design size in pixels keeps the room its design
// gives it. 0 is this system's default size.
inline constexpr int kSystemFontSize = 12;
QFont SystemFont(int designSize = kSystemFontSize, bool bold = false);
// A push button on `parent` at `where` (pixels from its top left), in the system font, found by
// `name`.
QPushButton* AddPushButton(QWidget* parent, const char* name, const char* caption, QRect where);

}  // namespace platform
