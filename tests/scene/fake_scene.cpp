/*
 * Pointing goes through the real facing code. Music opens only for names still in the host's file
 * set, each open is logged even when it fails, and colours print as six upper-case hex digits.
 */
#include "fake_scene.h"

#include "platform/media/music_track.h"
#include "scene/facing.h"

#include <cstdio>

void RecordingHost::PointObjectAt(platform::Object3D& obj, const platform::Vector3D& target)
{
    FaceToward(obj, target);
}

std::shared_ptr<platform::MusicTrack> RecordingHost::OpenMusicTrack(std::string_view file)
{
    openedTracks.emplace_back(file);
    if (!musicFiles.count(std::string(file)))
        return nullptr;
    return std::make_shared<platform::MusicTrack>(std::vector<std::uint8_t>{'M', 'T', 'h', 'd'});
}

std::string RecordingHost::Hex(Color c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c));
    return text;
}
