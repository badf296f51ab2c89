// libFuzzer entry: any byte stream from the peer, cut into reads at any points, goes through the
// receive buffer and the line decoder, and through the receiver onto a game side that checks what
// reaches it.
// - The buffer never holds more than its bounds, refuses a read only when a bound would break,
//   and gives back exactly the bytes it took, line by line, in order.
// - Every decoded line is one of the five messages, named at its start, with no argument on a
//   message that carries none; encoding it and decoding that again gives the same message, in a
//   line the buffer accepts.
// - The receiver lets the peer do only what its player could do on its turn, rows to win aside.
//
// The stream is taken from the front of the input and the cuts and game states from its end, so
// a seed starts with the bytes a peer sends.
#include "net/peer_receiver.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kLargestRead = PeerReceiveBuffer::kMaxBuffered + 16;
constexpr std::string_view kRowsText = "The other player has set the rows needed to win to ";

void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "peer line check failed: %s\n", what);
        std::abort();
    }
}

// Whether appending bytes to what the buffer holds keeps both bounds: the bytes not yet taken,
// and the run of bytes since the last line end.
bool WithinBounds(std::string_view held, std::string_view bytes)
{
    if (held.size() + bytes.size() > PeerReceiveBuffer::kMaxBuffered)
        return false;
    const std::string joined = std::string(held) + std::string(bytes);
    std::size_t run = 0;
    for (const char c : joined) {
        run = c == kPeerLineEnd ? 0 : run + 1;
        if (run > PeerReceiveBuffer::kMaxPendingLine)
            return false;
    }
    return true;
}

void CheckDecoded(std::string_view line)
{
    const auto decoded = DecodePeerLine(line);
    bool named = false;
    for (const PeerMessage kind : {PeerMessage::DropBall, PeerMessage::ChangeTheColor, PeerMessage::SetWinRows,
                                   PeerMessage::GameOverClick, PeerMessage::ResetGame}) {
        const std::string prefix = std::string(PeerMessageName(kind)) + std::string(kPeerSeparator);
        if (line.starts_with(prefix)) {
            named = true;
            Check(decoded && decoded->kind == kind, "a line starting with a message name decodes as another");
        }
    }
    if (!decoded) {
        Check(!named, "a line starting with a message name was dropped");
        return;
    }
    Check(named, "a line decoded without a message name at its start");
    if (!PeerMessageHasArgument(decoded->kind))
        Check(decoded->argument == 0, "a message without an argument decoded with one");

    std::string again = EncodePeerMessage(decoded->kind, decoded->argument);
    PeerReceiveBuffer fresh;
    Check(fresh.Append(again), "a re-encoded message does not fit the receive buffer");
    again.pop_back();
    Check(DecodePeerLine(again) == decoded, "encoding a decoded message and decoding it again changed it");
}

// The buffer alone: what it holds is what it took, less the lines given back.
class BufferModel {
public:
    // False once the buffer refused a read: the connection is then closed.
    bool Read(std::string_view bytes)
    {
        const bool accepted = buffer_.Append(bytes);
        Check(accepted == WithinBounds(held(), bytes), "the buffer refused a read within its bounds or took one beyond");
        if (accepted)
            received_.append(bytes);
        Check(buffer_.Size() == held().size(), "the buffer holds other than the bytes not yet taken");
        return accepted;
    }

    // False when no complete line was there.
    bool TakeLine()
    {
        const auto peeked = buffer_.PeekLine();
        const std::string peekedLine(peeked.value_or(std::string_view()));
        const auto line = buffer_.TakeLine();
        Check(peeked.has_value() == line.has_value() && (!line || peekedLine == *line), "peek and take disagree");
        if (!line) {
            Check(held().find(kPeerLineEnd) == std::string_view::npos, "a complete line was not given back");
            return false;
        }
        Check(line->size() <= PeerReceiveBuffer::kMaxPendingLine, "a line longer than the bound came out");
        Check(held().starts_with(*line + kPeerLineEnd), "a line came out other than the bytes received");
        taken_ += line->size() + 1;
        CheckDecoded(*line);
        return true;
    }

private:
    std::string_view held() const { return std::string_view(received_).substr(taken_); }

    PeerReceiveBuffer buffer_;
    std::string received_;
    std::size_t taken_ = 0;
};

// The game as the receiver sees it, refusing through a failed check anything the peer's player
// could not have done.
class CheckingSide : public NetGameSide {
public:
    bool isHost = false;
    bool inNetworkGame = true;
    bool showingGameOver = false;
    bool ballDropped = false;
    std::int32_t playerToMove = 1;
    bool busy = false;

    bool InNetworkGame() const override { return inNetworkGame; }
    bool ShowingGameOver() const override { return showingGameOver; }
    bool BallDroppedThisGame() const override { return ballDropped; }
    std::int32_t PlayerToMove() const override { return playerToMove; }
    bool Busy() const override { return busy; }
    std::int32_t RowsToWin() const override { return rowsToWin_; }

    bool PeerDrop(std::int32_t peg) override
    {
        mayAct();
        Check(!showingGameOver, "the peer dropped over the game-over display");
        Check(playerToMove == (isHost ? 2 : 1), "the peer dropped out of turn");
        if (peg < 0 || peg > 15)
            return false;
        ballDropped = true;
        playerToMove = 3 - playerToMove;
        return true;
    }
    void NextTurn() override
    {
        mayAct();
        Check(!ballDropped, "the peer passed the turn after a ball was dropped");
        playerToMove = 3 - playerToMove;
    }
    void GameReset() override
    {
        mayAct();
        inNetworkGame = false;
    }
    void SetRowsToWin(std::int32_t rows) override
    {
        mayAct();
        // Unlike the local items, taken also after the first ball, so both sides play to the same rows.
        Check(rows >= 1 && rows <= 4, "the peer set rows to win outside 1 to 4");
        rowsToWin_ = rows;
    }
    void ShowMessage(std::string_view text) override
    {
        Check(text == std::string(kRowsText) + std::to_string(rowsToWin_), "the peer's rows were told wrongly");
    }
    void StartNetworkGame() override { Check(false, "the receiver started a network game"); }
    void StartOpening() override { Check(false, "the receiver started the opening"); }
    void ShowMainWindow() override { Check(false, "the receiver showed the main window"); }
    ScreenRect MainWindowRect() const override { return {}; }

private:
    void mayAct() const
    {
        Check(inNetworkGame, "the peer changed a game that is not a network game");
        Check(!busy, "the peer changed the game during a move");
    }

    std::int32_t rowsToWin_ = 3;
};

class CheckingWait : public PeerWait {
public:
    bool waiting = false;

    bool WaitingForPeer() const override { return waiting; }
    void EndWaitForPeer() override
    {
        Check(waiting, "a wait ended that was not running");
        waiting = false;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    BufferModel model;
    CheckingSide side;
    CheckingWait wait;
    PeerReceiver receiver(side, wait);
    receiver.isHost = side.isHost = input.ConsumeBool();
    bool modelOpen = true;
    bool receiverOpen = true;

    while (input.remaining_bytes() > 0 && (modelOpen || receiverOpen)) {
        const std::size_t length = 1 + input.ConsumeIntegralInRange<std::size_t>(0, kLargestRead - 1);
        const std::string bytes = input.ConsumeBytesAsString(length);
        const std::uint8_t state = input.ConsumeIntegral<std::uint8_t>();

        if (modelOpen)
            modelOpen = model.Read(bytes);
        if (receiverOpen) {
            receiverOpen = receiver.Receive(bytes);
            Check(receiver.Buffered() <= PeerReceiveBuffer::kMaxBuffered, "the receiver holds more than its bound");
        }

        // Between reads the game moves on by itself and some parse steps run.
        side.busy = state & 0x01;
        wait.waiting = state & 0x02;
        side.showingGameOver = state & 0x04;
        if (state & 0x08)
            side.ballDropped = false;  // a new game
        if (state & 0x10)
            side.playerToMove = 3 - side.playerToMove;
        if (state & 0x20)
            side.inNetworkGame = true;
        const int steps = state >> 6;
        for (int i = 0; i < steps; ++i) {
            if (modelOpen)
                model.TakeLine();
            if (receiverOpen)
                receiver.ParseStep();
        }
    }
    // The peer has stopped sending: whatever complete lines remain are worked off.
    side.busy = false;
    wait.waiting = false;
    while (modelOpen && model.TakeLine()) {
    }
    for (std::size_t held = 0; receiverOpen && held != receiver.Buffered();) {
        held = receiver.Buffered();
        receiver.ParseStep();
    }
    return 0;
}
