#include "net/peer_receiver.h"

#include <string>

namespace {

constexpr std::string_view kRowsSetText = "The other player has set the rows needed to win to ";

}  // namespace

void PeerReceiver::ParseStep()
{
    if (showingMessage_ || game_.Busy())
        return;
    const auto pending = buffer_.PeekLine();
    if (!pending)
        return;
    const auto line = DecodePeerLine(*pending);
    if (line && MustHold(*line))
        return;
    buffer_.TakeLine();
    // Outside a network game the peer has no say: a local game is never touched by it.
    if (line && game_.InNetworkGame())
        Dispatch(*line);
}

bool PeerReceiver::MustHold(const PeerLine& line) const
{
    // Only the peer's click may end the wait; anything else belongs to what follows it.
    return wait_.WaitingForPeer() && line.kind != PeerMessage::GameOverClick;
}

void PeerReceiver::Dispatch(const PeerLine& line)
{
    switch (line.kind) {
    case PeerMessage::DropBall:
        DropBall(line.argument);
        break;
    case PeerMessage::ResetGame:
        game_.GameReset();
        break;
    case PeerMessage::ChangeTheColor:
        // As the local Toggle Turn item: only before the first ball of a game.
        if (!game_.BallDroppedThisGame())
            game_.NextTurn();
        break;
    case PeerMessage::GameOverClick:
        GameOverClick();
        break;
    case PeerMessage::SetWinRows:
        SetWinRows(line.argument);
        break;
    }
}

void PeerReceiver::DropBall(std::int32_t peg)
{
    const std::int32_t peerPlayer = isHost ? 2 : 1;
    if (game_.ShowingGameOver() || game_.PlayerToMove() != peerPlayer)
        return;
    game_.PeerDrop(peg);  // refuses a peg outside 0 to 15 or a full peg
}

void PeerReceiver::SetWinRows(std::int32_t rows)
{
    // As the local rows items: 1 to 4. Taken at any time of the game, unlike the local items:
    // a choice the peer made just before this side's first ball must still hold here, or the two
    // sides would play to different rows and disagree on the winner.
    if (rows < 1 || rows > 4)
        return;
    game_.SetRowsToWin(rows);
    showingMessage_ = true;
    game_.ShowMessage(std::string(kRowsSetText) + std::to_string(rows));
    showingMessage_ = false;
}

void PeerReceiver::GameOverClick()
{
    if (wait_.WaitingForPeer())
        wait_.EndWaitForPeer();
    else
        GotGameOverClick = true;
}
