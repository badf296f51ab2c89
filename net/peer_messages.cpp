/*
 * Helpers for code outside the network windows. Each looks up the network window without creating
 * it and does nothing, or answers false, when none exists.
 */
#include "net/peer_messages.h"

#include "net/net_game_side.h"
#include "net/socket_window.h"

void SendPeerMessage(PeerMessage kind, std::int32_t argument)
{
    class SocketWindow* network = ExistingSocketWindow();
    if (network && !network->IsClosed() && DefaultNetGameSide().InNetworkGame())
        network->Send(kind, argument);
}

bool HostingNetworkGame()
{
    const class SocketWindow* network = ExistingSocketWindow();
    return network && network->isHost;
}

void LeaveNetworkGame()
{
    if (class SocketWindow* network = ExistingSocketWindow(); network && !network->IsClosed())
        network->Close();
}
