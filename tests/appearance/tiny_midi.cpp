#include "tiny_midi.h"

namespace {

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> OneNoteMidi(std::uint8_t note)
{
    // Delta times of 480 ticks are the two variable-length bytes 0x83 0x60.
    const std::vector<std::uint8_t> events = {
        0x00, 0xC0, 0x00,             // piano
        0x00, 0x90, note, 0x64,       // note on
        0x83, 0x60, 0x80, note, 0x40, // note off after a quarter
        0x83, 0x60, 0xFF, 0x2F, 0x00, // end of track after another quarter
    };
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 0, 2);   // format 0
    appendBigEndian(file, 1, 2);   // one track
    appendBigEndian(file, 480, 2); // ticks a quarter
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    appendBigEndian(file, static_cast<std::uint32_t>(events.size()), 4);
    file.insert(file.end(), events.begin(), events.end());
    return file;
}
