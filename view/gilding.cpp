/*
 * Marks and blinks the balls of winning lines. GildFlaggedLines turns every line flagged in myWins
 * into four cells through the LM table and gilds the balls in them. BlinkWinningBalls then flips
 * between gold and the saved colours on each call.
 */
#include "view/gilding.h"

#include "platform/runtime.h"
#include "rules/game_rules.h"

namespace view {
namespace {

constexpr int kGoldShape = 2;
constexpr std::size_t kBalls = 64;
constexpr std::size_t kLines = 76;

bool AnyBallGold(const GameRules& g)
{
    for (std::size_t i = 0; i < kBalls; ++i)
        if (g.mBalls[i]->mObject3D->Shape == kGoldShape)
            return true;
    return false;
}

void GildCell(GameRules& g)
{
    for (std::size_t i = 0; i < kBalls; ++i) {
        GameObj& ball = *g.mBalls[i];
        // A cell matches the ball at post 4*lp + wp and height hp. For example, wp 1, lp 2, hp 0
        // is post 9 at height 0.
        if (ball.myPost == 4 * g.lp + g.wp && ball.myHeight == g.hp) {
            ball.mObject3D->Shape = kGoldShape;
            ball.isGold = true;
        }
    }
}

}  // namespace

void GildFlaggedLines(GameRules& g)
{
    for (std::size_t i = 0; i < kBalls; ++i) {
        g.mBalls[i]->isGold = false;
        platform::DoEvents();
    }
    for (std::size_t L = 0; L < kLines; ++L) {
        if (g.myWins[L]) {
            for (std::size_t k = 0; k < 4; ++k) {
                g.wp = g.LM[L][3 * k];
                g.lp = g.LM[L][3 * k + 1];
                g.hp = g.LM[L][3 * k + 2];
                GildCell(g);
            }
        }
        platform::DoEvents();
    }
}

void BlinkWinningBalls(GameRules& g)
{
    // This is decided once before the loop, so one step turns every ball the same way even after
    // it has gilded some.
    const bool restore = AnyBallGold(g);
    for (std::size_t i = 0; i < kBalls; ++i) {
        auto& object = *g.mBalls[i]->mObject3D;
        if (restore)
            object.Shape = g.oBallColor[i];
        else if (g.mBalls[i]->isGold)
            object.Shape = kGoldShape;
        platform::DoEvents();
    }
}

}  // namespace view
