// The About box: its texts, its version, the link and the keys that close it.
#include "app/about_box.h"
#include "app/app.h"
#include "platform/gui/dialog_controls.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/system.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <sstream>
#include <vector>

namespace {

// Splits at each carriage return and also keeps the text after the last one. So n returns give n +
// 1 lines, and a trailing return gives an empty last line. For example, "a\rb" gives two lines and
// "a\r" gives "a" and "". The thirteen-line check below relies on this count.
std::vector<std::string> splitAtCarriageReturns(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

// Each test gets a fresh App, built from a one-element argument list whose argv ends with nullptr.
// TearDown releases every window before the App is destroyed, so a window made by one test does
// not carry over into the next.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override { app_ = std::make_unique<class App>(argc_, argv_); }
    void TearDown() override
    {
        platform::ReleaseAllWindows();
        app_.reset();
    }

    std::unique_ptr<class App> app_;
    int argc_ = 1;
    char arg0_[8] = "test";
    char* argv_[2] = {arg0_, nullptr};
};

TEST_F(AboutBoxTest, HowToPlayHasThirteenLines)
{
    const std::string text = AboutBox::HowToPlayText();
    const auto lines = splitAtCarriageReturns(text);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_NE(text.back(), '\r') << "no line end after the last line";
    for (std::size_t empty : {2u, 6u, 9u, 11u})
        EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
    EXPECT_EQ(lines[0], "Objective:");
    EXPECT_EQ(lines[4], "Use the arrow keys to rotate just the board ");
    EXPECT_EQ(lines[12], "Move the mouse cursor to select your peg and press the mouse button to drop your ball.");
}

// Expects centring by integer division of the spare screen space; for example, a 1080-pixel-high
// screen gives Top (1080 - 284) / 2 = 398. The shown text must hold twelve newlines, matching the
// thirteen lines of HowToPlayText.
TEST_F(AboutBoxTest, OpensCentredOnTheAboutTabWithTheVersion)
{
    class AboutBox* box = AboutBox();
    EXPECT_EQ(box->Title(), "About This Game");
    EXPECT_EQ(box->Width(), 443);
    EXPECT_EQ(box->Height(), 284);
    EXPECT_EQ(box->Top(), (platform::System::ScreenHeight() - 284) / 2);
    EXPECT_EQ(box->Left(), (platform::System::ScreenWidth() - 443) / 2);
    EXPECT_EQ(box->Control<QTabWidget>("TabPanel1")->currentIndex(), 0);
    EXPECT_EQ(box->Control<QLabel>("StaticText1")->text().toStdString(), app_->ShortVersion());
    EXPECT_FALSE(app_->ShortVersion().empty());
    EXPECT_EQ(box->Control<QPlainTextEdit>("EditField1")->toPlainText().count(QLatin1Char('\n')), 12);
    EXPECT_TRUE(box->Control<QPlainTextEdit>("EditField1")->isReadOnly());
}

TEST_F(AboutBoxTest, EveryTextIsAtSizeTwelve)
{
    class AboutBox* box = AboutBox();
    // The reference is the resolved pixel size of the system font rather than a literal, so the
    // check holds whatever size the platform's font resolves to.
    const int twelve = QFontInfo(platform::SystemFont()).pixelSize();
    for (const char* name : {"StaticText1", "StaticText4", "StaticText8", "StaticText9", "StaticText10", "EditField1"})
        EXPECT_EQ(QFontInfo(box->Control<QWidget>(name)->font()).pixelSize(), twelve) << name;
    EXPECT_TRUE(box->Control<QLabel>("StaticText4")->font().bold());
    EXPECT_TRUE(box->Control<QLabel>("StaticText9")->font().bold());
    EXPECT_FALSE(box->Control<QLabel>("StaticText8")->font().bold());
}

// The box is shown first, because a widget's isVisible only reports true once its window is
// visible; after that it follows the current tab.
TEST_F(AboutBoxTest, ControlsShowWithTheirTab)
{
    class AboutBox* box = AboutBox();
    box->Show();
    auto* tabs = box->Control<QTabWidget>("TabPanel1");
    EXPECT_TRUE(box->Control<QLabel>("StaticText1")->isVisible());
    EXPECT_FALSE(box->Control<QLabel>("StaticText10")->isVisible());
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(box->Control<QLabel>("StaticText10")->isVisible());
    EXPECT_FALSE(box->Control<QLabel>("StaticText1")->isVisible());
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(box->Control<QPlainTextEdit>("EditField1")->isVisible());
}

// Replaces the URL handler with a recorder before the click, so nothing is opened for real, and
// resets it to nullptr afterwards so later tests get the default back. The expected address is the
// link label's own text. The mouse-enter handler is called directly rather than by moving the
// pointer.
TEST_F(AboutBoxTest, LinkOpensItsAddressWithAFingerCursor)
{
    std::vector<std::string> opened;
    platform::SetShowURLHandler([&opened](const std::string& url) { opened.push_back(url); });
    class AboutBox* box = AboutBox();
    box->Show();
    box->Control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
    auto* link = box->Control<QLabel>("StaticText10");
    box->StaticText10_MouseEnter();
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton);
    platform::SetShowURLHandler(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], link->text().toStdString());
    EXPECT_NE(opened[0].find(".example"), std::string::npos);
}

// Runs each closing test once per key in the instantiation below: Return and Escape.
class ClosingKey : public AboutBoxTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ClosingKey, ClosesLikeTheCloseButton)
{
    class AboutBox* first = AboutBox();
    first->Show();
    // Makes the box the active window so the key click is delivered to it.
    QApplication::setActiveWindow(first->Widget());
    QTest::keyClick(first->Widget(), GetParam());
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(first->Visible());
}

// The read-only text of "How to Play" takes the focus when clicked; the keys still close the box.
TEST_P(ClosingKey, ClosesFromTheHowToPlayText)
{
    class AboutBox* box = AboutBox();
    box->Show();
    // Waits up to 2000 ms for the box to become active before giving focus to the text, since
    // keyboard focus goes to widgets of the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(box->Widget(), 2000));
    box->Control<QTabWidget>("TabPanel1")->setCurrentIndex(2);
    auto* text = box->Control<QPlainTextEdit>("EditField1");
    text->setFocus();
    QTest::keyClick(text, GetParam());
    EXPECT_TRUE(box->IsClosed());
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKey, ::testing::Values(Qt::Key_Return, Qt::Key_Escape));

// Pressing the close button discards the box. The next AboutBox() call therefore builds a new one
// on the first tab, instead of returning the old one left on tab 2.
TEST_F(AboutBoxTest, ClosedBoxIsDiscardedAndMadeAgain)
{
    class AboutBox* first = AboutBox();
    first->Control<QTabWidget>("TabPanel1")->setCurrentIndex(2);
    first->PushButton3_Action();
    class AboutBox* second = AboutBox();
    EXPECT_EQ(second->Control<QTabWidget>("TabPanel1")->currentIndex(), 0);
    EXPECT_FALSE(second->IsClosed());
}

}  // namespace
