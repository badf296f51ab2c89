#pragma once
// Messages this side sends to the peer from outside the network windows: the menu commands
// ("SetWinRows", "ChangeTheColor") and the rules' drop announcement ("DropBall").
#include "net/peer_protocol.h"

#include <cstdint>

// Writes the message to the network window's connection while a network game runs and the
// connection is up; otherwise sends nothing.
void SendPeerMessage(PeerMessage kind, std::int32_t argument = 0);
// This side hosts the network game (plays player 1); false when no network window exists.
bool HostingNetworkGame();
// This side leaves the network game (the New Game command): the connection is closed and the
// network window with it, so that the peer can no longer touch a later game here and the reset
// that follows does not wait for the peer. Does nothing when no network window exists.
void LeaveNetworkGame();
