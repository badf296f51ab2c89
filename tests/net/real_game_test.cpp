// The receive side acting on the real game: the whole program runs in this process (as the view's
// tests start it), hosts on a free loopback port, and a raw socket plays the peer.
#include "game_session.h"

#include "app/window1.h"
#include "net/peer_protocol.h"
#include "net/socket_window.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/message_box.h"

#include <QComboBox>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Line(PeerMessage kind, int argument = 0) { return EncodePeerMessage(kind, argument); }

// Each test starts the whole program, hosts a network game with the rows to win at 3, and plays the
// peer through a raw socket connected to it; a test that needs moves made first makes them.
class RealGameTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetMsgBoxHandler([this](const std::string& text) { messages_.push_back(text); });
        session_ = std::make_unique<GameSession>(GameSession::Settings{1, 3});
        SocketWindow::SetGamePort(0);
        session_->ChooseWhenOptionsShow(3);
        ASSERT_TRUE(GameSession::PumpUntil([] { return ExistingSocketWindow() != nullptr; }, 60000));
        class SocketWindow* network = ExistingSocketWindow();
        network->Control<QComboBox>("PopupMenu1")->setCurrentIndex(0);
        network->PushButton1_Action();
        peer_ = std::make_unique<QTcpSocket>();
        peer_->connectToHost("127.0.0.1", network->TCPSocket1().ListeningPort());
        ASSERT_TRUE(session_->WaitForPlay());
        messages_.clear();
    }
    void TearDown() override
    {
        peer_.reset();
        session_.reset();
        platform::SetMsgBoxHandler({});
        SocketWindow::SetGamePort(SocketWindow::kGamePort);
    }

    class Window1& w() { return session_->main(); }

    // Sends the bytes and runs the program until every complete line has been parsed.
    void Send(const std::string& bytes)
    {
        peer_->write(bytes.data(), static_cast<qint64>(bytes.size()));
        GameSession::PumpUntil([this] { return peer_->bytesToWrite() == 0; }, 5000);
        GameSession::PumpUntil(
            [] {
                class SocketWindow* n = ExistingSocketWindow();
                return n == nullptr || n->Receiver().Buffered() == 0;
            },
            5000);
        GameSession::Pump(300);  // the last line's parse step and what it sets going
    }
    std::string Received()
    {
        GameSession::Pump(100);
        return peer_->readAll().toStdString();
    }
    int BallsOnBoard()
    {
        int balls = 0;
        for (int cell : w().BRD)
            balls += cell != 0;
        return balls;
    }

    std::unique_ptr<GameSession> session_;
    std::unique_ptr<QTcpSocket> peer_;
    std::vector<std::string> messages_;
};

TEST_F(RealGameTest, TheHostStartsANetworkGameAndSendsItsRows)
{
    EXPECT_EQ(w().players, 3);
    EXPECT_EQ(w().PL, 1);
    EXPECT_EQ(Received(), Line(PeerMessage::SetWinRows, 3));
}

TEST_F(RealGameTest, ThePeersRowsAreAdoptedCheckedAndTold)
{
    Send(Line(PeerMessage::SetWinRows, 2));
    EXPECT_EQ(w().Quads2Win, 2);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(w().mnuVLevel(i)->Checked(), i == 2) << i << " Rows";
    EXPECT_EQ(messages_, std::vector<std::string>{"The other player has set the rows needed to win to 2"});
}

TEST_F(RealGameTest, HostileLinesLeaveTheBoardAsItWas)
{
    Send(Line(PeerMessage::DropBall, 5));  // the host's own turn
    Send(Line(PeerMessage::DropBall, 16) + Line(PeerMessage::DropBall, -1) + "DropBall5\r" +
         std::string("\xC2\xBB\x00\xFF\r", 5) + Line(PeerMessage::SetWinRows, 7));
    EXPECT_EQ(BallsOnBoard(), 0);
    EXPECT_EQ(w().ballcount, 0);
    EXPECT_EQ(w().PL, 1);
    EXPECT_EQ(w().Quads2Win, 3);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(w().players, 3);
}

TEST_F(RealGameTest, ALocalDropIsAnnouncedAndThePeersDropIsPlayedOnItsTurn)
{
    ASSERT_EQ(Received(), Line(PeerMessage::SetWinRows, 3));  // sent at the start
    ASSERT_TRUE(w().PlayerDrop(0));
    EXPECT_EQ(Received(), Line(PeerMessage::DropBall, 0));
    EXPECT_EQ(w().PL, 2);
    EXPECT_FALSE(w().PlayerDrop(1));  // not this side's turn: refused, nothing sent

    Send(Line(PeerMessage::DropBall, 5));
    EXPECT_EQ(w().BRD[1 + 10 * 1], 2);  // peg 5 is w 1, l 1: player 2's ball at the bottom
    EXPECT_EQ(w().ballcount, 2);
    EXPECT_EQ(w().PL, 1);
    EXPECT_EQ(Received(), "");  // nothing goes back
}

// Both sides must play to the same rows, so the peer's choice counts during the game too; its
// Toggle Turn counts only before the first ball, as the local item.
TEST_F(RealGameTest, AfterTheFirstBallThePeersRowsAreTakenButNotItsToggle)
{
    ASSERT_TRUE(w().PlayerDrop(0));
    Send(Line(PeerMessage::DropBall, 5));
    ASSERT_EQ(w().ballcount, 2);
    Send(Line(PeerMessage::SetWinRows, 4) + Line(PeerMessage::ChangeTheColor));
    EXPECT_EQ(w().Quads2Win, 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(w().mnuVLevel(i)->Checked(), i == 4) << i << " Rows";
    EXPECT_EQ(messages_, std::vector<std::string>{"The other player has set the rows needed to win to 4"});
    EXPECT_EQ(w().PL, 1);
}

TEST_F(RealGameTest, ThePeerQuittingEndsTheNetworkGame)
{
    ASSERT_TRUE(w().PlayerDrop(0));
    peer_->abort();
    ASSERT_TRUE(GameSession::PumpUntil([] { return ExistingSocketWindow() == nullptr; }, 10000));
    EXPECT_EQ(messages_, std::vector<std::string>{"Network Connection Closed"});
    EXPECT_EQ(w().players, -1);
    EXPECT_EQ(BallsOnBoard(), 0);
}

}  // namespace
