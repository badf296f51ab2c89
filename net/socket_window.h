#pragma once
// The "Network Configuration" window: host or join, the address, the remembered choice. Once
// connected it hides but lives on: its socket, its receive side and its timers are this side's
// end of the network game, and the game reads isHost, SocketState and GotGameOverClick from it.
#include "net/net_game_side.h"
#include "net/peer_protocol.h"
#include "net/peer_receiver.h"
#include "platform/gui/window.h"
#include "platform/network/tcp_socket.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class SocketWindow : public platform::Window {
public:
    static constexpr std::uint16_t kGamePort = 2300;

    explicit SocketWindow(NetGameSide& game);
    ~SocketWindow() override;

    // --- Fields ---
    bool isHost = false;             // this side hosts and plays player 1
    std::string socketIP;            // the last address used for joining
    std::int32_t SocketState = 0;    // 0 not connected, 1 connected

    // --- Events ---
    void Event_Open() override;
    void Event_Close() override;
    void PopupMenu1_Change();
    void PushButton1_Action();  // Connect
    void PushButton2_Action();  // Cancel
    void StaticText3_MouseUp(); // help
    void TCPSocket1_Connected();
    void TCPSocket1_Error();
    void TCPSocket1_DataAvailable();
    void Timer1_Action();  // receive poll, 250 ms
    void Timer2_Action();  // parse step, 250 ms
    void Timer3_Action();  // join retry, 1000 ms

    // Sends one peer message over the connection; false when none is up.
    bool Send(PeerMessage kind, std::int32_t argument = 0);
    // Ends the connection now (the wait window's Cancel).
    void Disconnect();
    platform::TCPSocket& TCPSocket1() { return socket_; }
    PeerReceiver& Receiver() { return receiver_; }
    // The peer's click arrived and is not used yet (kept by the receive side).
    bool GotGameOverClick() const { return receiver_.GotGameOverClick; }
    void SetGotGameOverClick(bool on) { receiver_.GotGameOverClick = on; }
    // The help message for the row chosen in the popup.
    std::string HelpText() const;

    // The port hosting listens on and joining connects to; tests choose a free one (0 lets the
    // system choose when hosting).
    static void SetGamePort(std::uint16_t port);
    static std::uint16_t GamePort();
    // Where the Sockets file is kept, and an older place it is read from when it is missing there.
    static std::filesystem::path SocketsFilePath();
    static std::filesystem::path OldSocketsFilePath();

private:
    void createControls();
    void readSocketsFile();
    void writeSocketsFile() const;
    void readAvailable();
    void endNetworkGame(const std::string& message);
    int popupRow() const;

    NetGameSide& game_;
    std::unique_ptr<PeerWait> wait_;
    PeerReceiver receiver_;
    platform::TCPSocket socket_;
    bool ending_ = false;
    bool savedAtClose_ = false;
};

// The one network window, created (and opened) on first use; a closed one is replaced by a new
// one at the next use.
class SocketWindow* SocketWindow();
// The network window if one exists, without creating it.
class SocketWindow* ExistingSocketWindow();
