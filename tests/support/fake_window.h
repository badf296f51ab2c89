#pragma once
// A stand-in for the main window's part in the scene construction: quiet rules and plain fields
// to build into, with the camera at its home pose.
#include "quiet_rules.h"
#include "scene/scene_host.h"

#include <cstdint>
#include <memory>

class FakeWindow : public QuietRules {
public:
    std::shared_ptr<platform::Group3D> mBoardGroup;
    std::shared_ptr<platform::Group3D> group2;
    std::shared_ptr<GameObj> mTable;
    std::shared_ptr<platform::Object3D> mGround, titlepic, bird, bird2, dfly;
    bool ShowTurnIndicator = true;
    bool forcequit = true;
    std::int32_t dtc = -1;
    platform::Group3D root;
    platform::Object3D camera; // at the home pose: (0, 5, 20) looking toward -Z

    FakeWindow()
    {
        camera.Position = {0, 5, 20};
        camera.Yaw(3.14159265358979323846);
    }

    SceneTarget Target()
    {
        return {*this, mBoardGroup, group2, mTable, mGround, titlepic, bird, bird2, dfly,
                ShowTurnIndicator, forcequit, dtc, root, camera};
    }
};
