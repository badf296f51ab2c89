#include "platform/media/midi_player.h"

#include "platform/media/music_track.h"

#include <array>

namespace platform {
namespace {

class DeviceOutput final : public AudioOutput {
public:
    ~DeviceOutput() override { Close(); }

    bool Open(fluid_settings_t* settings, fluid_synth_t* synth) override
    {
        // A driver that finds no server or card returns null at once; the next one is tried.
        for (const char* name : std::array{"pulseaudio", "alsa"}) {
            fluid_settings_setstr(settings, "audio.driver", name);
            driver_ = new_fluid_audio_driver(settings, synth);
            if (driver_)
                return true;
        }
        return false;
    }

    void Close() override
    {
        if (driver_)
            delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }

private:
    fluid_audio_driver_t* driver_ = nullptr;
};

int ignoreEvent(void*, fluid_midi_event_t*) { return FLUID_OK; }

// FluidSynth's looping player retries a file it cannot read, or restarts one that lasts no time,
// without end inside one audio callback, which would hang the sound (or the caller of Render).
// So a track is first played once on a synthesizer of its own, with its events dropped: a file
// that fails to load is not playing after the first block, and an empty one has no ticks.
bool loopsSafely(const MusicTrack& track)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = settings ? new_fluid_synth(settings) : nullptr;
    fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
    bool safe = false;
    if (player && fluid_player_add_mem(player, track.bytes().data(), track.bytes().size()) == FLUID_OK) {
        fluid_player_set_playback_callback(player, ignoreEvent, nullptr);
        fluid_player_set_loop(player, 1);
        fluid_player_play(player);
        std::array<float, 2 * 64> block{};
        fluid_synth_write_float(synth, 64, block.data(), 0, 2, block.data(), 1, 2);
        safe = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && fluid_player_get_total_ticks(player) > 0;
    }
    if (player)
        delete_fluid_player(player);
    if (synth)
        delete_fluid_synth(synth);
    if (settings)
        delete_fluid_settings(settings);
    return safe;
}

}  // namespace

std::unique_ptr<AudioOutput> MakeDeviceOutput() { return std::make_unique<DeviceOutput>(); }

bool BufferOutput::Open(fluid_settings_t*, fluid_synth_t* synth)
{
    synth_ = synth;
    return true;
}

void BufferOutput::Close() { synth_ = nullptr; }

std::vector<float> BufferOutput::Render(int frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2, 0.0f);
    if (synth_ && frames > 0)
        fluid_synth_write_float(synth_, frames, samples.data(), 0, 2, samples.data(), 1, 2);
    return samples;
}

MidiPlayer::MidiPlayer(std::unique_ptr<AudioOutput> output, const std::filesystem::path& soundFont)
    : output_(std::move(output))
{
    settings_ = new_fluid_settings();
    if (!settings_)
        return;
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED)
        return;
    works_ = output_ && output_->Open(settings_, synth_);
}

MidiPlayer::~MidiPlayer()
{
    stopPlayer();
    if (output_)
        output_->Close();
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

void MidiPlayer::Play(std::shared_ptr<const MusicTrack> track)
{
    Stop();
    current_ = std::move(track);
    if (!works_ || !current_ || current_->empty() || !loopsSafely(*current_))
        return;
    player_ = new_fluid_player(synth_);
    if (!player_)
        return;
    const auto& bytes = current_->bytes();
    fluid_player_add_mem(player_, bytes.data(), bytes.size());
    fluid_player_set_loop(player_, -1); // -1: without end
    fluid_player_play(player_);
}

void MidiPlayer::Stop()
{
    stopPlayer();
    current_ = nullptr;
    if (synth_)
        fluid_synth_all_sounds_off(synth_, -1);
}

void MidiPlayer::stopPlayer()
{
    if (!player_)
        return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
}

}  // namespace platform
