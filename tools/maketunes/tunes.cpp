/*
 * Defines the four tunes. Each one fills an Arrangement (tempo, meter, key, a form of Sections,
 * channel programs and mix), and Start turns it into a Song. Start also returns the chord list
 * with one chord per bar and the bar count, after adding the set-up events and the lead melody on
 * channel 0. Each tune then adds its own accompaniment with the composer.h helpers and returns
 * Bytes for the full bar count. Sections carry a melody seed, so a repeated section replays the
 * same melody.
 */
#include "tunes.h"

#include "composer.h"

#include <utility>
#include <vector>

namespace maketunes {

namespace {

// General MIDI programs (0-based).
enum Program {
    kElectricPiano = 4, kVibraphone = 11, kMarimba = 12, kNylonGuitar = 24, kAcousticBass = 32,
    kFingerBass = 33, kPizzicato = 45, kHarp = 46, kTimpani = 47, kStrings = 48, kFrenchHorn = 60,
    kClarinet = 71, kFlute = 73, kWarmPad = 89,
};
// General MIDI percussion keys.
enum Drum { kKick = 36, kSideStick = 37, kClosedHat = 42, kPedalHat = 44, kRide = 51, kTambourine = 54 };

// Sections of eight bars, laid end to end, with one melody drawn per distinct section.
struct Section {
    std::vector<int> degrees;
    int melodySeed;
};

// Concatenates the sections so the result is indexed by bar number.
std::vector<Chord> Chords(const Key& key, const std::vector<Section>& form, bool sevenths) {
    std::vector<Chord> all;
    for (const Section& s : form) {
        auto part = Progression(key, s.degrees, sevenths);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

void MelodyOverForm(Song& song, int channel, const Key& key, const std::vector<Section>& form,
                    const MelodyStyle& style, bool sevenths) {
    int bar = 0;
    for (const Section& s : form) {
        Dice dice(static_cast<std::uint32_t>(s.melodySeed));  // a repeated section repeats its tune
        // Melody runs once per section, so the lead ends every section on a long tonic-chord tone.
        Place(song, channel, Melody(key, Progression(key, s.degrees, sevenths), style, song.TicksPerBar(), dice),
              bar * song.TicksPerBar());
        // Advances by the section's length, so sections of any length line up with the chords.
        bar += static_cast<int>(s.degrees.size());
    }
}

int BarCount(const std::vector<Section>& form) {
    int bars = 0;
    for (const Section& s : form) bars += static_cast<int>(s.degrees.size());
    return bars;
}

// What every tune sets up alike: tempo, key and form, the instruments from channel 0 up, the
// mixer, and the lead melody on channel 0 over the whole form.
struct Arrangement {
    int beatsPerMinute;
    int beatsPerBar;
    Key key;
    std::vector<Section> form;
    bool sevenths;
    std::vector<int> programs;                 // channel 0 up
    std::vector<std::pair<int, int>> volumes;  // (channel, volume)
    std::vector<std::pair<int, int>> pans;     // (channel, pan)
    MelodyStyle lead;
};

// A tune with its instruments and lead in place, ready for the accompaniment.
struct Started {
    Song song;
    std::vector<Chord> chords;  // one a bar
    int bars;
};

Started Start(const Arrangement& a) {
    Started t{Song(a.beatsPerMinute, a.beatsPerBar), Chords(a.key, a.form, a.sevenths), BarCount(a.form)};
    for (std::size_t channel = 0; channel < a.programs.size(); ++channel)
        t.song.Program(static_cast<int>(channel), a.programs[channel]);
    for (const auto& [channel, volume] : a.volumes) t.song.Volume(channel, volume);
    for (const auto& [channel, pan] : a.pans) t.song.Pan(channel, pan);
    MelodyOverForm(t.song, 0, a.key, a.form, a.lead, a.sevenths);
    return t;
}

}  // namespace

std::string PicnicTune() {
    const Section a{{1, 6, 4, 5, 1, 6, 2, 5}, 11};
    const Section a2{{1, 6, 4, 5, 4, 5, 1, 1}, 12};
    const Section b{{4, 5, 3, 6, 2, 5, 1, 5}, 13};
    // Four bar rhythms in eighths, keys 72 to 88, velocity 88.
    const MelodyStyle flute{{{{0, 2}, {2, 2}, {4, 2}, {6, 2}}, {{0, 3}, {3, 1}, {4, 4}}, {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}}, {{0, 4}, {4, 2}, {6, 2}}},
                            72, 88, 88};
    // 116 bpm in 4/4, C major, form a a2 b a2 (32 bars): flute on 0, guitar on 1, bass on 2. The
    // drum channel gets volume 70.
    auto [song, chords, bars] = Start({116, 4, Key::Major(60), {a, a2, b, a2}, false,
                                       {kFlute, kNylonGuitar, kAcousticBass}, {{kDrums, 70}}, {{0, 70}, {1, 50}}, flute});
    // Eighth-note steps, 8 a bar. Index 3 is the root an octave up.
    Arpeggio(song, 1, chords, 0, -1, {0, 1, 2, 3, 2, 1, 0, 2}, kTicksPerQuarter / 2, 62);
    Bass(song, 2, chords, 0, -2, false, 84);
    // Kick on beats 1 and 3, soft hat on each beat, tambourine on 2 and 4.
    Drums(song, {{kKick, "x...x..."}, {kClosedHat, "o.o.o.o."}, {kTambourine, "..o...o."}}, 0, bars, false);
    return song.Bytes(bars);
}

std::string OpeningTune() {
    const Section a{{1, 5, 6, 4, 1, 5, 4, 5}, 21};
    const Section b{{6, 4, 1, 5, 6, 4, 2, 5}, 22};
    const Section a2{{1, 5, 6, 4, 1, 4, 5, 1}, 23};
    const MelodyStyle horn{{{{0, 4}, {4, 4}}, {{0, 6}, {6, 2}}, {{0, 2}, {2, 2}, {4, 4}}, {{0, 3}, {3, 1}, {4, 2}, {6, 2}}}, 62, 79, 92};
    // 96 bpm, D major (62), form a b a2 (24 bars): horn, strings, harp, timpani.
    auto [song, chords, bars] = Start({96, 4, Key::Major(62), {a, b, a2}, false,
                                       {kFrenchHorn, kStrings, kHarp, kTimpani}, {{1, 80}}, {{2, 90}}, horn});
    Pad(song, 1, chords, 0, -1, 64);
    // Indexes up to 5 take a triad across two octaves and back.
    Arpeggio(song, 2, chords, 0, 0, {0, 1, 2, 3, 4, 5, 4, 3}, kTicksPerQuarter / 2, 66);
    for (int bar = 0; bar < bars; ++bar) {
        // Timpani: root two octaves down on beat 1, and its fifth, softer, on beat 3.
        const int root = chords[static_cast<std::size_t>(bar)].root - 24;
        song.Note(3, bar * song.TicksPerBar(), kTicksPerQuarter, root, 96);
        song.Note(3, bar * song.TicksPerBar() + 2 * kTicksPerQuarter, kTicksPerQuarter, root + 7, 76);
    }
    return song.Bytes(bars);
}

std::string ThinkingTune() {
    // Degree 15 is the major triad on the fifth step, E major in A minor (57).
    const Section a{{1, 4, 7, 3, 6, 4, 15, 15}, 31};
    const Section a2{{1, 4, 7, 3, 6, 4, 15, 1}, 32};
    const Section b{{6, 7, 3, 1, 4, 7, 3, 15}, 33};
    const MelodyStyle vibes{{{{0, 4}, {4, 2}}, {{0, 2}, {2, 2}, {4, 2}}, {{0, 3}, {3, 1}, {4, 2}}, {{0, 2}, {2, 4}}}, 67, 84, 98};
    // 88 bpm in 3/4: vibraphone, warm pad, finger bass, electric piano.
    auto [song, chords, bars] = Start({88, 3, Key::Minor(57), {a, a2, b, a2}, false,
                                       {kVibraphone, kWarmPad, kFingerBass, kElectricPiano}, {{1, 70}}, {}, vibes});
    Pad(song, 1, chords, 0, 0, 64);
    // In 3/4 the bass plays only the first beat of each bar, held through the bar.
    Bass(song, 2, chords, 0, -2, false, 80);
    // Six eighths fill a 3/4 bar, matching the six-entry order.
    Arpeggio(song, 3, chords, 0, 0, {0, 1, 2, 1, 2, 1}, kTicksPerQuarter / 2, 64);
    return song.Bytes(bars);
}

std::string PlayfulTune() {
    const Key key = Key::Major(65);
    const Section a{{1, 6, 2, 5, 1, 6, 2, 5}, 41};
    const Section a2{{1, 4, 3, 6, 2, 5, 1, 1}, 42};
    const Section b{{4, 4, 1, 1, 2, 2, 5, 5}, 43};
    const MelodyStyle marimba{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}}, {{0, 2}, {3, 1}, {4, 1}, {5, 3}}, {{0, 1}, {1, 2}, {3, 1}, {4, 4}}, {{0, 2}, {2, 2}, {4, 1}, {5, 1}, {6, 2}}},
                              72, 89, 90, true};
    // 138 bpm, with sevenths, so every chord has four tones. The walking bass uses tones[1].
    auto [song, chords, bars] = Start({138, 4, key, {a, a2, b, a2}, true,
                                       {kMarimba, kPizzicato, kAcousticBass, kClarinet}, {}, {{0, 40}, {3, 88}}, marimba});
    const MelodyStyle clarinet{{{{0, 6}, {6, 2}}, {{0, 4}, {4, 4}}}, 58, 70, 58};
    Dice counter(44);
    // A counter-melody over all 32 bars with its own Dice. Because Melody runs once over the whole
    // list, only bar 32 gets the long closing note. The clarinet style leaves swing off.
    Place(song, 3, Melody(key, chords, clarinet, song.TicksPerBar(), counter), 0);
    // Short chord stabs on the off-beats.
    for (int bar = 0; bar < bars; ++bar)
        for (int beat : {1, 3})
            for (int tone : chords[static_cast<std::size_t>(bar)].tones)
                song.Note(1, bar * song.TicksPerBar() + beat * kTicksPerQuarter, kTicksPerQuarter / 2,
                          chords[static_cast<std::size_t>(bar)].root + tone - 12, 60);
    // Walking bass, one note a beat.
    Bass(song, 2, chords, 0, -2, true, 86);
    // The drum loop is swung, so its odd eighths land a triplet late.
    Drums(song, {{kKick, "x......."}, {kRide, "x.ox.ox."}, {kSideStick, "..o...o."}, {kPedalHat, "..o...o."}}, 0, bars, true);
    return song.Bytes(bars);
}

}  // namespace maketunes
