/*
 * Parses a setting's leading number as a double with std::from_chars, then truncates it to an int.
 */
#include "app/setting_number.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <limits>
#include <system_error>

std::optional<int> SettingNumber(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    // No number at the start yields 0, not nothing: "abc" reads as 0.
    if (result.ec == std::errc::invalid_argument)
        return 0;
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    // Compared as doubles: both bounds are exact there, and the cast below is defined only inside them.
    const double whole = std::trunc(value);
    if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    // Truncation goes towards zero: " +3.9e1x" gives 39 and "-2.5" gives -2.
    return static_cast<int>(whole);
}
