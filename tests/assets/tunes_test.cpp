// The four music tracks: General MIDI files that loop on a bar line with no note left sounding,
// each with its own tempo and sound, and each heard as about a minute of music through
// FluidSynth with the General MIDI soundfont (rendered into memory, no audio device).
#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string TunePath(int n) { return std::string(QUORVEL_ASSETS_DIR "/tunes/") + std::to_string(n) + ".mid"; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the test needs to know of a one-track file.
struct TrackSummary {
    int ticksPerQuarter = 0;
    int beatsPerBar = 4;
    int microsecondsPerQuarter = 500000;
    int endTick = -1;               // the End of Track event
    int sounding = 0;               // notes still on at the end
    std::set<int> programs;
    bool malformed = false;
};

// Sequential big-endian reader; reading past the end sets ok to false and yields 0, so a truncated
// file ends the parse instead of running off the string.
struct Reader {
    const std::string& bytes;
    std::size_t at;
    bool ok = true;
    int Byte() {
        if (at >= bytes.size()) {
            ok = false;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes[at++]);
    }
    int Fixed(int size) {
        int v = 0;
        for (int i = 0; i < size; ++i) v = (v << 8) | Byte();
        return v;
    }
    // Variable-length quantity of seven bits per byte, with the high bit set on all but the last,
    // at most four bytes; 0x81 0x00 gives 128.
    int Variable() {
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = Byte();
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80)) break;
        }
        return v;
    }
};

// Reads only the first track: the header must open the file and the track id must sit at offset
// 14, right after a six-byte header body.
TrackSummary Summarise(const std::string& bytes) {
    TrackSummary s;
    Reader r{bytes, 0};
    if (bytes.compare(0, 4, "MThd") != 0 || bytes.compare(14, 4, "MTrk") != 0) {
        s.malformed = true;
        return s;
    }
    // Offset 12 holds the division, read as ticks per quarter; offset 22 is past the track id and
    // its four-byte length.
    r.at = 12;
    s.ticksPerQuarter = r.Fixed(2);
    r.at = 22;
    std::map<int, int> on;  // channel·128 + key → count
    int tick = 0, status = 0;
    // Events are read until the End of Track event sets endTick or the bytes run out.
    while (r.ok && s.endTick < 0) {
        tick += r.Variable();
        int first = r.Byte();
        if (first == 0xff) {
            const int type = r.Byte(), length = r.Variable();
            // The meta event's data is skipped by its declared length from here, however much the
            // branches below consumed.
            const std::size_t data = r.at;
            if (type == 0x51) s.microsecondsPerQuarter = r.Fixed(3);
            if (type == 0x58) s.beatsPerBar = r.Byte();
            if (type == 0x2f) s.endTick = tick;
            r.at = data + static_cast<std::size_t>(length);
            continue;
        }
        // A data byte in the status position means running status: the previous status applies and
        // this byte is already the first data byte.
        if (first & 0x80) status = first, first = r.Byte();
        const int kind = status & 0xf0, channel = status & 0x0f;
        // Program change (0xc0) and channel pressure (0xd0) carry one data byte; the other channel
        // messages carry two.
        const int second = (kind == 0xc0 || kind == 0xd0) ? 0 : r.Byte();
        if (kind == 0xc0) s.programs.insert(first);
        // A note-on with velocity 0 counts as a note-off; with the channel·128 + key scheme,
        // channel 9 key 36 is 1188.
        if (kind == 0x90 && second > 0) ++on[channel * 128 + first];
        if (kind == 0x80 || (kind == 0x90 && second == 0)) --on[channel * 128 + first];
    }
    s.malformed = !r.ok;
    for (auto [note, count] : on) s.sounding += count;
    return s;
}

TEST(StoredTunes, EachLoopsOnABarLineWithNothingLeftSounding) {
    std::set<std::pair<int, std::set<int>>> moods;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const TrackSummary s = Summarise(ReadFile(TunePath(n)));
        ASSERT_FALSE(s.malformed);
        ASSERT_GT(s.endTick, 0);
        // With 480 ticks per quarter and 4 beats, a bar is 1920 ticks, so an end at 57600 is
        // exactly 30 bars.
        EXPECT_EQ(s.endTick % (s.ticksPerQuarter * s.beatsPerBar), 0);
        EXPECT_EQ(s.sounding, 0);
        // 57600 / 480 = 120 quarters at 500000 µs each gives 60 seconds.
        const double seconds = s.endTick / static_cast<double>(s.ticksPerQuarter) * s.microsecondsPerQuarter / 1e6;
        EXPECT_GT(seconds, 50.0);
        EXPECT_LT(seconds, 80.0);
        moods.insert({s.microsecondsPerQuarter, s.programs});
    }
    // Each tune must differ from the others in tempo or in its set of programs, so the four pairs
    // are distinct.
    EXPECT_EQ(moods.size(), 4u);
}

// Loudness (RMS) of each second of the tune as FluidSynth plays it.
std::vector<double> Render(const std::string& path) {
    constexpr int kRate = 22050;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::vector<double> loudness;
    // Without the soundfont nothing is rendered and an empty list comes back, which then fails the
    // caller's length check.
    if (fluid_synth_sfload(synth, "/usr/share/sounds/sf2/TimGM6mb.sf2", 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, path.c_str());
        fluid_player_play(player);
        std::vector<float> left(kRate), right(kRate);
        // Each pass writes kRate stereo frames, which is one second, and records their RMS over
        // both channels; rendering stops when the player stops or after 120 seconds.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && loudness.size() < 120) {
            fluid_synth_write_float(synth, kRate, left.data(), 0, 1, right.data(), 0, 1);
            double energy = 0.0;
            for (int i = 0; i < kRate; ++i) energy += left[i] * left[i] + right[i] * right[i];
            loudness.push_back(std::sqrt(energy / (2.0 * kRate)));
        }
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return loudness;
}

TEST(StoredTunes, EachPlaysAsAboutAMinuteOfMusicWithoutGaps) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const TrackSummary s = Summarise(ReadFile(TunePath(n)));
        ASSERT_GT(s.ticksPerQuarter, 0);
        // Whole seconds of music, truncated, from the same tick and tempo arithmetic as the first
        // test; only these seconds are checked for sound.
        const auto music = static_cast<std::size_t>(s.endTick / static_cast<double>(s.ticksPerQuarter) *
                                                    s.microsecondsPerQuarter / 1e6);
        const std::vector<double> loudness = Render(TunePath(n));
        // The player goes on for a few seconds after the last note.
        ASSERT_GE(loudness.size(), music);
        for (std::size_t second = 0; second < music; ++second)
            EXPECT_GT(loudness[second], 0.003) << "quiet at second " << second;
    }
}

}  // namespace
