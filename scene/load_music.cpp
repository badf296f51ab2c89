// The four music tracks from the "sounds" folder beside the program. Only the first file is
// checked: its presence stands for the whole set.
#include "scene/scene_build.h"

#include <string>

void LoadMusic(SceneTarget& t, SceneHost& host)
{
    if (host.MusicFileExists("1.mid")) {
        for (int k = 1; k <= 4; ++k) {
            const std::string file = std::to_string(k) + ".mid";
            Module1::qtsongs[static_cast<std::size_t>(k)] = host.OpenMusicTrack(file);
            Module1::bkmusic[static_cast<std::size_t>(k)] = host.OpenMusicTrack(file);
        }
    } else {
        host.MsgBox("Unable to load music.");
        t.forcequit = true;
    }
    host.SetProgress(98);
}
