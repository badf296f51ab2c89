#pragma once
// "Ball Transparency": a slider sets the balls' opacity (Module1::transamount, 25 to 100 percent)
// and the label beside it shows the transparency, 100 minus that, followed by "%". Every change
// rebuilds the coloured objects at once, so the balls behind the window follow the slider.
// The value is not saved: every run starts opaque.
#include "appearance/module1.h"
#include "platform/gui/window.h"

#include <functional>

class TransparencyWindow : public platform::Window {
public:
    TransparencyWindow();

    void Slider1_Open();
    void Slider1_ValueChanged();
    void PushButton1_Action(); // "Done"

    // The rebuild of the coloured objects (Module1::DoColorChange), replaceable for tests.
    std::function<void(Color c1, Color c2, Color c3)> ColorChange;

private:
    void rebuildAtSlider();

    bool toldColouringFault_ = false;
    bool rebuildOwed_ = false;  // the slider moved during a rebuild: one more is due after it
};

// The implicit instance, created (and opened) when there is none; discarded when it closes.
TransparencyWindow* trans();
