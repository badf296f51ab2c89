#pragma once
// Helpers that turn a chord progression into parts: pads, arpeggios, bass lines, drum loops and
// a melody made from rhythm patterns and chord tones. Each draws from a fixed random sequence,
// so a tune is the same on every run.
#include "midi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace maketunes {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    int Below(int n);
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint32_t state_;
};

// A key: its tonic (MIDI key number) and its scale as semitone steps from the tonic.
struct Key {
    int tonic;
    std::vector<int> scale;
    static Key Major(int tonic) { return {tonic, {0, 2, 4, 5, 7, 9, 11}}; }
    static Key Minor(int tonic) { return {tonic, {0, 2, 3, 5, 7, 8, 10}}; }
    // The key number of scale step `step` (0 = tonic; may be negative or past an octave).
    int Step(int step) const;
};

struct Chord {
    int root;                // MIDI key in the octave above middle C's C
    std::vector<int> tones;  // semitones above the root
};

// The chord on scale degree 1 to 7 (triad, or with its seventh); a degree above 10 is the
// major triad on degree minus 10 (e.g. 15: the major dominant in a minor key).
Chord ChordOn(const Key& key, int degree, bool seventh = false);
std::vector<Chord> Progression(const Key& key, const std::vector<int>& degrees, bool sevenths = false);

// A note of a melody: start and length in ticks from the phrase start, key and velocity.
struct Note {
    int start, length, key, velocity;
};

// Bar rhythms as (start, length) in eighths.
using Rhythm = std::vector<std::pair<int, int>>;

struct MelodyStyle {
    std::vector<Rhythm> rhythms;  // one is drawn per bar; the phrase's last bar holds one long note
    int low, high;                // range of keys
    int velocity;
    bool swing = false;           // offbeat eighths come a triplet late
};

std::vector<Note> Melody(const Key& key, const std::vector<Chord>& bars, const MelodyStyle& style, int ticksPerBar, Dice& dice);
void Place(Song& song, int channel, const std::vector<Note>& notes, int atTick);

// Accompaniment, one chord a bar from `firstBar`.
void Pad(Song& song, int channel, const std::vector<Chord>& bars, int firstBar, int octave, int velocity);
// Chord tones in the given order of tone indexes, one each `step` ticks, through each bar.
void Arpeggio(Song& song, int channel, const std::vector<Chord>& bars, int firstBar, int octave,
              const std::vector<int>& order, int step, int velocity);
// Root on the bar's first beat, fifth (or walking tones) on the others.
void Bass(Song& song, int channel, const std::vector<Chord>& bars, int firstBar, int octave, bool walking, int velocity);
// A drum loop: one string per instrument, one character per eighth ('x' loud, 'o' soft, '.' rest).
struct DrumLine {
    int key;
    std::string hits;
};
void Drums(Song& song, const std::vector<DrumLine>& lines, int firstBar, int bars, bool swing);

}  // namespace maketunes
