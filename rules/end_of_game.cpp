#include "rules/board_index.h"
#include "rules/game_rules.h"

void GameRules::DeclareWinner()
{
    TieGame = (P1RowCount == P2RowCount);
    if (!TieGame && ballcount >= 63) {
        // With 63 or 64 balls the winner's lines are gilded anew: on a full board the winner may
        // not be the mover, and with 63 all the winner's lines shine, not only the deciding ones.
        p = (P2RowCount < P1RowCount) ? 0 : 1;
        for (std::size_t L = 0; L < rules::kLines; ++L)
            myWins[L] = (LPp[L][static_cast<std::size_t>(p)] == 4);
    }
    if (!TieGame) {
        SaveBallShapes();
        TurnBallsGold();
        PlaySound(WinnerSound());
    }
    ShowOutcomeBanner();
    ShowGameOver = true;
    KeepGameOverAtFront();
    RedrawView();
}

// Applause when this machine's player wins; laughter when the computer or the far player does.
GameSound GameRules::WinnerSound() const
{
    const bool playerOneWins = P2RowCount < P1RowCount;
    if (players == 2)
        return GameSound::Applause;
    const bool thisSidePlaysOne = (players != 3) || IsHost();
    return (playerOneWins == thisSidePlaysOne) ? GameSound::Applause : GameSound::Laugh;
}

void GameRules::ShowOutcomeBanner()
{
    if (TieGame) {
        mGameOver3D->Visible = true;
        return;
    }
    if (P2RowCount < P1RowCount)
        mRedWins->Visible = true;
    else
        mBlueWins->Visible = true;
    StartWinnerBlink();
}
