#pragma once
// Numbers stored as decimal text in the settings file, read as the program reads them.
#include <optional>
#include <string_view>

// The leading decimal number of text (blanks and a "+" before it allowed, a fraction and an
// exponent taken), cut towards zero; 0 when the text does not begin with a number. Nothing when
// the number is one no int holds (nan, an infinity, or beyond 32 bits): the caller then reads
// the setting as missing.
std::optional<int> SettingNumber(std::string_view text);
