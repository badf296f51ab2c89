// The main window's menu commands.
#include "app/about_box.h"
#include "app/pending_services.h"
#include "net/peer_messages.h"
#include "app/window1.h"

#include "appearance/music.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/system.h"
#include "platform/runtime.h"
#include "platform/view3d/zeph3dspace.h"

namespace {

// The window size that leaving full screen restores; the window is then centred from these
// numbers.
constexpr int kWindowedWidth = 540;
constexpr int kWindowedHeight = 407;
// Y positions of the hand model: 7 shows it and 50 moves it out of view, chosen by the Show Hand
// check mark.
constexpr double kHandShownY = 7.0;
constexpr double kHandHiddenY = 50.0;  // out of sight
// With 10 steps the loop runs i = 0 to 10, 11 frames in all, at fractions 0.0, 0.1, up to 1.0, so
// the last frame lands exactly on the saved orientation.
constexpr int kShowViewSteps = 10;     // the turn back takes steps 0 to 10

}  // namespace

// Clears the game with gamereset, then starts the zoom with doOpeningAnima set beforehand.
bool Window1::_mnuNewGame_Action()
{
    // Leaving a network game closes the connection, so the peer cannot touch the next game here.
    LeaveNetworkGame();
    gamereset();
    doOpeningAnima = true;
    startzoom();
    return false;
}

bool Window1::_mnuLevelValue_Action(std::int32_t index)
{
    // Clears every level item 1 to 8, then checks the chosen one; for index 5, items 1 to 8 are
    // cleared, item 5 is checked and df becomes 5.
    checkOnly(mnuLevelValue(index), {mnuLevelValue(1), mnuLevelValue(2), mnuLevelValue(3), mnuLevelValue(4),
                                     mnuLevelValue(5), mnuLevelValue(6), mnuLevelValue(7), mnuLevelValue(8)});
    // storeOptions saves df under Options/Level, and restoreOptions reads it back only within 1 to
    // 8.
    df = index;
    return false;
}

bool Window1::_mnuvLevel_Action(std::int32_t index)
{
    // The same single-check rule for the row-count items 1 to 4; Quads2Win is stored under
    // Options/Quads.
    checkOnly(mnuVLevel(index), {mnuVLevel(1), mnuVLevel(2), mnuVLevel(3), mnuVLevel(4)});
    Quads2Win = index;
    // With players at 3 the peer is sent the new row count; unlike the other handlers this one
    // returns true.
    if (players == 3)
        SendPeerMessage(PeerMessage::SetWinRows, index);
    return true;
}

bool Window1::_mnuToggle_Action()
{
    // With players at 3 the peer is told of the colour change after the local turn change.
    NextTurn();
    if (players == 3)
        SendPeerMessage(PeerMessage::ChangeTheColor);
    return false;
}

bool Window1::_mnuSetView_Action()
{
    // Without a board group or a view nothing is saved and hasSetView keeps its previous value.
    if (!mBoardGroup || !GameView())
        return false;
    const platform::Quaternion& board = mBoardGroup->Orientation;
    SavedViewBRDOrin.X = board.X;
    SavedViewBRDOrin.Y = board.Y;
    SavedViewBRDOrin.Z = board.Z;
    SavedViewBRDOrin.W = board.W;
    const auto camera = GameView()->Camera();
    SavedViewCamOrin.X = camera->Orientation.X;
    SavedViewCamOrin.Y = camera->Orientation.Y;
    SavedViewCamOrin.Z = camera->Orientation.Z;
    SavedViewCamOrin.W = camera->Orientation.W;
    SavedViewCamPos.X = camera->Position.X;
    SavedViewCamPos.Y = camera->Position.Y;
    SavedViewCamPos.Z = camera->Position.Z;
    // This flag enables Show View in Event_EnableMenuItems.
    hasSetView = true;
    return false;
}

bool Window1::_mnuShowView_Action()
{
    if (!mBoardGroup || !GameView())
        return false;
    // A copy by value, because the loop overwrites mBoardGroup->Orientation; a reference would
    // move the start of each blend.
    const platform::Quaternion start = mBoardGroup->Orientation;
    const auto camera = GameView()->Camera();
    // The camera jumps to the saved place at once; only the board turns in steps.
    camera->Orientation = SavedViewCamOrin;
    camera->Position = SavedViewCamPos;
    GameView()->Update();
    for (int i = 0; i <= kShowViewSteps; ++i) {
        // The cast avoids integer division, which would give 0 for every i below 10; at i = 3 the
        // board is 0.3 of the way to the saved orientation.
        mBoardGroup->Orientation.SetBetween(start, SavedViewBRDOrin, static_cast<double>(i) / kShowViewSteps);
        mBoardGroup->Update();
        GameView()->Update();
        // Lets the window process events and show each step while the loop runs.
        platform::DoEvents();
    }
    return false;
}

bool Window1::_mnuShowHand_Action()
{
    platform::MenuItem* item = mnuShowHand();
    // Toggles the mark; the new state then picks the hand's height.
    item->SetChecked(!item->Checked());
    // Without a hand model only the check mark changes, and the view is still redrawn.
    if (hand3d)
        hand3d->Position.Y = item->Checked() ? kHandShownY : kHandHiddenY;
    RedrawView();
    return false;
}

bool Window1::_mnuFullScreen_Action()
{
    platform::MenuItem* item = mnuFullScreen();
    if (!item->Checked()) {
        item->SetChecked(true);
        SetFullScreen(true);
        SetMenuBarVisible(false);
    } else {
        item->SetChecked(false);
        SetFullScreen(false);
        // The size is set before centring because the centring reads Height and Width; on a screen
        // 1080 pixels high, top becomes (1080 − 407) / 2 = 336.
        SetWidth(kWindowedWidth);
        SetHeight(kWindowedHeight);
        SetTop((platform::System::ScreenHeight() - Height()) / 2);
        SetLeft((platform::System::ScreenWidth() - Width()) / 2);
    }
    return false;
}

bool Window1::_mnuChangeColors_Action()
{
    ShowColorWindow();
    return false;
}

bool Window1::_OptionsBa_Action()
{
    ShowTransparencyWindow();
    return false;
}

bool Window1::_FileAbout_Action()
{
    AboutBox()->Show();
    return false;
}

namespace {

// Clears all five music items, checks the chosen one, then passes its track to playasound: 0 for
// No Music and 1 to 4 for music A to D.
void chooseMusic(class Window1& window, platform::MenuItem* chosen, int track)
{
    for (platform::MenuItem* item : {window.MusicOptionsMusicA(), window.MusicOptionsMusicB(),
                                     window.MusicOptionsMusicC(), window.MusicOptionsMusicD(),
                                     window.MusicOptionsNoMusic()})
        item->SetChecked(false);
    chosen->SetChecked(true);
    playasound(track);
}

}  // namespace

bool Window1::_MusicOptionsNoMusic_Action()
{
    chooseMusic(*this, MusicOptionsNoMusic(), 0);
    return false;
}

bool Window1::_MusicOptionsMusicA_Action()
{
    chooseMusic(*this, MusicOptionsMusicA(), 1);
    return false;
}

bool Window1::_MusicOptionsMusicB_Action()
{
    chooseMusic(*this, MusicOptionsMusicB(), 2);
    return false;
}

bool Window1::_MusicOptionsMusicC_Action()
{
    chooseMusic(*this, MusicOptionsMusicC(), 3);
    return false;
}

bool Window1::_MusicOptionsMusicD_Action()
{
    chooseMusic(*this, MusicOptionsMusicD(), 4);
    return false;
}
