#pragma once
// Whether the menu bar should show: always in a window; in full screen only while the pointer is
// within the top 15 pixels of the screen (screen y in pixels, 0 at the top, negative above it).
namespace view {

constexpr int kMenuRevealBand = 15;  // pixels from the top of the screen

inline bool MenuBarWanted(int pointerScreenY, bool fullScreen)
{
    return !fullScreen || pointerScreenY < kMenuRevealBand;
}

}  // namespace view
