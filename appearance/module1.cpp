/*
 * Defines the Module1 globals declared in the header, each starting at zero, empty or null.
 */
#include "appearance/module1.h"

namespace Module1 {

std::int32_t timeforbirds = 0;
bool NGOUp = false;
std::int32_t transamount = 0;
std::array<std::shared_ptr<platform::Object3D>, 7> extratables{};
std::array<std::shared_ptr<GameObj>, 21> tob{};
std::shared_ptr<platform::Picture> full, full1, full2;
std::shared_ptr<platform::Picture> grey, grey1, grey2;
std::array<Color, 6> ccolor{};
std::string peg3DMF;
std::string ball3DMF;
std::array<std::string, 5> Score3DMF{};
std::shared_ptr<platform::Object3D> clouds2;
std::shared_ptr<platform::Object3D> windmill;
std::array<std::shared_ptr<platform::MusicTrack>, 5> qtsongs{};
std::array<std::shared_ptr<platform::MusicTrack>, 5> bkmusic{};

void Release()
{
    // Assigning {} resets every element, so each pointer becomes null and each text empty; the
    // arrays keep their size.
    extratables = {};
    tob = {};
    full = full1 = full2 = grey = grey1 = grey2 = nullptr;
    peg3DMF.clear();
    ball3DMF.clear();
    Score3DMF = {};
    clouds2 = windmill = nullptr;
    qtsongs = {};
    bkmusic = {};
}

}  // namespace Module1
