// The objects that are not scenery or board: the turn marker, the pointing hand, the two birds,
// the dragonfly, the two score figures and the three end-of-game banners.
#include "scene/scene_build.h"

#include "platform/runtime.h"

namespace {

using platform::Object3D;

void BuildTurnMarker(SceneTarget& t, SceneHost& host)
{
    auto marker = std::make_shared<GameObj>();
    t.rules.TurnIndicator = marker;
    marker->LoadFromString(host.ModelText(SceneModel::mnewredball));
    marker->mObject3D->Visible = false;
    marker->mObject3D->Scale = 0.075;
    marker->mObject3D->RenderBackFaces = true;
    host.SetBallsToColor(RGB(0, 0, 255));
    marker->mObject3D->AddShapeFromString(Module1::ball3DMF, -1);
    t.root.Append(marker->mObject3D);
    host.SetProgress(60);
}

// Parked at y 50, out of sight; it comes down to y 7 over the peg under the pointer.
void BuildHand(SceneTarget& t, SceneHost& host)
{
    auto hand = std::make_shared<Object3D>();
    t.rules.hand3d = hand;
    hand->RenderBackFaces = true;
    hand->AddShapeFromString(host.ModelText(SceneModel::mhand2), -1);
    t.root.Append(hand);
    hand->Scale = 0.3;
    hand->Position.Y = 50;
    hand->Position.X = 0;
    hand->Position.Z = 0;
    t.mBoardGroup->Append(hand);
    host.SetProgress(65);
}

void PlaceBird(Object3D& bird, double x, double z)
{
    bird.Scale = 1.0;
    bird.Position.Y = 6.5;
    bird.Position.X = x;
    bird.Position.Z = z;
    bird.Yaw(1.55);
}

void BuildBirds(SceneTarget& t, SceneHost& host)
{
    t.bird = std::make_shared<Object3D>();
    t.bird->AddShapeFromString(host.ModelText(SceneModel::mbird3), -1);
    t.root.Append(t.bird);
    PlaceBird(*t.bird, -10, 20);
    host.SetProgress(70);

    // The clone starts from the first bird's heading and turns once more, so the two cross.
    t.bird2 = t.bird->Clone();
    t.root.Append(t.bird2);
    PlaceBird(*t.bird2, -20, -10);
    host.SetProgress(75);
}

void BuildDragonfly(SceneTarget& t, SceneHost& host)
{
    t.dfly = std::make_shared<Object3D>();
    t.dfly->AddShapeFromString(host.ModelText(SceneModel::mdfly2), -1);
    AddToScene(t, t.dfly, t.group2.get());
    t.dfly->Scale = 0.11;
    t.dfly->Position.Y = 1;
    t.dfly->Position.X = -10;
    t.dfly->Position.Z = 5;
    t.dfly->Pitch(-1.6);
    t.dfly->Roll(0.8);
    host.SetProgress(80);
}

// Shape k of each figure shows the score k.
void BuildScoreFigures(SceneTarget& t, SceneHost& host)
{
    const SceneModel figures[] = {SceneModel::m0, SceneModel::m1, SceneModel::m2, SceneModel::m3,
                                  SceneModel::m4};
    auto& scores = t.rules.Scores;
    scores[1] = std::make_shared<GameObj>();
    scores[2] = std::make_shared<GameObj>();
    for (int k = 0; k <= 4; ++k) {
        const std::string text = host.ModelText(figures[k]);
        Module1::Score3DMF[static_cast<std::size_t>(k)] = text;
        scores[1]->LoadFromString(text);
        scores[2]->LoadFromString(text);
        platform::DoEvents();
    }
    t.root.Append(scores[1]->mObject3D);
    t.root.Append(scores[2]->mObject3D);
    // Each setting goes to figure 1, then figure 2, before the next setting.
    const auto both = [&scores](auto&& set) {
        set(*scores[1]->mObject3D);
        set(*scores[2]->mObject3D);
    };
    both([](Object3D& o) { o.Scale = 0.0005; });
    both([](Object3D& o) { o.Roll(0.8); });
    both([](Object3D& o) { o.Pitch(-1.6); });
    both([](Object3D& o) { o.Visible = false; });
    host.SetProgress(90);
}

std::shared_ptr<Object3D> MakeBanner(SceneTarget& t, SceneHost& host, ScenePicture picture)
{
    auto banner = std::make_shared<Object3D>();
    banner->AddShapePicture(host.Picture(picture), 0.005, -1);
    banner->RenderBackFaces = true;
    banner->Visible = false;
    t.root.Append(banner);
    return banner;
}

// Placed in front of the camera only when a game ends.
void BuildBanners(SceneTarget& t, SceneHost& host)
{
    t.rules.mGameOver3D = MakeBanner(t, host, ScenePicture::pGameOver);
    t.rules.mRedWins = MakeBanner(t, host, ScenePicture::pp1wins);
    t.rules.mBlueWins = MakeBanner(t, host, ScenePicture::pp2wins);
    host.SetProgress(94);
}

}  // namespace

void BuildMarkersAndFliers(SceneTarget& t, SceneHost& host)
{
    BuildTurnMarker(t, host);
    BuildHand(t, host);
    BuildBirds(t, host);
    BuildDragonfly(t, host);
    BuildScoreFigures(t, host);
    BuildBanners(t, host);
}
