#include "scene/color_setting.h"

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

Color ParseColorSetting(std::string_view value)
{
    // Unsigned arithmetic wraps modulo 2^32, which keeps the low 24 bits exact however many
    // digits the value has.
    std::uint32_t n = 0;
    for (char c : value) {
        const int d = HexDigit(c);
        if (d < 0)
            break;
        n = n * 16u + static_cast<std::uint32_t>(d);
    }
    return n & 0xFFFFFFu;
}

Color ColorFromSetting(std::string_view value, Color fallback)
{
    return value.empty() ? fallback : ParseColorSetting(value);
}
