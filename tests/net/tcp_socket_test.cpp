// The framework's socket over loopback, how Qt's socket errors map onto its codes, and the
// address shown for each network interface.
#include "platform/network/qt_socket_errors.h"
#include "platform/network/socket_errors.h"
#include "platform/network/tcp_socket.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::TCPSocket;
using E = QAbstractSocket::SocketError;

// Processes Qt events in slices of up to 20 ms until done() holds or 5000 ms pass, then returns
// done() so the caller can assert on it. done() runs once more after the loop, so a predicate that
// reads data runs one extra time.
bool PumpUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// One mapping row: the name that becomes the test's suffix, the Qt error, whether the socket had
// connected, and the expected code.
struct MapCase {
    const char* name;
    E error;
    bool wasConnected;
    std::int32_t code;
};

class SocketErrorMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(SocketErrorMapTest, MapsToTheGamesCode)
{
    // The same Qt error can map differently by connection state: NetworkError gives 103 before a
    // connection and 102 after it.
    EXPECT_EQ(platform::SocketErrorCode(GetParam().error, GetParam().wasConnected), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SocketErrorMapTest,
    ::testing::Values(
        // A join keeps retrying through all of these.
        MapCase{"RefusedWhileJoining", E::ConnectionRefusedError, false, 103},
        MapCase{"NotFoundWhileJoining", E::HostNotFoundError, false, 103},
        MapCase{"UnreachableWhileJoining", E::NetworkError, false, 103},
        MapCase{"TimeoutWhileJoining", E::SocketTimeoutError, false, 103},
        // Once connected they mean the connection is gone.
        MapCase{"PeerClosed", E::RemoteHostClosedError, true, 102},
        MapCase{"Lost", E::NetworkError, true, 102},
        MapCase{"PortInUse", E::AddressInUseError, false, 100},
        MapCase{"NoPermission", E::SocketAccessError, false, 100},
        MapCase{"NoResources", E::SocketResourceError, false, 100},
        MapCase{"WrongState", E::OperationError, true, 106},
        MapCase{"Unknown", E::UnknownSocketError, true, platform::kSocketErrorOther}),
    [](const auto& info) { return std::string(info.param.name); });

class TCPSocketTest : public ::testing::Test {
protected:
    // A host listening on a free loopback port and a client connected to it.
    void Connect()
    {
        // Handlers are installed before Listen and Connect so that no Connected report is missed.
        host_.Connected = [this] { ++hostConnected_; };
        host_.Listen();
        ASSERT_NE(host_.ListeningPort(), 0);
        client_.Address = "127.0.0.1";
        client_.Port = host_.ListeningPort();
        client_.Connected = [this] { ++clientConnected_; };
        client_.Connect();
        // Connecting finishes only while events are processed, so the helper pumps until each side
        // has counted exactly one connection.
        ASSERT_TRUE(PumpUntil([this] { return hostConnected_ == 1 && clientConnected_ == 1; }));
    }

    TCPSocket host_;
    TCPSocket client_;
    int hostConnected_ = 0;
    int clientConnected_ = 0;
};

TEST_F(TCPSocketTest, CarriesEveryByteValueUnchangedBothWays)
{
    Connect();
    std::string all;
    // All 256 byte values, NUL included, are sent. The host sends twice as much, 512 bytes against
    // 256, so the two directions cannot be confused.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    ASSERT_TRUE(client_.Write(all));
    ASSERT_TRUE(host_.Write(all + all));
    std::string atHost;
    std::string atClient;
    // Data may arrive in pieces, so each side's reads are appended until both expected lengths are
    // reached.
    PumpUntil([&] {
        atHost += host_.ReadAll();
        atClient += client_.ReadAll();
        return atHost.size() >= all.size() && atClient.size() >= 2 * all.size();
    });
    EXPECT_EQ(atHost, all);
    EXPECT_EQ(atClient, all + all);
    EXPECT_EQ(host_.BytesAvailable(), 0);
    EXPECT_EQ(host_.ListeningPort(), 0);  // one peer taken: no longer listening
}

TEST_F(TCPSocketTest, ThePeerClosingIsReportedAsClosed)
{
    Connect();
    // After the client disconnects, the host's Error handler fires with the closed code, and the
    // host reports itself unconnected and refuses writes.
    int errors = 0;
    host_.Error = [&] { ++errors; };
    client_.Disconnect();
    EXPECT_TRUE(PumpUntil([&] { return errors > 0; }));
    EXPECT_EQ(host_.LastErrorCode(), platform::kSocketErrorClosed);
    EXPECT_FALSE(host_.IsConnected());
    EXPECT_FALSE(host_.Write("DropBall"));
}

TEST_F(TCPSocketTest, WritingWithoutAConnectionSendsNothing)
{
    // A socket that never connected refuses a write and reads back an empty string, yet still
    // reports a local address.
    EXPECT_FALSE(client_.Write("x"));
    EXPECT_EQ(client_.ReadAll(), "");
    EXPECT_FALSE(client_.LocalAddress().empty());
}

TEST_F(TCPSocketTest, AHandlerMayDestroyTheSocket)
{
    auto doomed = std::make_unique<TCPSocket>();
    doomed->Listen();
    // The lambda captures doomed by reference and destroys the socket from inside its own
    // Connected handler. The client must then see the connection close.
    doomed->Connected = [&] { doomed.reset(); };
    int errors = 0;
    client_.Error = [&] { ++errors; };
    client_.Address = "127.0.0.1";
    client_.Port = doomed->ListeningPort();
    client_.Connect();
    EXPECT_TRUE(PumpUntil([&] { return doomed == nullptr && errors > 0; }));
    EXPECT_EQ(client_.LastErrorCode(), platform::kSocketErrorClosed);
}

struct InterfaceCase {
    const char* name;
    std::vector<std::string> addresses;
    std::string shown;
};

class InterfaceAddressTest : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(InterfaceAddressTest, ShowsOneAddressIPv4First)
{
    EXPECT_EQ(platform::InterfaceAddress(GetParam().addresses), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Interfaces, InterfaceAddressTest,
    ::testing::Values(InterfaceCase{"IPv4AfterIPv6", {"fe80::1", "fd00::2", "192.0.2.2"}, "192.0.2.2"},
                      InterfaceCase{"FirstOfTwoIPv4", {"10.0.0.7", "10.0.0.8"}, "10.0.0.7"},
                      InterfaceCase{"Loopback", {"127.0.0.1", "::1"}, "127.0.0.1"},
                      InterfaceCase{"OnlyIPv6", {"fd00::2", "fe80::1"}, "fd00::2"},
                      InterfaceCase{"NoAddress", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
