/*
 * Checks how each socket error code is answered: with a message box text, a status line, and
 * whether the game ends. Code 103 only sets the status line and lets the game go on, and an
 * unlisted code such as 105 gets the same answer as platform::kSocketErrorOther.
 */
#include "net/connection_errors.h"

#include "platform/network/socket_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ErrorCase {
    const char* name;
    std::int32_t code;
    std::string message;
    std::string status;
    bool endsGame;
};

class ErrorReactionTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorReactionTest, ShowsTheFixedTextAndEndsTheGameOnlyWhenItMust)
{
    const auto r = ReactionToSocketError(GetParam().code);
    // Both sides are turned into std::string so the texts are compared by content.
    EXPECT_EQ(std::string(r.message), GetParam().message);
    EXPECT_EQ(std::string(r.status), GetParam().status);
    EXPECT_EQ(r.endsGame, GetParam().endsGame);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorReactionTest,
    ::testing::Values(
        ErrorCase{"CannotStart", 100, "There was an error initializing the network drivers.", "", false},
        ErrorCase{"Closed", 102, "Network Connection Closed", "", true},
        ErrorCase{"NameNotResolved", 103, "", "Unable to find host. Connecting...", false},
        ErrorCase{"InvalidState", 106, "Invalid use of socket. Connection will be closed.", "", true},
        ErrorCase{"Other", platform::kSocketErrorOther, "An unknown network error has occured.", "", true},
        ErrorCase{"UnlistedCode", 105, "An unknown network error has occured.", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
