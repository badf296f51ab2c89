#pragma once
// The whole game, started in this process as the program starts it (application object, loading
// window, scene, opening) over temporary settings, with a repeatable random source and a clock
// that never makes a test wait. Helpers drive it the way a player does: real mouse events at the
// view's projection of a peg, real key presses on the view.
#include <QPoint>

#include <functional>
#include <memory>
#include <string>

class App;
class QTimer;

namespace platform {
class Object3D;
class Zeph3DSpace;
}

class TestRuntime;

class GameSession {
public:
    struct Settings {
        int level = 1;       // computer level, 1 to 8
        int rowsToWin = 1;   // 1 to 4
    };

    // Starts the program and waits until the scene stands and the opening runs.
    explicit GameSession(Settings settings);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    class Window1& main() const;
    platform::Zeph3DSpace& view() const;

    // Hands control to the event loop until done() holds or timeoutMs passes; false on timeout.
    static bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 20000);
    static void Pump(int ms);

    // Once "New Game Options" shows, presses button `choice` (1 to 3). Returns at once.
    void ChooseWhenOptionsShow(int choice);
    // Waits for the opening to end and for the choice armed above to start the game.
    bool WaitForPlay(int timeoutMs = 30000);
    // Chooses the game when the options show, and waits for it to start and for the first game's
    // swoop to end, so the camera stands still.
    bool PlayAfterOpening(int choice);

    // A pixel of the view where the peg itself (not a ball on it) is seen; (-1, -1) when none.
    QPoint PegPixel(int peg) const;
    // A pixel of the view where obj is what is seen (nullptr: the sky); (-1, -1) when none.
    QPoint PixelShowing(const platform::Object3D* obj) const;
    // Moves the pointer to a pixel, from next to it, so the view hears a move.
    void PointAt(QPoint at);
    // Moves the pointer onto the peg; true when the peg is then highlighted.
    bool PointAtPeg(int peg);
    // Points at the peg and clicks there.
    bool ClickPeg(int peg);
    void ClickAt(QPoint at);
    // Holds the key down, after the keyboard's rate limit has passed, until done() holds (the
    // main tick has acted on it); false when it did not within maxMs.
    bool PressKeyUntil(int qtKey, const std::function<bool()>& done, int maxMs = 3000);
    // Holds the key for a few main ticks, for keys that should change nothing.
    void TapKey(int qtKey);

    // Runs hook at every cooperative yield of the game, before the event loop turns; an empty
    // hook removes it.
    void OnYield(std::function<void()> hook);
    // Moves the clock past the quarter second the keyboard waits between drops.
    void SkipKeyLimit();

    // Saves the view's picture as build/screens/<name>.png.
    void Screenshot(const std::string& name) const;

private:
    std::unique_ptr<TestRuntime> runtime_;
    std::unique_ptr<App> app_;
    std::unique_ptr<QTimer> chooser_;
    std::string home_;
    int argc_ = 1;
    char arg0_[8] = "test";
    char* argv_[2] = {arg0_, nullptr};
};
