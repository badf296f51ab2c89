// What the renderer draws, read back from the framebuffer.
#include "view_fixture.h"

#include <string>

using namespace view3d_test;

namespace {

// A red ball at scale 2 fills the centre, while every corner stays sky. Green and blue below 20
// show that lighting adds no colour of its own to a pure red diffuse.
TEST_F(ViewTest, SkyAtTheCornersAndALitBallInItsColour)
{
    auto ball = Ball("1 0 0", 0, 5, 10);
    ball->Scale = 2.0;
    Add(ball);
    // This is checked before reading pixels, so a failed render is reported as a failure and not
    // as wrong colours.
    ASSERT_FALSE(view->RenderFailed());
    const QImage image = view->grabFramebuffer();
    for (const QPoint corner : {QPoint(0, 0), QPoint(kWidth - 1, 0), QPoint(0, kHeight - 1), QPoint(kWidth - 1, kHeight - 1)})
        ExpectSky(image.pixelColor(corner));
    const QColor c = image.pixelColor(kWidth / 2, kHeight / 2);
    EXPECT_GT(c.red(), 150);
    EXPECT_LT(c.green(), 20);
    EXPECT_LT(c.blue(), 20);
}

// The glass ball has transparency 0.5 over a blue wall. The centre shows both red above 60 and
// blue above 40, which happens only if the glass is blended over the wall.
TEST_F(ViewTest, SeeThroughBallBlendsWithWhatIsBehind)
{
    auto wall = Ball("0 0 1", 0, 5, 0);
    wall->Scale = 6.0;
    auto glass = Ball("1 0 0", 0, 5, 10, "TransparencyColor ( .5 .5 .5 )");
    glass->Scale = 2.0;
    Add(glass); // first in the group, yet drawn after the solid wall
    Add(wall);
    const QColor c = Centre();
    EXPECT_GT(c.red(), 60);
    EXPECT_GT(c.blue(), 40);
    EXPECT_LT(c.green(), 20);
}

// The picture should appear upright. Texture row 0 shows at the top, so green must be above the
// centre and blue below it. Probes sit 20 px left of the centre and 15 px above or below it; the
// probe 20 px right falls on the clear half.
TEST_F(ViewTest, PictureShowsItsTextureUprightAndDropsClearTexels)
{
    // Left half: green rows on top, blue rows below; right half fully clear.
    auto image = Picture(8, 0, 255, 0, 255);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Texels are four bytes, RGBA, row by row. For example, texel x 5, y 2 starts at byte
            // (2 * 8 + 5) * 4 = 84, and index 1 is green, 2 is blue and 3 is alpha.
            std::uint8_t* texel = &image->rgba[(y * 8 + x) * 4];
            if (y >= 4)
                texel[1] = 0, texel[2] = 255;
            if (x >= 4)
                texel[3] = 0;
        }
    }
    auto picture = std::make_shared<platform::Object3D>();
    picture->AddShapePicture(image, 1.0);
    picture->Position = platform::Vector3D(0, 5, 10);
    Add(picture);
    const QImage frame = view->grabFramebuffer();
    const QColor top = frame.pixelColor(kWidth / 2 - 20, kHeight / 2 - 15);
    EXPECT_NEAR(top.green(), 255, 1);
    EXPECT_NEAR(top.blue(), 0, 1);
    const QColor bottom = frame.pixelColor(kWidth / 2 - 20, kHeight / 2 + 15);
    EXPECT_NEAR(bottom.blue(), 255, 1);
    EXPECT_NEAR(bottom.green(), 0, 1);
    ExpectSky(frame.pixelColor(kWidth / 2 + 20, kHeight / 2));
}

// After the yaw by pi, the back of the picture faces the camera. It is culled until
// RenderBackFaces is set, and then the magenta texels show.
TEST_F(ViewTest, BackFacesCulledUnlessTurnedOn)
{
    auto picture = std::make_shared<platform::Object3D>();
    picture->AddShapePicture(Picture(4, 255, 0, 255, 255), 2.0);
    picture->Position = platform::Vector3D(0, 5, 10);
    picture->Yaw(3.14159265); // its front now looks away from the camera
    Add(picture);
    ExpectSky(Centre());
    picture->RenderBackFaces = true;
    const QColor c = Centre();
    EXPECT_NEAR(c.red(), 255, 1);
    EXPECT_NEAR(c.green(), 0, 1);
}

// Visibility holds at both levels. A hidden group hides its members, and a hidden member stays
// undrawn even inside a visible group.
TEST_F(ViewTest, HiddenObjectsAndGroupsAreNotDrawn)
{
    auto ball = Ball("1 0 0", 0, 5, 10);
    ball->Scale = 2.0;
    auto group = std::make_shared<platform::Group3D>();
    group->Append(ball);
    Add(group);
    EXPECT_GT(Centre().red(), 150) << "a member of a group inside the root is drawn";
    group->Visible = false;
    ExpectSky(Centre());
    group->Visible = true;
    ball->Visible = false;
    ExpectSky(Centre());
}

// Shape indices count from 0. Shape 0 is the red ellipsoid from Ball, and shape 1 is the green box
// added here.
TEST_F(ViewTest, OnlyTheChosenShapeIsDrawn)
{
    auto ball = Ball("1 0 0", 0, 5, 10);
    ball->AddShapeFromString("3DMetafile ( 1 6 Normal toc> )\nContainer ( Box ( 0 1 0  0 0 1  1 0 0  -0.5 -0.5 -0.5 ) "
                             "Container ( AttributeSet ( ) DiffuseColor ( 0 1 0 ) ) )");
    ball->Scale = 2.0;
    ball->Shape = 1;
    Add(ball);
    QColor c = Centre();
    EXPECT_GT(c.green(), 150);
    EXPECT_LT(c.red(), 20);
    ball->Shape = 5; // names no shape: nothing drawn
    ExpectSky(Centre());
}

// The original and nine clones all carry the one shape, with clones at x -2 to 6. After a draw,
// only one upload exists.
TEST_F(ViewTest, ClonesShareOneUploadAndGoneShapesAreFreed)
{
    auto ball = Ball("1 0 0", -3, 5, 0);
    Add(ball);
    for (int i = 0; i < 9; ++i) {
        auto clone = ball->Clone();
        clone->Position.X = i - 2;
        Add(clone);
    }
    view->grabFramebuffer();
    EXPECT_EQ(view->UploadedShapeCount(), 1u);
    view->Objects()->Remove(ball);
    // Removing item 0 until the count reaches zero clears every clone without holding indices that
    // shift.
    while (view->Objects()->Count() > 0)
        view->Objects()->Remove(view->Objects()->Item(0));
    ball.reset();
    // Once no object holds the shape, the next draw sweeps its upload, leaving none.
    view->grabFramebuffer();
    EXPECT_EQ(view->UploadedShapeCount(), 0u);
}

// Both balls are built through AtOneAddress, so the green shape reuses the red one's address. If
// the upload cache went by address alone, the centre would stay red.
TEST_F(ViewTest, ANewShapeWhereAGoneOneLayIsUploadedAfresh)
{
    // The new shape takes the old one's address before the old one's upload has been swept.
    const auto showing = [](const std::string& rgb) {
        auto ball = std::make_shared<platform::Object3D>();
        ball->AddShape(AtOneAddress(*Ball(rgb, 0, 0, 0)->ShapeAt(0)));
        ball->Position = platform::Vector3D(0, 5, 10);
        ball->Scale = 2.0;
        return ball;
    };
    auto red = showing("1 0 0");
    Add(red);
    ASSERT_GT(Centre().red(), 150);
    view->Objects()->Remove(red);
    red.reset();

    Add(showing("0 1 0"));
    const QColor c = Centre();
    EXPECT_GT(c.green(), 150);
    EXPECT_LT(c.red(), 20);
}

}  // namespace
