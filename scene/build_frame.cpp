// The handle groups, the board, the picnic table with its two hidden copies and scenery piece,
// and the sixteen pegs with their white and two highlight shapes.
#include "scene/scene_build.h"

#include "platform/runtime.h"

namespace {

constexpr double kPegHeight = 1.75;
constexpr double kPegScale = 0.015;
constexpr double kPegSpacing = 3.0;
constexpr double kBoardHalfWidth = 4.5; // from the board's centre to the outer pegs

void BuildBoard(SceneTarget& t, SceneHost& host)
{
    auto board = std::make_shared<GameObj>();
    t.rules.mBoard = board;
    board->LoadFromString(host.ModelText(SceneModel::mbase));
    board->mObject3D->Position = {0, 0.5, 0};
    board->mObject3D->Scale = 0.45;
    board->mObject3D->RenderBackFaces = true;
    AddToScene(t, board->mObject3D, t.mBoardGroup.get());
    host.SetProgress(5);
}

void BuildTable(SceneTarget& t, SceneHost& host)
{
    t.mTable = std::make_shared<GameObj>();
    t.mTable->LoadFromString(host.ModelText(SceneModel::mPicnicTable));
    t.mTable->mObject3D->Position = {0, 0, 0};
    t.mTable->mObject3D->Scale = 0.25;
    t.mTable->mObject3D->RenderBackFaces = true;
    AddToScene(t, t.mTable->mObject3D, t.group2.get());
}

// A copy of the table for far out; the caller places it.
std::shared_ptr<platform::Object3D> CloneTable(SceneTarget& t, int index)
{
    auto table = t.mTable->mObject3D->Clone();
    Module1::extratables[static_cast<std::size_t>(index)] = table;
    AddToScene(t, table, t.group2.get());
    table->Scale = 0.25;
    return table;
}

// Outlying scenery starts hidden; the culling shows it while its bounds are in view.
void HideWithBounds(platform::Object3D& o)
{
    o.Bounds = o.ComputeBounds(2);
    o.Visible = false;
}

void BuildSceneryPiece(SceneTarget& t, SceneHost& host)
{
    auto piece = std::make_shared<platform::Object3D>();
    Module1::extratables[5] = piece;
    piece->AddShapeFromString(host.ModelText(SceneModel::m5g), -1);
    piece->Scale = 0.6;
    piece->RenderBackFaces = true;
    piece->Position.Z = 60;
    piece->Position.X = -60;
    piece->Yaw(2.6703515);
    HideWithBounds(*piece);
    AddToScene(t, piece);
    t.group2->Append(piece);
    host.SetProgress(10);
}

void PlacePeg(SceneTarget& t, GameObj& peg, double x, double z)
{
    platform::Object3D& o = *peg.mObject3D;
    o.Position = {x, kPegHeight, z};
    o.Scale = kPegScale;
    o.RenderBackFaces = true;
    o.Shape = 0;
    AddToScene(t, peg.mObject3D, t.mBoardGroup.get());
}

// Peg 0 from the model text: shape 0 white, 1 in player 1's colour, 2 in player 2's.
void BuildFirstPeg(SceneTarget& t, SceneHost& host, double x, double z)
{
    auto peg = std::make_shared<GameObj>();
    t.rules.mPegs[0] = peg;
    Module1::peg3DMF = host.ModelText(SceneModel::mWhitePeg);
    peg->LoadFromString(Module1::peg3DMF);
    host.setPegsToColor(Module1::ccolor[1]);
    peg->mObject3D->AddShapeFromString(Module1::peg3DMF, -1);
    host.setPegsToColor(Module1::ccolor[2]);
    peg->mObject3D->AddShapeFromString(Module1::peg3DMF, -1);
    PlacePeg(t, *peg, x, z);
}

// Pegs 1 to 15 share peg 0's shapes; the cursor walks four pegs along x, then one row along z.
void BuildOtherPegs(SceneTarget& t, SceneHost& host, double boardX, double& x, double& z)
{
    for (int p = 1; p <= 15; ++p) {
        if (p > 7)
            host.SetProgress(15);
        auto peg = std::make_shared<GameObj>();
        peg->mObject3D = t.rules.mPegs[0]->mObject3D->Clone();
        t.rules.mPegs[static_cast<std::size_t>(p)] = peg;
        PlacePeg(t, *peg, x, z);
        x += kPegSpacing;
        if (x > boardX + 6) {
            x = boardX - kBoardHalfWidth;
            z += kPegSpacing;
        }
        platform::DoEvents();
    }
}

}  // namespace

void AddToScene(SceneTarget& t, const std::shared_ptr<platform::Element3D>& e, platform::Group3D* group)
{
    t.root.Append(e);
    if (group)
        group->Append(e);
}

void BuildBoardTableAndPegs(SceneTarget& t, SceneHost& host)
{
    t.mBoardGroup = std::make_shared<platform::Group3D>();
    t.group2 = std::make_shared<platform::Group3D>();
    BuildBoard(t, host);
    BuildTable(t, host);
    const platform::Vector3D& board = t.rules.mBoard->mObject3D->Position;
    double x = board.X - kBoardHalfWidth;
    double z = board.Z - kBoardHalfWidth;
    CloneTable(t, 2)->Position.Z = 80;
    HideWithBounds(*Module1::extratables[2]);
    CloneTable(t, 3)->Position.X = -110;
    HideWithBounds(*Module1::extratables[3]);
    BuildSceneryPiece(t, host);
    BuildFirstPeg(t, host, x, z);
    x += kPegSpacing;
    BuildOtherPegs(t, host, board.X, x, z);
    host.SetProgress(20);
}
