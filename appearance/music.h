#pragma once
// The background-music switch of the music menu and of each opening.
#include <memory>

namespace platform {
class MidiPlayer;
}

// n = 1 to 4 loops music track n (Module1::qtsongs(n)) from its start, stopping what played;
// 0, or any number outside 1 to 4, stops the music. A missing track plays silence.
void playasound(int n);

// The player playasound uses; made on first use with the machine's sound device.
platform::MidiPlayer& MusicPlayer();
// Installs another player (a test's, rendering into a buffer); nullptr brings back the default.
void SetMusicPlayer(std::unique_ptr<platform::MidiPlayer> player);
