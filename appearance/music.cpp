/*
 * Keeps one MIDI player, made on first use unless a test installs its own, and starts or stops
 * qtsongs tracks on it.
 */
#include "appearance/music.h"

#include "appearance/module1.h"
#include "platform/media/midi_player.h"
#include "platform/media/music_track.h"

namespace {

std::unique_ptr<platform::MidiPlayer>& installedPlayer()
{
    static std::unique_ptr<platform::MidiPlayer> player;
    return player;
}

}  // namespace

platform::MidiPlayer& MusicPlayer()
{
    auto& player = installedPlayer();
    if (!player)
        player = std::make_unique<platform::MidiPlayer>(platform::MakeDeviceOutput());
    return *player;
}

void SetMusicPlayer(std::unique_ptr<platform::MidiPlayer> player) { installedPlayer() = std::move(player); }

void playasound(int n)
{
    auto& player = MusicPlayer();
    // qtsongs has five entries, so only 1 to 4 play; 0, 5 or -1 stop the player.
    if (n < 1 || n >= static_cast<int>(Module1::qtsongs.size())) {
        player.Stop();
        return;
    }
    player.Play(Module1::qtsongs[static_cast<std::size_t>(n)]);
}
