/*
 * Implements the line protocol. Names come from one table that serves both encoding and decoding.
 * Arguments are parsed with std::from_chars, so no locale or exception is involved.
 * PeerReceiveBuffer keeps raw bytes, checks both bounds before it appends anything, and hands out
 * text up to the first carriage return, leaving a partial line in place.
 */
#include "net/peer_protocol.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// In the order a received name is compared against.
constexpr std::array<std::pair<std::string_view, PeerMessage>, 5> kNames{{
    {"DropBall", PeerMessage::DropBall},
    {"ResetGame", PeerMessage::ResetGame},
    {"ChangeTheColor", PeerMessage::ChangeTheColor},
    {"GameOverClick", PeerMessage::GameOverClick},
    {"SetWinRows", PeerMessage::SetWinRows},
}};

// from_chars accepts an optional minus sign and digits and stops at the first other character.
// "12x" gives 12; "" or "x" fails with invalid_argument and gives 0; "99999999999" is out of range
// and gives -1.
std::int32_t LeadingDecimal(std::string_view text)
{
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return -1;
    return result.ec == std::errc{} ? value : 0;
}

}  // namespace

std::string_view PeerMessageName(PeerMessage kind)
{
    // A linear search over the table. The result is an empty view when kind matches no entry.
    for (const auto& [name, k] : kNames) {
        if (k == kind)
            return name;
    }
    return {};
}

bool PeerMessageHasArgument(PeerMessage kind)
{
    return kind == PeerMessage::DropBall || kind == PeerMessage::SetWinRows;
}

std::string EncodePeerMessage(PeerMessage kind, std::int32_t argument)
{
    // For example, DropBall with 7 becomes the name, the separator, "7", the separator and a
    // carriage return; GameOverClick becomes the name, the separator and the carriage return.
    std::string line(PeerMessageName(kind));
    line += kPeerSeparator;
    if (PeerMessageHasArgument(kind)) {
        line += std::to_string(argument);
        line += kPeerSeparator;
    }
    line += kPeerLineEnd;
    return line;
}

std::optional<PeerLine> DecodePeerLine(std::string_view line)
{
    // Only the first separator splits the name from the rest, so everything before it is compared
    // as the name.
    const auto separator = line.find(kPeerSeparator);
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = line.substr(0, separator);
    for (const auto& [known, kind] : kNames) {
        if (name == known) {
            // Whatever follows the separator of a message without an argument is ignored, so the
            // message encodes and decodes again unchanged.
            if (!PeerMessageHasArgument(kind))
                return PeerLine{kind, 0};
            return PeerLine{kind, LeadingDecimal(line.substr(separator + kPeerSeparator.size()))};
        }
    }
    return std::nullopt;
}

bool PeerReceiveBuffer::Append(std::string_view bytes)
{
    // The total bound is checked first, so an oversized batch is refused before any per-byte scan.
    if (bytes_.size() + bytes.size() > kMaxBuffered)
        return false;
    // Counts the bytes of the unfinished line already buffered: everything after the last carriage
    // return, or the whole buffer when there is none. For example, buffer "ab\rcd" gives rfind 2
    // and pending 5-2-1 = 2.
    const auto bufferedEnd = bytes_.rfind(kPeerLineEnd);
    std::size_t pending = bufferedEnd == std::string::npos ? bytes_.size()
                                                           : bytes_.size() - bufferedEnd - 1;
    for (const char byte : bytes) {
        // Each carriage return resets the count, so a batch of many short lines passes, while 65
        // bytes in a row without one fails. Nothing is appended on failure.
        pending = byte == kPeerLineEnd ? 0 : pending + 1;
        if (pending > kMaxPendingLine)
            return false;
    }
    bytes_.append(bytes);
    return true;
}

std::optional<std::string_view> PeerReceiveBuffer::PeekLine() const
{
    const auto end = bytes_.find(kPeerLineEnd);
    if (end == std::string::npos)
        return std::nullopt;
    return std::string_view(bytes_).substr(0, end);
}

std::optional<std::string> PeerReceiveBuffer::TakeLine()
{
    const auto end = bytes_.find(kPeerLineEnd);
    if (end == std::string::npos)
        return std::nullopt;
    std::string line = bytes_.substr(0, end);
    // Removes the line together with its one-byte end.
    bytes_.erase(0, end + 1);
    return line;
}
