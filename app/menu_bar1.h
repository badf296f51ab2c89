#pragma once
// The program's one menu bar: File (New Game, Quit) and Options (victory requirements, levels,
// toggle turn, camera view, show hand, full screen, colours, transparency, music, About).
#include "platform/gui/menu_bar.h"

class MenuBar1 : public platform::MenuBar {
public:
    MenuBar1();

private:
    void Untitled1();  // the File menu
    void Untitled2();  // the Options menu
};

// The shared instance, built on the first call.
class MenuBar1* MenuBar1();
// Drops the shared instance (at program end).
void ReleaseMenuBar1();
