#pragma once

#include <QByteArray>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSoundEffect;

namespace kw {

// Plays one .wav file at a time, asynchronously; a new sound cuts off the one playing.
class Sound
{
  public:
    virtual ~Sound() = default;
    // Full path of the file; returns whether playback could be started.
    virtual bool play(const std::string &path) = 0;
};

// What keeps a .wav file from being played, empty when nothing does: it must be a RIFF/WAVE
// file whose 8- or 16-bit PCM "fmt " chunk comes before a "data" chunk of whole frames that
// lies within the file.
std::string wavProblem(const QByteArray &file);

// The real back end over QSoundEffect. A file is checked before the multimedia library sees
// it; a missing or damaged one is silent for the whole run and logged once. Each good file
// keeps its own effect for the whole run, because changing an effect's source can block the
// calling thread while the library's loader is busy. No audio device is silent too.
class QtSound : public Sound
{
  public:
    QtSound();
    ~QtSound() override;
    bool play(const std::string &path) override;

  private:
    // Null for a file that cannot be played.
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect *playing_ = nullptr;
};

} // namespace kw
