// The colour chooser and the transparency window on the real scene in the real main window, with
// pictures of both windows and of the recoloured, see-through balls. QUORVEL_SCREENS names the
// folder the pictures go to.
#include "appearance/color_window.h"
#include "appearance/transparency_window.h"
#include "platform/view3d/zeph3dspace.h"
#include "shape_colour.h"
#include "started_scene.h"

#include <QApplication>
#include <QImage>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string screensFolder()
{
    // QUORVEL_SCREENS is used when set, and the build's QUORVEL_DEFAULT_SCREENS otherwise; the
    // folder is created on every call if it is missing.
    const char* folder = std::getenv("QUORVEL_SCREENS");
    const std::string path = folder ? folder : QUORVEL_DEFAULT_SCREENS;
    std::filesystem::create_directories(path);
    return path;
}

bool save(const QImage& image, const char* name)
{
    // A null image is reported as a failure without writing anything. Qt picks the file format
    // from the name's extension.
    return !image.isNull() && image.save(QString::fromStdString(screensFolder() + "/" + name));
}

// Checks the colour and alpha of one shape index within the object's 3D model.
void expectColour(const GameObj& o, int shape, Color c, float alpha)
{
    ExpectShapeColour(*o.mObject3D, shape, c, alpha);
}

// The scene is built for each test, the way the program starts, since the tests recolour it; the
// opening is stopped before its modal options window, and a few balls are dropped so that there is
// something to see through.
class AppearanceSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The message list is cleared first, so that only this start's messages are checked later.
        messages().clear();
        ASSERT_TRUE(test_support::StartScene(QUORVEL_SOURCE_ASSETS));
        class Window1& w = *Window1();
        w.GameView()->Camera()->Position = {0, 5, 20};
        w.players = 2;
        // Ten balls are dropped, some on the same peg. PL follows ballcount's parity, so even
        // counts drop for player 1 and odd counts for player 2.
        for (int peg : {12, 13, 13, 14, 9, 5, 5, 5, 0, 15}) {
            w.PL = 1 + static_cast<int>(w.ballcount % 2);
            w.droptheball(peg, false);
        }
        // Ball 4 is turned into a gold ball, so that the reset test can check that shape 2 and
        // isGold survive recolouring.
        w.mBalls[4]->mObject3D->Shape = 2;
        w.mBalls[4]->isGold = true;
    }
    void TearDown() override { test_support::ReleaseScene(); }
    static std::vector<std::string>& messages() { return test_support::StartedSceneMessages(); }

    // The pixel of the rendered view where a scene point appears.
    static QRgb pixelAt(const QImage& shot, const platform::Vector3D& point)
    {
        platform::Zeph3DSpace& view = *Window1()->GameView();
        const auto at = view.ProjectToWidget(point);
        const double ratio = view.devicePixelRatioF();
        // ProjectToWidget gives logical widget coordinates, which are scaled by the device pixel
        // ratio into framebuffer pixels. At ratio 2, the point (100, 50) reads pixel (200, 100). A
        // point that does not project gives 0.
        return at ? shot.pixel(static_cast<int>(at->x() * ratio), static_cast<int>(at->y() * ratio)) : 0;
    }
};

TEST_F(AppearanceSceneTest, TheSceneStartsInTheGameColoursWithYellowGold)
{
    EXPECT_TRUE(messages().empty()) << messages().front();
    const class Window1& w = *Window1();
    expectColour(*w.mBalls[0], 0, Module1::ccolor[1], 1.0f);
    expectColour(*w.mBalls[63], 1, Module1::ccolor[2], 1.0f);
    expectColour(*w.mBalls[63], 2, RGB(255, 255, 0), 1.0f);
    expectColour(*w.mPegs[7], 0, RGB(255, 255, 255), 1.0f);
    expectColour(*w.Scores[2], 4, Module1::ccolor[2], 1.0f);
}

TEST_F(AppearanceSceneTest, ResetInTheColourChooserRecoloursTheScene)
{
    ColorWindow* chooser = colorwindow();
    // SetPreference is replaced with a function that does nothing and reports success.
    chooser->SetPreference = [](const std::string&, const std::string&, const std::string&) { return true; };
    chooser->Show();
    QTest::mouseClick(chooser->Control<QWidget>("PushButton1"), Qt::LeftButton);
    // The click's effects are delivered by processing pending events before the scene is checked.
    QApplication::processEvents();

    const class Window1& w = *Window1();
    expectColour(*w.mBalls[1], 1, RGB(0, 0, 255), 1.0f);
    expectColour(*w.mBalls[4], 2, RGB(255, 255, 0), 1.0f);
    EXPECT_EQ(w.mBalls[4]->mObject3D->Shape, 2);
    EXPECT_TRUE(w.mBalls[4]->isGold);
    // Ball 3 keeps myPost 14, the fourth peg dropped on, so the reset recolours without moving
    // anything.
    EXPECT_EQ(w.mBalls[3]->myPost, 14);
    expectColour(*w.mPegs[0], 1, RGB(255, 0, 0), 1.0f);
    expectColour(*w.TurnIndicator, 0, RGB(255, 0, 0), 1.0f);
    EXPECT_TRUE(save(chooser->Widget()->grab().toImage(), "color_window.png"));
    chooser->Close();
}

TEST_F(AppearanceSceneTest, TheSliderMakesTheBallsSeeThroughAndOpaqueAgain)
{
    class Window1& w = *Window1();
    platform::Zeph3DSpace& view = *w.GameView();
    const platform::Vector3D ball = w.mBalls[0]->mObject3D->Position;
    view.Update();
    // The opaque frame is grabbed before the transparency window opens, giving the reference
    // pixel.
    const QImage opaque = view.grabFramebuffer();

    TransparencyWindow* window = trans();
    window->Show();
    window->Control<QSlider>("Slider1")->setValue(25);
    QApplication::processEvents();
    // A slider value of 25 gives alpha 0.25 on the balls and the turn indicator, while the pegs
    // stay opaque.
    expectColour(*w.mBalls[0], 0, Module1::ccolor[1], 0.25f);
    expectColour(*w.TurnIndicator, 1, Module1::ccolor[2], 0.25f);
    expectColour(*w.mPegs[0], 0, RGB(255, 255, 255), 1.0f);
    EXPECT_TRUE(save(window->Widget()->grab().toImage(), "transparency_window.png"));

    const QImage seeThrough = view.grabFramebuffer();
    EXPECT_TRUE(save(seeThrough, "scene_transparent_balls.png"));
    EXPECT_NE(pixelAt(opaque, ball), pixelAt(seeThrough, ball)) << "the ball lets the scene behind show";

    window->Control<QSlider>("Slider1")->setValue(100);
    QApplication::processEvents();
    expectColour(*w.mBalls[0], 0, Module1::ccolor[1], 1.0f);
    const QImage opaqueAgain = view.grabFramebuffer();
    EXPECT_TRUE(save(opaqueAgain, "scene_opaque_balls.png"));
    // At 100 the alpha is 1 again, and the ball's pixel matches the first frame exactly.
    EXPECT_EQ(pixelAt(opaque, ball), pixelAt(opaqueAgain, ball));
    window->Close();
}

}  // namespace
