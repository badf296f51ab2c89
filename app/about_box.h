#pragma once
// The About box: three tabs (About, Contact Information, How to Play) and a Close button.
#include "platform/gui/window.h"

#include <string>

class QLabel;

class AboutBox : public platform::Window {
public:
    AboutBox();

    void Event_Open() override;

    // The thirteen lines of "How to Play", joined by carriage returns.
    static std::string HowToPlayText();

    void Canvas1_Open();
    bool StaticText10_MouseDown();
    void StaticText10_MouseUp();
    void StaticText10_MouseEnter();
    void PushButton3_Action();
};

// The implicit instance, created when needed; discarded when it closes.
class AboutBox* AboutBox();
