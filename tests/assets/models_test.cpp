// Every stored model reads cleanly and is sized for the place and scale the scene gives it;
// the coloured ones keep the text form that the recolouring rewrites.
#include "stored_assets.h"

#include "platform/metafile/metafile_reader.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The bounds start inverted so that the first vertex sets both corners. A shape with no vertices
// keeps lo above hi.
struct Box {
    glm::vec3 lo{1e30f}, hi{-1e30f};
    glm::vec3 Size() const { return hi - lo; }
};

// Takes the smallest and largest position on each axis separately over the shape's vertices.
Box BoundsOf(const platform::ShapeData& shape) {
    Box box;
    for (const auto& v : shape.vertices) {
        box.lo = glm::min(box.lo, v.position);
        box.hi = glm::max(box.hi, v.position);
    }
    return box;
}

using StoredModels = StoredAssetsTest;

// One row per model: the scene's numbers, applied to the model's bounds in model units.
struct Placement {
    const char* name;
    std::function<std::string()> text;
    std::function<void(const Box&)> check;
};

// The rows are built once, on the first call, and shared by every later call.
const std::vector<Placement>& Placements() {
    using namespace AssetStore;
    static const std::vector<Placement> rows{
        {"board: top near 0.84 at y 0.5, scale 0.45; spans the pegs at +-4.5", mbase, [](const Box& b) {
             // The board sits at y 0.5 at scale 0.45, so its top is 0.5 + 0.45 · hi.y. For
             // example, hi.y = 0.76 gives 0.842.
             EXPECT_NEAR(0.5f + 0.45f * b.hi.y, 0.84f, 0.04f);
             EXPECT_GT(0.45f * b.hi.x, 5.0f);
             EXPECT_LT(0.45f * b.lo.z, -5.0f);
         }},
        {"table: carries the board (bottom 0.455) at scale 0.25, feet on the ground -7.75", mPicnicTable, [](const Box& b) {
             // The table's top lands just under the board's bottom at 0.455, within 0.03.
             EXPECT_NEAR(0.25f * b.hi.y, 0.45f, 0.03f);
             EXPECT_NEAR(0.25f * b.lo.y, -7.75f, 0.4f);
             EXPECT_GT(0.25f * b.hi.x, 6.3f);
             EXPECT_GT(0.25f * b.hi.z, 6.3f);
         }},
        {"swing set: feet on the ground at scale 0.6", m5g, [](const Box& b) {
             EXPECT_NEAR(0.6f * b.lo.y, -7.75f, 0.4f);
             EXPECT_GT(0.6f * b.Size().y, 6.0f);
         }},
        {"leafy tree: base near -2.3, so both placements reach the ground", mg3, [](const Box& b) {
             EXPECT_NEAR(b.lo.y, -2.3f, 0.15f);
             EXPECT_GT(b.hi.y, 0.0f);
         }},
        {"fir tree: base near -2.3", mg4, [](const Box& b) {
             EXPECT_NEAR(b.lo.y, -2.3f, 0.15f);
             EXPECT_GT(b.hi.y, 0.0f);
         }},
        {"clouds: pitched a quarter turn at scale 3 they spread across the sky", mc3, [](const Box& b) {
             // The pitch takes model -z up: scene y = -3 z.
             EXPECT_LT(-3.0f * b.lo.z, 80.0f);
             // At scale 3 the clouds must span more than 150 units across.
             EXPECT_GT(3.0f * b.Size().x, 150.0f);
         }},
        {"windmill: stands on the ground from y -10 at scale 2 and towers over it", mTOWER, [](const Box& b) {
             // Placed at y -10 at scale 2, a model bottom of -1.2 gives -12.4, which is at or
             // below the ground at -7.75.
             EXPECT_LE(-10.0f + 2.0f * b.lo.y, -7.75f);
             EXPECT_GT(-10.0f + 2.0f * b.hi.y, 25.0f);
         }},
        {"bird: about a unit across at scale 1", mbird3, [](const Box& b) {
             EXPECT_GT(b.Size().x, 0.8f);
             EXPECT_LT(b.Size().x, 2.0f);
         }},
        {"hand: at y 7 and scale 0.3 the finger tip stops just over a peg top (4.86)", mhand2, [](const Box& b) {
             // The finger tip is the model's lowest point. For example, lo.y = -6 gives 7 - 1.8 =
             // 5.2, inside the allowed 4.9 to 5.6.
             const float tip = 7.0f + 0.3f * b.lo.y;
             EXPECT_GT(tip, 4.9f);
             EXPECT_LT(tip, 5.6f);
         }},
        {"dragonfly: a couple of units across at scale 0.11", mdfly2, [](const Box& b) {
             EXPECT_GT(0.11f * b.Size().x, 1.0f);
             EXPECT_LT(0.11f * b.Size().x, 3.0f);
         }},
        {"peg: from the board top to above the fourth ball (4.56) at y 1.75, scale 0.015", mWhitePeg, [](const Box& b) {
             // The peg must start below 0.86, just over the board top at 0.84, and end above 4.6,
             // over the fourth ball.
             EXPECT_LT(1.75f + 0.015f * b.lo.y, 0.86f);
             EXPECT_GT(1.75f + 0.015f * b.hi.y, 4.6f);
             EXPECT_LT(0.015f * b.hi.x, 0.13f);  // slimmer than the ball's hole
         }},
        {"ball: 0.93 across at scale 0.02, so four stack on a peg without overlapping", mnewredball, [](const Box& b) {
             EXPECT_NEAR(0.02f * b.Size().x, 0.93f, 0.03f);
             // Four balls at most 0.93 high stack to at most 3.72.
             EXPECT_LE(0.02f * b.Size().y, 0.93f);
         }},
    };
    return rows;
}

// Each model must read to a non-empty shape with no reader messages and at most 3000 triangles,
// and then pass its row's placement check.
TEST_F(StoredModels, EveryModelReadsCleanlyAndFitsItsPlace) {
    for (const Placement& row : Placements()) {
        SCOPED_TRACE(row.name);
        const auto shape = platform::ReadMetafile(row.text());
        ASSERT_FALSE(shape->empty());
        EXPECT_TRUE(shape->messages.empty()) << shape->messages.front();
        EXPECT_LE(shape->triangleCount(), 3000u);
        row.check(BoundsOf(*shape));
    }
}

TEST_F(StoredModels, CloudsFloatAboveTheTallestTrees) {
    float treeTop = 0.0f;
    for (const std::string& tree : {AssetStore::mg3(), AssetStore::mg4()})
        treeTop = std::max(treeTop, 10.0f + 8.0f * BoundsOf(*platform::ReadMetafile(tree)).hi.y);  // the far rows
    const Box clouds = BoundsOf(*platform::ReadMetafile(AssetStore::mc3()));
    // Because scene y is -3 z, the clouds' lowest point comes from their largest z. It must clear
    // the tallest tree by more than 2.
    EXPECT_GT(-3.0f * clouds.hi.z, treeTop + 2.0f);
}

TEST_F(StoredModels, TheBallHasAHoleThePegPassesThrough) {
    const auto ball = platform::ReadMetafile(AssetStore::mnewredball());
    const auto peg = platform::ReadMetafile(AssetStore::mWhitePeg());
    float hole = 1e30f;
    // The hole is the smallest horizontal distance of any ball vertex from the vertical axis, and
    // the shaft is the largest for the peg. After scaling, the hole must be the wider of the two.
    for (const auto& v : ball->vertices) hole = std::min(hole, std::hypot(v.position.x, v.position.z));
    float shaft = 0.0f;
    for (const auto& v : peg->vertices) shaft = std::max(shaft, std::hypot(v.position.x, v.position.z));
    EXPECT_GT(0.02f * hole, 0.015f * shaft);
}

TEST_F(StoredModels, ScoreFiguresAreFiveDistinctFiguresThatFitTheViewEdge) {
    using namespace AssetStore;
    const std::vector<std::string> texts{m0(), m1(), m2(), m3(), m4()};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE("figure " + std::to_string(k));
        const auto shape = platform::ReadMetafile(texts[k]);
        ASSERT_FALSE(shape->empty());
        const Box b = BoundsOf(*shape);
        // Posed like the camera and pitched by -1.57, model z is up on screen, y towards the eye.
        // Placed 0.8 below the middle of a view 2 · tan 25° = 0.93 high each side, 2 units ahead.
        EXPECT_GT(0.00005f * b.Size().z, 0.2f);
        // A figure's bottom, 0.8 below the middle plus its scaled lowest z, must stay above the
        // view's edge at -0.93.
        EXPECT_GT(-0.8f + 0.00005f * b.lo.z, -0.93f);
        // A figure's depth must be under a quarter of its height, so it reads as flat.
        EXPECT_LT(b.Size().y, b.Size().z / 4.0f);
        for (std::size_t other = 0; other < k; ++other) EXPECT_NE(texts[k], texts[other]);
    }
}

// The recolouring keeps the text up to the "D" of the first "DiffuseColor" and writes a new
// attribute and the closing of the two groups open there.
std::string Recoloured(const std::string& text, const std::string& tail) {
    const auto at = text.find("DiffuseColor");
    // Returns an empty text when there is no "DiffuseColor". That reads to an empty shape, which
    // the caller's ASSERT_FALSE rejects.
    return at == std::string::npos ? std::string() : text.substr(0, at + 1) + tail;
}

TEST_F(StoredModels, ColouredModelsReadTheSameAfterTheirColourIsRewritten) {
    using namespace AssetStore;
    const std::vector<std::pair<const char*, std::string>> coloured{
        {"peg", mWhitePeg()}, {"ball", mnewredball()}, {"0", m0()}, {"1", m1()},
        {"2", m2()},          {"3", m3()},             {"4", m4()}};
    for (const auto& [name, text] : coloured) {
        SCOPED_TRACE(name);
        const auto original = platform::ReadMetafile(text);
        // The tail restores the "iffuseColor" cut off after "D", sets grey and closes the two
        // groups. Every vertex's red channel must then read 0.5.
        const auto grey = platform::ReadMetafile(Recoloured(text, "iffuseColor ( 0.5 0.5 0.5 ) ) )"));
        ASSERT_FALSE(grey->empty());
        EXPECT_TRUE(grey->messages.empty()) << grey->messages.front();
        EXPECT_EQ(grey->triangleCount(), original->triangleCount());
        for (const auto& v : grey->vertices) ASSERT_NEAR(v.color.r, 0.5f, 1e-4f);
        // The first colour is the text's last element: only the two groups close after it.
        const auto after = text.substr(text.find(')', text.find("DiffuseColor")) + 1);
        EXPECT_EQ(std::count(after.begin(), after.end(), ')'), 2);
        EXPECT_EQ(after.find_first_not_of(" )\n"), std::string::npos);
    }
    const auto clear = platform::ReadMetafile(
        Recoloured(mnewredball(), "iffuseColor ( 0 0 1 )TransparencyColor (  .40  .40  .40  )))"));
    EXPECT_TRUE(clear->messages.empty());
    EXPECT_TRUE(clear->hasTransparency);
    EXPECT_EQ(clear->triangleCount(), platform::ReadMetafile(mnewredball())->triangleCount());
}

TEST_F(StoredModels, StoredPegIsWhite) {
    const auto peg = platform::ReadMetafile(AssetStore::mWhitePeg());
    ASSERT_FALSE(peg->empty());
    // Every channel is 1, alpha included, for every vertex of the stored peg.
    for (const auto& v : peg->vertices) ASSERT_EQ(v.color, glm::vec4(1.0f));
}

}  // namespace
