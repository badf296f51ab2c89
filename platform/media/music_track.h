#pragma once
// A MIDI file read into memory for the music player. A file that is missing or cannot be read
// gives an empty track, which the player treats as silence.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class MusicTrack {
public:
    MusicTrack() = default;
    explicit MusicTrack(std::vector<std::uint8_t> midiBytes) : bytes_(std::move(midiBytes)) {}

    // Never null: an empty track when the file cannot be read.
    static std::shared_ptr<MusicTrack> Open(const std::filesystem::path& file);

    bool empty() const { return bytes_.empty(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_; // the whole Standard MIDI File
};

}  // namespace platform
