#pragma once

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

// The real back end: one QSoundEffect. A missing file or no audio device is silent.
class QtSound : public Sound
{
  public:
    QtSound();
    ~QtSound() override;
    bool play(const std::string &path) override;

  private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace kw
