#pragma once
#include "platform/scenegraph/object3d.h"

#include <cstdint>
#include <memory>
#include <string_view>

// One object of the scene with the board bookkeeping a ball needs.
class GameObj {
public:
    GameObj() : mObject3D(std::make_shared<platform::Object3D>()) {}

    // Appends one shape built from 3D Metafile text and recomputes the object's bounds (kind 1).
    void LoadFromString(std::string_view text);

    std::shared_ptr<platform::Object3D> mObject3D;
    std::int32_t myPost = 0;   // a ball's peg 0 to 15; -1 off the board
    std::int32_t myHeight = 0; // a ball's level 0 to 3; -1 off the board
    bool isGold = false;       // the ball lies on a gilded line
};
