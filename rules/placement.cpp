#include "platform/runtime.h"
#include "rules/board_index.h"
#include "rules/game_rules.h"

namespace {

// The board arrays a trial changes, copied whole so a trial can be undone exactly.
struct BoardCopy {
    std::array<std::int32_t, 401> BRD;
    std::array<std::int32_t, 16> Open;
    std::array<std::int32_t, 16> currenth;
    std::array<std::array<std::int32_t, 2>, 76> LPp;

    static BoardCopy Of(const GameRules& g) { return {g.BRD, g.Open, g.currenth, g.LPp}; }
    void RestoreInto(GameRules& g) const
    {
        g.BRD = BRD;
        g.Open = Open;
        g.currenth = currenth;
        g.LPp = LPp;
    }
};

// Rejections in one turn after which the computer stops guarding.
constexpr std::int32_t kLastRejection = 16;

}  // namespace

void GameRules::PlaceComputerPiece(bool lookAhead)
{
    if (df > 6 && lookAhead && IsDangerousCandidate()) {
        RejectCandidate();
        return;
    }
    if (droptheball(rules::PegOf(w, l), false))
        CodeSet1(true);
}

// Puts the computer's ball on peg (l, w) in the board arrays only, tries every reply of
// player 1, and puts the board back exactly (h and p keep the trial's values). True when some
// reply would give player 1 a row or the win.
bool GameRules::IsDangerousCandidate()
{
    const std::int32_t savedL = l;
    const std::int32_t savedW = w;
    const BoardCopy saved = BoardCopy::Of(*this);

    const auto peg = static_cast<std::size_t>(rules::PegOf(w, l));
    h = currenth[peg];
    currenth[peg] = h + 1;
    BRD[static_cast<std::size_t>(rules::CellIndex(w, l, h))] = 2;
    PL = 2;
    CodeSet1(false);
    const std::int32_t trial = Check4GameWon(false);

    bool danger = false;
    if (trial == 0) {
        const BoardCopy trialState = BoardCopy::Of(*this);
        for (std::int32_t i = 0; i < rules::kPegs; ++i) {
            l = i / 4;
            w = i % 4;
            for (std::int32_t k = 0; k < 4; ++k) {
                const auto cell = static_cast<std::size_t>(rules::CellIndex(w, l, k));
                if (BRD[cell] != 0)
                    continue;
                BRD[cell] = 1;
                PL = 1;
                h = k;
                CodeSet1(false);
                const std::int32_t reply = Check4GameWon(false);
                PL = 2;
                if (reply == 1 || reply == 2)
                    danger = true;
                trialState.RestoreInto(*this);
                break;
            }
            platform::DoEvents();
        }
    }

    l = savedL;
    w = savedW;
    saved.RestoreInto(*this);
    PL = 2;
    return danger;
}

void GameRules::RejectCandidate()
{
    BadPegCount += 1;
    if (BadPegCount >= kLastRejection) {
        if (!Line400(false) && !Line410(false) && !Line430(false))
            Line450(false);
        return;
    }
    BadPegL[static_cast<std::size_t>(BadPegCount)] = l;
    BadPegW[static_cast<std::size_t>(BadPegCount)] = w;
    Play4Computer(true);
}

bool GameRules::LookForBadPeg(bool lookAhead)
{
    if (!lookAhead)
        return false;
    for (std::int32_t i = 1; i <= BadPegCount && i < kLastRejection; ++i)
        if (BadPegL[static_cast<std::size_t>(i)] == l && BadPegW[static_cast<std::size_t>(i)] == w)
            return true;
    return false;
}
