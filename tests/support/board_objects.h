#pragma once
// The plain scene objects the rules move, without a scene around them.
#include "rules/game_rules.h"

#include <cstddef>
#include <memory>

// Pegs 0 to 15 standing at their board places (3 units apart, centred on the origin), 64 hidden
// balls off the pegs (odd ones in player 2's shape), the hand, the turn marker, the score figures
// and the three banners, hidden.
inline void GiveBoardObjects(GameRules& g)
{
    for (int i = 0; i < 16; ++i) {
        auto peg = std::make_shared<GameObj>();
        peg->mObject3D->Position = {-4.5 + 3 * (i % 4), 0.0, -4.5 + 3 * (i / 4)};
        g.mPegs[static_cast<std::size_t>(i)] = peg;
    }
    for (int i = 0; i < 64; ++i) {
        auto ball = std::make_shared<GameObj>();
        ball->mObject3D->Visible = false;
        ball->mObject3D->Shape = i % 2;
        ball->myPost = -1;
        ball->myHeight = -1;
        g.mBalls[static_cast<std::size_t>(i)] = ball;
    }
    g.hand3d = std::make_shared<platform::Object3D>();
    g.TurnIndicator = std::make_shared<GameObj>();
    g.Scores[1] = std::make_shared<GameObj>();
    g.Scores[2] = std::make_shared<GameObj>();
    g.mGameOver3D = std::make_shared<platform::Object3D>();
    g.mRedWins = std::make_shared<platform::Object3D>();
    g.mBlueWins = std::make_shared<platform::Object3D>();
    for (auto* banner : {g.mGameOver3D.get(), g.mRedWins.get(), g.mBlueWins.get()})
        banner->Visible = false;
}
