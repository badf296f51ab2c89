#pragma once
// The three game colours as the settings file stores them: hexadecimal digits of the 24-bit
// value red·65536 + green·256 + blue, without prefix.
#include "appearance/module1.h"

#include <string_view>

// Reads the digits 0-9, a-f, A-F up to the first other character; no digit gives 0 (black).
// Only the low 24 bits count, so "1FF4000" reads as FF4000.
Color ParseColorSetting(std::string_view value);

// The colour a stored value gives: an empty value (or a missing key) gives the fallback.
Color ColorFromSetting(std::string_view value, Color fallback);

// The defaults of Color1 (player 1), Color2 (player 2) and Color3 (winner).
inline constexpr Color kDefaultPlayer1Color = RGB(255, 64, 0);
inline constexpr Color kDefaultPlayer2Color = RGB(128, 255, 0);
inline constexpr Color kDefaultWinnerColor = RGB(255, 0, 128);
