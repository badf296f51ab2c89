#pragma once
// The rules with presentation steps that do nothing, for tests and benchmarks that drive the
// rules or build the scene where nothing is shown or heard.
#include "rules/game_rules.h"

class QuietRules : public GameRules {
public:
    void DisplayTurnIndicator() override {}
    void TurnBallsGold() override {}
    void KeepGameOverAtFront() override {}

    bool host = false;  // what IsHost answers

protected:
    void RedrawView() override {}
    void StartWinnerBlink() override {}
    void PlaySound(GameSound) override {}
    void AnnounceDrop(std::int32_t) override {}
    bool IsHost() const override { return host; }
    bool ShowHandChecked() const override { return false; }
};
