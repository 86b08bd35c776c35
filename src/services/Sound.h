#pragma once

#include <QByteArray>
#include <QObject>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace kw {

// Plays one .wav file at a time, asynchronously; a new sound cuts off the one playing.
class Sound
{
  public:
    virtual ~Sound() = default;
    // Full path of the file; returns whether playback could be started (or will be, once the
    // back end is ready).
    virtual bool play(const std::string &path) = 0;
    // Brings the back end up now, without waiting for it, so that the first sound need not.
    virtual void prepare() {}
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
// The multimedia library lives in the sound module (soundmodule/): beside the program, else in
// the installed library folder, unless a path is given. Loading it and the twenty-odd libraries
// behind it takes longer than a click should, so it is loaded on a thread of its own, started
// by prepare() or the first sound; the audio system is brought up once it is there. A sound
// asked for before then is played when the back end is ready; a newer one replaces it. Without
// the module every sound is silent, logged once.
class QtSound : public Sound
{
  public:
    enum class State { Idle, Loading, Ready, Unavailable };

    explicit QtSound(std::string modulePath = {});
    ~QtSound() override;
    bool play(const std::string &path) override;
    void prepare() override;

    State state() const { return state_; }
    // The file of the sound started last, empty when it has been cut off or none has started.
    const std::string &playing() const { return playingPath_; }

  private:
    struct Module;
    std::string moduleFile() const;
    void moduleLoaded();
    void start(const std::string &path);

    std::string modulePath_;
    State state_ = State::Idle;
    std::unique_ptr<Module> module_;
    std::thread loader_;
    // Receives the loader's word on the thread of the game.
    QObject mainThread_;
    // Whether each file seen can be played; the module's effect once it has been made.
    std::map<std::string, bool> playable_;
    std::map<std::string, void *> effects_;
    std::string pending_;
    void *playing_ = nullptr;
    std::string playingPath_;
};

} // namespace kw
