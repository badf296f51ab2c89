#pragma once
// The game itself: the board, the 76 winning lines, the drop of a ball, the row and win test,
// the end of a game and the computer opponent. The main window derives from this class; what the
// rules need of the presentation (a redraw, a sound, the turn marker, the peer) is the small set
// of virtual steps at the end, which the main window implements and tests replace.
#include "platform/scenegraph/object3d.h"
#include "scene/game_obj.h"

#include <array>
#include <cstdint>
#include <memory>

enum class GameSound { Applause, Laugh, Click };

class GameRules {
public:
    virtual ~GameRules() = default;

    // --- Board model and winning lines ---
    void Initialize();
    void CodeSet1(bool b);

    // --- Row test, turn passing, end of game ---
    std::int32_t Check4GameWon(bool b);
    void NextTurn();
    void DeclareWinner();

    // --- Dropping a ball and the peg highlight ---
    bool droptheball(std::int32_t peg, bool send);
    void updatepiece(std::int32_t peg);

    // --- Computer player ---
    void Play4Computer(bool lookAhead);
    void l190();
    bool Line400(bool lookAhead);
    bool Line410(bool lookAhead);
    bool Line430(bool lookAhead);
    bool Line450(bool lookAhead);
    void PlaceComputerPiece(bool lookAhead);
    bool LookForBadPeg(bool lookAhead);
    bool Line6001(bool lookAhead);
    bool Line6002(bool lookAhead);
    bool Line6003(bool lookAhead);
    bool Line6004(bool lookAhead);
    bool Line6005(bool lookAhead);
    bool Line6006(bool lookAhead);

    // --- Moves asked from outside the rules ---
    // A drop by this machine's player (pointer or keyboard): ignored while a move is in progress,
    // otherwise droptheball(peg, true) and, when placed, CodeSet1(true). True when placed.
    bool PlayerDrop(std::int32_t peg);
    // The peer's drop: droptheball(peg, false) and CodeSet1(true). Refuses a peg outside 0 to 15,
    // and any drop while a move is in progress (the receiver holds its lines until then).
    bool PeerDrop(std::int32_t peg);
    // A drop, its fall, its flash and the computer's answer are running (they yield to the event
    // loop, so input can arrive meanwhile).
    bool MoveInProgress() const { return moveDepth_ > 0; }

    // Marks a move in progress for its lifetime. Anything else that yields while the board is
    // half changed (the next-game reset) holds one so that no drop slips in between its passes.
    class MoveScope {
    public:
        explicit MoveScope(GameRules& rules) : rules_(rules) { ++rules_.moveDepth_; }
        ~MoveScope() { --rules_.moveDepth_; }
        MoveScope(const MoveScope&) = delete;
        MoveScope& operator=(const MoveScope&) = delete;

    private:
        GameRules& rules_;
    };

    // --- State (public fields, as the rest of the game reads and writes them directly) ---
    std::int32_t PL = 1;
    std::array<std::int32_t, 401> BRD{};
    std::array<std::array<std::int32_t, 12>, 76> LM{};
    std::array<std::array<std::int32_t, 2>, 76> LPp{};
    std::array<std::int32_t, 16> Open{};
    std::int32_t p = 0;
    std::int32_t df = 0;
    std::int32_t rc = 0;
    std::int32_t w = 0;
    std::int32_t l = 0;
    std::int32_t nm = 0;
    std::int32_t np = 0;
    std::int32_t yp = 0;
    std::int32_t yc = 0;
    std::int32_t line = 0;
    std::int32_t wp = 0;
    std::int32_t lp = 0;
    std::int32_t hp = 0;
    std::int32_t h = 0;
    std::int32_t zero = 0;
    std::shared_ptr<GameObj> mBoard;
    std::array<std::shared_ptr<GameObj>, 17> mPegs{};
    std::array<std::shared_ptr<GameObj>, 65> mBalls{};
    std::int32_t ballcount = 0;
    std::array<std::int32_t, 16> currenth{};
    std::shared_ptr<platform::Object3D> hand3d;
    std::int32_t startvar = 0;
    std::int32_t players = -1;
    std::shared_ptr<platform::Object3D> mGameOver3D;
    bool ShowGameOver = false;
    std::shared_ptr<GameObj> TurnIndicator;
    bool DidFirstTurn = false;
    std::shared_ptr<platform::Object3D> mRedWins;
    std::shared_ptr<platform::Object3D> mBlueWins;
    bool TieGame = false;
    std::array<bool, 76> myWins{};
    std::int32_t Quads2Win = 3;
    std::int32_t P1RowCount = 0;
    std::int32_t P2RowCount = 0;
    std::array<std::int32_t, 17> BadPegL{};
    std::array<std::int32_t, 17> BadPegW{};
    std::int32_t BadPegCount = 0;
    std::array<std::int32_t, 65> oBallColor{};
    std::array<std::shared_ptr<GameObj>, 3> Scores{};
    std::array<std::int32_t, 3> PlayerScore{};

    // What the rules need of the presentation.
    virtual void DisplayTurnIndicator() = 0;
    virtual void TurnBallsGold() = 0;
    virtual void KeepGameOverAtFront() = 0;

protected:
    virtual void RedrawView() = 0;                     // the 3D view redraws now
    virtual void StartWinnerBlink() = 0;               // the blink timer starts repeating
    virtual void PlaySound(GameSound sound) = 0;       // played once from its start
    virtual void AnnounceDrop(std::int32_t peg) = 0;   // "DropBall" for the peg, to the peer
    virtual bool IsHost() const = 0;                   // this machine hosts the network game
    virtual bool ShowHandChecked() const = 0;          // the Show Hand menu item is checked

private:
    struct PegRule;

    // Row test and end of game.
    void CreditRows(std::int32_t count);
    void FlashNewRow();
    void SaveBallShapes();
    void RestoreBallShapes();
    GameSound WinnerSound() const;
    void ShowOutcomeBanner();

    // Drop.
    void LetBallFall(GameObj& ball, std::int32_t n);
    // A drop asked from outside, refused while a move is in progress; when placed, its count, row
    // test and turn follow. True when placed.
    bool WholeMove(std::int32_t peg, bool send);

    // Computer player.
    bool PlayChain(bool lookAhead);
    void PlayFallbackPeg();
    bool PlayCandidate(bool lookAhead);
    void DrawPeg();
    bool IsDangerousCandidate();
    void RejectCandidate();
    bool PlayRandomPeg(bool lookAhead, const PegRule& rule);
    bool FindLayerRowCandidate();
    bool FindStackCandidate();

    int moveDepth_ = 0;
};
