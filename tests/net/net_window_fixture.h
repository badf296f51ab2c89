#pragma once
// What the network window tests share: the test game side that the windows use, a bounded wait
// for events, and a fixture with a private data folder, a free port and a raw loopback peer.
#include "net/frm_wait.h"
#include "net/game_over_handshake.h"
#include "net/peer_messages.h"
#include "net/socket_window.h"
#include "net/sockets_file.h"

#include "fake_net_game_side.h"
#include "platform/gui/message_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

// The side every network window of the test program talks to.
FakeNetGameSide& Side();

inline constexpr int kPatienceMs = 5000;  // upper bound of every wait for an event

// Runs the event loop until done() holds or the bound is reached; the result is done().
bool PumpUntil(const std::function<bool()>& done);

inline std::string Line(PeerMessage kind, int argument = 0) { return EncodePeerMessage(kind, argument); }

class NetWindowTest : public ::testing::Test {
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
