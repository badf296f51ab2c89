#pragma once
// A Standard MIDI File (format 0) under construction: notes and program changes on 16
// channels, written with 480 ticks a quarter note.
#include <cstdint>
#include <string>
#include <vector>

namespace maketunes {

constexpr int kTicksPerQuarter = 480;
constexpr int kDrums = 9;  // General MIDI percussion channel (0-based)

class Song {
public:
    Song(int beatsPerMinute, int beatsPerBar);

    void Program(int channel, int program);
    void Volume(int channel, int volume);
    void Pan(int channel, int pan);
    // A note from `tick` lasting `length` ticks; the note-off comes before any note-on at the
    // same tick, so repeated notes restart cleanly.
    void Note(int channel, int tick, int length, int key, int velocity);

    int TicksPerBar() const { return beatsPerBar_ * kTicksPerQuarter; }
    // The file's bytes; the track ends exactly at `bars` bars, so a player looping it keeps time.
    std::string Bytes(int bars) const;

private:
    struct Event {
        int tick;
        int order;  // at one tick: set-up, then note-offs, then note-ons
        std::uint8_t status, data1, data2;
        int size;
    };
    void Add(int tick, int order, std::uint8_t status, std::uint8_t d1, std::uint8_t d2, int size);

    int beatsPerMinute_;
    int beatsPerBar_;
    std::vector<Event> events_;
};

}  // namespace maketunes
