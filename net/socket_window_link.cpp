// The network window's connection: made, failed, retried, and the bytes that come over it.
#include "net/socket_window.h"

#include "net/connection_errors.h"
#include "net/frm_wait.h"
#include "platform/gui/message_box.h"
#include "platform/gui/timer.h"

#include <QLabel>
#include <QLineEdit>

void SocketWindow::TCPSocket1_Connected()
{
    Control<platform::Timer>("Timer3")->SetMode(platform::Timer::ModeOff);
    SocketState = 1;
    receiver_.isHost = isHost;
    Control<QLabel>("StaticText2")->hide();
    Hide();
    game_.StartNetworkGame();
    if (isHost)
        Send(PeerMessage::SetWinRows, game_.RowsToWin());
}

void SocketWindow::TCPSocket1_Error()
{
    SocketState = 0;
    const ConnectionErrorReaction reaction = ReactionToSocketError(socket_.LastErrorCode());
    if (!reaction.status.empty())
        Control<QLabel>("StaticText2")->setText(QString::fromUtf8(reaction.status.data(),
                                                                  static_cast<int>(reaction.status.size())));
    if (reaction.endsGame)
        endNetworkGame(std::string(reaction.message));
    else if (!reaction.message.empty())
        platform::MsgBox(std::string(reaction.message));
}

void SocketWindow::endNetworkGame(const std::string& message)
{
    if (IsClosed() || ending_)
        return;  // already ending (an error reported while the first one's message showed)
    ending_ = true;
    socket_.Disconnect();
    // Lines still buffered belong to a game that is over.
    for (const char* timer : {"Timer1", "Timer2"})
        Control<platform::Timer>(timer)->SetMode(platform::Timer::ModeOff);
    CloseWaitWindow();
    game_.ShowMessage(message);
    if (IsClosed())
        return;
    game_.GameReset();
    game_.StartOpening();
    Close();
}

void SocketWindow::Timer3_Action()
{
    const std::string address = Control<QLineEdit>("EditField1")->text().trimmed().toStdString();
    // An attempt still under way to the same address is let be: dropping it could drop a
    // connection the host has just taken. A corrected address is tried at once.
    if (socket_.Connecting() && address == socket_.Address)
        return;
    socket_.Address = address;
    socket_.Connect();
}

void SocketWindow::TCPSocket1_DataAvailable()
{
    readAvailable();
}

void SocketWindow::Timer1_Action()
{
    if (socket_.BytesAvailable() > 0)
        readAvailable();
}

void SocketWindow::readAvailable()
{
    if (receiver_.Receive(socket_.ReadAll()))
        return;
    // A line longer than any message, or a flood: the peer is not playing this game.
    SocketState = 0;
    endNetworkGame("Network Connection Closed");
}

void SocketWindow::Timer2_Action()
{
    if (IsClosed())
        return;
    // This side left the network game (New Game, or the peer's reset): the peer may no longer
    // touch the game here.
    if (SocketState == 1 && !game_.InNetworkGame()) {
        Close();
        return;
    }
    receiver_.ParseStep();
}

bool SocketWindow::Send(PeerMessage kind, std::int32_t argument)
{
    return socket_.Write(EncodePeerMessage(kind, argument));
}

void SocketWindow::Disconnect()
{
    socket_.Disconnect();
    SocketState = 0;
}
