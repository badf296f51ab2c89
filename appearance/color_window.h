#pragma once
// "Choose Colors...": one swatch for each game colour (player 1, winner, player 2). Pressing a
// swatch opens the colour picker; "Randomize" and "Reset" set all three. Every change goes into
// Module1::ccolor and rebuilds the coloured objects at once; "Close" (also Return and Escape)
// writes the three colours into the settings file and closes the window.
#include "appearance/module1.h"
#include "platform/gui/window.h"

#include <cstdint>
#include <functional>
#include <string>

class ColorWindow : public platform::Window {
public:
    ColorWindow();

    void Event_Open() override;
    // Any way the window closes writes the colours: it has no other way out.
    void Event_Close() override;

    void Oval1_MouseDown();      // player 1
    void Oval2_MouseDown();      // player 2
    void Oval6_MouseDown();      // winner
    void PushButton3_Action();   // "Randomize"
    void PushButton1_Action();   // "Reset"
    void PushButton4_Action();   // "Close"
    void changeit();

    // What the window uses of the program, replaceable for tests.
    // The colour picker: opens at c; true with the chosen colour in c, false when cancelled.
    std::function<bool(Color& c, const std::string& prompt)> SelectColor;
    // The rebuild of the coloured objects (Module1::DoColorChange).
    std::function<void(Color c1, Color c2, Color c3)> ColorChange;
    // The settings file (App's myINI); false when it could not be written.
    std::function<bool(const std::string& section, const std::string& key, const std::string& value)> SetPreference;

private:
    void pickColour(int slot, const char* swatch, const char* prompt);
    void fillSwatches();
    bool toldColouringFault_ = false;
};

// The implicit instance, created (and opened) when there is none; discarded when it closes.
class ColorWindow* colorwindow();

// The upper-case hexadecimal digits of n, without prefix or leading zeros ("0" for 0).
std::string Hex(std::uint32_t n);
