// The colour chooser: swatches and the picker, "Randomize", "Reset", and the colours it stores
// when it closes.
#include "app/app.h"
#include "appearance/color_window.h"
#include "appearance/coloured_objects.h"
#include "appearance/swatch_oval.h"
#include "platform/files/file_faults.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The three colours passed by one ColorChange call, kept in call order; the defaulted == lets a
// test compare a whole call at once.
struct Rebuild {
    Color c1, c2, c3;
    bool operator==(const Rebuild&) const = default;
};

// A runtime whose Rnd hands out the given draws in order and then 0.0 once they run out. drawn()
// counts only the draws actually consumed, so reads past the end do not raise it. Ticks,
// Microseconds and DoEvents do nothing useful here.
class ScriptedRuntime final : public platform::Runtime {
public:
    explicit ScriptedRuntime(std::vector<double> draws) : draws_(std::move(draws)) {}
    double Rnd() override { return next_ < draws_.size() ? draws_[next_++] : 0.0; }
    std::int64_t Ticks() override { return 0; }
    double Microseconds() override { return 0.0; }
    void DoEvents() override {}
    std::size_t drawn() const { return next_; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

class ColorWindowTest : public ::testing::Test {
protected:
    // The folder name carries the process id so that runs in parallel do not share one settings
    // file. The App must exist before myINI is replaced. ccolor is set before colorwindow() so the
    // swatches open on these values. ColorChange is replaced so that rebuilds are recorded rather
    // than run against a scene.
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvel-colors-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::create_directories(folder_);
        app_ = std::make_unique<class App>(argc_, argv_);
        app_->myINI = std::make_unique<iniClass>(platform::FolderItem(folder_ / "quorvel3d.ini"));
        // Slots 1, 2 and 3 hold player one, player two and the winner, as the swatch rows below
        // map them; the other slots stay 0.
        Module1::ccolor = {0, RGB(255, 64, 0), RGB(128, 255, 0), RGB(255, 0, 128), 0, 0};
        window = colorwindow();
        window->ColorChange = [this](Color c1, Color c2, Color c3) { rebuilds.push_back({c1, c2, c3}); };
    }
    // Windows are released before the App is destroyed. ccolor is emptied so the next test starts
    // only from what its own SetUp writes.
    void TearDown() override
    {
        platform::SetMsgBoxHandler({});
        platform::ReleaseAllWindows();
        app_.reset();
        std::filesystem::remove_all(folder_);
        Module1::ccolor = {};
    }

    // Reads the settings file byte for byte in binary, so the "\r" separators compare exactly. A
    // file that was never written gives "".
    std::string settings() const
    {
        std::ifstream in(folder_ / "quorvel3d.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Color fill(const char* oval) const { return window->Control<SwatchOval>(oval)->Fill(); }

    ColorWindow* window = nullptr;
    std::vector<Rebuild> rebuilds;
    std::filesystem::path folder_;
    std::unique_ptr<class App> app_;
    int argc_ = 1;
    char arg0_[8] = "test";
    char* argv_[2] = {arg0_, nullptr};
};

// Opening the window must not fire ColorChange, so no rebuild is recorded.
TEST_F(ColorWindowTest, OpensCentredWithTheSwatchesInTheGameColours)
{
    EXPECT_EQ(window->Title(), "Choose Colors...");
    EXPECT_EQ(window->Width(), 354);
    EXPECT_EQ(window->Height(), 185);
    EXPECT_EQ(fill("Oval1"), RGB(255, 64, 0));
    EXPECT_EQ(fill("Oval2"), RGB(128, 255, 0));
    EXPECT_EQ(fill("Oval6"), RGB(255, 0, 128));
    EXPECT_EQ(fill("Oval3"), RGB(0, 0, 0)) << "shadows are black";
    EXPECT_TRUE(rebuilds.empty());
}

// slot is the ccolor index that a click on oval changes; name only labels the test instance.
struct SwatchRow {
    const char* name;
    const char* oval;
    int slot;
    const char* prompt;
};

class SwatchTest : public ColorWindowTest, public ::testing::WithParamInterface<SwatchRow> {};

// openedWith starts at 1, not black, so the check below fails if the picker is never called. The
// stub writes 10,20,30 back and returns true to stand for a confirmed choice.
TEST_P(SwatchTest, AConfirmedColourIsTakenShownAndRebuilt)
{
    Color openedWith = 1;
    std::string prompt;
    window->SelectColor = [&](Color& c, const std::string& p) {
        openedWith = c;
        prompt = p;
        c = RGB(10, 20, 30);
        return true;
    };
    QTest::mouseClick(window->Control<SwatchOval>(GetParam().oval), Qt::LeftButton);

    EXPECT_EQ(openedWith, RGB(0, 0, 0)) << "the picker opens on black whatever the swatch shows";
    EXPECT_EQ(prompt, GetParam().prompt);
    EXPECT_EQ(Module1::ccolor[GetParam().slot], RGB(10, 20, 30));
    EXPECT_EQ(fill(GetParam().oval), RGB(10, 20, 30));
    ASSERT_EQ(rebuilds.size(), 1u);
    // The rebuild receives slots 1, 2 and 3 in that order, read after the change.
    EXPECT_EQ(rebuilds[0], (Rebuild{Module1::ccolor[1], Module1::ccolor[2], Module1::ccolor[3]}));
}

// The stub writes a colour into c but returns false. The test checks that a cancel discards
// whatever the picker left in c.
TEST_P(SwatchTest, ACancelledPickerChangesNothing)
{
    const auto before = Module1::ccolor;
    window->SelectColor = [](Color& c, const std::string&) {
        c = RGB(10, 20, 30);
        return false;
    };
    QTest::mouseClick(window->Control<SwatchOval>(GetParam().oval), Qt::LeftButton);
    EXPECT_EQ(Module1::ccolor, before);
    EXPECT_EQ(fill(GetParam().oval), before[GetParam().slot]);
    EXPECT_TRUE(rebuilds.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Swatches, SwatchTest,
    ::testing::Values(SwatchRow{"PlayerOne", "Oval1", 1, "Choose Player One's Color"},
                      SwatchRow{"PlayerTwo", "Oval2", 2, "Choose Player Two's Color"},
                      SwatchRow{"Winner", "Oval6", 3, "Choose the Winner's Color"}),
    [](const auto& info) { return std::string(info.param.name); });

// PushButton1 resets and PushButton4 closes. In the stored text each colour is written as Hex of
// 0xRRGGBB. For example RGB(0,0,255) is 0x0000FF and is stored as "FF", because leading zeros are
// dropped. Lines are separated by "\r".
TEST_F(ColorWindowTest, ResetThenCloseStoresTheFixedColours)
{
    QTest::mouseClick(window->Control<QWidget>("PushButton1"), Qt::LeftButton);
    ASSERT_EQ(rebuilds.size(), 1u);
    EXPECT_EQ(rebuilds[0], (Rebuild{RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 0)}));
    EXPECT_EQ(fill("Oval2"), RGB(0, 0, 255));
    EXPECT_EQ(settings(), "") << "nothing is stored before the window closes";

    QTest::mouseClick(window->Control<QWidget>("PushButton4"), Qt::LeftButton);
    EXPECT_EQ(settings(), "[Color]\rColor1=FF0000\rColor2=FF\rColor3=FFFF00\r");
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(ColorWindowTest, RandomizeDrawsRedGreenBlueOfEachColourOnceAndRebuildsOnce)
{
    ScriptedRuntime draws({0.0, 0.5, 0.999999, 0.1, 0.2, 0.3, 0.999, 0.0, 0.004});
    // Installs the scripted runtime for this scope only, so the window's Rnd calls read the draws
    // above.
    platform::ScopedRuntime scoped(draws);
    QTest::mouseClick(window->Control<QWidget>("PushButton3"), Qt::LeftButton);

    EXPECT_EQ(draws.drawn(), 9u);
    EXPECT_EQ(Module1::ccolor[1], RGB(0, 127, 254)) << "255 is never drawn";
    EXPECT_EQ(Module1::ccolor[2], RGB(25, 51, 76));
    EXPECT_EQ(Module1::ccolor[3], RGB(254, 0, 1));
    EXPECT_EQ(fill("Oval6"), RGB(254, 0, 1));
    ASSERT_EQ(rebuilds.size(), 1u);
    EXPECT_EQ(rebuilds[0], (Rebuild{Module1::ccolor[1], Module1::ccolor[2], Module1::ccolor[3]}));
}

class ClosingKeyTest : public ColorWindowTest, public ::testing::WithParamInterface<Qt::Key> {};

// Escape and Return are each expected to close the window and store the SetUp colours. For example
// RGB(255,64,0) is stored as FF4000.
TEST_P(ClosingKeyTest, SavesLikeClose)
{
    // The window is shown and made active so that the key event reaches it.
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    QTest::keyClick(window->Widget(), GetParam());
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(settings(), "[Color]\rColor1=FF4000\rColor2=80FF00\rColor3=FF0080\r");
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKeyTest, ::testing::Values(Qt::Key_Escape, Qt::Key_Return));

// SetPreference returning false stands for a failed write. Closing must show exactly one message.
TEST_F(ColorWindowTest, ASettingsFileThatCannotBeWrittenIsReported)
{
    std::vector<std::string> messages;
    platform::SetMsgBoxHandler([&](const std::string& m) { messages.push_back(m); });
    window->SetPreference = [](const std::string&, const std::string&, const std::string&) { return false; };
    window->Close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The colors could not be saved; they will be used until the program ends.");
}

// The run could not read the settings file (the file layer refuses, as tests may run as root): the
// colours are not stored over it, and the player is told.
TEST_F(ColorWindowTest, ColoursAreNotStoredOverASettingsFileThatCouldNotBeRead)
{
    // The file holds another section and an older colour. The injected fault is cleared before
    // settings() reads the file back, so the comparison sees the real bytes on disk.
    const std::string stored = "[Options]\rLevel=5\r[Color]\rColor1=102030\r";
    std::ofstream(folder_ / "quorvel3d.ini", std::ios::binary) << stored;
    platform::InjectedFileFaults().unreadable.insert(folder_ / "quorvel3d.ini");
    std::vector<std::string> messages;
    platform::SetMsgBoxHandler([&](const std::string& m) { messages.push_back(m); });
    window->Close();
    platform::InjectedFileFaults() = {};
    EXPECT_EQ(settings(), stored);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The colors could not be saved; they will be used until the program ends.");
}

// A model text the recolouring cannot use, met by a rebuild while the window is open.
TEST_F(ColorWindowTest, AModelThatCannotBeColouredIsToldOnce)
{
    std::vector<std::string> messages;
    platform::SetMsgBoxHandler([&](const std::string& m) { messages.push_back(m); });
    std::array<std::shared_ptr<GameObj>, 65> balls{};
    std::array<std::shared_ptr<GameObj>, 17> pegs{};
    std::shared_ptr<GameObj> marker;
    std::array<std::shared_ptr<GameObj>, 3> scores{};
    platform::Group3D view, board;
    const ColouredObjects noScene{balls, pegs, marker, scores, view, board, {}, {}};
    window->ColorChange = [&](Color c1, Color c2, Color c3) { RebuildColouredObjects(noScene, c1, c2, c3); };
    const std::string model = "Container ( Box ( ) Container ( AttributeSet ( ) DiffuseColor ( 1 1 1 ) ) )";
    Module1::ball3DMF = model;
    Module1::Score3DMF.fill(model);
    Module1::peg3DMF = "Container ( Box ( ) )";

    QTest::mouseClick(window->Control<QWidget>("PushButton1"), Qt::LeftButton);
    QTest::mouseClick(window->Control<QWidget>("PushButton3"), Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{"Some pieces could not take the new colors and keep their own."});

    Module1::peg3DMF = model;
    QTest::mouseClick(window->Control<QWidget>("PushButton1"), Qt::LeftButton);
    EXPECT_TRUE(LastRebuildComplete());
    // Clears the model globals so that later tests start without them.
    Module1::ball3DMF.clear();
    Module1::peg3DMF.clear();
    Module1::Score3DMF = {};
}

TEST(Hex, WritesUpperCaseDigitsWithoutLeadingZeros)
{
    // Only leading zeros are dropped. 0x0A0B0C keeps its inner zeros and becomes "A0B0C", and 0 is
    // written as "0".
    const std::pair<std::uint32_t, const char*> rows[] = {
        {0, "0"}, {0xFF, "FF"}, {0xABCD, "ABCD"}, {0xFF0000, "FF0000"}, {0x0A0B0C, "A0B0C"}};
    for (const auto& [n, digits] : rows)
        EXPECT_EQ(Hex(n), digits) << n;
}

}  // namespace

// Where the label draws its text, in window pixels, measured with the label's own font.
QRect captionInk(const QLabel& label)
{
    // The text's bounding box is found inside the label's contents rect, using the label's
    // alignment, in the label's own coordinates. It is then shifted by the label's top-left within
    // its parent.
    const QRect inLabel = QFontMetrics(label.font()).boundingRect(label.contentsRect(), label.alignment(), label.text());
    return inLabel.translated(label.geometry().topLeft());
}

// Captions closer than a blank read as one phrase ("Winner Player #2").
TEST_F(ColorWindowTest, CaptionsStandApartInThisSystemsFont)
{
    // The captions in their order on screen; the loop checks the two neighbouring pairs, 1 with 3
    // and 3 with 2.
    const char* leftToRight[] = {"StaticText1", "StaticText3", "StaticText2"};
    for (int i = 0; i + 1 < 3; ++i) {
        const QRect left = captionInk(*window->Control<QLabel>(leftToRight[i]));
        const QRect right = captionInk(*window->Control<QLabel>(leftToRight[i + 1]));
        const int space = QFontMetrics(window->Control<QLabel>(leftToRight[i])->font()).horizontalAdvance(' ');
        // The gap runs from the right edge of the left text to the left edge of the right text. It
        // must exceed the width of one space in the left label's font.
        EXPECT_GT(right.left() - left.right(), space) << leftToRight[i] << " and " << leftToRight[i + 1];
    }
}
