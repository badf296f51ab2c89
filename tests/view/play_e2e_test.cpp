// Whole games as a player plays them: the opening, "New Game Options", pegs clicked where the
// view shows them and keys pressed on the view, the end banner, and the click into the next game.
#include "game_session.h"

#include "app/window1.h"
#include "platform/gui/timer.h"
#include "platform/view3d/zeph3dspace.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Each game starts with the program's start.
class PlayE2E : public testing::Test {
protected:
    void SetUp() override { session_ = std::make_unique<GameSession>(GameSession::Settings{1, 1}); }
    void TearDown() override { session_.reset(); }

    GameSession& s() { return *session_; }
    class Window1& w() { return s().main(); }

    void activate()
    {
        w().Widget()->activateWindow();
        ASSERT_TRUE(GameSession::PumpUntil([this] { return w().isFront; }, 5000));
        s().view().setFocus();
    }

    // The peg of the first column that still has room, from the far left corner on.
    int nextFreePeg(int from)
    {
        for (int k = 0; k < 16; ++k) {
            const int peg = (from + k) % 16;
            if (w().currenth[static_cast<std::size_t>(peg)] < 4)
                return peg;
        }
        return -1;
    }

    // The keyboard's way to a peg: L until the cursor stands on it, then space.
    void dropByKeys(int peg)
    {
        for (int i = 0; i < 16 && w().PegIndex != peg; ++i) {
            const int from = w().PegIndex;
            ASSERT_TRUE(s().PressKeyUntil(Qt::Key_L, [&] { return w().PegIndex != from; }));
        }
        ASSERT_EQ(w().PegIndex, peg);
        const int balls = w().ballcount;
        ASSERT_TRUE(s().PressKeyUntil(Qt::Key_Space, [&] { return w().ballcount != balls; }));
    }

    // One move of the player to move, by mouse on even moves and by keys on odd ones.
    void move(int peg, int moveNumber)
    {
        const int before = w().ballcount;
        if (moveNumber % 2 == 0)
            ASSERT_TRUE(s().ClickPeg(peg)) << "peg " << peg << " not highlighted by the pointer at "
                                           << s().PegPixel(peg).x() << "," << s().PegPixel(peg).y() << " move " << moveNumber
                                           << " shape " << w().mPegs[peg]->mObject3D->Shape << " players " << w().players
                                           << " t2 " << w().Timer("Timer2")->Mode();
        else
            dropByKeys(peg);
        ASSERT_GT(w().ballcount, before) << "move " << moveNumber << " on peg " << peg << " placed nothing";
    }

    // Pegs from the nearest to the camera on.
    std::vector<int> pegsByDistance()
    {
        std::vector<int> pegs(16);
        std::iota(pegs.begin(), pegs.end(), 0);
        const auto eye = s().view().Camera()->Position;
        const auto distance = [&](int peg) { return (w().mPegs[static_cast<std::size_t>(peg)]->mObject3D->Position - eye).Length(); };
        std::sort(pegs.begin(), pegs.end(), [&](int a, int b) { return distance(a) < distance(b); });
        return pegs;
    }

    void clickIntoNextGame()
    {
        s().ClickAt(s().PegPixel(0).x() >= 0 ? s().PegPixel(0) : QPoint(s().view().width() / 2, s().view().height() - 5));
        EXPECT_FALSE(w().ShowGameOver);
        EXPECT_EQ(w().ballcount, 0);
        EXPECT_EQ(w().Timer("Timer4")->Mode(), platform::Timer::ModeOff);
        for (int i = 0; i < 64; ++i)
            EXPECT_FALSE(w().mBalls[static_cast<std::size_t>(i)]->mObject3D->Visible) << i;
        EXPECT_TRUE(w().TurnIndicator->mObject3D->Visible);
    }

    std::unique_ptr<GameSession> session_;
};

TEST_F(PlayE2E, OnePlayerAgainstTheComputerToTheBannerAndOn)
{
    s().ChooseWhenOptionsShow(1);
    ASSERT_TRUE(GameSession::PumpUntil([this] {
        // the fly-by: the camera has arrived and the birds are on their way across
        return w().Timer("Timer2")->Mode() != platform::Timer::ModeOff && s().view().Camera()->Position.Z >= 20.0 &&
               w().bird->Position.Z < 8.0;
    }));
    s().Screenshot("opening");
    ASSERT_TRUE(s().WaitForPlay());
    EXPECT_EQ(w().players, 1);
    EXPECT_EQ(w().PL, 1);
    activate();
    ASSERT_TRUE(GameSession::PumpUntil([this] { return w().Timer("Timer5")->Mode() == platform::Timer::ModeOff; }));
    EXPECT_EQ(w().FirstGameCounter, 15);

    int moveNumber = 0;
    for (int peg = 0; !w().ShowGameOver && moveNumber < 32; ++moveNumber) {
        ASSERT_EQ(w().PL, 1) << "the computer answers inside the human's move";
        peg = nextFreePeg(peg);
        move(peg, moveNumber);
        if (moveNumber == 2)
            s().Screenshot("play_one_player");
    }
    ASSERT_TRUE(w().ShowGameOver);
    const bool tie = w().TieGame;
    EXPECT_EQ(w().mGameOver3D->Visible, tie);
    EXPECT_EQ(w().mRedWins->Visible, !tie && w().P1RowCount > w().P2RowCount);
    EXPECT_EQ(w().mBlueWins->Visible, !tie && w().P1RowCount <= w().P2RowCount);
    s().Screenshot("end_banner_one_player");
    clickIntoNextGame();
    EXPECT_EQ(w().PL, 1);
    EXPECT_EQ(w().players, 1);
}

TEST_F(PlayE2E, TwoPlayersAtOneMachineWithARowFlashOnTheWay)
{
    ASSERT_TRUE(s().PlayAfterOpening(1));  // the first game of the run, which has the swoop
    s().ChooseWhenOptionsShow(2);
    w()._mnuNewGame_Action();
    ASSERT_TRUE(s().WaitForPlay());
    EXPECT_EQ(w().players, 2);
    EXPECT_EQ(w().Timer("Timer5")->Mode(), platform::Timer::ModeOff) << "the swoop is for the first game only";
    activate();
    w().Quads2Win = 2;

    // Catch the gold flash of the first row while it stands.
    bool flashSeen = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (flashSeen || w().ShowGameOver)
            return;
        for (int i = 0; i < w().ballcount; ++i)
            if (w().mBalls[static_cast<std::size_t>(i)]->mObject3D->Shape == 2) {
                flashSeen = true;
                s().Screenshot("row_gold_flash");
                return;
            }
    });
    watch.start();

    // Player 1 fills one column, player 2 another; then player 1 a third for the second row and
    // the win. Columns near the camera, so that no stack hides the peg to click; with two columns
    // each, neither player can make any line but a column.
    const auto near = pegsByDistance();
    const int pegs[] = {near[0], near[1], near[0], near[1], near[0], near[1], near[0], near[1],
                        near[2], near[3], near[2], near[3], near[2], near[3], near[2]};
    int moveNumber = 0;
    for (int peg : pegs) {
        ASSERT_FALSE(w().ShowGameOver) << "ended early at move " << moveNumber;
        move(peg, moveNumber++);
    }
    watch.stop();
    EXPECT_TRUE(flashSeen);
    ASSERT_TRUE(w().ShowGameOver);
    EXPECT_EQ(w().P1RowCount, 2);
    EXPECT_EQ(w().P2RowCount, 1);
    EXPECT_TRUE(w().mRedWins->Visible);
    EXPECT_EQ(w().Timer("Timer4")->Mode(), platform::Timer::ModeMultiple);
    s().Screenshot("end_banner_two_players");
    clickIntoNextGame();
    EXPECT_EQ(w().PL, 1) << "the winner opens the next game";
}

}  // namespace
