// The main window's part in network play: its answers to the network side, and the rules'
// announcement of a drop and question of who hosts.
#include "app/window1.h"
#include "net/net_game_side.h"
#include "net/peer_messages.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/message_box.h"
#include "platform/runtime.h"

#include <string>

namespace {

class Window1NetSide : public NetGameSide {
public:
    bool InNetworkGame() const override { return Window1()->players == 3; }
    bool ShowingGameOver() const override { return Window1()->ShowGameOver; }
    bool BallDroppedThisGame() const override { return Window1()->DidFirstTurn; }
    std::int32_t PlayerToMove() const override { return Window1()->PL; }
    // A move, the reset between games, a rebuild: each yields while it runs, and a line taken
    // then would act in its middle. The wait for the peer's click is a modal wait, not a yield,
    // so the click that ends it is taken.
    bool Busy() const override { return platform::Yielding(); }
    std::int32_t RowsToWin() const override { return Window1()->Quads2Win; }

    bool PeerDrop(std::int32_t peg) override { return Window1()->PeerDrop(peg); }
    void NextTurn() override { Window1()->NextTurn(); }
    void GameReset() override { Window1()->gamereset(); }
    void SetRowsToWin(std::int32_t rows) override
    {
        class Window1* w = Window1();
        for (std::int32_t i = 1; i <= 4; ++i) {
            if (platform::MenuItem* item = w->mnuVLevel(i))
                item->SetChecked(false);
        }
        if (platform::MenuItem* item = w->mnuVLevel(rows))
            item->SetChecked(true);
        w->Quads2Win = rows;
    }
    void StartNetworkGame() override
    {
        Window1()->players = 3;
        Window1()->StartNewGame();
    }
    void StartOpening() override { Window1()->startzoom(); }
    void ShowMainWindow() override { Window1()->Show(); }
    void ShowMessage(std::string_view text) override { platform::MsgBox(std::string(text)); }
    ScreenRect MainWindowRect() const override
    {
        const class Window1* w = Window1();
        return {w->Left(), w->Top(), w->Width(), w->Height()};
    }
};

}  // namespace

NetGameSide& DefaultNetGameSide()
{
    static Window1NetSide side;
    return side;
}

void Window1::AnnounceDrop(std::int32_t peg) { SendPeerMessage(PeerMessage::DropBall, peg); }

bool Window1::IsHost() const { return HostingNetworkGame(); }
