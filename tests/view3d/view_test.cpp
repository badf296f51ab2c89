// The camera, the view volume, projection, keys and the view's events.
#include "view_fixture.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

using namespace view3d_test;

namespace {

// The default camera is at (0, 5, 20) facing -Z. So (0, 5, 0) projects to the widget centre (80,
// 60), and a point at z 30 behind it has no projection.
TEST_F(ViewTest, CameraStartsBehindTheBoardLookingTowardMinusZ)
{
    const auto camera = view->Camera();
    EXPECT_EQ(camera->Position, platform::Vector3D(0, 5, 20));
    const platform::Vector3D forward = camera->Forward();
    EXPECT_NEAR(forward.Z, -1.0, 1e-9);
    const auto centre = view->ProjectToWidget({0, 5, 0});
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x(), kWidth / 2.0, 1e-6);
    EXPECT_NEAR(centre->y(), kHeight / 2.0, 1e-6);
    const auto right = view->ProjectToWidget({1, 6, 0});
    EXPECT_GT(right->x(), kWidth / 2.0) << "+X appears to the right";
    // Widget y grows downward, so a point higher in the scene gets a smaller y.
    EXPECT_LT(right->y(), kHeight / 2.0) << "+Y appears higher";
    EXPECT_FALSE(view->ProjectToWidget({0, 5, 30}).has_value()) << "behind the camera";
    EXPECT_EQ(view->objectName(), "GameView");
}

// Each row gives a sphere's centre and radius and whether InView should report it as seen from the
// default camera.
struct InViewRow {
    const char* name;
    platform::Vector3D centre;
    double radius;
    bool inView;
};

void PrintTo(const InViewRow& row, std::ostream* os) { *os << row.name; }

class InViewTest : public ViewTest, public ::testing::WithParamInterface<InViewRow> {};

TEST_P(InViewTest, TestsSpheresAgainstTheViewVolume)
{
    platform::Bounds3D b;
    b.Kind = 2;
    b.Center = GetParam().centre;
    b.Radius = GetParam().radius;
    EXPECT_EQ(view->InView(b), GetParam().inView);
}

// StraddlesTheCamera has its centre at z 21, behind the camera at z 20, but radius 2 reaches z 19,
// in front, so it counts. EdgeOfTheSide at x 13.5 is expected to still touch the side limit at
// distance 20.
const InViewRow kInView[] = {
    {"Ahead", {0, 5, 0}, 1, true},
    {"Behind", {0, 5, 30}, 1, false},
    {"StraddlesTheCamera", {0, 5, 21}, 2, true},
    {"FarToTheSide", {100, 5, 0}, 1, false},
    {"EdgeOfTheSide", {13.5, 5, 0}, 1, true},
    {"BeyondYon", {0, 5, -700}, 10, false},
    {"Below", {0, -30, 0}, 1, false},
};

INSTANTIATE_TEST_SUITE_P(View, InViewTest, ::testing::ValuesIn(kInView),
                         [](const auto& info) { return std::string(info.param.name); });

// Sequence: a held key reads down; an auto-repeat release and press pair keeps it down; a real
// release clears it. A press and release not yet queried counts once as a tap. ForgetKeyPresses
// drops pending taps, and losing focus drops both held keys and taps.
TEST_F(ViewTest, KeysCountWhileHeldAndATapCountsOnceWithoutRepeatsUntilFocusLoss)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &press);
    EXPECT_TRUE(view->KeyDown(Qt::Key_Left));
    QCoreApplication::sendEvent(view.get(), &repeatRelease);
    QCoreApplication::sendEvent(view.get(), &repeatPress);
    EXPECT_TRUE(view->KeyDown(Qt::Key_Left)) << "auto-repeat is not a release";
    QCoreApplication::sendEvent(view.get(), &release);
    EXPECT_FALSE(view->KeyDown(Qt::Key_Left)) << "an auto-repeat is not a new press";

    QCoreApplication::sendEvent(view.get(), &press);
    QCoreApplication::sendEvent(view.get(), &release);
    // Asking about another key leaves Left's pending tap in place.
    EXPECT_FALSE(view->KeyDown(Qt::Key_Right));
    EXPECT_TRUE(view->KeyDown(Qt::Key_Left)) << "a tap counts when next asked about";
    EXPECT_FALSE(view->KeyDown(Qt::Key_Left)) << "and only once";

    QCoreApplication::sendEvent(view.get(), &press);
    QCoreApplication::sendEvent(view.get(), &release);
    view->ForgetKeyPresses();
    EXPECT_FALSE(view->KeyDown(Qt::Key_Left)) << "a tap forgotten";

    QCoreApplication::sendEvent(view.get(), &press);
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(view.get(), &focusOut);
    EXPECT_FALSE(view->KeyDown(Qt::Key_Left)) << "the focus left: neither held nor tapped";
}

TEST_F(ViewTest, PointerEventsReachTheHandlersInViewCoordinates)
{
    QPoint down, moved;
    // The handler's false return is just what this test gives back. Only the coordinates it
    // records are checked.
    view->MouseDown = [&](int x, int y) {
        down = {x, y};
        return false;
    };
    view->MouseMove = [&](int x, int y) { moved = {x, y}; };
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), view->mapToGlobal(QPointF(30, 40)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &move);
    // QTest::mousePress takes widget-local coordinates, and the handler must receive them
    // unchanged, like the move sent with its global position alongside.
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    EXPECT_EQ(moved, QPoint(30, 40));
    EXPECT_EQ(down, QPoint(50, 60));
}

// While hidden, Update draws nothing and Open is not called. Once shown, each Update renders at
// once, and the event loop then shows that frame without drawing again. Refresh instead leaves the
// redraw to the event loop, and Open has run just once overall.
TEST(ViewLifecycle, OpensOnceAndUpdatesOnlyWhenShown)
{
    platform::Zeph3DSpace view;
    int opened = 0;
    view.Open = [&] { ++opened; };
    view.resize(64, 48);
    view.Objects()->Append(Ball("1 0 0", 0, 5, 10));
    view.Update(); // hidden: nothing happens, nothing breaks
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(view.FramesDrawn(), 0);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const long long before = view.FramesDrawn();
    view.Update();
    EXPECT_EQ(view.FramesDrawn(), before + 1) << "Update renders at once";
    view.Update(); // an animation step: again, before the event loop turns
    EXPECT_EQ(view.FramesDrawn(), before + 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.FramesDrawn(), before + 2) << "the frame Update drew is shown, not drawn again";
    EXPECT_GT(view.grab().toImage().pixelColor(32, 24).red(), 150);
    view.Update();
    // The scene changes after the last Update with nothing redrawing, so only Refresh plus the
    // event loop brings it to the screen.
    view.Objects()->Item(0)->Visible = false;
    const long long updated = view.FramesDrawn();
    view.Refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.FramesDrawn(), updated + 1) << "Refresh draws the changed scene afresh";
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(view.RenderFailed());
}

}  // namespace
