// The 64 balls: ball 0 from the model text with three shapes, the rest its clones, all parked
// hidden high above the board until a drop brings one down onto its peg.
#include "scene/scene_build.h"

#include "platform/runtime.h"

namespace {

constexpr int kBallCount = 64;
const platform::Vector3D kParkedBall{-4.5, 50, 4.5};

// Shape 0 the model as stored, 1 in player 2's colour, 2 in the winner colour; the first
// colouring at the end of the construction rebuilds all three in the game colours.
void BuildFirstBall(SceneTarget& t, SceneHost& host)
{
    auto ball = std::make_shared<GameObj>();
    t.rules.mBalls[0] = ball;
    Module1::ball3DMF = host.ModelText(SceneModel::mnewredball);
    ball->LoadFromString(Module1::ball3DMF);
    ball->mObject3D->Visible = false;
    host.SetBallsToColor(Module1::ccolor[2]);
    ball->mObject3D->AddShapeFromString(Module1::ball3DMF, -1);
    host.SetBallsToColor(Module1::ccolor[3]);
    ball->mObject3D->AddShapeFromString(Module1::ball3DMF, -1);
    host.SetProgress(40);
}

}  // namespace

void BuildBalls(SceneTarget& t, SceneHost& host)
{
    BuildFirstBall(t, host);
    for (int i = 1; i < kBallCount; ++i) {
        if (i == 31)
            host.SetProgress(45);
        auto ball = std::make_shared<GameObj>();
        ball->mObject3D = t.rules.mBalls[0]->mObject3D->Clone();
        t.rules.mBalls[static_cast<std::size_t>(i)] = ball;
        platform::DoEvents();
    }
    host.SetProgress(50);
}

void ParkBalls(SceneTarget& t, SceneHost& host)
{
    for (int i = 0; i < kBallCount; ++i) {
        GameObj& ball = *t.rules.mBalls[static_cast<std::size_t>(i)];
        // Off the board: no code may take a parked ball for one on peg 0, level 0.
        ball.myPost = -1;
        ball.myHeight = -1;
        platform::Object3D& o = *ball.mObject3D;
        o.Position = kParkedBall;
        o.Scale = 0.02;
        o.Visible = false;
        AddToScene(t, ball.mObject3D, t.mBoardGroup.get());
        platform::DoEvents();
    }
    host.SetProgress(55);
}
