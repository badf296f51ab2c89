#pragma once
// The program-wide shared state: the model texts that recolouring edits, the three game colours,
// the ball transparency, the scenery the culling hides, the option tiles, the music tracks and
// two flags. Everything runs on the event thread, so the globals are read and written directly.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class GameObj;
namespace platform {
class Object3D;
class Picture;
class MusicTrack;
}  // namespace platform

// A 24-bit RGB colour: red in bits 16-23, green 8-15, blue 0-7.
using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b)
{
    return (static_cast<Color>(r & 255) << 16) | (static_cast<Color>(g & 255) << 8) | static_cast<Color>(b & 255);
}

namespace Module1 {

extern std::int32_t timeforbirds;   // bird fly-by during play: 0 idle, 1 due, 2 flying
extern bool NGOUp;                  // the "New Game Options" window is open
extern std::int32_t transamount;    // ball opacity in percent, 25 to 100
extern std::array<std::shared_ptr<platform::Object3D>, 7> extratables; // 2, 3, 5 used
extern std::array<std::shared_ptr<GameObj>, 21> tob;                   // 1 to 20 used
extern std::shared_ptr<platform::Picture> full, full1, full2;          // option tiles lit
extern std::shared_ptr<platform::Picture> grey, grey1, grey2;          // option tiles greyed
extern std::array<Color, 6> ccolor; // 1 player 1, 2 player 2, 3 winner
extern std::string peg3DMF;
extern std::string ball3DMF;
extern std::array<std::string, 5> Score3DMF;
extern std::shared_ptr<platform::Object3D> clouds2;
extern std::shared_ptr<platform::Object3D> windmill;
extern std::array<std::shared_ptr<platform::MusicTrack>, 5> qtsongs; // 1 to 4 used
extern std::array<std::shared_ptr<platform::MusicTrack>, 5> bkmusic; // 1 to 4 used

// Drops every object, picture, track and text the module holds (at program end).
void Release();

}  // namespace Module1
