#pragma once
// A short sound effect (WAV). Without a sound card it plays silently and never fails.
#include <QString>

#include <memory>
#include <string>

class QSoundEffect;

namespace platform {

class Sound {
public:
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // The sound in the WAV file, or nullptr when the file is missing or not a RIFF/WAVE file.
    static std::shared_ptr<Sound> Load(const QString& path);
    static std::shared_ptr<Sound> Load(const std::string& utf8Path);
    static std::shared_ptr<Sound> Load(const char* utf8Path) { return Load(std::string(utf8Path)); }

    // Plays once from the start; a play while one is sounding starts it again.
    void Play();
    void Stop();

    const QString& Path() const { return path_; }

private:
    explicit Sound(const QString& path);

    QString path_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace platform
