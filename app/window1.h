#pragma once
// The main window: the one window in which the game is shown and played, and the holder of the
// whole game state. The board and the scene objects the rules use come from GameRules; the rest
// of the play view's state is declared here. Its operations are defined in the folder of the
// subsystem that owns them (rules/, view/, scene/, appearance/, net/, app/).
#include "platform/gui/window.h"
#include "platform/scenegraph/group3d.h"
#include "platform/scenegraph/object3d.h"
#include "platform/scenegraph/quaternion.h"
#include "platform/scenegraph/vector3d.h"
#include "rules/game_rules.h"
#include "scene/game_obj.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace platform {
class MenuItem;
class Timer;
class Zeph3DSpace;
}  // namespace platform

class Window1 : public platform::Window, public GameRules {
public:
    // Arrays, design values, controls and menu handlers; the accessor then raises Event_Open.
    Window1();
    ~Window1() override;

    // --- Fields (board, lines, scores, pegs, balls, banners and markers: see GameRules) ---
    std::shared_ptr<platform::Group3D> mBoardGroup; // board, pegs, balls and hand; never drawn itself
    std::shared_ptr<GameObj> mTable;                // the picnic table
    double tt = 0.0;                                // µs time of the last keyboard cursor move or drop
    std::int32_t PegIndex = 0;                      // keyboard peg cursor, 0 to 15
    std::shared_ptr<platform::Object3D> bird;
    double iiii = 0.0;                              // step of a bird fly-by
    std::shared_ptr<platform::Object3D> bird2;
    std::shared_ptr<platform::Object3D> dfly;       // the dragonfly
    std::int32_t fly = 0;                           // dragonfly: 0 idle, 1 flying
    std::shared_ptr<platform::Object3D> titlepic;
    std::int32_t RedFlyFlag = 0;                    // option tile under the pointer, 1 to 3; 0 none
    bool ShowTurnIndicator = false;
    platform::Vector3D mCamPos;                     // home camera pose, filled at the end of an opening
    platform::Quaternion mCamOrin;
    platform::Vector3D SavedViewCamPos;             // pose kept by Set Camera View
    platform::Quaternion SavedViewCamOrin;
    bool hasSetView = false;
    platform::Quaternion SavedViewBRDOrin;          // mBoardGroup's orientation kept by Set Camera View
    bool isFront = false;                           // this is the active window
    std::shared_ptr<platform::Object3D> mGround;
    std::shared_ptr<platform::Group3D> group2;      // table, scenery, ground, dragonfly; never drawn itself
    bool FirstGameFlag = false;                     // no game has started since launch
    std::int32_t FirstGameCounter = 0;              // ticks of the first-game swoop, 0 to 15
    bool doOpeningAnima = false;                    // every tick of the opening redraws the view

    // --- Controls, looked up by name at each use ---
    platform::Zeph3DSpace* GameView() const;
    platform::Timer* Timer(const char* name) const;  // "Timer1", "Timer2", "Timer4", "Timer5", "Timer6"

    // --- Construction ---
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // --- Events of the view and the timers (view/) ---
    void GameView_Open();
    bool GameView_MouseDown(std::int32_t x, std::int32_t y);
    void GameView_MouseMove(std::int32_t x, std::int32_t y);
    void Timer2_Action();
    void Timer4_Action();
    void Timer1_Action();
    void Timer5_Action();
    void Timer6_Action();

    // --- Menu items, found by name in the window's menu bar (nullptr when none matches) ---
    platform::MenuItem* mnuOptions() const;
    platform::MenuItem* FileAbout() const;
    platform::MenuItem* OptionsMusicOptions() const;
    platform::MenuItem* MusicOptionsMusicD() const;
    platform::MenuItem* MusicOptionsMusicC() const;
    platform::MenuItem* MusicOptionsMusicB() const;
    platform::MenuItem* MusicOptionsMusicA() const;
    platform::MenuItem* MusicOptionsNoMusic() const;
    platform::MenuItem* OptionsBa() const;
    platform::MenuItem* mnuChangeColors() const;
    platform::MenuItem* mnuFullScreen() const;
    platform::MenuItem* mnuShowHand() const;
    platform::MenuItem* mnuCamView() const;
    platform::MenuItem* mnuSetView() const;
    platform::MenuItem* mnuDash457() const;
    platform::MenuItem* mnuShowView() const;
    platform::MenuItem* mnuToggle() const;
    platform::MenuItem* mnuLevel() const;
    platform::MenuItem* mnuLevelValue(std::int32_t index) const;  // 1 to 8
    platform::MenuItem* mnuQuads() const;
    platform::MenuItem* mnuVLevel(std::int32_t index) const;      // 1 to 4
    platform::MenuItem* FileMenu() const;
    platform::MenuItem* FileQuit() const;
    platform::MenuItem* mnuNewGame() const;
    void AddMenuHandlers();

    // --- Window events (app/) ---
    void Event_Deactivate() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;
    void Event_Close() override;
    void Event_Resized() override;
    void Event_Open() override;

    // --- Menu commands (app/); the rows handler returns true, the others false ---
    bool _FileAbout_Action();
    bool _mnuLevelValue_Action(std::int32_t index);
    bool _mnuToggle_Action();
    bool _mnuShowView_Action();
    bool _mnuSetView_Action();
    bool _mnuShowHand_Action();
    bool _mnuNewGame_Action();
    bool _mnuFullScreen_Action();
    bool _mnuvLevel_Action(std::int32_t index);
    bool _mnuChangeColors_Action();
    bool _OptionsBa_Action();
    bool _MusicOptionsNoMusic_Action();
    bool _MusicOptionsMusicA_Action();
    bool _MusicOptionsMusicB_Action();
    bool _MusicOptionsMusicC_Action();
    bool _MusicOptionsMusicD_Action();

    // --- Rules: Initialize, Check4GameWon, DeclareWinner, Play4Computer, l190, CodeSet1, NextTurn,
    // PlaceComputerPiece, Line400 ... Line6006, LookForBadPeg, droptheball, updatepiece come from
    // GameRules (rules/). ---

    // --- Play view (view/) ---
    void PointObjectAt(platform::Object3D& obj, const platform::Vector3D& target);
    void gamereset();
    void startzoom();
    void StartNewGame();
    void KeepGameOverAtFront() override;
    void DisplayTurnIndicator() override;
    void NextGame();
    void TurnBallsGold() override;
    void Culling();

protected:
    // What the rules need of the presentation.
    void RedrawView() override;                     // app/: GameView's Update
    void StartWinnerBlink() override;               // app/: Timer4 repeating
    bool ShowHandChecked() const override;          // app/: the Show Hand check mark
    void PlaySound(GameSound sound) override;       // scene/
    void AnnounceDrop(std::int32_t peg) override;   // net/
    bool IsHost() const override;                   // net/

private:
    void checkOnly(platform::MenuItem* chosen, std::initializer_list<platform::MenuItem*> group);
    void centreOnScreen();
    void restoreOptions();
    void restoreWindowPlace();
    // Widening past 540 switches to full screen; 540 itself stays windowed.
    void fullScreenWhenWide();
    void storeOptions();
};

// The main window, created hidden on first use (construction, then Event_Open); later calls
// return the same instance.
class Window1* Window1();
// True once the main window exists (without creating it).
bool Window1Exists();
