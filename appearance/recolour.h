#pragma once
// Gives the ball, peg and score-figure models a colour by rewriting the diffuse-colour attribute
// at the end of their 3D Metafile text. The texts live in Module1 and keep the colour written
// last; each rewrite starts from the previous one.
#include "appearance/module1.h"

#include <optional>
#include <string>
#include <string_view>

// One colour channel (0 to 255) as the model text writes it: the channel times 1/255 in plain
// decimal (a point, never an exponent, whatever the locale), cut after six characters.
std::string ChannelText(int channel);

// The transparency attribute of the ball model for an opacity of 25 to 100 percent.
std::string TransparencyAttribute(int opacityPercent);

// T with everything from its first "DiffuseColor" on written anew as that attribute in colour c,
// followed by `tail`; nullopt when T holds no "DiffuseColor" (there is no model to colour).
std::optional<std::string> RecolouredText(std::string_view text, Color c, std::string_view tail);

namespace Module1 {

// Each returns false, leaving its text as it was, when a text lacks "DiffuseColor".
// Rewrites ball3DMF in colour c with the transparency of `transamount`. Does not yield.
bool SetBallsToColor(Color c);
// Rewrites peg3DMF in colour c. Does not yield.
bool setPegsToColor(Color c);
// Rewrites Score3DMF(0) to (4) in colour c, yielding to the event loop after each.
bool SetScoreColors(Color c);

}  // namespace Module1
