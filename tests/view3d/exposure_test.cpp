// What the view shows when it comes back into sight: the scene as it stands then, not the last
// frame it drew before the scene changed.
#include "view_fixture.h"

#include <QScreen>
#include <QWidget>

#include <functional>

using namespace view3d_test;

namespace {

// The view's centre pixel as the X server holds it: what the player sees, not a fresh render.
QColor CentreOnScreen(QWidget& window)
{
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

bool IsRed(const QColor& c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; }

struct ComebackRow {
    const char* name;
    // Takes the view out of sight, runs changeScene meanwhile, and brings it back.
    std::function<void(QWidget& window, platform::Zeph3DSpace& view, const std::function<void()>& changeScene)> comeBack;
};

void PrintTo(const ComebackRow& row, std::ostream* os) { *os << row.name; }

class ViewComesBack : public ::testing::TestWithParam<ComebackRow> {};

TEST_P(ViewComesBack, ShowingTheSceneAsItIsNow)
{
    QWidget window;
    window.setGeometry(100, 100, 160, 120);
    platform::Zeph3DSpace view(&window);
    view.setGeometry(0, 0, 160, 120);
    auto ball = Ball("1 0 0", 0, 5, 10);
    view.Objects()->Append(ball);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    view.Update();
    QTest::qWait(100);
    ASSERT_TRUE(IsRed(CentreOnScreen(window))) << "the ball is seen before the scene changes";

    GetParam().comeBack(window, view, [&] { ball->Visible = false; });
    QTest::qWait(200);
    ExpectSky(CentreOnScreen(window));
}

const ComebackRow kComebacks[] = {
    {"AWindowOverItHides",
     [](QWidget& window, platform::Zeph3DSpace&, const std::function<void()>& changeScene) {
         changeScene();  // nothing redraws the view
         QWidget cover;
         cover.setGeometry(window.geometry());
         cover.show();
         ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
         QTest::qWait(100);
         cover.hide();
     }},
    {"ItsWindowIsShownAgain",
     [](QWidget& window, platform::Zeph3DSpace& view, const std::function<void()>& changeScene) {
         window.hide();
         QTest::qWait(100);
         changeScene();
         view.Update();  // hidden: draws nothing
         window.show();
     }},
    {"TheViewIsShownAgain",
     [](QWidget&, platform::Zeph3DSpace& view, const std::function<void()>& changeScene) {
         view.hide();
         QTest::qWait(100);
         changeScene();
         view.Update();  // hidden: draws nothing
         view.show();
     }},
};

INSTANTIATE_TEST_SUITE_P(View, ViewComesBack, ::testing::ValuesIn(kComebacks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
