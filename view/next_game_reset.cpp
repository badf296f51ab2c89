/*
 * Clears the shared GameRules object between games, in place: balls, board arrays, pegs, hand,
 * counts, scores and the end-of-game display. The clearing runs in small steps that hand control
 * to the event loop, so other events are handled while the reset is under way.
 */
#include "view/next_game_reset.h"

#include "platform/runtime.h"
#include "rules/game_rules.h"

namespace view {
namespace {

constexpr double kParkedBallX = -4.5;  // high above peg 12, out of sight
constexpr double kParkedBallY = 50.0;
constexpr double kParkedBallZ = 4.5;
constexpr double kParkedHandY = 50.0;

void ParkBalls(GameRules& g)
{
    for (std::size_t i = 0; i < 64; ++i) {
        GameObj& ball = *g.mBalls[i];
        ball.mObject3D->Position = {kParkedBallX, kParkedBallY, kParkedBallZ};
        ball.mObject3D->Visible = false;
        // -1 marks a ball as standing on no peg and at no height.
        ball.myPost = -1;
        ball.myHeight = -1;
        ball.isGold = false;
        platform::DoEvents();
    }
    for (std::size_t i = 0; i < 64; ++i) {
        // Shapes alternate by index, so ball 4 gets shape 0 and ball 5 gets shape 1.
        g.mBalls[i]->mObject3D->Shape = static_cast<int>(i % 2);
        platform::DoEvents();
    }
}

void ClearBoardArrays(GameRules& g)
{
    for (auto& count : g.currenth) {
        count = 0;
        platform::DoEvents();
    }
    for (int h = 0; h < 4; ++h)
        for (int w = 0; w < 4; ++w)
            for (int l = 0; l < 4; ++l) {
                // Each coordinate takes one decimal digit of the index; for example h 2, w 3, l 1
                // clears entry 231.
                g.BRD[static_cast<std::size_t>(l + 10 * w + 100 * h)] = 0;
                platform::DoEvents();
            }
    for (auto& count : g.Open) {
        count = 0;
        platform::DoEvents();
    }
    for (auto& counts : g.LPp) {
        counts = {0, 0};
        platform::DoEvents();
    }
}

}  // namespace

void ResetForNextGame(GameRules& g, bool& showTurnIndicator)
{
    // The scope lives until the function returns, so the mark covers every yield below.
    GameRules::MoveScope resetting(g);
    ParkBalls(g);
    ClearBoardArrays(g);
    for (std::size_t i = 0; i < 16; ++i) {
        g.mPegs[i]->mObject3D->Shape = 0;
        platform::DoEvents();
    }
    g.hand3d->Position.Y = kParkedHandY;
    g.ballcount = 0;
    g.P1RowCount = 0;
    g.P2RowCount = 0;
    g.PlayerScore[1] = 0;
    g.PlayerScore[2] = 0;
    g.DisplayTurnIndicator();
    if (g.players == 1)
        g.PL = 1;  // against the computer the human always opens
    g.ShowGameOver = false;
    g.DidFirstTurn = false;
    g.mGameOver3D->Visible = false;
    g.mRedWins->Visible = false;
    g.mBlueWins->Visible = false;
    showTurnIndicator = true;
    // This second run comes after the flag passed in is set and the end-of-game objects are
    // hidden.
    g.DisplayTurnIndicator();
    g.TieGame = false;
}

}  // namespace view
