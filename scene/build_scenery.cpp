// The outdoor scenery around the picnic table: twenty objects from two models in four rows, the
// clouds, the windmill, the ground turned toward the camera and the title picture.
#include "scene/scene_build.h"

#include "platform/runtime.h"

namespace {

using platform::Object3D;

// The twenty objects stand in four rows of five: near the table behind it, far behind it, to the
// far right and to the right. Object n of a row (n from 1) stands at origin + n·step.
struct SceneryRow {
    int lastObject;
    double scale;
    platform::Vector3D origin, step;
};

const SceneryRow kSceneryRows[] = {
    {5, 4, {-50, 2, -40}, {16, 0, 0}},
    {10, 8, {-150, 10, -80}, {36, 0, 0}},
    {15, 8, {90, 10, -100}, {0, 0, 36}},
    {20, 4, {50, 2, -50}, {0, 0, 16}},
};

// Object i, 1 to 20. Only the middle of the far row is shown until the first culling.
void PlaceSceneryObject(Object3D& o, int i)
{
    int rowStart = 0;
    for (const SceneryRow& row : kSceneryRows) {
        if (i <= row.lastObject) {
            o.Scale = row.scale;
            o.Position = row.origin + row.step * (i - rowStart);
            break;
        }
        rowStart = row.lastObject;
    }
    if (i > 5)
        o.Visible = i >= 8 && i <= 10;
}

void BuildSceneryObjects(SceneTarget& t, SceneHost& host)
{
    const SceneModel sources[] = {SceneModel::mg3, SceneModel::mg4};
    for (int i = 1; i <= 2; ++i) {
        auto obj = std::make_shared<GameObj>();
        Module1::tob[static_cast<std::size_t>(i)] = obj;
        obj->mObject3D->AddShapeFromString(host.ModelText(sources[i - 1]), -1);
        PlaceSceneryObject(*obj->mObject3D, i);
        AddToScene(t, obj->mObject3D, t.group2.get());
        platform::DoEvents();
    }
    // Odd objects are clones of tob(1), even ones of tob(2).
    t.dtc = 0;
    for (int i = 3; i <= 20; ++i) {
        auto obj = std::make_shared<GameObj>();
        Module1::tob[static_cast<std::size_t>(i)] = obj;
        t.dtc += 1;
        obj->mObject3D = Module1::tob[static_cast<std::size_t>(t.dtc)]->mObject3D->Clone();
        if (t.dtc == 2)
            t.dtc = 0;
        PlaceSceneryObject(*obj->mObject3D, i);
        AddToScene(t, obj->mObject3D, t.group2.get());
        platform::DoEvents();
    }
    host.SetProgress(25);
}

// A far piece of scenery seen from both sides, in the view and in the scenery group.
std::shared_ptr<Object3D> AddFarPiece(SceneTarget& t, SceneHost& host, SceneModel model, double scale)
{
    auto piece = std::make_shared<Object3D>();
    piece->AddShapeFromString(host.ModelText(model), -1);
    piece->RenderBackFaces = true;
    piece->Scale = scale;
    AddToScene(t, piece, t.group2.get());
    return piece;
}

void BuildCloudsAndWindmill(SceneTarget& t, SceneHost& host)
{
    Module1::clouds2 = AddFarPiece(t, host, SceneModel::mc3, 3);
    Module1::clouds2->Pitch(1.570795);
    Module1::windmill = AddFarPiece(t, host, SceneModel::mTOWER, 2);
    Module1::windmill->Position = {0, -10, -120};
    Module1::windmill->Yaw(3.14159);
}

// One unit from the camera along its view, level with it.
platform::Vector3D InFrontOfCamera(const platform::Element3D& camera)
{
    platform::Vector3D d = camera.Orientation.Transform({0, 0, 1});
    d.Y = 0;
    d.Normalize();
    return camera.Position + d;
}

// A flat picture laid on the ground plane below the table, its face up.
void BuildGround(SceneTarget& t, SceneHost& host)
{
    auto ground = std::make_shared<Object3D>();
    t.mGround = ground;
    ground->AddShapePicture(host.Picture(ScenePicture::pground4), 0.003, -1);
    ground->Position = InFrontOfCamera(t.camera);
    host.PointObjectAt(*ground, t.camera.Position);
    ground->Scale = 300;
    ground->MoveForward(-1.0);
    ground->Pitch(1.57);
    ground->Position.Y = -7.75;
    ground->Pitch(3.1452);
    AddToScene(t, ground, t.group2.get());
    host.SetProgress(35);
}

void BuildTitle(SceneTarget& t, SceneHost& host)
{
    auto title = std::make_shared<Object3D>();
    t.titlepic = title;
    title->AddShapePicture(host.Picture(ScenePicture::ptitlepic), 0.003, -1);
    title->RenderBackFaces = true;
    title->Position = InFrontOfCamera(t.camera);
    title->Scale = 20;
    title->MoveForward(-10.0);
    t.root.Append(title);
    title->Position.Y = title->Position.Y + 6.0;
    title->Position.Z = 20.0;
    host.SetProgress(38);
}

}  // namespace

void BuildScenery(SceneTarget& t, SceneHost& host)
{
    BuildSceneryObjects(t, host);
    BuildCloudsAndWindmill(t, host);
    BuildGround(t, host);
    BuildTitle(t, host);
}
