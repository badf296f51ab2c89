/*
 * Reads a whole file into a MusicTrack, giving an empty track instead of null when the file cannot
 * be opened or read.
 */
#include "platform/media/music_track.h"

#include <fstream>
#include <iterator>

namespace platform {

std::shared_ptr<MusicTrack> MusicTrack::Open(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::make_shared<MusicTrack>();
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only bad() means a read error; reaching end of file sets eof alone, so a complete read
    // passes.
    if (in.bad())
        return std::make_shared<MusicTrack>();
    return std::make_shared<MusicTrack>(std::move(bytes));
}

}  // namespace platform
