#pragma once
// Where a window may stand: wholly on the screens' available areas taken together, so that a
// window on a second screen, or partly on two, stays where it is and only a window that would
// stick out past every screen is moved.
#include <QRect>

#include <vector>

namespace platform {

// The place nearest to `window`, its size kept, where it lies wholly on the union of `screens`
// (screen pixels); a window already wholly on them is returned unchanged. A window that fits
// nowhere goes to the screen it overlaps most (the nearest when it overlaps none), with its top
// left corner on that screen; when `mayShrink` it is first cut to that screen's size.
QRect KeepOnScreens(const QRect& window, const std::vector<QRect>& screens, bool mayShrink);

}  // namespace platform
