#pragma once
// The small window in which the side that clicked past the end of a network game first waits
// for the other side's click, and the handshake step that shows it.
#include "platform/gui/window.h"

class FrmWait : public platform::Window {
public:
    FrmWait();

    void Event_Open() override;
    void PushButton1_Action();  // Cancel: leaves the network game
};

// The wait window, created on first use.
class FrmWait* frmWait();
// The wait window exists and is not closed.
bool WaitWindowOpen();
// Closes the wait window if it is open; nothing happens otherwise.
void CloseWaitWindow();
