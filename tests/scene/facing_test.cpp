/*
 * Tests turning a scene object to face a point. Its forward axis must point at the target with the
 * side axis level, and its position and scale stay untouched. Any earlier turn is replaced, and a
 * second identical turn changes nothing. A target at the object's own position gives a level
 * facing along +Z instead of NaN. The last test checks that culling computes kind-2 bounds as if
 * the object were shown, then sets visibility from the caller's test.
 */
#include "scene/facing.h"

#include "platform/scenegraph/object3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Object3D;
using platform::Vector3D;

struct FacingRow {
    const char* name;
    Vector3D from, target;
};

class FaceTowardTest : public ::testing::TestWithParam<FacingRow> {};

TEST_P(FaceTowardTest, ForwardPointsAtTargetWithoutRoll)
{
    const FacingRow& row = GetParam();
    Object3D o;
    o.Position = row.from;
    o.Scale = 3;
    // The roll tilts the side axis, so a turn that only composed onto the old orientation would
    // fail the level check below.
    o.Roll(0.7); // an earlier orientation is discarded
    FaceToward(o, row.target);
    Vector3D want = row.target - row.from;
    want.Normalize();
    const Vector3D f = o.Forward();
    EXPECT_NEAR(f.X, want.X, 1e-9);
    EXPECT_NEAR(f.Y, want.Y, 1e-9);
    EXPECT_NEAR(f.Z, want.Z, 1e-9);
    // The local X axis transformed by the orientation is the side axis. A Y near zero means no
    // roll, which is required even in the straight-up and straight-down rows.
    EXPECT_NEAR(o.Orientation.Transform({1, 0, 0}).Y, 0.0, 1e-9) << "the side axis stays level";
    EXPECT_EQ(o.Position, row.from);
    EXPECT_EQ(o.Scale, 3);
}

INSTANTIATE_TEST_SUITE_P(Targets, FaceTowardTest,
    ::testing::Values(FacingRow{"level", {0, 5, 19}, {0, 5, 20}},
                      FacingRow{"levelBehind", {1, 0, 0}, {1, 0, -4}},
                      FacingRow{"levelSideways", {0, 0, 0}, {-3, 0, 0}},
                      FacingRow{"above", {2, 1, 2}, {5, 4, -1}},
                      FacingRow{"below", {0, 10, 0}, {-4, 2, 3}},
                      FacingRow{"straightUp", {1, 1, 1}, {1, 9, 1}},
                      FacingRow{"straightDown", {1, 1, 1}, {1, -9, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaceToward, TwiceIsOnce)
{
    Object3D once, twice;
    once.Position = twice.Position = {3, 1, -2};
    FaceToward(once, {0, 7, 5});
    // Applying the turn a second time to an already facing object must give the same quaternion to
    // 1e-12, so the result depends only on position and target.
    FaceToward(twice, {0, 7, 5});
    FaceToward(twice, {0, 7, 5});
    EXPECT_NEAR(once.Orientation.W, twice.Orientation.W, 1e-12);
    EXPECT_NEAR(once.Orientation.X, twice.Orientation.X, 1e-12);
    EXPECT_NEAR(once.Orientation.Y, twice.Orientation.Y, 1e-12);
    EXPECT_NEAR(once.Orientation.Z, twice.Orientation.Z, 1e-12);
}

TEST(FaceToward, OwnPositionLeavesItLevelFacingPlusZ)
{
    Object3D o;
    o.Position = {2, 2, 2};
    // The yaw gives a starting orientation that must be replaced, not kept, when the target offers
    // no direction.
    o.Yaw(1.0);
    FaceToward(o, {2, 2, 2});
    const Vector3D f = o.Forward();
    EXPECT_FALSE(std::isnan(f.X) || std::isnan(f.Y) || std::isnan(f.Z));
    EXPECT_NEAR(f.Z, 1.0, 1e-12);
}

TEST(CullElement, VisibilityFollowsItsOwnBoundsOfKind2)
{
    Object3D o;
    o.AddShapePicture(std::make_shared<platform::Image>(platform::Image{2, 2, std::vector<std::uint8_t>(16, 255)}), 1.0);
    o.Position = {0, 0, -30};
    // Starting hidden shows that culling itself sets visibility, and that bounds are still
    // computed for a hidden object.
    o.Visible = false;
    int seenKind = -1;
    CullElement(o, [&](const platform::Bounds3D& b) {
        seenKind = b.Kind;
        return b.Center.Z < 0; // in front of a camera at the origin looking toward -Z
    });
    EXPECT_EQ(seenKind, 2) << "bounds computed while shown, stored before the test";
    EXPECT_EQ(o.Bounds.Kind, 2);
    EXPECT_TRUE(o.Visible);
    o.Position.Z = 30;
    CullElement(o, [](const platform::Bounds3D& b) { return b.Center.Z < 0; });
    EXPECT_FALSE(o.Visible);
}

}  // namespace
