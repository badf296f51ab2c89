#pragma once
// Board coordinates: a cell (w, l, h), each 0 to 3, lives at BRD index l + 10·w + 100·h; its peg
// is 4·l + w.
#include <cstdint>

namespace rules {

constexpr std::int32_t kPegs = 16;
constexpr std::int32_t kLines = 76;
constexpr std::int32_t kBalls = 64;

constexpr std::int32_t CellIndex(std::int32_t w, std::int32_t l, std::int32_t h) { return l + 10 * w + 100 * h; }
constexpr std::int32_t PegOf(std::int32_t w, std::int32_t l) { return 4 * l + w; }
constexpr bool IsPeg(std::int32_t peg) { return peg >= 0 && peg < kPegs; }

}  // namespace rules
