/*
 * Tests the music path: playasound choosing a track from Module1::qtsongs, MusicTrack loading
 * files, and MidiPlayer playing tracks. A BufferOutput renders samples on request, so a test
 * decides whether something was heard from the peak sample of a rendered stretch. PlayasoundTest
 * installs a player with SetMusicPlayer and fills the track table, and TearDown removes both. The
 * MidiPlayer tests build players directly: one without its sound font, one with no output, one on
 * the machine's device, and some fed malformed files.
 */
#include "appearance/module1.h"
#include "appearance/music.h"
#include "platform/media/midi_player.h"
#include "platform/media/music_track.h"
#include "tiny_midi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using platform::BufferOutput;
using platform::MidiPlayer;
using platform::MusicTrack;

constexpr float kAudible = 0.005f; // a peak sample that can be heard (the test note peaks near 0.025)
constexpr float kSilent = 1e-3f;   // above what the reverberation leaves 0.3 s after a stop

// The largest absolute sample, or 0 for an empty buffer.
float peak(const std::vector<float>& samples)
{
    float p = 0.0f;
    for (float s : samples)
        p = std::max(p, std::abs(s));
    return p;
}

// A duration in seconds turned into a sample count, truncated. For example 0.4 gives 0.4 ×
// kSampleRate.
int seconds(double s) { return static_cast<int>(s * MidiPlayer::kSampleRate); }

// playasound on a player that renders into a buffer, with tracks 1, 3 and 4 present and the
// file of track 2 missing.
class PlayasoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto output = std::make_unique<BufferOutput>();
        buffer = output.get();
        SetMusicPlayer(std::make_unique<MidiPlayer>(std::move(output)));
        for (int k : {1, 3, 4})
            Module1::qtsongs[k] = std::make_shared<MusicTrack>(OneNoteMidi(static_cast<std::uint8_t>(55 + k)));
        // Opening a missing file gives an empty track rather than null, so slot 2 holds a track
        // with nothing to play.
        Module1::qtsongs[2] = MusicTrack::Open("/nonexistent/sounds/2.mid");
    }
    void TearDown() override
    {
        SetMusicPlayer(nullptr);
        Module1::qtsongs = {};
    }

    BufferOutput* buffer = nullptr;
};

TEST_F(PlayasoundTest, ATrackIsHeardAndLoops)
{
    ASSERT_TRUE(MusicPlayer().Works());
    playasound(1);
    EXPECT_GT(peak(buffer->Render(seconds(0.4))), kAudible);
    // Together with the first render this skips to 3.0 s, so the last render covers 3.0 to 3.4 s.
    buffer->Render(seconds(2.6));
    // The note sounds again from its start each second; here in its fourth pass.
    EXPECT_GT(peak(buffer->Render(seconds(0.4))), kAudible);
}

TEST_F(PlayasoundTest, SwitchingStopsThePreviousTune)
{
    playasound(3);
    buffer->Render(seconds(0.2));
    playasound(2); // its file is missing: silence, and the note of track 3 must be gone
    // Current is the empty track 2, not null: switching to a silent track still replaces the
    // previous tune.
    EXPECT_EQ(MusicPlayer().Current(), Module1::qtsongs[2].get());
    // Lets the reverberation of track 3's note fall below kSilent before silence is measured.
    buffer->Render(seconds(0.3));
    // Track 3 would sound again from 0.8 s on.
    EXPECT_LT(peak(buffer->Render(seconds(1.0))), kSilent);

    playasound(4);
    EXPECT_EQ(MusicPlayer().Current(), Module1::qtsongs[4].get());
    EXPECT_GT(peak(buffer->Render(seconds(0.4))), kAudible);
}

TEST_F(PlayasoundTest, ZeroAndOutOfRangeStopTheMusic)
{
    // 0 and the indexes outside the tracks present (-1 and 5) must each stop the music, leaving
    // Current null.
    for (int stop : {0, -1, 5}) {
        playasound(1);
        buffer->Render(seconds(0.2));
        playasound(stop);
        EXPECT_EQ(MusicPlayer().Current(), nullptr) << stop;
        buffer->Render(seconds(0.3));
        EXPECT_LT(peak(buffer->Render(seconds(1.0))), kSilent) << stop;
    }
}

TEST(MusicTrack, AMissingOrEmptyFileIsAnEmptyTrack)
{
    EXPECT_TRUE(MusicTrack::Open("/nonexistent/1.mid")->empty());
    const auto empty = std::filesystem::temp_directory_path() / "quorvel_empty.mid";
    // Creates a file of zero bytes.
    std::ofstream(empty).close();
    EXPECT_TRUE(MusicTrack::Open(empty)->empty());
    std::filesystem::remove(empty);
}

TEST(MusicTrack, ReadsTheWholeFile)
{
    const auto bytes = OneNoteMidi();
    const auto file = std::filesystem::temp_directory_path() / "quorvel_one_note.mid";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(MusicTrack::Open(file)->bytes(), bytes);
    std::filesystem::remove(file);
}

TEST(MidiPlayer, WithoutItsSoundFontIsSilentAndDoesNotFail)
{
    auto output = std::make_unique<BufferOutput>();
    BufferOutput* buffer = output.get();
    // A missing sound font makes Works false, yet Play still records the track as current and
    // renders silence.
    MidiPlayer player(std::move(output), "/nonexistent/soundfont.sf2");
    EXPECT_FALSE(player.Works());
    auto track = std::make_shared<MusicTrack>(OneNoteMidi());
    player.Play(track);
    EXPECT_EQ(player.Current(), track.get());
    EXPECT_LT(peak(buffer->Render(seconds(0.5))), 1e-6f);
    player.Stop();
}

TEST(MidiPlayer, WithoutAnyOutputIsSilentAndDoesNotFail)
{
    // With no output, Play with a track, Play with null and Stop must all return without failing.
    MidiPlayer player(nullptr);
    EXPECT_FALSE(player.Works());
    player.Play(std::make_shared<MusicTrack>(OneNoteMidi()));
    player.Play(nullptr);
    player.Stop();
}

TEST(MidiPlayer, PlaysOnTheMachinesDeviceOrSilentlyWithoutOne)
{
    // The machine may have no device; either way Stop leaves Current null.
    MidiPlayer player(platform::MakeDeviceOutput());
    player.Play(std::make_shared<MusicTrack>(OneNoteMidi()));
    player.Stop();
    EXPECT_EQ(player.Current(), nullptr);
}

struct BadMidiRow {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

class BadMidiTest : public ::testing::TestWithParam<BadMidiRow> {};

// The looping player would retry such a file (or restart an empty one) without end.
TEST_P(BadMidiTest, IsSilentAndNeverHangs)
{
    auto output = std::make_unique<BufferOutput>();
    BufferOutput* buffer = output.get();
    MidiPlayer player(std::move(output));
    player.Play(std::make_shared<MusicTrack>(GetParam().bytes));
    EXPECT_LT(peak(buffer->Render(seconds(0.5))), 1e-6f);
}

std::vector<std::uint8_t> truncatedMidi()
{
    auto bytes = OneNoteMidi();
    // Dropping the last six bytes makes the track chunk shorter than its header says.
    bytes.resize(bytes.size() - 6);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadMidiTest,
    ::testing::Values(BadMidiRow{"NotMidi", {'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'}},
                      BadMidiRow{"BadHeaderLength", {'M', 'T', 'h', 'd', 0, 0, 0, 99}},
                      BadMidiRow{"TruncatedTrack", truncatedMidi()},
                      BadMidiRow{"NoEvents", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0,
                                              'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
