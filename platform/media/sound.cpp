#include "platform/media/sound.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {

bool IsRiffWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

}  // namespace

Sound::Sound(const QString& path) : path_(path), effect_(std::make_unique<QSoundEffect>())
{
    effect_->setSource(QUrl::fromLocalFile(path));
}

Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::Load(const QString& path)
{
    if (!IsRiffWave(path))
        return nullptr;
    return std::shared_ptr<Sound>(new Sound(path));
}

std::shared_ptr<Sound> Sound::Load(const std::string& utf8Path) { return Load(QString::fromStdString(utf8Path)); }

void Sound::Play()
{
    // With no output device the effect stays "playing" for ever; stopping first keeps a replay
    // starting from the beginning either way.
    effect_->stop();
    effect_->play();
}

void Sound::Stop() { effect_->stop(); }

}  // namespace platform
