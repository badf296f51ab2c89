/*
 * Replaces the Object3D inside each coloured game object with one built from freshly recoloured
 * model text. RebuildColouredObjects records the requested colours and runs rebuildOnce until none
 * are left. rebuildOnce recolours the texts into a ColouredShapes, checks the scene, then rebuilds
 * the balls, the marker, the pegs and the scores, in that order. For each object it saves what the
 * object shows, takes it out of its groups, puts a new object in, restores the saved state and
 * appends it again.
 */
#include "appearance/coloured_objects.h"

#include "appearance/recolour.h"
#include "appearance/shape_cache.h"

#include <optional>
#include <vector>

namespace {

using Shape = std::shared_ptr<const platform::ShapeData>;
using Shapes = std::vector<Shape>;

// Peg shape 0 is made in white, whatever the player colours are.
constexpr Color kWhite = RGB(255, 255, 255);

// Shapes by kind, indexed as the header lists them; score[0] stays empty. coloured turns false
// once any recolouring meets a text without a diffuse colour.
struct ColouredShapes {
    Shapes ball;      // c1, c2, c3
    Shapes marker;    // c1, c2
    Shapes peg;       // white, c1, c2
    Shapes score[3];  // [1] five figures in c1, [2] in c2
    bool coloured = true;
};

struct Shown {
    platform::Vector3D position;
    bool visible = false;
    int shape = 0;
};

// True while RebuildColouredObjects runs its loop; a call arriving then only records its colours.
bool rebuilding = false;
bool lastComplete = true;
// The colours asked for last and not yet built; a new request overwrites an older one.
std::optional<std::array<Color, 3>> requested;

Shape ballShape(Color c, bool& coloured)
{
    // The recolouring call comes first so the text is rewritten even after an earlier failure;
    // with coloured on the left, && would skip it.
    coloured = Module1::SetBallsToColor(c) && coloured;
    return ShapeFromText(Module1::ball3DMF);
}

Shape pegShape(Color c, bool& coloured)
{
    coloured = Module1::setPegsToColor(c) && coloured;
    return ShapeFromText(Module1::peg3DMF);
}

Shapes scoreShapes(Color c, bool& coloured)
{
    coloured = Module1::SetScoreColors(c) && coloured;
    Shapes figures;
    for (const auto& text : Module1::Score3DMF)
        figures.push_back(ShapeFromText(text));
    return figures;
}

// In the order that leaves every model text in c2.
ColouredShapes colourShapes(Color c1, Color c2, Color c3)
{
    ColouredShapes s;
    s.ball = {ballShape(c1, s.coloured), ballShape(c2, s.coloured), ballShape(c3, s.coloured)};
    s.marker = {ballShape(c1, s.coloured), ballShape(c2, s.coloured)};
    s.peg = {pegShape(kWhite, s.coloured), pegShape(c1, s.coloured), pegShape(c2, s.coloured)};
    s.score[1] = scoreShapes(c1, s.coloured);
    s.score[2] = scoreShapes(c2, s.coloured);
    return s;
}

bool complete(const ColouredObjects& scene)
{
    // An object counts only if both the wrapper and its Object3D exist.
    auto present = [](const std::shared_ptr<GameObj>& o) { return o && o->mObject3D; };
    for (int i = 0; i < 64; ++i)
        if (!present(scene.balls[i]))
            return false;
    for (int i = 0; i < 16; ++i)
        if (!present(scene.pegs[i]))
            return false;
    return present(scene.turnIndicator) && present(scene.scores[1]) && present(scene.scores[2]);
}

Shown shownOf(const platform::Object3D& o) { return {o.Position, o.Visible, o.Shape}; }

void show(platform::Object3D& o, const Shown& s, double scale)
{
    o.Position = s.position;
    o.Visible = s.visible;
    o.Shape = s.shape;
    o.Scale = scale;
}

// Takes the object out of the view and, for balls and pegs, out of the board group too; join puts
// it back into the same groups.
void leave(const ColouredObjects& scene, const GameObj& o, bool alsoBoard)
{
    scene.view.Remove(o.mObject3D);
    if (alsoBoard)
        scene.boardGroup.Remove(o.mObject3D);
}

void join(const ColouredObjects& scene, const GameObj& o, bool alsoBoard)
{
    scene.view.Append(o.mObject3D);
    if (alsoBoard)
        scene.boardGroup.Append(o.mObject3D);
}

// The first object of a kind: its bounds are its own, taken after its first shape.
std::shared_ptr<platform::Object3D> firstOfKind(const Shapes& shapes)
{
    auto first = std::make_shared<platform::Object3D>();
    first->AddShape(shapes[0]);
    first->Bounds = first->ComputeBounds(1);
    for (std::size_t i = 1; i < shapes.size(); ++i)
        first->AddShape(shapes[i]);
    return first;
}

void rebuildBalls(const ColouredObjects& scene, const Shapes& shapes)
{
    const auto first = firstOfKind(shapes);
    for (int i = 0; i < 64; ++i) {
        GameObj& ball = *scene.balls[i];
        // Saved before leave, so position, visibility and shape index survive; ball 0 takes the
        // first object itself and balls 1 to 63 a clone of it.
        const Shown saved = shownOf(*ball.mObject3D);
        leave(scene, ball, true);
        ball.mObject3D = i == 0 ? first : first->Clone();
        show(*ball.mObject3D, saved, kBallScale);
        join(scene, ball, true);
    }
}

void rebuildTurnIndicator(const ColouredObjects& scene, const Shapes& shapes)
{
    GameObj& marker = *scene.turnIndicator;
    const Shown saved = shownOf(*marker.mObject3D);
    leave(scene, marker, false);
    marker.mObject3D = std::make_shared<platform::Object3D>();
    for (const auto& shape : shapes)
        marker.mObject3D->AddShape(shape);
    // The bounds come from ball 0's new object, so the balls must be rebuilt before the marker.
    marker.mObject3D->Bounds = scene.balls[0]->mObject3D->ComputeBounds(1);
    marker.mObject3D->RenderBackFaces = true;
    show(*marker.mObject3D, saved, kTurnIndicatorScale);
    join(scene, marker, false);
    if (scene.displayTurnIndicator)
        scene.displayTurnIndicator();
}

void rebuildPegs(const ColouredObjects& scene, const Shapes& shapes)
{
    const auto first = firstOfKind(shapes);
    for (int i = 0; i < 16; ++i) {
        GameObj& peg = *scene.pegs[i];
        // Only the position is kept; visibility is forced on and the shape index set to 0, the
        // white peg.
        const platform::Vector3D saved = peg.mObject3D->Position;
        leave(scene, peg, true);
        peg.mObject3D = i == 0 ? first : first->Clone();
        // A highlighted peg shows plain until the pointer or the keyboard highlights it again.
        show(*peg.mObject3D, {saved, true, 0}, kPegScale);
        peg.mObject3D->RenderBackFaces = true;
        join(scene, peg, true);
    }
}

void rebuildScores(const ColouredObjects& scene, const Shapes (&figures)[3])
{
    for (int i = 1; i <= 2; ++i) {
        GameObj& score = *scene.scores[i];
        const Shown saved = shownOf(*score.mObject3D);
        leave(scene, score, false);
        score.mObject3D = std::make_shared<platform::Object3D>();
        for (const auto& shape : figures[i])
            score.mObject3D->AddShape(shape);
        score.mObject3D->Bounds = score.mObject3D->ComputeBounds(2);
        score.mObject3D->RenderBackFaces = true;
        show(*score.mObject3D, saved, kScoreScale);
        join(scene, score, false);
    }
}

void rebuildOnce(const ColouredObjects& scene, Color c1, Color c2, Color c3)
{
    const ColouredShapes shapes = colourShapes(c1, c2, c3);
    // Recorded before the completeness check, so LastRebuildComplete reports the recolouring even
    // when no object is replaced.
    lastComplete = shapes.coloured;
    // Checked only after the score texts have yielded to the event loop, so it sees the scene as
    // those events left it.
    if (!complete(scene))
        return;
    rebuildBalls(scene, shapes.ball);
    rebuildTurnIndicator(scene, shapes.marker);
    rebuildPegs(scene, shapes.peg);
    rebuildScores(scene, shapes.score);
    if (scene.displayTurnIndicator)
        scene.displayTurnIndicator();
    if (scene.redraw)
        scene.redraw();
}

}  // namespace

void RebuildColouredObjects(const ColouredObjects& scene, Color c1, Color c2, Color c3)
{
    requested = std::array<Color, 3>{c1, c2, c3};
    if (rebuilding)
        return;
    rebuilding = true;
    // Clears the flag however the function leaves, including by an exception from rebuildOnce.
    struct Done {
        ~Done() { rebuilding = false; }
    } done;
    // Example: a rebuild in colours A runs; during its yields B and then C are requested, so
    // requested holds C and the loop runs once more, in C only.
    while (requested) {
        const auto colours = *requested;
        requested.reset();
        rebuildOnce(scene, colours[0], colours[1], colours[2]);
    }
}

bool LastRebuildComplete() { return lastComplete; }
