/*
 * Song collects events in insertion order. Program, Volume and Pan add set-up events at tick 0
 * with order 0, and Note adds a note-on (order 2) and a note-off (order 1) at its end tick. Bytes
 * sorts a copy by tick, then order, and writes tempo and time-signature meta events. It then
 * writes every event with a variable-length delta time and wraps the track in a format-0 header.
 * Bytes leaves events_ untouched, so it can be called again.
 */
#include "midi.h"

#include <algorithm>

namespace maketunes {

namespace {

void PutBigEndian(std::string& out, std::uint32_t value, int bytes) {
    // Writes the high byte first.
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Seven bits per byte, and every byte but the last carries 0x80. For example, 480 = 3 × 128 + 96
// gives 0x83 0x60. Five groups cover 32 bits.
void PutVariableLength(std::string& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7f;
        value >>= 7;
    } while (value);
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<char>(groups[i] | (i ? 0x80 : 0)));
}

std::uint8_t Clamp7(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 127)); }

}  // namespace

Song::Song(int beatsPerMinute, int beatsPerBar) : beatsPerMinute_(beatsPerMinute), beatsPerBar_(beatsPerBar) {}

void Song::Add(int tick, int order, std::uint8_t status, std::uint8_t d1, std::uint8_t d2, int size) {
    events_.push_back({tick, order, status, d1, d2, size});
}

// A program change carries one data byte, so its size is 2 and data2 is not written.
void Song::Program(int channel, int program) { Add(0, 0, static_cast<std::uint8_t>(0xC0 | channel), Clamp7(program), 0, 2); }
// Controllers 7 and 10 are the General MIDI channel volume and pan.
void Song::Volume(int channel, int volume) { Add(0, 0, static_cast<std::uint8_t>(0xB0 | channel), 7, Clamp7(volume), 3); }
void Song::Pan(int channel, int pan) { Add(0, 0, static_cast<std::uint8_t>(0xB0 | channel), 10, Clamp7(pan), 3); }

void Song::Note(int channel, int tick, int length, int key, int velocity) {
    Add(tick, 2, static_cast<std::uint8_t>(0x90 | channel), Clamp7(key), Clamp7(velocity), 3);
    // Order 1 sorts this note-off before any note-on (order 2) at the same tick.
    Add(tick + length, 1, static_cast<std::uint8_t>(0x80 | channel), Clamp7(key), 0, 3);
}

std::string Song::Bytes(int bars) const {
    std::vector<Event> events = events_;
    // Stable, so events with equal tick and order keep the order they were added in.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    const int end = bars * TicksPerBar();
    std::string track;
    // Tempo and time signature first.
    PutVariableLength(track, 0);
    track += "\xFF\x51\x03";
    // Microseconds per quarter note, e.g. 60000000 / 116 = 517241.
    PutBigEndian(track, static_cast<std::uint32_t>(60000000 / beatsPerMinute_), 3);
    PutVariableLength(track, 0);
    track += std::string("\xFF\x58\x04", 3);
    track.push_back(static_cast<char>(beatsPerBar_));
    // Denominator 2^2 (a quarter), 24 MIDI clocks per click, and 8 thirty-seconds per quarter.
    track += std::string("\x02\x18\x08", 3);
    int now = 0;
    for (const Event& e : events) {
        const int tick = std::min(e.tick, end);  // a note sounding past the end stops there
        // Deltas never go negative, because the sorted ticks rise and the clamp caps them at
        // `end`.
        PutVariableLength(track, static_cast<std::uint32_t>(tick - now));
        now = tick;
        track.push_back(static_cast<char>(e.status));
        track.push_back(static_cast<char>(e.data1));
        if (e.size == 3) track.push_back(static_cast<char>(e.data2));
    }
    // Pads the end-of-track event out to exactly `end`.
    PutVariableLength(track, static_cast<std::uint32_t>(end - now));
    track += std::string("\xFF\x2F\x00", 3);
    std::string out = "MThd";
    PutBigEndian(out, 6, 4);
    PutBigEndian(out, 0, 2);  // format 0
    PutBigEndian(out, 1, 2);  // one track
    // The division field: ticks per quarter note.
    PutBigEndian(out, kTicksPerQuarter, 2);
    out += "MTrk";
    PutBigEndian(out, static_cast<std::uint32_t>(track.size()), 4);
    return out + track;
}

}  // namespace maketunes
