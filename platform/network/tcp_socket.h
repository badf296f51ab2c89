#pragma once
// The framework's TCP socket: one connection, made by listening (the first peer to connect is
// taken and the listening stops) or by connecting to an address. Bytes go out and come in
// unchanged. Events arrive on the event thread; a handler may destroy the socket.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QObject;
class QTcpServer;
class QTcpSocket;

namespace platform {

class TCPSocket {
public:
    TCPSocket();
    ~TCPSocket();
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    // The port to listen on or connect to; 0 lets the system choose one when listening.
    std::uint16_t Port = 0;
    // The host to connect to: a name or an address as text.
    std::string Address;

    // Listens on every address of this machine for one peer.
    void Listen();
    // The port actually listened on (useful when Port was 0); 0 when not listening.
    std::uint16_t ListeningPort() const;
    // Connects to Address and Port; an attempt still under way is dropped first.
    void Connect();
    // Sends the bytes unchanged; false when no connection is up.
    bool Write(std::string_view bytes);
    // Every byte that has arrived and not been read yet.
    std::string ReadAll();
    std::int64_t BytesAvailable() const;
    // Stops listening or connecting; a connection is closed after what was written has gone.
    void Disconnect();
    bool IsConnected() const;
    // An attempt to connect is under way (the name being looked up or the peer not answered yet).
    bool Connecting() const;
    // This machine's address as the connection sees it, or before a connection the first
    // address another machine could reach it at (the loopback address when there is none).
    std::string LocalAddress() const;
    // The code of the last error (socket_errors.h); 0 before any.
    std::int32_t LastErrorCode() const { return lastError_; }

    // --- Events ---
    std::function<void()> Connected;
    std::function<void()> DataAvailable;
    std::function<void()> Error;  // LastErrorCode tells which

private:
    void adoptSocket(QTcpSocket* socket);
    void acceptPeer();
    void raiseError(std::int32_t code);
    void releaseSocket();
    void releaseServer();

    // Context of every signal connection: destroying it cuts them all, so no event reaches a
    // destroyed socket.
    std::unique_ptr<QObject> context_;
    QTcpServer* server_ = nullptr;
    QTcpSocket* socket_ = nullptr;
    bool connected_ = false;
    std::int32_t lastError_ = 0;
};

// The address to tell a player for one network interface, from its addresses as text: its first
// IPv4 address (the kind players type), else its first address; empty when it has none.
std::string InterfaceAddress(const std::vector<std::string>& addresses);
// One address per network interface of this machine, as InterfaceAddress picks it; interfaces
// without an address are left out.
std::vector<std::string> NetworkInterfaceAddresses();

}  // namespace platform
