// The network window against a peer driven by hand: a raw socket on 127.0.0.1 that sends what a
// broken or hostile copy of the game might. Loops wait for events with a bound, never for time.
#include "net/frm_wait.h"
#include "net/game_over_handshake.h"
#include "net/peer_messages.h"
#include "net/socket_window.h"
#include "net/sockets_file.h"

#include "fake_net_game_side.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

FakeNetGameSide& Side()
{
    static FakeNetGameSide side;
    return side;
}

}  // namespace

NetGameSide& DefaultNetGameSide() { return Side(); }

namespace {

constexpr int kPatienceMs = 5000;  // upper bound of every wait for an event

// Runs the event loop until done() holds or the bound is reached; the result is done().
bool PumpUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kPatienceMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

std::string Line(PeerMessage kind, int argument = 0) { return EncodePeerMessage(kind, argument); }

class SocketWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path()));
        Side() = FakeNetGameSide{};
        Side().inNetworkGame = false;
        platform::SetMsgBoxHandler([this](const std::string& text) { messages_.push_back(text); });
        SocketWindow::SetGamePort(0);
    }
    void TearDown() override
    {
        if (auto* w = ExistingSocketWindow())
            w->Close();
        PumpUntil([] { return ExistingSocketWindow() == nullptr; });
        platform::SetMsgBoxHandler({});
        SocketWindow::SetGamePort(SocketWindow::kGamePort);
        qunsetenv("XDG_DATA_HOME");
    }

    void PlaceSocketsFile(const std::string& text)
    {
        QDir().mkpath(QString::fromStdString(SocketWindow::SocketsFilePath().parent_path().string()));
        std::ofstream(SocketWindow::SocketsFilePath(), std::ios::binary) << text;
    }

    // Hosts, connects a raw peer and waits until both sides see the connection.
    class SocketWindow* HostWithPeer(QTcpSocket& peer)
    {
        class SocketWindow* w = SocketWindow();
        w->Control<QComboBox>("PopupMenu1")->setCurrentIndex(0);
        w->PushButton1_Action();
        const std::uint16_t port = w->TCPSocket1().ListeningPort();
        EXPECT_NE(port, 0);
        peer.connectToHost("127.0.0.1", port);
        EXPECT_TRUE(PumpUntil([&] { return w->SocketState == 1 && peer.state() == QAbstractSocket::ConnectedState; }));
        return w;
    }

    std::string ReadFromHost(QTcpSocket& peer, std::size_t count)
    {
        std::string bytes;
        PumpUntil([&] {
            bytes += peer.readAll().toStdString();
            return bytes.size() >= count;
        });
        return bytes;
    }

    // Sends the bytes, then runs the receive side (read, parse a line) for a bounded number of
    // rounds, more than the lines sent, or until the window has closed.
    void Deliver(class SocketWindow* w, QTcpSocket& peer, const std::string& bytes)
    {
        peer.write(bytes.data(), static_cast<qint64>(bytes.size()));
        PumpUntil([&] { return peer.bytesToWrite() == 0 || peer.state() != QAbstractSocket::ConnectedState; });
        const auto open = [&] { return ExistingSocketWindow() == w && !w->IsClosed(); };
        for (int round = 0; round < 200 && open(); ++round) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (open())
                w->Timer1_Action();
            if (open())
                w->Timer2_Action();
        }
    }

    QTemporaryDir home_;
    std::vector<std::string> messages_;
};

TEST_F(SocketWindowTest, OpensOnHostWithoutASocketsFile)
{
    class SocketWindow* w = SocketWindow();
    EXPECT_EQ(w->Title(), "Network Configuration");
    EXPECT_EQ(w->Control<QComboBox>("PopupMenu1")->currentIndex(), 0);
    EXPECT_FALSE(w->Control<QLineEdit>("EditField1")->isEnabled());
    EXPECT_TRUE(w->isHost);
    EXPECT_EQ(w->socketIP, "");
}

TEST_F(SocketWindowTest, OpensOnJoinWithTheRememberedAddress)
{
    PlaceSocketsFile("10.1.2.3\n0\n");
    class SocketWindow* w = SocketWindow();
    EXPECT_EQ(w->Control<QComboBox>("PopupMenu1")->currentIndex(), 1);
    EXPECT_EQ(w->Control<QLineEdit>("EditField1")->text().toStdString(), "10.1.2.3");
    EXPECT_TRUE(w->Control<QLineEdit>("EditField1")->isEnabled());
}

TEST_F(SocketWindowTest, CancelWritesBackTheChoiceReadAtOpen)
{
    PlaceSocketsFile("10.1.2.3\n0\n");
    class SocketWindow* w = SocketWindow();
    w->Control<QComboBox>("PopupMenu1")->setCurrentIndex(0);
    w->Control<QLineEdit>("EditField1")->setText("changed");
    w->PushButton2_Action();
    EXPECT_EQ(Side().mainWindowShown, 2);  // Cancel, then the close
    const auto saved = ReadSocketsFile(SocketWindow::SocketsFilePath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->address, "10.1.2.3");
    EXPECT_FALSE(saved->isHost);
}

TEST_F(SocketWindowTest, HelpNamesThePortAndListsAddressesOnlyWhenHosting)
{
    SocketWindow::SetGamePort(SocketWindow::kGamePort);
    class SocketWindow* w = SocketWindow();
    EXPECT_EQ(w->HelpText().rfind("Quorvel 3d uses port 2300.\r\rPossible Host IPs are:\r", 0), 0u);
    EXPECT_NE(w->HelpText().find("127.0.0.1\r"), std::string::npos);
    w->Control<QComboBox>("PopupMenu1")->setCurrentIndex(1);
    EXPECT_EQ(w->HelpText(), "Quorvel 3d uses port 2300.\r\r");
}

TEST_F(SocketWindowTest, HostStartsTheGameSendsItsRowsAndTakesNoSecondPeer)
{
    Side().rowsToWin = 2;
    QTcpSocket peer;
    class SocketWindow* w = HostWithPeer(peer);
    const std::uint16_t port = static_cast<std::uint16_t>(peer.peerPort());
    EXPECT_EQ(Side().networkGamesStarted, 1);
    EXPECT_FALSE(w->Visible());
    EXPECT_FALSE(w->Control<QPushButton>("PushButton1")->isEnabled());
    EXPECT_EQ(ReadFromHost(peer, 16), Line(PeerMessage::SetWinRows, 2));

    QTcpSocket second;
    second.connectToHost("127.0.0.1", port);
    EXPECT_TRUE(PumpUntil([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(Side().networkGamesStarted, 1);
}

TEST_F(SocketWindowTest, JoinerRetriesUntilTheHostIsUp)
{
    PlaceSocketsFile("127.0.0.1\n0\n");
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    const std::uint16_t port = host.serverPort();
    host.close();  // nobody listens yet: the first attempt is refused
    SocketWindow::SetGamePort(port);
    class SocketWindow* w = SocketWindow();
    w->PushButton1_Action();
    EXPECT_TRUE(PumpUntil([&] { return w->TCPSocket1().LastErrorCode() == 103; }));
    EXPECT_TRUE(messages_.empty());
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, port));
    EXPECT_TRUE(PumpUntil([&] { return w->SocketState == 1; }));
    EXPECT_EQ(Side().networkGamesStarted, 1);
    EXPECT_FALSE(w->isHost);
}

struct HostileCase {
    const char* name;
    std::string bytes;
    bool endsGame;
};

class HostilePeerTest : public SocketWindowTest, public ::testing::WithParamInterface<HostileCase> {};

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

TEST_F(SocketWindowTest, PeerDroppingMidLineEndsTheGameWithTheClosedMessage)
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

TEST_F(SocketWindowTest, PeerOnItsTurnDropsAndThePeersLinesAreIgnoredAfterLeaving)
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

TEST_F(SocketWindowTest, SendersWriteOnlyDuringAConnectedNetworkGame)
{
    SendPeerMessage(PeerMessage::ChangeTheColor);  // no window: nothing, no crash
    QTcpSocket peer;
    HostWithPeer(peer);
    ReadFromHost(peer, 16);  // the rows sent on connecting
    SendPeerMessage(PeerMessage::DropBall, 12);
    EXPECT_EQ(ReadFromHost(peer, 15), Line(PeerMessage::DropBall, 12));
    EXPECT_TRUE(HostingNetworkGame());
}

TEST_F(SocketWindowTest, LeavingTheNetworkGameClosesTheConnectionSoTheResetDoesNotWait)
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

TEST_F(SocketWindowTest, HandshakeWaitsForTheClickAndGoesOnAtOnceWhenItCameFirst)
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

TEST_F(SocketWindowTest, WaitCancelLeavesTheNetworkGameAndClosesTheConnection)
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

TEST_F(SocketWindowTest, AnErrorDuringTheWaitClosesItBeforeTheMessage)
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

TEST_F(SocketWindowTest, ConnectionLostWhileTheRowsMessageShowsEndsTheGameOnce)
{
    QTcpSocket peer;
    class SocketWindow* w = HostWithPeer(peer);
    // The user leaves the box open while the peer goes away: the window closes under the very
    // parse step that shows the box.
    Side().duringMessage = [&] {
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

TEST_F(SocketWindowTest, HostingOnABusyPortReportsTheNetworkCannotStartAndWaits)
{
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, 0));
    SocketWindow::SetGamePort(squatter.serverPort());
    class SocketWindow* w = SocketWindow();
    w->PushButton1_Action();
    EXPECT_TRUE(PumpUntil([&] { return !messages_.empty(); }));
    EXPECT_EQ(messages_, std::vector<std::string>{"There was an error initializing the network drivers."});
    EXPECT_EQ(ExistingSocketWindow(), w);
    EXPECT_FALSE(w->Control<QPushButton>("PushButton1")->isEnabled());
    EXPECT_EQ(Side().resets, 0);
}

}  // namespace
