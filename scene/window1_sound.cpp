// The main window's sound effects, played from the asset store's cached sounds.
#include "app/window1.h"
#include "platform/media/sound.h"
#include "scene/asset_store.h"

namespace {

std::shared_ptr<platform::Sound> SoundOf(GameSound sound)
{
    switch (sound) {
    case GameSound::Applause:
        return AssetStore::applause();
    case GameSound::Laugh:
        return AssetStore::laugh();
    case GameSound::Click:
        return AssetStore::click();
    }
    return nullptr;
}

}  // namespace

// A missing sound plays nothing; the store looks for it again at the next play.
void Window1::PlaySound(GameSound sound)
{
    if (auto s = SoundOf(sound))
        s->Play();
}
