#pragma once
// The loading window: a small plain box with a progress bar that stands on the screen while the
// 3D scene is built at start. It reads the three game colours when it opens, builds the scene from
// a one-shot timer once the start-up has returned to the event loop, then shows the main window
// and starts the opening, or, when the music is missing, says so and ends the program.
#include "platform/gui/window.h"

#include <cstdint>

class frmProgress : public platform::Window {
public:
    frmProgress();

    bool forcequit = false;  // the loading failed and the program must end
    std::int32_t dtc = 0;    // clone source of the scenery loop, 0 to 2

    void Layout();
    void CreateControls();
    void Timer1_Action();
    void AddMenuHandlers();
    void Event_Open() override;
    void Event_Close() override;
    // Builds the whole scene into the main window and the shared module (scene/load_objects.cpp).
    void LoadObjects();

    // Shows value (0 to 100) on ProgressBar1 and repaints it at once.
    void SetProgress(int value);
    int Progress() const;
};

// The open loading window, or a new one (created, shown and opened) when none is open.
class frmProgress* frmProgress();
// True while a loading window is open, without creating one.
bool frmProgressOpen();

// The messages of a failed loading.
inline constexpr const char* kUnableToLoadResources =
    "Unable to load all resource files. Quorvel 3d will now quit.";
