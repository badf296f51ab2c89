/*
 * Checks the peer wire format three ways: each message encodes to an exact byte sequence ending in
 * a carriage return, and that encoding, without its return, decodes back to the same kind and
 * argument. Hand-written lines decode to the expected kind and argument, or to nothing.
 * PeerReceiveBuffer is also driven on its own, to show that it hands out complete lines in arrival
 * order and refuses input that would pass its per-line bound or its total bound.
 */
#include "net/peer_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Masks each hex literal through unsigned char so every entry lies in 0..255, the same range
// Unsigned produces, and the two vectors can compare equal.
std::vector<unsigned> Bytes(std::initializer_list<unsigned> b)
{
    std::vector<unsigned> v;
    for (unsigned x : b)
        v.push_back(static_cast<unsigned char>(x));
    return v;
}

// Widens each char through unsigned char, so a high byte such as 0xC2 becomes 194 rather than a
// negative value where char is signed. Comparing unsigned vectors also makes gtest print a
// mismatch as numbers.
std::vector<unsigned> Unsigned(const std::string& s)
{
    std::vector<unsigned> v;
    for (unsigned char c : s)
        v.push_back(c);
    return v;
}

struct EncodeCase {
    const char* name;
    PeerMessage kind;
    int argument;
    std::vector<unsigned> bytes;
};

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, WritesTheExactBytes)
{
    EXPECT_EQ(Unsigned(EncodePeerMessage(GetParam().kind, GetParam().argument)), GetParam().bytes);
}

TEST_P(EncodeTest, DecodesBackToTheSameMessage)
{
    // The encoded line is used as input, so any change to the encoder is checked against the
    // decoder too.
    std::string line = EncodePeerMessage(GetParam().kind, GetParam().argument);
    // DecodePeerLine takes what TakeLine yields, and the buffer test shows that "A\r" yields "A".
    line.pop_back();  // the carriage return is the buffer's business
    // Kinds without an argument decode with 0 whatever was encoded, so the ResetGame case built
    // with 7 expects 0 back.
    const int expected = PeerMessageHasArgument(GetParam().kind) ? GetParam().argument : 0;
    EXPECT_EQ(DecodePeerLine(line), (PeerLine{GetParam().kind, expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, EncodeTest,
    ::testing::Values(
        EncodeCase{"DropBallPeg5", PeerMessage::DropBall, 5,
                   Bytes({0x44, 0x72, 0x6F, 0x70, 0x42, 0x61, 0x6C, 0x6C, 0xC2, 0xBB, 0x35, 0xC2,
                          0xBB, 0x0D})},
        EncodeCase{"DropBallPeg15", PeerMessage::DropBall, 15,
                   Bytes({0x44, 0x72, 0x6F, 0x70, 0x42, 0x61, 0x6C, 0x6C, 0xC2, 0xBB, 0x31, 0x35,
                          0xC2, 0xBB, 0x0D})},
        EncodeCase{"ChangeTheColor", PeerMessage::ChangeTheColor, 0,
                   Bytes({0x43, 0x68, 0x61, 0x6E, 0x67, 0x65, 0x54, 0x68, 0x65, 0x43, 0x6F, 0x6C,
                          0x6F, 0x72, 0xC2, 0xBB, 0x0D})},
        EncodeCase{"SetWinRows3", PeerMessage::SetWinRows, 3,
                   Bytes({0x53, 0x65, 0x74, 0x57, 0x69, 0x6E, 0x52, 0x6F, 0x77, 0x73, 0xC2, 0xBB,
                          0x33, 0xC2, 0xBB, 0x0D})},
        EncodeCase{"GameOverClick", PeerMessage::GameOverClick, 0,
                   Unsigned(std::string("GameOverClick\xC2\xBB\r"))},
        EncodeCase{"ResetGameIgnoresAnArgument", PeerMessage::ResetGame, 7,
                   Unsigned(std::string("ResetGame\xC2\xBB\r"))}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    std::string line;
    std::optional<PeerLine> expected;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, ReadsNameAndLeadingNumber)
{
    EXPECT_EQ(DecodePeerLine(GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DecodeTest,
    ::testing::Values(
        DecodeCase{"ArgumentStopsAtSeparator", "SetWinRows\xC2\xBB" "4\xC2\xBB",
                   PeerLine{PeerMessage::SetWinRows, 4}},
        DecodeCase{"ArgumentWithoutEndSeparator", "DropBall\xC2\xBB" "12",
                   PeerLine{PeerMessage::DropBall, 12}},
        DecodeCase{"NoDigitsReadsZero", "DropBall\xC2\xBB" "x7\xC2\xBB", PeerLine{PeerMessage::DropBall, 0}},
        DecodeCase{"NegativeKeepsItsSign", "DropBall\xC2\xBB-3\xC2\xBB", PeerLine{PeerMessage::DropBall, -3}},
        DecodeCase{"HugeNumberIsNotWrapped", "DropBall\xC2\xBB" "99999999999999999999\xC2\xBB",
                   PeerLine{PeerMessage::DropBall, -1}},
        DecodeCase{"ResetGameTakesNoArgument", "ResetGame\xC2\xBB" "3\xC2\xBB", PeerLine{PeerMessage::ResetGame, 0}},
        DecodeCase{"GameOverClickTakesNoArgument", "GameOverClick\xC2\xBB" "12", PeerLine{PeerMessage::GameOverClick, 0}},
        DecodeCase{"NoSeparator", "DropBall5", std::nullopt},
        DecodeCase{"LoneHalfOfSeparator", "DropBall\xBB" "5\xBB", std::nullopt},
        DecodeCase{"UnknownName", "Hello\xC2\xBB", std::nullopt},
        DecodeCase{"CaseMatters", "dropball\xC2\xBB" "5\xC2\xBB", std::nullopt},
        DecodeCase{"LeftOverLineFeed", "\nGameOverClick\xC2\xBB", std::nullopt},
        DecodeCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A line ends at a carriage return. An unfinished tail stays buffered and joins later bytes, so
// "C" followed by "D\r" yields "CD". PeekLine shows the next line without removing it.
TEST(PeerReceiveBuffer, YieldsCompleteLinesOneAtATimeInOrder)
{
    PeerReceiveBuffer buffer;
    ASSERT_TRUE(buffer.Append("A\rB\rC"));
    EXPECT_EQ(buffer.PeekLine(), std::optional<std::string_view>("A"));
    EXPECT_EQ(buffer.TakeLine(), std::optional<std::string>("A"));
    EXPECT_EQ(buffer.TakeLine(), std::optional<std::string>("B"));
    EXPECT_EQ(buffer.TakeLine(), std::nullopt);  // "C" waits for its end
    ASSERT_TRUE(buffer.Append("D\r"));
    EXPECT_EQ(buffer.TakeLine(), std::optional<std::string>("CD"));
    EXPECT_EQ(buffer.Size(), 0u);
}

TEST(PeerReceiveBuffer, RefusesALineLongerThanTheBoundEvenWhenSplit)
{
    PeerReceiveBuffer buffer;
    // The two halves add up to the bound, which the size check at the end relies on.
    const std::string half(PeerReceiveBuffer::kMaxPendingLine / 2, 'x');
    ASSERT_TRUE(buffer.Append(half));
    ASSERT_TRUE(buffer.Append(half));  // exactly at the bound: still a possible line
    // The refused Append leaves the buffer as it was, not cut short, as the next line checks.
    EXPECT_FALSE(buffer.Append("x"));
    EXPECT_EQ(buffer.Size(), PeerReceiveBuffer::kMaxPendingLine);  // kept what it had
}

TEST(PeerReceiveBuffer, RefusesALongLineHiddenBetweenShortOnes)
{
    PeerReceiveBuffer buffer;
    const std::string longLine(PeerReceiveBuffer::kMaxPendingLine + 1, 'x');
    // The over-long line sits between complete short lines, so the bound applies to every line
    // inside one Append, not just the unfinished tail. The whole Append is refused and not even
    // the first "ok" is kept.
    EXPECT_FALSE(buffer.Append("ok\r" + longLine + "\rok\r"));
    EXPECT_EQ(buffer.Size(), 0u);
}

TEST(PeerReceiveBuffer, RefusesAFloodBeyondItsTotalBound)
{
    PeerReceiveBuffer buffer;
    const std::string line = EncodePeerMessage(PeerMessage::GameOverClick);
    std::size_t accepted = 0;
    // The 10000 cap only stops the loop if Append never refuses. With a total bound B and a line
    // length L, B / L whole lines fit. For example, a 4096-byte bound and 16-byte lines would give
    // 256.
    while (buffer.Append(line) && accepted < 10000)
        ++accepted;
    EXPECT_EQ(accepted, PeerReceiveBuffer::kMaxBuffered / line.size());
    EXPECT_LE(buffer.Size(), PeerReceiveBuffer::kMaxBuffered);
}

}  // namespace
