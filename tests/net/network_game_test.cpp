// A network game against a peer driven by hand: a raw socket on 127.0.0.1 that sends what a
// broken or hostile copy of the game might, the end-of-game handshake and the connection's end.
// Loops wait for events with a bound, never for time.
#include "net_window_fixture.h"

#include "platform/gui/nested_loops.h"

#include <QTest>
#include <QTimer>

namespace {

using NetworkGameTest = NetWindowTest;

struct HostileCase {
    const char* name;
    std::string bytes;
    bool endsGame;
};

class HostilePeerTest : public NetWindowTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostilePeerTest, NeverTouchesTheBoardAndEndsOnlyWithTheClosedMessage)
{
    QTcpSocket peer;
    class SocketWindow* w = HostWithPeer(peer);
    Side().playerToMove = 1;  // the host's own turn: the peer may not drop
    Deliver(w, peer, GetParam().bytes);

    EXPECT_TRUE(Side().drops.empty());
    EXPECT_EQ(Side().rowsToWin, 3);
    EXPECT_EQ(Side().turnsPassed, 0);
    if (GetParam().endsGame) {
        EXPECT_EQ(Side().messages, std::vector<std::string>{"Network Connection Closed"});
        EXPECT_EQ(Side().resets, 1);
        EXPECT_EQ(Side().openings, 1);
        EXPECT_EQ(ExistingSocketWindow(), nullptr);
    } else {
        EXPECT_TRUE(Side().messages.empty());
        EXPECT_EQ(Side().resets, 0);
        EXPECT_EQ(w->SocketState, 1);
    }
}

std::string Flood()
{
    std::string bytes;
    while (bytes.size() <= 16 * PeerReceiveBuffer::kMaxBuffered)
        bytes += Line(PeerMessage::DropBall, 20);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Peers, HostilePeerTest,
    ::testing::Values(
        HostileCase{"PegsOutsideTheBoard", Line(PeerMessage::DropBall, 16) + Line(PeerMessage::DropBall, -1) +
                                               Line(PeerMessage::DropBall, 2147483647), false},
        HostileCase{"DropOutOfTurn", Line(PeerMessage::DropBall, 5), false},
        HostileCase{"UnknownNames", "Hello\xC2\xBB\rDropBalls\xC2\xBB" "3\xC2\xBB\r", false},
        HostileCase{"NoSeparator", "DropBall5\rSetWinRows 2\r", false},
        HostileCase{"RowsOutOfRange", Line(PeerMessage::SetWinRows, 0) + Line(PeerMessage::SetWinRows, 9), false},
        HostileCase{"BinaryBytes", std::string("\x00\x01\xff\xfe\xC2\r\xBB\x80\r", 9), false},
        HostileCase{"HugeLineWithoutEnd", std::string(100000, 'D'), true},
        HostileCase{"Flood", Flood(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkGameTest, PeerDroppingMidLineEndsTheGameWithTheClosedMessage)
{
    QTcpSocket peer;
    class SocketWindow* w = HostWithPeer(peer);
    Side().playerToMove = 2;
    peer.write("DropBall\xC2\xBB" "5");
    peer.flush();
    peer.disconnectFromHost();
    EXPECT_TRUE(PumpUntil([] { return ExistingSocketWindow() == nullptr; }));
    (void)w;
    EXPECT_TRUE(Side().drops.empty());
    EXPECT_EQ(Side().messages, std::vector<std::string>{"Network Connection Closed"});
    EXPECT_EQ(Side().resets, 1);
    EXPECT_EQ(Side().openings, 1);
}

TEST_F(NetworkGameTest, PeerOnItsTurnDropsAndThePeersLinesAreIgnoredAfterLeaving)
{
    QTcpSocket peer;
    class SocketWindow* w = HostWithPeer(peer);
    Side().playerToMove = 2;
    Deliver(w, peer, Line(PeerMessage::DropBall, 7));
    EXPECT_EQ(Side().drops, std::vector<std::int32_t>{7});

    Side().inNetworkGame = false;  // this side chose New Game
    Side().playerToMove = 2;
    peer.write(Line(PeerMessage::DropBall, 8).c_str());
    w->Timer2_Action();  // notices the network game is over and closes the connection
    EXPECT_TRUE(PumpUntil([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(Side().drops, std::vector<std::int32_t>{7});
    EXPECT_EQ(ExistingSocketWindow(), nullptr);
}

TEST_F(NetworkGameTest, SendersWriteOnlyDuringAConnectedNetworkGame)
{
    SendPeerMessage(PeerMessage::ChangeTheColor);  // no window: nothing, no crash
    QTcpSocket peer;
    HostWithPeer(peer);
    ReadFromHost(peer, 16);  // the rows sent on connecting
    SendPeerMessage(PeerMessage::DropBall, 12);
    EXPECT_EQ(ReadFromHost(peer, 15), Line(PeerMessage::DropBall, 12));
    EXPECT_TRUE(HostingNetworkGame());
}

TEST_F(NetworkGameTest, LeavingTheNetworkGameClosesTheConnectionSoTheResetDoesNotWait)
{
    QTcpSocket peer;
    HostWithPeer(peer);
    ReadFromHost(peer, 16);
    LeaveNetworkGame();
    EXPECT_EQ(ExistingSocketWindow(), nullptr);
    GameOverHandshake();  // the reset's step: no window, no wait
    EXPECT_FALSE(WaitWindowOpen());
    EXPECT_TRUE(PumpUntil([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(peer.readAll().toStdString(), "");
}

TEST_F(NetworkGameTest, HandshakeWaitsForTheClickAndGoesOnAtOnceWhenItCameFirst)
{
    QTcpSocket peer;
    class SocketWindow* w = HostWithPeer(peer);
    ReadFromHost(peer, 16);

    // The peer clicks later: this side waits until its click is parsed.
    QTimer::singleShot(50, [&] {
        EXPECT_TRUE(WaitWindowOpen());
        peer.write(Line(PeerMessage::GameOverClick).c_str());
    });
    QTimer::singleShot(kPatienceMs, [] { CloseWaitWindow(); });  // bound on a broken run
    GameOverHandshake();
    EXPECT_FALSE(WaitWindowOpen());
    EXPECT_FALSE(w->GotGameOverClick());
    EXPECT_EQ(ReadFromHost(peer, 16), Line(PeerMessage::GameOverClick));

    // The peer clicked first: noted, used up, no wait.
    w->SetGotGameOverClick(true);
    GameOverHandshake();
    EXPECT_FALSE(WaitWindowOpen());
    EXPECT_FALSE(w->GotGameOverClick());
}

TEST_F(NetworkGameTest, WaitCancelLeavesTheNetworkGameAndClosesTheConnection)
{
    QTcpSocket peer;
    HostWithPeer(peer);
    ReadFromHost(peer, 16);
    QTimer::singleShot(50, [] { frmWait()->PushButton1_Action(); });
    QTimer::singleShot(kPatienceMs, [] { CloseWaitWindow(); });
    // The reset inside Cancel runs the handshake again, as the game's reset does.
    Side().onReset = [] { GameOverHandshake(); };
    GameOverHandshake();
    EXPECT_EQ(Side().resets, 1);
    EXPECT_EQ(Side().openings, 0);
    EXPECT_FALSE(WaitWindowOpen());
    EXPECT_TRUE(PumpUntil([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
    // Both clicks went out before the connection closed.
    EXPECT_EQ(peer.readAll().toStdString(), Line(PeerMessage::GameOverClick) + Line(PeerMessage::GameOverClick));
    EXPECT_EQ(ExistingSocketWindow(), nullptr);
}

TEST_F(NetworkGameTest, EscapeInTheWaitWindowPressesCancel)
{
    QTcpSocket peer;
    HostWithPeer(peer);
    ReadFromHost(peer, 16);
    QTimer::singleShot(50, [] { QTest::keyClick(frmWait()->Widget(), Qt::Key_Escape); });
    QTimer::singleShot(kPatienceMs, [] { CloseWaitWindow(); });
    GameOverHandshake();
    EXPECT_EQ(Side().resets, 1);
    EXPECT_FALSE(WaitWindowOpen());
    EXPECT_EQ(ExistingSocketWindow(), nullptr);
}

TEST_F(NetworkGameTest, AnErrorDuringTheWaitClosesItBeforeTheMessage)
{
    QTcpSocket peer;
    HostWithPeer(peer);
    ReadFromHost(peer, 16);
    bool waitOpenAtMessage = true;
    Side().duringMessage = [&] { waitOpenAtMessage = WaitWindowOpen(); };
    QTimer::singleShot(50, [&] { peer.abort(); });
    QTimer::singleShot(kPatienceMs, [] { CloseWaitWindow(); });
    GameOverHandshake();
    EXPECT_FALSE(waitOpenAtMessage);
    EXPECT_EQ(Side().messages, std::vector<std::string>{"Network Connection Closed"});
    EXPECT_EQ(Side().resets, 1);
    EXPECT_EQ(Side().openings, 1);
    EXPECT_EQ(ExistingSocketWindow(), nullptr);
}

TEST_F(NetworkGameTest, ConnectionLostWhileTheRowsMessageShowsEndsTheGameOnce)
{
    QTcpSocket peer;
    class SocketWindow* w = HostWithPeer(peer);
    // The user leaves the box open while the peer goes away: the window closes under the very
    // parse step that shows the box.
    Side().duringMessage = [&] {
        platform::ModalLoop box;  // the message box's own event loop
        Side().duringMessage = nullptr;
        peer.abort();
        PumpUntil([] { return ExistingSocketWindow() == nullptr; });
    };
    peer.write(Line(PeerMessage::SetWinRows, 4).c_str());
    PumpUntil([&] { return peer.bytesToWrite() == 0; });
    Deliver(w, peer, "");
    EXPECT_EQ(Side().messages, (std::vector<std::string>{
                                   "The other player has set the rows needed to win to 4",
                                   "Network Connection Closed"}));
    EXPECT_EQ(Side().resets, 1);
    EXPECT_EQ(ExistingSocketWindow(), nullptr);
}

}  // namespace
