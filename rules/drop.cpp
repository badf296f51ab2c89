#include "platform/runtime.h"
#include "rules/board_index.h"
#include "rules/game_rules.h"

namespace {

// The fall: frame y = n, n + 1, ... 6 puts the ball at (kFallTop − y) + kLevelStep·n, so a ball
// at level h comes to rest at 1.30 + 0.93·h scene units.
constexpr double kFallTop = 6.37;
constexpr double kLevelStep = 0.93;
constexpr double kLastFrame = 6.0;
// Heights of the pointing hand: over the pegs, and parked out of sight.
constexpr double kHandOverPegs = 7.0;
constexpr double kHandParked = 50.0;

}  // namespace

bool GameRules::droptheball(std::int32_t peg, bool send)
{
    // A peg number from the pointer, the keys or the peer is refused unless it names a peg; a
    // board already holding 64 balls has no ball object left to drop.
    if (!rules::IsPeg(peg) || ballcount >= rules::kBalls)
        return false;
    const auto pegIndex = static_cast<std::size_t>(peg);
    if (currenth[pegIndex] == 4)
        return false;
    if (players == 3 && send && PL != (IsHost() ? 1 : 2))
        return false;

    l = peg / 4;
    w = peg % 4;
    BRD[static_cast<std::size_t>(rules::CellIndex(w, l, currenth[pegIndex]))] = PL;
    DidFirstTurn = true;
    if (players == 3 && send)
        AnnounceDrop(peg);
    h = currenth[pegIndex];
    currenth[pegIndex] = h + 1;
    const std::int32_t n = currenth[pegIndex];

    GameObj& ball = *mBalls[static_cast<std::size_t>(ballcount)];
    const platform::Vector3D& pegAt = mPegs[pegIndex]->mObject3D->Position;
    ball.mObject3D->Visible = true;
    ball.mObject3D->Position.X = pegAt.X;
    ball.mObject3D->Position.Z = pegAt.Z;
    ball.myPost = peg;
    ball.myHeight = n - 1;
    ball.mObject3D->Shape = PL - 1;

    hand3d->Position.Y = kHandOverPegs;
    hand3d->Position.X = pegAt.X;
    hand3d->Position.Z = pegAt.Z;

    LetBallFall(ball, n);
    PlaySound(GameSound::Click);
    ballcount = ballcount + 1;
    startvar = 0;
    return true;
}

void GameRules::LetBallFall(GameObj& ball, std::int32_t n)
{
    for (double y = n; y <= kLastFrame; y += 1.0) {
        ball.mObject3D->Position.Y = (kFallTop - y) + kLevelStep * n;
        RedrawView();
        platform::DoEvents();
    }
}

void GameRules::updatepiece(std::int32_t peg)
{
    if (!rules::IsPeg(peg))
        return;
    for (std::size_t i = 0; i < rules::kPegs; ++i)
        mPegs[i]->mObject3D->Shape = 0;
    hand3d->Position.Y = kHandParked;
    const platform::Object3D& chosen = *mPegs[static_cast<std::size_t>(peg)]->mObject3D;
    mPegs[static_cast<std::size_t>(peg)]->mObject3D->Shape = PL;
    hand3d->Position.X = chosen.Position.X;
    hand3d->Position.Z = chosen.Position.Z;
    if (ShowHandChecked())
        hand3d->Position.Y = kHandOverPegs;
}

bool GameRules::PlayerDrop(std::int32_t peg) { return WholeMove(peg, true); }

// The receiver holds the peer's lines while a move runs; one that arrives anyway is refused
// rather than dropped into the middle of a fall.
bool GameRules::PeerDrop(std::int32_t peg) { return WholeMove(peg, false); }

bool GameRules::WholeMove(std::int32_t peg, bool send)
{
    if (MoveInProgress())
        return false;
    MoveScope move(*this);
    if (!droptheball(peg, send))
        return false;
    CodeSet1(true);
    return true;
}
