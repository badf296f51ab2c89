#pragma once
// The rebuild of every object whose shapes carry a game colour: the 64 balls, the turn marker,
// the 16 pegs and the two score figures. A shape keeps the colour of the text it was made from,
// so a new colour or ball transparency shows only on objects made anew; each keeps what the game
// shows of it (place, visibility, shape index; pegs only their place). The GameObj wrappers stay,
// with their board fields: only the Object3D inside each is new, so code that holds a ball across
// a yield (a ball falling onto its peg) goes on moving the new object.
//
// Shape indices: balls 0 c1, 1 c2, 2 c3 (gold); marker 0 c1, 1 c2; pegs 0 white, 1 c1, 2 c2;
// score figure k shows k, figure 1 in c1 and figure 2 in c2.
#include "appearance/module1.h"
#include "scene/game_obj.h"

#include "platform/scenegraph/group3d.h"

#include <array>
#include <functional>
#include <memory>

// The objects a rebuild replaces and the groups that hold them, as fields of the main window.
struct ColouredObjects {
    std::array<std::shared_ptr<GameObj>, 65>& balls;  // 0 to 63
    std::array<std::shared_ptr<GameObj>, 17>& pegs;   // 0 to 15
    std::shared_ptr<GameObj>& turnIndicator;
    std::array<std::shared_ptr<GameObj>, 3>& scores;  // 1 and 2
    platform::Group3D& view;        // the 3D view's root group
    platform::Group3D& boardGroup;  // holds balls and pegs too
    std::function<void()> displayTurnIndicator;
    std::function<void()> redraw;
};

constexpr double kBallScale = 0.02;
constexpr double kTurnIndicatorScale = 0.075;
constexpr double kPegScale = 0.015;
constexpr double kScoreScale = 0.00005;

// Rebuilds the objects in colours c1 (player 1), c2 (player 2) and c3 (gold balls), the balls
// and the marker with the transparency of Module1::transamount; leaves the three model texts in
// c2. The model texts are recoloured first, yielding to the event loop while the score texts are
// written; the objects are then replaced in one step without yielding, so no event ever sees a
// half-replaced scene. A request made while a rebuild runs (from an event handled during one of
// its yields) does not start a second one inside it: the running rebuild is repeated once it ends
// with the colours asked for last. Does nothing when the scene is not complete.
void RebuildColouredObjects(const ColouredObjects& scene, Color c1, Color c2, Color c3);

// False when the last rebuild met a model text without "DiffuseColor": the objects made from it
// keep the model's own colour.
bool LastRebuildComplete();
