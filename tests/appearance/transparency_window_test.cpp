// The ball transparency window: the slider, its label and the rebuild on every change.
#include "appearance/transparency_window.h"
#include "fake_runtime.h"
#include "platform/gui/dialog_controls.h"
#include "platform/gui/implicit_window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Before each test the fixture sets three ball colours and full opacity (100). After each test it
// releases every window and zeroes both globals, so no test sees another's window or values.
class TransparencyWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Entries 1 to 3 are the ball colours that open()'s handler expects ColorChange to be
        // given on every rebuild.
        Module1::ccolor = {0, RGB(255, 64, 0), RGB(128, 255, 0), RGB(255, 0, 128), 0, 0};
        Module1::transamount = 100;
    }
    void TearDown() override
    {
        platform::ReleaseAllWindows();
        Module1::ccolor = {};
        Module1::transamount = 0;
    }

    // Replaces the window's ColorChange so that each rebuild checks it received the current ball
    // colours and records transamount at that moment in rebuiltAt.
    TransparencyWindow* open()
    {
        TransparencyWindow* w = trans();
        w->ColorChange = [this](Color c1, Color c2, Color c3) {
            EXPECT_EQ(c1, Module1::ccolor[1]);
            EXPECT_EQ(c2, Module1::ccolor[2]);
            EXPECT_EQ(c3, Module1::ccolor[3]);
            rebuiltAt.push_back(Module1::transamount);
        };
        return w;
    }
    static QSlider* slider(TransparencyWindow* w) { return w->Control<QSlider>("Slider1"); }
    static QString label(TransparencyWindow* w) { return w->Control<QLabel>("StaticText1")->text(); }

    std::vector<int> rebuiltAt; // transamount at each rebuild
};

TEST_F(TransparencyWindowTest, OpeningShowsTheCurrentValueAndChangesNothing)
{
    // The label shows transparency as 100 minus the slider's opacity: 100 shows "0%" and 40 shows
    // "60%".
    for (int opacity : {100, 40}) {
        Module1::transamount = opacity;
        TransparencyWindow* w = open();
        EXPECT_EQ(w->Title(), "Ball Transparency");
        EXPECT_EQ(slider(w)->value(), opacity);
        EXPECT_EQ(label(w), QString::number(100 - opacity) + "%");
        EXPECT_EQ(Module1::transamount, opacity);
        platform::ReleaseAllWindows();
    }
    // Only opening and showing the value happened, so no rebuild may have been recorded.
    EXPECT_TRUE(rebuiltAt.empty());
}

// Bold, at the size every text of size 12 has, and its widest text fits its 33 pixels.
TEST_F(TransparencyWindowTest, LabelIsBoldSystemTwelve)
{
    const QLabel* label = open()->Control<QLabel>("StaticText1");
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), QFontInfo(platform::SystemFont()).pixelSize());
    // "75%" is the widest label the slider can produce, because its lowest opacity is 25 (see the
    // Home row below).
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance("75%"), label->width());
}

// The slider goes on moving while the rebuild it started yields (the player drags it on): the
// label follows at once, no rebuild runs inside the other, and one more rebuild afterwards gives
// the balls the slider's last value.
TEST_F(TransparencyWindowTest, SliderMovedDuringItsOwnRebuildIsRebuiltOnceAfterIt)
{
    TransparencyWindow* w = open();
    FakeRuntime runtime;
    platform::ScopedRuntime scoped(runtime);
    int depth = 0;
    int deepest = 0;
    // Replaces open()'s handler. depth counts rebuilds that are running at once and deepest keeps
    // the maximum. The three DoEvents passes are where runtime.onYield gets its chance to move the
    // slider.
    w->ColorChange = [&](Color, Color, Color) {
        deepest = std::max(deepest, ++depth);
        rebuiltAt.push_back(Module1::transamount);
        for (int pass = 0; pass < 3; ++pass)
            platform::DoEvents();
        --depth;
    };
    std::vector<QString> labels;
    // Each yield lowers the slider by 10 while it is above 40: 70 becomes 60, then 50, then 40.
    // The labels read "40%", "50%" and "60%" in that order.
    runtime.onYield = [&] {
        if (slider(w)->value() > 40) {
            slider(w)->setValue(slider(w)->value() - 10);
            labels.push_back(label(w));
        }
    };
    // The first rebuild sees 70. The moves made during it are not rebuilt one by one, so only one
    // more rebuild follows, at the final 40.
    slider(w)->setValue(70);
    QTest::qWait(10);
    EXPECT_EQ(deepest, 1) << "a rebuild ran inside another";
    EXPECT_EQ(labels, (std::vector<QString>{"40%", "50%", "60%"}));
    EXPECT_EQ(rebuiltAt, (std::vector<int>{70, 40}));
    EXPECT_EQ(Module1::transamount, 40);
}

// One slider-end case: the test's name, the key pressed, and the opacity and label expected
// afterwards.
struct EndRow {
    const char* name;
    int key;
    int transamount;
    const char* label;
};

class SliderEndTest : public TransparencyWindowTest, public ::testing::WithParamInterface<EndRow> {};

TEST_P(SliderEndTest, SetsTheOpacityTheLabelAndRebuilds)
{
    // Starting at 60, both Home and End actually change the value, so each is expected to cause
    // exactly one rebuild.
    Module1::transamount = 60;
    TransparencyWindow* w = open();
    w->Show();
    QTest::keyClick(slider(w), static_cast<Qt::Key>(GetParam().key));
    EXPECT_EQ(Module1::transamount, GetParam().transamount);
    EXPECT_EQ(label(w), GetParam().label);
    EXPECT_EQ(rebuiltAt, std::vector<int>{GetParam().transamount});
}

// Names each instance after its row, giving
// Ends/SliderEndTest.SetsTheOpacityTheLabelAndRebuilds/Opaque and so on.
INSTANTIATE_TEST_SUITE_P(Ends, SliderEndTest,
                         ::testing::Values(EndRow{"MostTransparent", Qt::Key_Home, 25, "75%"},
                                           EndRow{"Opaque", Qt::Key_End, 100, "0%"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransparencyWindowTest, EveryValueOfADragRebuilds)
{
    TransparencyWindow* w = open();
    w->Show();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider(w), Qt::Key_Left);
    // Starting at 100, each Left key lowers the opacity by one and rebuilds at once: 99, 98, 97,
    // so the label ends at "3%".
    EXPECT_EQ(rebuiltAt, (std::vector<int>{99, 98, 97}));
    EXPECT_EQ(label(w), "3%");
}

class ClosingTest : public TransparencyWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClosingTest, KeepsTheLastValue)
{
    TransparencyWindow* w = open();
    w->Show();
    slider(w)->setValue(30);
    // The key is sent to the window widget itself, so that window is made active first.
    QApplication::setActiveWindow(w->Widget());
    QTest::keyClick(w->Widget(), static_cast<Qt::Key>(GetParam()));
    // Both Escape and Return close the window and keep the 30 set by the slider, rather than going
    // back to the opening 100.
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(Module1::transamount, 30);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingTest, ::testing::Values(Qt::Key_Escape, Qt::Key_Return));

TEST_F(TransparencyWindowTest, DoneClosesTheWindow)
{
    TransparencyWindow* w = open();
    w->Show();
    QTest::mouseClick(w->Control<QWidget>("PushButton1"), Qt::LeftButton);
    EXPECT_TRUE(w->IsClosed());
}

}  // namespace
