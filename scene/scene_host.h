#pragma once
// What the scene construction builds into and what it needs from around it. The loading window
// binds both to the main window, the asset store, the shared module's recolouring and its own
// progress bar; tests bind them to plain fields and recorders.
#include "appearance/module1.h"
#include "platform/scenegraph/group3d.h"
#include "platform/scenegraph/object3d.h"
#include "rules/game_rules.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The model texts the construction reads, one per asset-store accessor.
enum class SceneModel {
    mbase, mPicnicTable, m5g, mWhitePeg, mg3, mg4, mc3, mTOWER, mnewredball,
    mhand2, mbird3, mdfly2, m0, m1, m2, m3, m4,
};

// The pictures the construction reads.
enum class ScenePicture { pground4, ptitlepic, pGameOver, pp1wins, pp2wins };

class SceneHost {
public:
    virtual ~SceneHost() = default;

    // The model's 3D Metafile text; empty when the asset is missing.
    virtual std::string ModelText(SceneModel model) = 0;
    // The picture, or nullptr when the asset is missing.
    virtual std::shared_ptr<const platform::Image> Picture(ScenePicture picture) = 0;
    // The loading window's bar shows value (0 to 100) and repaints at once.
    virtual void SetProgress(int value) = 0;
    // Turns obj so that its forward axis points at target (the main window's PointObjectAt).
    virtual void PointObjectAt(platform::Object3D& obj, const platform::Vector3D& target) = 0;
    // The shared module's recolouring of Module1::peg3DMF and Module1::ball3DMF in place.
    virtual void setPegsToColor(Color c) = 0;
    virtual void SetBallsToColor(Color c) = 0;
    // Rebuilds balls, turn marker, pegs and score figures in the three colours.
    virtual void DoColorChange(Color c1, Color c2, Color c3) = 0;
    // Whether the file of that name exists in the "sounds" folder beside the program.
    virtual bool MusicFileExists(std::string_view file) = 0;
    // The file of that name in the "sounds" folder opened as a music track (nullptr if unreadable).
    virtual std::shared_ptr<platform::MusicTrack> OpenMusicTrack(std::string_view file) = 0;
    // A modal message box; returns when the player has closed it.
    virtual void MsgBox(const std::string& text) = 0;
};

// The fields the construction fills, by reference: the main window's (GameRules holds the board's
// objects), the loading window's two, and the 3D view's root group and camera.
struct SceneTarget {
    GameRules& rules;
    std::shared_ptr<platform::Group3D>& mBoardGroup;
    std::shared_ptr<platform::Group3D>& group2;
    std::shared_ptr<GameObj>& mTable;
    std::shared_ptr<platform::Object3D>& mGround;
    std::shared_ptr<platform::Object3D>& titlepic;
    std::shared_ptr<platform::Object3D>& bird;
    std::shared_ptr<platform::Object3D>& bird2;
    std::shared_ptr<platform::Object3D>& dfly;
    bool& ShowTurnIndicator;
    bool& forcequit;
    std::int32_t& dtc;
    platform::Group3D& root;
    const platform::Element3D& camera;
};
