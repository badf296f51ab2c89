/*
 * Turns chord progressions into note events. Dice is a seeded linear congruential generator, and
 * Key::Step maps scale steps to MIDI keys across octaves. ChordOn and Progression build chords
 * from scale degrees. Melody walks a pitch inside a range, taking chord tones on strong eighths
 * and scale steps between them, and draws every rhythm and turn from the caller's Dice, so one
 * seed gives one phrase. Place, Pad, Arpeggio, Bass and Drums write notes into a Song at bar
 * offsets measured in ticks.
 */
#include "composer.h"

#include <algorithm>
#include <cstdlib>

namespace maketunes {

namespace {

// 240 ticks.
constexpr int kEighth = kTicksPerQuarter / 2;
// 80 ticks. A swung offbeat eighth starts at 240 + 80 = 320, two thirds of the way through the
// beat.
constexpr int kSwingDelay = kTicksPerQuarter / 6;

// Only odd eighths are delayed, e.g. eighth 3 with swing starts at 3 × 240 + 80 = 800.
int SwungStart(int eighth, bool swing) { return eighth * kEighth + (swing && eighth % 2 ? kSwingDelay : 0); }

// The chord tone nearest to `near`, searching every octave.
int NearestChordTone(const Chord& chord, int near) {
    // Scans from the lowest octave up and replaces only on a strictly closer key, so on a tie the
    // first key found is kept.
    int best = chord.root;
    for (int octave = -4; octave <= 4; ++octave)
        for (int tone : chord.tones) {
            const int key = chord.root + tone + 12 * octave;
            if (std::abs(key - near) < std::abs(best - near)) best = key;
        }
    return best;
}

// The scale step whose key is nearest to `key`.
int NearestStep(const Key& scale, int key) {
    int best = 0;
    // Steps −21 to 28 span three octaves below to four above for a seven-note scale. Because of
    // the strict comparison, ties keep the lower step.
    for (int step = -21; step <= 28; ++step)
        if (std::abs(scale.Step(step) - key) < std::abs(scale.Step(best) - key)) best = step;
    return best;
}

}  // namespace

int Dice::Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    // Keeps the top 24 bits, then takes them modulo n, so n must be positive.
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
}

int Key::Step(int step) const {
    const int size = static_cast<int>(scale.size());
    // Floor division for negative steps. For example, step −1 in a 7-note scale gives octave −1
    // and index 6, so C major (tonic 60) gives 60 − 12 + 11 = 59.
    const int octave = step >= 0 ? step / size : -((-step + size - 1) / size);
    return tonic + 12 * octave + scale[static_cast<std::size_t>(step - octave * size)];
}

Chord ChordOn(const Key& key, int degree, bool seventh) {
    if (degree > 10) {
        // Degree 15 uses Step(4), the fifth step. In A minor (57) that is 64, giving the major
        // triad 64, 68, 71. The seventh added here is a minor seventh.
        const int root = key.Step(degree - 11);
        return {root, seventh ? std::vector<int>{0, 4, 7, 10} : std::vector<int>{0, 4, 7}};
    }
    const int root = key.Step(degree - 1);
    // Stacks scale thirds. For degree 5 in C major: root 67, then Step(6) = 71 gives 4 and Step(8)
    // = 74 gives 7. With a seventh, Step(10) = 77 gives 10.
    Chord chord{root, {0, key.Step(degree + 1) - root, key.Step(degree + 3) - root}};
    if (seventh) chord.tones.push_back(key.Step(degree + 5) - root);
    return chord;
}

std::vector<Chord> Progression(const Key& key, const std::vector<int>& degrees, bool sevenths) {
    std::vector<Chord> chords;
    for (int degree : degrees) chords.push_back(ChordOn(key, degree, sevenths));
    return chords;
}

std::vector<Note> Melody(const Key& key, const std::vector<Chord>& bars, const MelodyStyle& style, int ticksPerBar, Dice& dice) {
    std::vector<Note> notes;
    // Starts on the first chord's tone nearest the middle of the range, so `bars` must not be
    // empty.
    int pitch = NearestChordTone(bars.front(), (style.low + style.high) / 2);
    int direction = 1;
    // 8 eighths in a 4/4 bar (1920 / 240), 6 in 3/4.
    const int eighthsPerBar = ticksPerBar / kEighth;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const bool last = bar + 1 == bars.size();
        const Rhythm rhythm = last ? Rhythm{{0, eighthsPerBar}}
                                   : style.rhythms[static_cast<std::size_t>(dice.Below(static_cast<int>(style.rhythms.size())))];
        for (auto [start, length] : rhythm) {
            // Turns back within two semitones of either edge, then flips direction at random one
            // time in four.
            if (pitch >= style.high - 2) direction = -1;
            if (pitch <= style.low + 2) direction = 1;
            if (dice.Chance(25)) direction = -direction;
            // Strong eighths fall on the bar's halves: 0 and 4 in 4/4, 0 and 3 in 3/4.
            const bool strong = start % (eighthsPerBar / 2) == 0;
            if (last) {
                // The last bar lands on the tonic triad, whose third (scale[2]) is 4 in major and
                // 3 in minor.
                pitch = NearestChordTone(Chord{key.tonic, {0, key.scale[2], 7}}, pitch);
            } else if (strong) {
                pitch = NearestChordTone(bars[bar], pitch + 2 * direction);
            } else {
                const int leap = dice.Chance(20) ? 2 : 1;
                pitch = key.Step(NearestStep(key, pitch) + leap * direction);
            }
            pitch = std::clamp(pitch, style.low, style.high);
            const int at = static_cast<int>(bar) * ticksPerBar + SwungStart(start, style.swing);
            // The end is swung only inside the bar, so a note reaching the bar line is not pushed
            // past it.
            const int end = static_cast<int>(bar) * ticksPerBar + SwungStart(start + length, style.swing && start + length < eighthsPerBar);
            const int accent = strong ? 8 : 0;
            // Leaves a 20-tick gap and never drops below 120 ticks. Strong notes gain 8 velocity,
            // and every note loses a random 0–7.
            notes.push_back({at, std::max(kEighth / 2, end - at - 20), pitch, style.velocity + accent - dice.Below(8)});
        }
    }
    return notes;
}

void Place(Song& song, int channel, const std::vector<Note>& notes, int atTick) {
    for (const Note& n : notes) song.Note(channel, atTick + n.start, n.length, n.key, n.velocity);
}

void Pad(Song& song, int channel, const std::vector<Chord>& bars, int firstBar, int octave, int velocity) {
    const int length = song.TicksPerBar();
    for (std::size_t i = 0; i < bars.size(); ++i)
        for (int tone : bars[i].tones)
            song.Note(channel, (firstBar + static_cast<int>(i)) * length, length - 10, bars[i].root + tone + 12 * octave, velocity);
}

void Arpeggio(Song& song, int channel, const std::vector<Chord>& bars, int firstBar, int octave,
              const std::vector<int>& order, int step, int velocity) {
    // E.g. 1920 / 240 gives 8 notes a bar.
    const int perBar = song.TicksPerBar() / step;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Chord& chord = bars[i];
        for (int k = 0; k < perBar; ++k) {
            const int index = order[static_cast<std::size_t>(k) % order.size()];
            const int size = static_cast<int>(chord.tones.size());
            // An index past the tone count wraps into the next octave. With a triad, index 3 is
            // the root an octave up and index 5 is the fifth an octave up.
            const int key = chord.root + chord.tones[static_cast<std::size_t>(index % size)] + 12 * (octave + index / size);
            const int at = (firstBar + static_cast<int>(i)) * song.TicksPerBar() + k * step;
            // Each note lasts two steps, so neighbours overlap. Odd-numbered notes are 8 softer.
            song.Note(channel, at, step * 2, key, velocity - (k % 2) * 8);
        }
    }
}

void Bass(Song& song, int channel, const std::vector<Chord>& bars, int firstBar, int octave, bool walking, int velocity) {
    const int beats = song.TicksPerBar() / kTicksPerQuarter;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int root = bars[i].root + 12 * octave;
        // The last bar looks ahead to the first bar's root.
        const int next = bars[(i + 1) % bars.size()].root + 12 * octave;
        for (int beat = 0; beat < beats; ++beat) {
            int key = root;
            if (walking) {
                // Root, the chord's second tone, fifth, then a semitone approach to the next root.
                // For example, root 41 and next 46 give 46 − 41 − 1 = 4, which is key 45. Each
                // chord needs at least two tones.
                const int walk[] = {0, bars[i].tones[1], 7, next > root ? next - root - 1 : next - root + 1};
                key = root + walk[beat % 4];
            } else if (beat % 2 == 1 || (beats == 3 && beat > 0)) {
                if (beats == 3) continue;  // waltz: the bass sounds on the first beat only
                key = root + 7;
            }
            const int at = (firstBar + static_cast<int>(i)) * song.TicksPerBar() + beat * kTicksPerQuarter;
            // The waltz note holds almost the whole bar. Otherwise each note holds a beat less 40
            // ticks.
            const int length = beats == 3 ? song.TicksPerBar() - 40 : kTicksPerQuarter - 40;
            song.Note(channel, at, length, key, velocity - (beat ? 10 : 0));
        }
    }
}

void Drums(Song& song, const std::vector<DrumLine>& lines, int firstBar, int bars, bool swing) {
    for (int bar = 0; bar < bars; ++bar)
        for (const DrumLine& line : lines)
            for (std::size_t k = 0; k < line.hits.size(); ++k) {
                // Each character is one eighth. Any character other than '.' hits: 'x' at 92,
                // anything else at 58.
                if (line.hits[k] == '.') continue;
                const int at = (firstBar + bar) * song.TicksPerBar() + SwungStart(static_cast<int>(k), swing);
                song.Note(kDrums, at, kEighth / 2, line.key, line.hits[k] == 'x' ? 92 : 58);
            }
}

}  // namespace maketunes
