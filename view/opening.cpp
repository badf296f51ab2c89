// The opening fly-in that leads into every game: the camera glides in from high and far beyond
// the board, the birds cross while the title drifts away, and "New Game Options" asks for the
// next game. The end of the opening is where the camera's home pose is taken.
#include "view/opening.h"

#include "view/camera_moves.h"
#include "view/fliers.h"
#include "view/new_game_options.h"
#include "view/opening_motion.h"

#include "app/window1.h"
#include "appearance/music.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/timer.h"
#include "platform/media/sound.h"
#include "platform/runtime.h"
#include "platform/view3d/zeph3dspace.h"
#include "scene/asset_store.h"
#include "scene/frm_progress.h"

// The accessor Window1() hides the class name.
using MainWindow = class Window1;

namespace {

constexpr int kOpeningPeriodMs = 10;
constexpr int kOpeningTrack = 2;

void playBirdsCall()
{
    if (auto sound = AssetStore::birds())
        sound->Play();
}

// Every opening plays Music B, and the music menu shows it as the one choice.
void switchToOpeningMusic(MainWindow& w)
{
    playasound(kOpeningTrack);
    for (auto* item : {w.MusicOptionsNoMusic(), w.MusicOptionsMusicA(), w.MusicOptionsMusicC(), w.MusicOptionsMusicD()})
        if (item)
            item->SetChecked(false);
    if (auto* musicB = w.MusicOptionsMusicB())
        musicB->SetChecked(true);
}

void endOpening(MainWindow& w)
{
    w.Timer("Timer2")->SetMode(platform::Timer::ModeOff);
    view::TakeHomePose(*w.GameView()->Camera(), w.mCamPos, w.mCamOrin);
    w.Culling();
    w.doOpeningAnima = true;
    w.GameView()->Update();
    ngo()->ShowModal();
}

}  // namespace

namespace view {

void birdsfly(MainWindow& w)
{
    playBirdsCall();
    w.iiii = kBirdStep;
    PlaceBirdsAtStart(*w.bird, *w.bird2);
}

bool StepBirds(MainWindow& w) { return StepBirdPair(*w.bird, *w.bird2, w.iiii); }

}  // namespace view

// The first-game swoop is stopped here: the opening needs the camera to itself.
void Window1::startzoom()
{
    switchToOpeningMusic(*this);
    Timer("Timer1")->SetMode(platform::Timer::ModeOff);
    Timer("Timer5")->SetMode(platform::Timer::ModeOff);
    // Only the first opening finds the loading window open; a later one must not make a new one.
    if (frmProgressOpen())
        frmProgress()->Close();
    fly = 0;
    dfly->Position = {-10.0, 1.0, 5.0};
    view::PlaceBirdsAtStart(*bird, *bird2);
    view::PlaceCameraForOpening(*GameView()->Camera());
    GameView()->setVisible(true);
    GameView()->Refresh(true);
    playBirdsCall();
    Timer("Timer2")->SetPeriod(kOpeningPeriodMs);
    Timer("Timer2")->SetMode(platform::Timer::ModeMultiple);
}

void Window1::Timer2_Action()
{
    auto& camera = *GameView()->Camera();
    if (view::StepApproach(camera).birdsCall)
        playBirdsCall();
    iiii = view::kBirdStep;
    if (view::CameraArrived(camera)) {
        const bool passed = view::StepBirds(*this);
        view::StepTitle(*titlepic);
        // The choice of the next game waits for a colour change running meanwhile to end.
        if (passed && !platform::Yielding())
            endOpening(*this);
    }
    if (doOpeningAnima)
        GameView()->Update();
}
