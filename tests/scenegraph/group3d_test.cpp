/*
 * Checks Group3D and bounds. A turn given to a group is held until Update, which then moves and
 * turns each member about the origin by the turn gathered since the previous Update. A removed
 * member no longer follows. Bounds of kind 1 (box) and kind 2 (sphere) come from the shape
 * vertices under the element's Scale and Position, group bounds unite the members, and
 * UpdateBounds recomputes while keeping the stored kind. unitCube supplies the member shape used
 * by the bounds tests.
 */
#include "platform/scenegraph/group3d.h"
#include "platform/scenegraph/object3d.h"

#include <gtest/gtest.h>

#include <numbers>

using platform::Group3D;
using platform::Object3D;

namespace {

// The eight corners at plus or minus 0.5 form a cube of side 1 centred on the origin, as a single
// shape.
std::shared_ptr<Object3D> unitCube()
{
    auto shape = std::make_shared<platform::ShapeData>();
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                shape->vertices.push_back({{x, y, z}});
    auto o = std::make_shared<Object3D>();
    o->AddShape(shape);
    return o;
}

TEST(Group3D, UpdateTurnsMembersAboutTheOriginByTheTurnSinceTheLastUpdate)
{
    Group3D g;
    auto a = std::make_shared<Object3D>();
    a->Position = {3, 1, 0};
    g.Append(a);

    // A quarter yaw about +Y takes (3, 1, 0) to (0, 1, -3) after Update; Y is unchanged.
    g.Yaw(std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(a->Position.X, 3); // nothing moves before Update
    g.Update();
    EXPECT_NEAR(a->Position.X, 0, 1e-9);
    EXPECT_NEAR(a->Position.Y, 1, 1e-9);
    EXPECT_NEAR(a->Position.Z, -3, 1e-9);
    EXPECT_NEAR(a->Forward().X, 1, 1e-9); // the member turns with the group

    // Update applies only the turn gathered since the previous Update, which is zero here, so the
    // member is not turned twice.
    g.Update(); // no new turn: nothing moves again
    EXPECT_NEAR(a->Position.Z, -3, 1e-9);
}

TEST(Group3D, RemovedMembersNoLongerFollow)
{
    Group3D g;
    auto a = std::make_shared<Object3D>();
    a->Position = {1, 0, 0};
    g.Append(a);
    // After Remove, Count is 0, and a later group turn plus Update leaves the object at X = 1.
    g.Remove(a);
    EXPECT_EQ(g.Count(), 0);
    g.Yaw(1.0);
    g.Update();
    EXPECT_DOUBLE_EQ(a->Position.X, 1);
}

TEST(Bounds, BoxAndSphereKindsFollowTheElementsPose)
{
    auto o = unitCube();
    o->Scale = 2;
    o->Position = {10, 0, 0};
    // Scale 2 makes the side 2, so at X = 10 the box spans 9 to 11. The sphere's radius is half
    // the scaled diagonal, sqrt(1 + 1 + 1).
    const auto box = o->ComputeBounds(1);
    EXPECT_EQ(box.Kind, 1);
    EXPECT_NEAR(box.Min.X, 9, 1e-9);
    EXPECT_NEAR(box.Max.X, 11, 1e-9);
    const auto sphere = o->ComputeBounds(2);
    EXPECT_EQ(sphere.Kind, 2);
    EXPECT_NEAR(sphere.Center.X, 10, 1e-9);
    EXPECT_NEAR(sphere.Radius, std::sqrt(3.0), 1e-9);
}

TEST(Bounds, GroupBoundsUniteTheMembersAndUpdateBoundsKeepsTheKind)
{
    Group3D g;
    auto a = unitCube();
    auto b = unitCube();
    b->Position = {4, 0, 0};
    g.Append(a);
    g.Append(b);
    // Kind 2 is chosen once. Moving b to X = 8 and calling UpdateBounds gives a max of 8.5 and a
    // min of -0.5 from a, with the kind still 2. Min and Max are filled for sphere bounds too.
    g.Bounds = g.ComputeBounds(2);
    b->Position.X = 8;
    g.UpdateBounds();
    EXPECT_EQ(g.Bounds.Kind, 2);
    EXPECT_NEAR(g.Bounds.Max.X, 8.5, 1e-9);
    EXPECT_NEAR(g.Bounds.Min.X, -0.5, 1e-9);
}

TEST(Bounds, AnObjectWithoutShapesHasEmptyBounds)
{
    Object3D o;
    // With no shapes there are no vertices, so both kinds report empty.
    EXPECT_TRUE(o.ComputeBounds(1).IsEmpty());
    Group3D g;
    EXPECT_TRUE(g.ComputeBounds(2).IsEmpty());
}

}  // namespace
