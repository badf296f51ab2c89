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
// The font of the dialogs' controls: the system's family at 12 points.
QFont SystemFont();
// A push button on `parent` at `where` (pixels from its top left), in the system font, found by
// `name`.
QPushButton* AddPushButton(QWidget* parent, const char* name, const char* caption, QRect where);

}  // namespace platform
