/*
 * Builds the fixed-size wait window and the end-of-game handshake that shows it modally. The
 * handshake sends this side's click and waits only when the peer's click has not yet arrived. The
 * window lives in a function-local ImplicitWindow: frmWait creates it on first use, while
 * WaitWindowOpen and CloseWaitWindow go through Existing and never create it. Cancel resets the
 * game and tears the connection down.
 */
#include "net/frm_wait.h"

#include "net/game_over_handshake.h"
#include "net/net_game_side.h"
#include "net/socket_window.h"
#include "platform/gui/dialog_controls.h"
#include "platform/gui/implicit_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kWidth = 334;
constexpr int kHeight = 118;

platform::ImplicitWindow<FrmWait>& instance()
{
    static platform::ImplicitWindow<FrmWait> window;
    return window;
}

}  // namespace

FrmWait::FrmWait()
{
    platform::SetFixedDialog(*this, platform::FrameKind::PlainBox, kWidth, kHeight);

    QWidget* content = Content();
    auto* group = new QGroupBox(content);
    group->setObjectName("GroupBox1");
    group->setGeometry(20, 14, 294, 84);

    auto* text = new QLabel("Waiting for network player...", content);
    text->setObjectName("StaticText1");
    text->setGeometry(37, 31, 261, 20);
    text->setFont(platform::SystemFont());

    auto* cancel = platform::AddPushButton(content, "PushButton1", "Cancel", QRect(133, 65, 69, 20));
    SetCancelButton(cancel);
    QObject::connect(cancel, &QPushButton::clicked, [this] { PushButton1_Action(); });
}

void FrmWait::Event_Open()
{
    // The place is computed again at each opening from the main window's current rectangle, so the
    // window centres over the main window wherever it now is.
    const ScreenRect place = CentredOver(DefaultNetGameSide().MainWindowRect(), kWidth, kHeight);
    SetTop(place.top);
    SetLeft(place.left);
}

void FrmWait::PushButton1_Action()
{
    // The reset's own handshake then finds the click and does not wait again.
    if (auto* network = ExistingSocketWindow())
        network->SetGotGameOverClick(true);
    DefaultNetGameSide().GameReset();
    // The pointer is looked up again rather than reused from before GameReset, because the reset
    // runs other code in between.
    if (auto* network = ExistingSocketWindow()) {
        network->Disconnect();
        network->Close();
    }
    CloseWaitWindow();
}

class FrmWait* frmWait() { return instance().Get(); }

bool WaitWindowOpen()
{
    const FrmWait* wait = instance().Existing();
    return wait && !wait->IsClosed();
}

void CloseWaitWindow()
{
    if (WaitWindowOpen())
        instance().Existing()->Close();
}

void GameOverHandshake()
{
    class SocketWindow* network = ExistingSocketWindow();
    // Only a connected network game takes part: the window must exist and be open, SocketState
    // must be 1, and the mode must be network play. Otherwise the reset finishes without waiting.
    if (!network || network->IsClosed() || network->SocketState != 1 ||
        !DefaultNetGameSide().InNetworkGame())
        return;
    network->Send(PeerMessage::GameOverClick);
    // The peer clicked first. Its stored click is used up here, so that the next game's handshake
    // waits again.
    if (network->GotGameOverClick()) {
        network->SetGotGameOverClick(false);
        return;
    }
    frmWait()->ShowModal();  // the wait's end may have closed the network window: touch nothing
}
