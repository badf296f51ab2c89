#pragma once
// The receive side of the peer protocol: received bytes are buffered, and each parse step acts
// on at most one complete line. Lines are checked before they touch the game: a peer can only do
// what its own player could do through the menus and the board on its turn, except that its rows
// to win are taken at any time of the game.
#include "net/net_game_side.h"
#include "net/peer_protocol.h"

#include <string_view>

class PeerReceiver {
public:
    PeerReceiver(NetGameSide& game, PeerWait& wait) : game_(game), wait_(wait) {}

    // Adds received bytes; false when the peer broke the line bounds and is to be disconnected.
    bool Receive(std::string_view bytes) { return buffer_.Append(bytes); }

    // One parse step: takes the first complete line and acts on it, unless the game is busy with
    // a move, a message of an earlier line is still showing, or (while this side waits for the
    // peer's click) the line is not that click. Held lines stay first in the buffer.
    void ParseStep();

    // This side hosts and plays player 1; the peer plays the other player.
    bool isHost = false;
    // The peer's "GameOverClick" arrived while this side was not waiting, and is not used yet.
    bool GotGameOverClick = false;

    std::size_t Buffered() const { return buffer_.Size(); }

private:
    bool MustHold(const PeerLine& line) const;
    void Dispatch(const PeerLine& line);
    void DropBall(std::int32_t peg);
    void SetWinRows(std::int32_t rows);
    void GameOverClick();

    NetGameSide& game_;
    PeerWait& wait_;
    PeerReceiveBuffer buffer_;
    bool showingMessage_ = false;
};
