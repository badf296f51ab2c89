// FindObject: the very object seen at a point.
#include "view_fixture.h"

using namespace view3d_test;

namespace {

// The near ball at z 10 lies between the camera and the far ball at z 0, so at the centre both are
// on the ray and the nearer one wins. Sixteen pixels to the right, only the far ball, scaled by 3,
// still covers the point. The corner at (2, 2) is sky, and there FindObject gives nullptr.
TEST_F(ViewTest, FindsTheNearestObjectOrNothingOverTheSky)
{
    auto far = Ball("0 0 1", 0, 5, 0);
    far->Scale = 3.0;
    auto near = Ball("1 0 0", 0, 5, 10);
    Add(far);
    Add(near);
    EXPECT_EQ(view->FindObject(kWidth / 2, kHeight / 2), near);
    EXPECT_EQ(view->FindObject(kWidth / 2 + 16, kHeight / 2), far) << "beside the near ball the far one shows";
    EXPECT_EQ(view->FindObject(2, 2), nullptr);
}

// The clone shares the original's shape but sits at x 0 inside a group, so the centre hit must
// name the clone itself, not the group and not the original.
TEST_F(ViewTest, FindsMembersOfGroupsAndClonesAsThemselves)
{
    auto original = Ball("1 0 0", -4, 5, 10);
    auto clone = original->Clone();
    clone->Position.X = 0;
    auto group = std::make_shared<platform::Group3D>();
    group->Append(clone);
    Add(original);
    Add(group);
    EXPECT_EQ(view->FindObject(kWidth / 2, kHeight / 2), clone);
    // Projecting the original's centre keeps the second probe on it without working out pixel
    // offsets from x = -4 by hand.
    const auto at = view->ProjectToWidget(original->Position);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(view->FindObject(int(at->x()), int(at->y())), original);
}

// Three things lie on the centre ray here: a hidden ball at z 12, which is nearer than the picture
// but invisible; the picture at z 10; and the large far ball at z 0.
TEST_F(ViewTest, LooksThroughWhatIsNotDrawn)
{
    auto far = Ball("0 0 1", 0, 5, 0);
    far->Scale = 3.0;
    Add(far);
    auto picture = std::make_shared<platform::Object3D>();
    picture->AddShapePicture(Picture(4, 255, 0, 0, 255), 2.0);
    picture->Position = platform::Vector3D(0, 5, 10);
    Add(picture);
    auto hidden = Ball("1 0 0", 0, 5, 12);
    hidden->Visible = false;
    Add(hidden);
    EXPECT_EQ(view->FindObject(kWidth / 2, kHeight / 2), picture);
    // Turning by pi shows the back, which is not drawn, so picking passes through to the far ball.
    picture->Yaw(3.14159265); // back face toward the camera: culled, so not seen
    EXPECT_EQ(view->FindObject(kWidth / 2, kHeight / 2), far);
    picture->RenderBackFaces = true;
    EXPECT_EQ(view->FindObject(kWidth / 2, kHeight / 2), picture);
    // This second picture has alpha 0 in every texel, so choosing it makes the picture pickable
    // nowhere.
    picture->AddShapePicture(Picture(4, 0, 0, 0, 0), 2.0);
    picture->Shape = 1; // fully clear texels
    EXPECT_EQ(view->FindObject(kWidth / 2, kHeight / 2), far);
}

// AtOneAddress builds each shape in the same storage, so the second shape lands where the first
// one lay, and the bounds used for picking must come from the new shape.
TEST_F(ViewTest, ANewShapeWhereAGoneOneLayIsPickedByItsOwnBounds)
{
    const auto showing = [&](const char* text) {
        auto o = std::make_shared<platform::Object3D>();
        o->AddShape(AtOneAddress(*platform::ReadMetafile(text)));
        o->Position = platform::Vector3D(0, 5, 10);
        Add(o);
        return o;
    };
    auto centred = showing("3DMetafile ( 1 6 Normal toc> )\nEllipsoid ( )");
    ASSERT_EQ(view->FindObject(kWidth / 2, kHeight / 2), centred);
    view->Objects()->Remove(centred);
    // AtOneAddress needs the previous shape destroyed before the next is built. The shape is
    // removed from the view, and then this reference is dropped.
    centred.reset();

    // The same ball moved within its own shape, out of the gone shape's bounds.
    auto aside = showing("3DMetafile ( 1 6 Normal toc> )\nTranslate ( 3 0 0 ) Ellipsoid ( )");
    // Translate ( 3 0 0 ) moves the ellipsoid 3 units along x inside its own shape. With the
    // object at (0, 5, 10), its centre lands at (3, 5, 10), outside where the first ball's bounds
    // lay.
    const auto at = view->ProjectToWidget(platform::Vector3D(3, 5, 10));
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(view->FindObject(int(at->x()), int(at->y())), aside);
}

}  // namespace
