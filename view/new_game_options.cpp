#include "view/new_game_options.h"

#include "view/option_tile.h"
#include "view/options_placement.h"

#include "app/window1.h"
#include "appearance/module1.h"
#include "net/socket_window.h"
#include "platform/gui/implicit_window.h"

namespace {

// Left edge of each button, 1 to 3; all stand 11 pixels from the top and are 50 × 50.
constexpr std::array<int, 4> kTileLeft{0, 20, 116, 212};
constexpr int kTileTop = 11;
constexpr int kTileSize = 50;

std::shared_ptr<platform::Picture> tilePicture(int index)
{
    const bool lit = Window1()->RedFlyFlag == index;
    switch (index) {
    case 1:
        return lit ? Module1::full : Module1::grey;
    case 2:
        return lit ? Module1::full1 : Module1::grey1;
    default:
        return lit ? Module1::full2 : Module1::grey2;
    }
}

platform::ImplicitWindow<NewGameOptions>& instance()
{
    static platform::ImplicitWindow<NewGameOptions> w;
    return w;
}

}  // namespace

NewGameOptions* ngo() { return instance().Get(); }

NewGameOptions* ngoIfOpen() { return instance().Existing(); }

NewGameOptions::NewGameOptions()
{
    SetTitle("New Game Options");
    SetWidth(kWidth);
    SetHeight(kHeight);
    SetFrame(platform::FrameKind::Modal);
    SetCloseButton(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetResizeable(false);
    SetBackColor(true, RGB(255, 255, 255));
    for (int k = 1; k <= 3; ++k) {
        auto* tile = new OptionTile(k, Content());
        tile->setObjectName("Canvas2");
        tile->setGeometry(kTileLeft.at(static_cast<std::size_t>(k)), kTileTop, kTileSize, kTileSize);
        tile->PictureFor = tilePicture;
        tile->MouseEnter = [this](int i) { Canvas2_MouseEnter(i); };
        tile->MouseExit = [this](int i) { Canvas2_MouseExit(i); };
        tile->MouseUp = [this](int i) { Canvas2_MouseUp(i); };
        tiles_.at(static_cast<std::size_t>(k)) = tile;
    }
}

void NewGameOptions::Event_Open()
{
    PosMe();
    SetBackColor(true, Window1()->BackColor());
    // Made visible by its caller's ShowModal, which follows at once: a window shown plainly
    // first would not become modal.
    Module1::NGOUp = true;
}

void NewGameOptions::Event_Close() { Module1::NGOUp = false; }

void NewGameOptions::PosMe()
{
    const auto* main = Window1();
    const auto at = view::OptionsWindowPlace({main->Left(), main->Top(), main->Width(), main->Height()},
                                             Width(), Height());
    SetLeft(at.left);
    SetTop(at.top);
    // Over a small main window near a screen's edge the centred place sticks out; its buttons
    // must stay within reach.
    KeepOnScreen();
}

void NewGameOptions::Canvas2_MouseEnter(int index) { Window1()->RedFlyFlag = index; }

void NewGameOptions::Canvas2_MouseExit(int) { Window1()->RedFlyFlag = 0; }

void NewGameOptions::Canvas2_MouseUp(int index)
{
    Close();
    if (index == 3) {
        SocketWindow()->Show();
        return;
    }
    Window1()->players = index;
    Window1()->StartNewGame();
}
