/*
 * Checks the element maths the scene graph rests on: quarter turns by Yaw, Pitch and Roll and what
 * they do to Forward, that turns are taken about the element's own axes, that MoveForward ignores
 * Scale, and that writing single fields of Position and Orientation shows at once in ModelMatrix
 * and Forward. It also checks quaternion interpolation and rotation, vector normalising, and how
 * Object3D clones, inserts and selects shapes and builds a picture quad. The three turns share one
 * parameterised body through member-function pointers. Every other test starts from a fresh
 * Object3D, so no state passes between tests.
 */
#include "platform/scenegraph/group3d.h"
#include "platform/scenegraph/object3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using platform::Object3D;
using platform::Quaternion;
using platform::Vector3D;

namespace {

// A quarter turn, so that each expected forward lands exactly on an axis.
constexpr double kQuarter = std::numbers::pi / 2.0;

// Each axis gets 1e-9 of tolerance, because cos(pi/2) in doubles is a tiny nonzero number rather
// than 0.
void expectNear(const Vector3D& actual, const Vector3D& expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-9);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-9);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-9);
}

// The name becomes the test's suffix through the lambda given to INSTANTIATE_TEST_SUITE_P. The
// turn is an Element3D member pointer, so one body runs Yaw, Pitch and Roll.
struct TurnCase {
    const char* name;
    void (platform::Element3D::*turn)(double);
    Vector3D forwardAfterQuarterTurn;
};

class TurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnTest, QuarterTurnMovesForwardAsExpected)
{
    // The cases take a default Object3D to face +Z, which is why Roll is expected to leave forward
    // at (0, 0, 1).
    Object3D o;
    (o.*GetParam().turn)(kQuarter);
    expectNear(o.Forward(), GetParam().forwardAfterQuarterTurn);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnTest,
    ::testing::Values(
        // Right-handed about +Y: +Z swings to +X.
        TurnCase{"Yaw", &platform::Element3D::Yaw, {1, 0, 0}},
        // A positive pitch tilts the forward direction downward.
        TurnCase{"Pitch", &platform::Element3D::Pitch, {0, -1, 0}},
        // Rolling turns about the forward axis itself.
        TurnCase{"Roll", &platform::Element3D::Roll, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Element3D, TurnsAreRelativeToTheElementsOwnAxes)
{
    Object3D o;
    o.Yaw(kQuarter);   // forward now +X, side axis now -Z
    o.Pitch(kQuarter); // still tilts forward downward
    // If Pitch turned about the world X axis, a forward of (1, 0, 0) would stay put. The expected
    // -Y shows that it turns about the element's own side axis.
    expectNear(o.Forward(), {0, -1, 0});

    Object3D r;
    r.Roll(kQuarter); // the side axis turns to +Y ...
    r.Pitch(kQuarter);
    expectNear(r.Forward(), {1, 0, 0}); // ... so a pitch now swings forward sideways
}

TEST(Element3D, MoveForwardIsInSceneUnitsWhateverTheScale)
{
    Object3D o;
    o.Scale = 0.002;
    o.Position = {1, 2, 3};
    // Scale 0.002 does not shrink the step: facing +Z, Z goes from 3 to 5. After the half turn the
    // element faces -Z, and 5 - 5 gives 0.
    o.MoveForward(2.0);
    expectNear(o.Position, {1, 2, 5});
    o.Yaw(std::numbers::pi);
    o.MoveForward(5.0);
    expectNear(o.Position, {1, 2, 0});
}

TEST(Element3D, PositionAndOrientationComponentsAreLive)
{
    Object3D o;
    o.Position.Y = 7.0;
    // Entry [3][1] of the matrix holds the translation's Y, so the direct write to Position.Y must
    // reach it.
    EXPECT_DOUBLE_EQ(o.ModelMatrix()[3][1], 7.0);
    const Quaternion q = Quaternion::FromAxisAngle({0, 1, 0}, kQuarter);
    // The components are set one by one rather than by assigning q, which shows that Forward reads
    // the fields as they stand.
    o.Orientation.W = q.W;
    o.Orientation.X = q.X;
    o.Orientation.Y = q.Y;
    o.Orientation.Z = q.Z;
    expectNear(o.Forward(), {1, 0, 0});
}

TEST(Quaternion, SetBetweenInterpolatesTheTurn)
{
    const Quaternion a;
    const Quaternion b = Quaternion::FromAxisAngle({0, 1, 0}, kQuarter);
    Quaternion q;
    // At t = 0 the result is a, and at t = 1 it is b. At 0.5, +Z turns halfway, 45 degrees, giving
    // (sqrt 0.5, 0, sqrt 0.5).
    q.SetBetween(a, b, 0.0);
    expectNear(q.Transform({0, 0, 1}), {0, 0, 1});
    q.SetBetween(a, b, 1.0);
    expectNear(q.Transform({0, 0, 1}), {1, 0, 0});
    q.SetBetween(a, b, 0.5);
    const double s = std::sqrt(0.5);
    expectNear(q.Transform({0, 0, 1}), {s, 0, s});
}

TEST(Quaternion, TransformTurnsAVector)
{
    // A right-handed quarter turn about +X takes +Y to +Z and +Z to -Y.
    const Quaternion q = Quaternion::FromAxisAngle({1, 0, 0}, kQuarter);
    expectNear(q.Transform({0, 1, 0}), {0, 0, 1});
    expectNear(q.Transform({0, 0, 1}), {0, -1, 0});
}

TEST(Vector3D, NormalizeGivesUnitLengthAndLeavesZeroAlone)
{
    // A 3-4-5 triangle: the length is 5, so the unit vector is (0.6, 0, 0.8).
    Vector3D v{3, 0, 4};
    v.Normalize();
    expectNear(v, {0.6, 0, 0.8});
    Vector3D zero;
    // A zero vector comes back unchanged instead of being divided by its zero length.
    zero.Normalize();
    expectNear(zero, {0, 0, 0});
}

TEST(Object3D, CloneSharesShapesAndKeepsThePose)
{
    Object3D o;
    auto shape = std::make_shared<platform::ShapeData>();
    o.AddShape(shape);
    o.AddShape(std::make_shared<platform::ShapeData>());
    o.Shape = 1;
    o.Position = {1, 2, 3};
    // The clone points at the same ShapeData and keeps Shape and the pose. Its Position is its
    // own, so setting X to 9 on the clone leaves the original at 1.
    const auto c = o.Clone();
    ASSERT_EQ(c->ShapeCount(), 2);
    EXPECT_EQ(c->ShapeAt(0).get(), shape.get());
    EXPECT_EQ(c->Shape, 1);
    EXPECT_EQ(c->Position, o.Position);
    c->Position.X = 9;
    EXPECT_EQ(o.Position.X, 1);
}

TEST(Object3D, ShapesAreInsertedAtTheGivenPlace)
{
    Object3D o;
    auto first = std::make_shared<platform::ShapeData>();
    auto last = std::make_shared<platform::ShapeData>();
    auto middle = std::make_shared<platform::ShapeData>();
    o.AddShape(first);
    // An index of -1 appends. Index 1 then inserts before last, which moves last to 2.
    o.AddShape(last, -1);
    o.AddShape(middle, 1);
    EXPECT_EQ(o.ShapeAt(0), first);
    EXPECT_EQ(o.ShapeAt(1), middle);
    EXPECT_EQ(o.ShapeAt(2), last);
    // Index 3 is past the three shapes, and CurrentShape answers nullptr for it rather than
    // failing.
    o.Shape = 3;
    EXPECT_EQ(o.CurrentShape(), nullptr);
}

TEST(Object3D, PictureShapeIsAQuadOfThePicturesSize)
{
    auto picture = std::make_shared<platform::Image>();
    picture->width = 4;
    picture->height = 2;
    picture->rgba.assign(4 * 2 * 4, 255);
    Object3D o;
    // A 4 by 2 picture at 0.5 gives a 2 by 1 quad centred on the origin in the Z = 0 plane, with
    // half extents 1 and 0.5. Every alpha byte is 255, so the quad is not marked as transparent.
    o.AddShapePicture(picture, 0.5);
    const auto b = o.ComputeBounds(1);
    expectNear(b.Min, {-1, -0.5, 0});
    expectNear(b.Max, {1, 0.5, 0});
    EXPECT_FALSE(o.CurrentShape()->hasTransparency);
}

}  // namespace
