#pragma once
// The line protocol between two copies of the game: one message per line, a name, the separator
// U+00BB (sent as its UTF-8 bytes C2 BB), an optional decimal argument followed by the separator
// again, and a single carriage return. Pure functions and a bounded buffer, no socket.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class PeerMessage { DropBall, ChangeTheColor, SetWinRows, GameOverClick, ResetGame };

struct PeerLine {
    PeerMessage kind = PeerMessage::DropBall;
    std::int32_t argument = 0;  // 0 for the messages without an argument

    bool operator==(const PeerLine&) const = default;
};

inline constexpr std::string_view kPeerSeparator = "\xC2\xBB";
inline constexpr char kPeerLineEnd = '\r';

// The name as it goes on the wire ("DropBall" ...).
std::string_view PeerMessageName(PeerMessage kind);
// Whether the message carries a decimal argument (DropBall and SetWinRows).
bool PeerMessageHasArgument(PeerMessage kind);

// The whole line, carriage return included; the argument is written only for the messages that
// carry one.
std::string EncodePeerMessage(PeerMessage kind, std::int32_t argument = 0);

// One line without its carriage return. Nothing for a line without a separator or with an
// unknown name. The argument is the decimal number at the start of the text after the first
// separator; text without leading digits, or a number too large for 32 bits, reads as 0 and -1
// respectively so that a range check refuses it rather than wrapping. A message without an
// argument decodes with 0 whatever follows its separator.
std::optional<PeerLine> DecodePeerLine(std::string_view line);

// Received bytes not yet parsed. Yields complete lines one at a time; a partial line waits for
// more bytes. Refuses a line longer than any valid one, and more unread bytes than a peer that
// sends one line per move ever queues: such a peer is broken or hostile, and the caller closes
// the connection.
class PeerReceiveBuffer {
public:
    static constexpr std::size_t kMaxPendingLine = 64;  // bytes of one line without its end
    static constexpr std::size_t kMaxBuffered = 4096;   // bytes not yet parsed

    // False when a line would grow past its bound or the buffer past its own; the buffer then
    // keeps what it had.
    bool Append(std::string_view bytes);
    // The first complete line without its carriage return, removed from the buffer.
    std::optional<std::string> TakeLine();
    // The first complete line, left in the buffer.
    std::optional<std::string_view> PeekLine() const;
    std::size_t Size() const { return bytes_.size(); }

private:
    std::string bytes_;
};
