#pragma once
// Where the "New Game Options" window stands over the main window: centred across it and 10 pixels
// below its middle. Screen pixels.
namespace view {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint {
    int left = 0;
    int top = 0;
};

inline ScreenPoint OptionsWindowPlace(const ScreenRect& main, int ownWidth, int ownHeight)
{
    return {main.left + (main.width - ownWidth) / 2, main.top + (main.height - ownHeight) / 2 + 10};
}

}  // namespace view
