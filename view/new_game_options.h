#pragma once
// "New Game Options": the small modal window with which every opening ends. Three picture
// buttons side by side: 1 against the computer, 2 two players at one machine, 3 network play.
// It has no close button; only a choice closes it, and it stays over the middle of the main
// window, also when that window is resized.
#include "platform/gui/window.h"

#include <array>

class OptionTile;

class NewGameOptions : public platform::Window {
public:
    static constexpr int kWidth = 282;
    static constexpr int kHeight = 72;

    NewGameOptions();

    void Event_Open() override;
    void Event_Close() override;

    // Centres the window across the main window, 10 pixels below its middle, as far as the
    // screens allow.
    void PosMe();

    // The button events; index is the button, 1 to 3.
    void Canvas2_MouseEnter(int index);
    void Canvas2_MouseExit(int index);
    void Canvas2_MouseUp(int index);

    OptionTile* Canvas2(int index) const { return tiles_.at(static_cast<std::size_t>(index)); }

private:
    std::array<OptionTile*, 4> tiles_{}; // 1 to 3 used; owned by the window's content widget
};

// The implicit instance: created (and opened) on first use, discarded when it closes.
NewGameOptions* ngo();
// The instance while one exists, else nullptr (the main window's resize handler re-centres it).
NewGameOptions* ngoIfOpen();
