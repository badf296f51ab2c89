/*
 * Drives PeerReceiver against a fake game side and a fake wait to show which peer lines it acts
 * on. Receive queues the bytes, and each ParseStep handles at most one complete line. Before
 * calling into the side it checks the game's state: whose turn it is, whether a network game is
 * on, game over, whether the first ball has dropped, busy, and the wait. The table gives one line
 * per situation, while the fixture tests cover order across reads, holding lines back, and the
 * game-over wait.
 */
#include "net/peer_receiver.h"

#include "fake_net_game_side.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// GCC 12 warns about the fields a designated initializer leaves at their defaults, which is the
// point of the table's rows.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Kinds without an argument default to 0, which the protocol test shows the encoder leaves out.
std::string Line(PeerMessage kind, int argument = 0)
{
    return EncodePeerMessage(kind, argument);
}

// The rows cases append the chosen number to this text, as in kRowsText + "4".
const std::string kRowsText = "The other player has set the rows needed to win to ";

// The game as a row finds it; the defaults are a host at the start of a network game with the
// peer (player 2) to move.
struct Situation {
    bool isHost = true;
    std::int32_t playerToMove = 2;
    bool inNetworkGame = true;
    bool showingGameOver = false;
    // Whether the first ball of the game has fallen. Toggle Turn is refused once it has, but valid
    // rows are still taken.
    bool ballDropped = false;
};

// The defaults describe a line that changed nothing, so a case whose outcome is {} expects the
// line to be ignored.
struct Outcome {
    std::vector<std::int32_t> drops;
    int turnsPassed = 0;
    std::int32_t rowsToWin = 3;
    std::vector<std::string> messages;
    int resets = 0;
    bool gotGameOverClick = false;
};

struct ActionCase {
    const char* name;
    Situation situation;
    std::string bytes;
    Outcome outcome;
};

class ReceiverActionTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ReceiverActionTest, ActsOnlyOnWhatTheGameAllows)
{
    const ActionCase& c = GetParam();
    FakeNetGameSide side;
    side.playerToMove = c.situation.playerToMove;
    side.inNetworkGame = c.situation.inNetworkGame;
    side.showingGameOver = c.situation.showingGameOver;
    side.ballDropped = c.situation.ballDropped;
    FakePeerWait wait;
    PeerReceiver receiver(side, wait);
    receiver.isHost = c.situation.isHost;

    // Receive only queues the bytes. The single ParseStep is what acts on the one line.
    ASSERT_TRUE(receiver.Receive(c.bytes));
    receiver.ParseStep();

    EXPECT_EQ(side.drops, c.outcome.drops);
    EXPECT_EQ(side.turnsPassed, c.outcome.turnsPassed);
    EXPECT_EQ(side.rowsToWin, c.outcome.rowsToWin);
    EXPECT_EQ(side.messages, c.outcome.messages);
    EXPECT_EQ(side.resets, c.outcome.resets);
    EXPECT_EQ(receiver.GotGameOverClick, c.outcome.gotGameOverClick);
    EXPECT_EQ(receiver.Buffered(), 0u);  // the line is used up, acted on or not
}

// A joiner whose peer is player 1, with player 1 to move, so it is the peer's turn.
const Situation kJoinerOnPeersTurn{false, 1};

// Positional Situations fill isHost, playerToMove, inNetworkGame, showingGameOver and ballDropped
// in that order. For example, {true, 2, true, false, true} is a host on the peer's turn after the
// first ball. Drops are taken for pegs 0..15 and rows for 1..4. Resets need a network game. A
// click with no wait in progress is only noted.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReceiverActionTest,
    ::testing::Values(
        ActionCase{"DropOnPeersTurnAtHost", {}, Line(PeerMessage::DropBall, 5), {.drops = {5}}},
        ActionCase{"DropOnPeersTurnAtJoiner", kJoinerOnPeersTurn, Line(PeerMessage::DropBall, 0), {.drops = {0}}},
        ActionCase{"DropOnOwnTurnRefused", {true, 1}, Line(PeerMessage::DropBall, 5), {}},
        ActionCase{"DropOnJoinersOwnTurnRefused", {false, 2}, Line(PeerMessage::DropBall, 5), {}},
        ActionCase{"DropPegTooHigh", {}, Line(PeerMessage::DropBall, 16), {}},
        ActionCase{"DropPegNegative", {}, Line(PeerMessage::DropBall, -1), {}},
        ActionCase{"DropDuringGameOver", {true, 2, true, true, true}, Line(PeerMessage::DropBall, 5), {}},
        ActionCase{"DropOutsideNetworkGame", {true, 2, false}, Line(PeerMessage::DropBall, 5), {}},
        ActionCase{"ToggleBeforeFirstBall", {}, Line(PeerMessage::ChangeTheColor), {.turnsPassed = 1}},
        ActionCase{"ToggleAfterFirstBall", {true, 2, true, false, true}, Line(PeerMessage::ChangeTheColor), {}},
        ActionCase{"RowsBeforeFirstBall", {}, Line(PeerMessage::SetWinRows, 1),
                   {.rowsToWin = 1, .messages = {kRowsText + "1"}}},
        ActionCase{"RowsFour", kJoinerOnPeersTurn, Line(PeerMessage::SetWinRows, 4),
                   {.rowsToWin = 4, .messages = {kRowsText + "4"}}},
        ActionCase{"RowsZero", {}, Line(PeerMessage::SetWinRows, 0), {}},
        ActionCase{"RowsFive", {}, Line(PeerMessage::SetWinRows, 5), {}},
        ActionCase{"RowsAfterFirstBall", {true, 2, true, false, true}, Line(PeerMessage::SetWinRows, 2),
                   {.rowsToWin = 2, .messages = {kRowsText + "2"}}},
        ActionCase{"RowsFiveAfterFirstBall", {true, 2, true, false, true}, Line(PeerMessage::SetWinRows, 5), {}},
        ActionCase{"RowsOutsideNetworkGame", {true, 2, false}, Line(PeerMessage::SetWinRows, 2), {}},
        ActionCase{"ResetInNetworkGame", {}, Line(PeerMessage::ResetGame), {.resets = 1}},
        ActionCase{"ResetOutsideNetworkGame", {true, 2, false}, Line(PeerMessage::ResetGame), {}},
        ActionCase{"ClickWithoutWaitIsNoted", {}, Line(PeerMessage::GameOverClick), {.gotGameOverClick = true}},
        ActionCase{"UnknownName", {}, "Hello\xC2\xBB" "5\xC2\xBB\r", {}},
        ActionCase{"NoSeparator", {}, "DropBall5\r", {}},
        ActionCase{"EmptyLine", {}, "\r", {}},
        ActionCase{"BinaryBytes", {}, std::string("\x00\xff\xC2\xBB\x01\r", 6), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A host with the peer (player 2) to move; a test changes what its case needs.
class PeerReceiverTest : public ::testing::Test {
protected:
    // Player 2 is the host's peer, so by default each test starts on the peer's turn.
    PeerReceiverTest()
    {
        side.playerToMove = 2;
        receiver.isHost = true;
    }

    FakeNetGameSide side;
    FakePeerWait wait;
    PeerReceiver receiver{side, wait};
};

TEST_F(PeerReceiverTest, TwoLinesInOneReadAreHandledOnePerStepInOrder)
{
    // Both lines arrive in one read, but each ParseStep takes only the head line.
    ASSERT_TRUE(receiver.Receive(Line(PeerMessage::DropBall, 3) + Line(PeerMessage::GameOverClick)));

    receiver.ParseStep();
    EXPECT_EQ(side.drops, std::vector<std::int32_t>{3});
    EXPECT_FALSE(receiver.GotGameOverClick);
    receiver.ParseStep();
    EXPECT_TRUE(receiver.GotGameOverClick);
}

TEST_F(PeerReceiverTest, ALineSplitAcrossReadsWaitsForItsEnd)
{
    const std::string line = Line(PeerMessage::DropBall, 9);
    // Every cut from 1 to size - 1 is tried, including inside the two-byte separator and just
    // before the return. playerToMove is reset to 2 each time because the previous drop may have
    // passed the turn.
    for (std::size_t cut = 1; cut < line.size(); ++cut) {
        SCOPED_TRACE(cut);
        side.drops.clear();
        side.playerToMove = 2;
        ASSERT_TRUE(receiver.Receive(line.substr(0, cut)));
        receiver.ParseStep();
        EXPECT_TRUE(side.drops.empty());
        ASSERT_TRUE(receiver.Receive(line.substr(cut)));
        receiver.ParseStep();
        EXPECT_EQ(side.drops, std::vector<std::int32_t>{9});
    }
}

TEST_F(PeerReceiverTest, HoldsLinesWhileAMoveIsInProgress)
{
    // While the side is busy the line stays queued rather than being dropped, so the next step
    // after busy clears plays it.
    side.busy = true;
    ASSERT_TRUE(receiver.Receive(Line(PeerMessage::DropBall, 1)));
    receiver.ParseStep();
    EXPECT_TRUE(side.drops.empty());
    side.busy = false;
    receiver.ParseStep();
    EXPECT_EQ(side.drops, std::vector<std::int32_t>{1});
}

TEST_F(PeerReceiverTest, HoldsLinesWhileTheRowsMessageIsShowing)
{
    receiver.isHost = false;
    side.playerToMove = 1;
    // The modal box keeps the event loop, and so the parse timer, running.
    side.duringMessage = [&] {
        receiver.ParseStep();
        receiver.ParseStep();
    };
    ASSERT_TRUE(receiver.Receive(Line(PeerMessage::SetWinRows, 2) + Line(PeerMessage::DropBall, 4)));
    receiver.ParseStep();
    EXPECT_TRUE(side.drops.empty());
    EXPECT_EQ(side.rowsToWin, 2);
    side.duringMessage = nullptr;
    // With the message gone, the held drop is the head line and is played on this step.
    receiver.ParseStep();
    EXPECT_EQ(side.drops, std::vector<std::int32_t>{4});
}

TEST_F(PeerReceiverTest, WhileWaitingOnlyThePeersClickIsTakenAndItEndsTheWait)
{
    wait.waiting = true;
    ASSERT_TRUE(receiver.Receive(Line(PeerMessage::DropBall, 6) + Line(PeerMessage::GameOverClick) +
                                 Line(PeerMessage::DropBall, 7)));
    // Lines are taken strictly in order. The drop at the head blocks while waiting, so the click
    // behind it is never reached and the wait does not end.
    receiver.ParseStep();
    receiver.ParseStep();
    EXPECT_TRUE(side.drops.empty());  // the drop ahead of the click is held
    EXPECT_EQ(wait.waitsEnded, 0);

    wait.waiting = false;
    // Once the wait is over, the held drop is played first.
    receiver.ParseStep();
    EXPECT_EQ(side.drops, std::vector<std::int32_t>{6});
}

TEST_F(PeerReceiverTest, TheClickEndsAWaitWithoutBeingNotedForLater)
{
    wait.waiting = true;
    ASSERT_TRUE(receiver.Receive(Line(PeerMessage::GameOverClick)));
    // A click that arrives during a wait ends the wait instead of setting GotGameOverClick.
    receiver.ParseStep();
    EXPECT_EQ(wait.waitsEnded, 1);
    EXPECT_FALSE(receiver.GotGameOverClick);
}

TEST_F(PeerReceiverTest, RefusesBytesBeyondTheLineBound)
{
    // A single unfinished line longer than the buffer's per-line bound makes Receive return false.
    EXPECT_FALSE(receiver.Receive(std::string(PeerReceiveBuffer::kMaxPendingLine + 1, 'A')));
}

}  // namespace
