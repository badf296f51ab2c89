#pragma once
// A Standard MIDI File small enough to build in a test: one note of a piano.
#include <cstdint>
#include <vector>

// Format 0 at 480 ticks a quarter and 120 beats a minute: `note` sounds from 0 to 0.5 s and the
// track ends at 1 s.
std::vector<std::uint8_t> OneNoteMidi(std::uint8_t note = 60);
