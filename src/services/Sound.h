#pragma once

#include <QByteArray>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
//
// The multimedia library lives in the sound module (soundmodule/), loaded at the first good
// sound: beside the program, else in the installed library folder, unless a path is given.
// Without the module every sound is silent, logged once.
class QtSound : public Sound
{
  public:
    explicit QtSound(std::string modulePath = {});
    ~QtSound() override;
    bool play(const std::string &path) override;

  private:
    struct Module;
    Module *module();

    std::string modulePath_;
    std::unique_ptr<Module> module_;
    bool moduleTried_ = false;
    // An effect of the module per file; null for a file that cannot be played.
    std::map<std::string, void *> effects_;
    void *playing_ = nullptr;
};

} // namespace kw
