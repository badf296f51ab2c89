#include "platform/runtime.h"
#include "rules/board_index.h"
#include "rules/game_rules.h"

namespace {

// The gold flash lasts until more than this many ticks (1/60 s) have passed: just over 2 s.
constexpr std::int64_t kFlashTicks = 120;
// Turn of the mover's score figure per tick of the flash, radians.
constexpr double kScoreSpin = 0.4;

}  // namespace

std::int32_t GameRules::Check4GameWon(bool b)
{
    p = PL - 1;
    std::int32_t count = 0;
    for (std::int32_t L = 0; L < rules::kLines; ++L) {
        if (LPp[static_cast<std::size_t>(L)][static_cast<std::size_t>(p)] != 4)
            continue;
        ++count;
        myWins[static_cast<std::size_t>(L)] = true;
        if (count == Quads2Win)
            break;
    }

    std::int32_t& moverRows = (PL == 1) ? P1RowCount : P2RowCount;
    if (count == Quads2Win || ballcount == rules::kBalls) {
        if (b) {
            if (moverRows < count)
                moverRows = count;
            PlayerScore[static_cast<std::size_t>(PL)] = count;
            DisplayTurnIndicator();
            RedrawView();
            DeclareWinner();
        }
        myWins.fill(false);
        return 1;
    }

    const bool isNewRow = moverRows < count;
    if (isNewRow && b) {
        CreditRows(count);
        FlashNewRow();
    }
    myWins.fill(false);
    return isNewRow ? 2 : 0;
}

void GameRules::CreditRows(std::int32_t count)
{
    ((PL == 1) ? P1RowCount : P2RowCount) = count;
    PlayerScore[static_cast<std::size_t>(PL)] = count;
    DisplayTurnIndicator();
    RedrawView();
}

// Every complete line of the mover shows gold while the mover's score figure spins, then every
// ball takes its own shape again. The score figure keeps its last turn.
void GameRules::FlashNewRow()
{
    SaveBallShapes();
    TurnBallsGold();
    RedrawView();

    const std::int64_t start = platform::Ticks();
    std::int64_t last = platform::Ticks();
    while (platform::Ticks() - start <= kFlashTicks) {
        if (platform::Ticks() - last >= 1) {
            Scores[static_cast<std::size_t>(PL)]->mObject3D->Roll(kScoreSpin);
            RedrawView();
            last = platform::Ticks();
        }
        platform::DoEvents();
    }

    RestoreBallShapes();
    RedrawView();
}

void GameRules::SaveBallShapes()
{
    for (std::size_t i = 0; i < rules::kBalls; ++i)
        oBallColor[i] = mBalls[i]->mObject3D->Shape;
}

void GameRules::RestoreBallShapes()
{
    for (std::size_t i = 0; i < rules::kBalls; ++i)
        mBalls[i]->mObject3D->Shape = oBallColor[i];
}

// The marker's placement yields too, so the move is marked in progress from the start: a drop
// handled in that yield would be made for the computer before it answers.
void GameRules::NextTurn()
{
    MoveScope move(*this);
    PL = PL + 1;
    if (PL == 3)
        PL = 1;
    // The highlighted peg takes the colour of the new mover at the next main tick, also when the
    // turn passes without a drop (Toggle Turn, here or on the peer's side).
    startvar = 0;
    DisplayTurnIndicator();
    RedrawView();
    if (PL == 2 && players == 1) {
        BadPegCount = 0;
        Play4Computer(true);
    }
}
