#pragma once
// Plays one MIDI track at a time in a loop through a FluidSynth synthesizer and a General MIDI
// soundfont. Music is a nicety: when the soundfont cannot be loaded or no audio device opens
// (a machine without a sound card), the player stays silent and every call still succeeds.
#include <fluidsynth.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class MusicTrack;

// Where the synthesizer's sound goes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts taking sound from `synth`; false when there is nowhere to send it.
    virtual bool Open(fluid_settings_t* settings, fluid_synth_t* synth) = 0;
    virtual void Close() = 0;
};

// The machine's sound device (PulseAudio, then ALSA), fed by FluidSynth's own audio thread.
std::unique_ptr<AudioOutput> MakeDeviceOutput();

// No device: the sound is rendered only when asked for, so a test can listen to it.
class BufferOutput final : public AudioOutput {
public:
    bool Open(fluid_settings_t* settings, fluid_synth_t* synth) override;
    void Close() override;
    // Renders `frames` stereo frames at kSampleRate, interleaved left/right; silence when closed.
    std::vector<float> Render(int frames);

private:
    fluid_synth_t* synth_ = nullptr;
};

class MidiPlayer {
public:
    static constexpr int kSampleRate = 44100;
    static inline const std::filesystem::path kGeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    // `output` is opened at once; nullptr or a failing output leaves the player silent.
    explicit MidiPlayer(std::unique_ptr<AudioOutput> output,
                        const std::filesystem::path& soundFont = kGeneralMidiSoundFont);
    ~MidiPlayer();
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    // Stops what plays and loops `track` from its start; an empty or null track is silence.
    void Play(std::shared_ptr<const MusicTrack> track);
    // Stops the music and cuts off every sounding note.
    void Stop();

    // The track chosen last (nullptr after Stop), whether or not it can be heard.
    const MusicTrack* Current() const { return current_.get(); }
    // True when a synthesizer with its soundfont sends sound to an open output.
    bool Works() const { return works_; }

private:
    void stopPlayer();

    std::unique_ptr<AudioOutput> output_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::shared_ptr<const MusicTrack> current_;
    bool works_ = false;
};

}  // namespace platform
