/*
 * Checks .wav files and plays them one at a time through a sound module loaded at run time. The
 * state goes from Idle to Loading, then to Ready or Unavailable. A loader thread only loads the
 * library and posts moduleLoaded back through mainThread_, so the state, the pending path and the
 * effects are touched on the game's thread alone. A sound asked for during loading waits in
 * pending_ and starts once the entry points are resolved.
 */
#include "services/Sound.h"

#include "services/Log.h"
#include "services/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstdint>
#include <cstring>
#include <utility>

namespace kw {
namespace {

// Reads four bytes, lowest first: 24 08 00 00 in hex gives 0x824. The top byte is cast before its
// shift because a value from 0x80 up would not fit in a signed int.
uint32_t u32(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t u16(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

} // namespace

std::string wavProblem(const QByteArray &file)
{
    // The multimedia library waits for ever on a file that promises more than it holds, so
    // every size is checked against the file itself.
    const char *d = file.constData();
    // Sizes are held in 64 bits so that adding a 32-bit chunk size to a position cannot wrap round
    // and pass the checks below.
    const uint64_t size = static_cast<uint64_t>(file.size());
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return "not a RIFF/WAVE file";
    // The RIFF size leaves out its own 8-byte header: a 44-byte file may state at most 36. The
    // least is 4, for the WAVE mark.
    if (u32(d + 4) < 4 || 8 + uint64_t{u32(d + 4)} > size) return "RIFF size beyond the end of the file";
    uint32_t blockAlign = 0;
    for (uint64_t pos = 12; pos + 8 <= size;) {
        const char *id = d + pos;
        const uint64_t chunk = u32(d + pos + 4);
        const char *body = d + pos + 8;
        if (pos + 8 + chunk > size) return std::string(id, 4) + " chunk beyond the end of the file";
        // A non-zero blockAlign means the format has been read, so a second fmt chunk is skipped
        // like any unknown one.
        if (std::memcmp(id, "fmt ", 4) == 0 && blockAlign == 0) {
            // The fields read below reach up to byte 16 of the chunk.
            if (chunk < 16 || chunk % 2 != 0) return "fmt chunk of a wrong size";
            const uint16_t tag = u16(body), channels = u16(body + 2), bits = u16(body + 14);
            const uint32_t rate = u32(body + 4);
            if (tag != 1) return "not PCM";
            if (channels < 1 || channels > 8 || (bits != 8 && bits != 16) || rate < 1000 || rate > 192000)
                return "unsupported PCM format";
            // One frame in bytes: 2 channels of 16 bits give 4, and the data size must then be a
            // multiple of 4.
            blockAlign = channels * bits / 8u;
            if (u16(body + 12) != blockAlign) return "fmt chunk with a wrong block size";
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (blockAlign == 0) return "data chunk before the fmt chunk";
            if (chunk == 0 || chunk % blockAlign != 0) return "data chunk of a wrong size";
            return {};
        }
        // Chunks start at even offsets, so an odd one is followed by a pad byte: 5 bytes of
        // content move pos by 8 + 5 + 1 = 14.
        pos += 8 + chunk + (chunk & 1);
    }
    return blockAlign == 0 ? "no fmt chunk" : "no data chunk";
}

// The entry points of the sound module (soundmodule/SoundModule.cpp).
struct QtSound::Module
{
    QLibrary library;
    void (*startAudio)() = nullptr;
    void *(*open)(const char *) = nullptr;
    void (*play)(void *) = nullptr;
    void (*stop)(void *) = nullptr;
    void (*close)(void *) = nullptr;
};

QtSound::QtSound(std::string modulePath) : modulePath_(std::move(modulePath)) {}

// The loader uses module_ and mainThread_, so it must be joined before the members go. Effects
// exist only once the module was ready, so module_ is set whenever there is one to close.
QtSound::~QtSound()
{
    // Loading a library cannot be broken off, and it ends.
    if (loader_.joinable()) loader_.join();
    // The module stays loaded: its library's threads may outlive the effects.
    for (auto &[path, effect] : effects_)
        if (effect) module_->close(effect);
}

std::string QtSound::moduleFile() const
{
    if (!modulePath_.empty()) return modulePath_;
    // Beside the program in the build tree, else where the install put it, found from the
    // program first so that an install under any prefix finds its own.
    const QString program = QCoreApplication::applicationDirPath();
    QString file = program + "/libkwsoundqt.so";
#ifdef KW_INSTALL_LIB_DIR
    if (!QFileInfo(file).isFile()) file = QDir::cleanPath(program + "/" KW_BIN_TO_LIB_DIR "/libkwsoundqt.so");
    if (!QFileInfo(file).isFile()) file = QStringLiteral(KW_INSTALL_LIB_DIR "/libkwsoundqt.so");
#endif
    return file.toStdString();
}

void QtSound::prepare()
{
    // Only the first call does anything; a failed load is not tried again.
    if (state_ != State::Idle) return;
    state_ = State::Loading;
    module_ = std::make_unique<Module>();
    module_->library.setFileName(QString::fromStdString(moduleFile()));
    loader_ = std::thread([this] {
        module_->library.load();
        QMetaObject::invokeMethod(
            &mainThread_, [this] { moduleLoaded(); }, Qt::QueuedConnection);
    });
}

void QtSound::moduleLoaded()
{
    // The loader posted this call as its last act, so the join hardly waits.
    loader_.join();
    Module &m = *module_;
    if (m.library.isLoaded()) {
        m.startAudio = reinterpret_cast<void (*)()>(m.library.resolve("kwSoundStartAudio"));
        m.open = reinterpret_cast<void *(*)(const char *)>(m.library.resolve("kwSoundOpen"));
        m.play = reinterpret_cast<void (*)(void *)>(m.library.resolve("kwSoundPlay"));
        m.stop = reinterpret_cast<void (*)(void *)>(m.library.resolve("kwSoundStop"));
        m.close = reinterpret_cast<void (*)(void *)>(m.library.resolve("kwSoundClose"));
    }
    // Covers both a library that did not load and one that lacks an entry point.
    if (!m.startAudio || !m.open || !m.play || !m.stop || !m.close) {
        logProblem("no sound", m.library.errorString().toStdString());
        state_ = State::Unavailable;
        pending_.clear();
        return;
    }
    // Finding the audio device, and any sound server, is the rest of the back end's start.
    m.startAudio();
    state_ = State::Ready;
    if (!pending_.empty()) start(std::exchange(pending_, {}));
}

bool QtSound::play(const std::string &path)
{
    // The old sound is cut off and a waiting one dropped before the new file is looked at, so an
    // unplayable file still brings silence.
    if (playing_) module_->stop(playing_);
    playing_ = nullptr;
    playingPath_.clear();
    pending_.clear();
    // The file is read and checked only at its first request; later ones reuse the stored answer,
    // even if the file has changed since.
    auto [it, fresh] = playable_.try_emplace(path, false);
    if (fresh) {
        const auto bytes = readRegularFile(path, kSoundFileLimit);
        const std::string problem = bytes ? wavProblem(*bytes) : "missing, unreadable or not a sound file";
        if (!problem.empty()) logProblem("sound " + path + " is not played", problem);
        it->second = problem.empty();
    }
    if (!it->second) return false;
    switch (state_) {
    case State::Idle:
        prepare();
        [[fallthrough]];
    case State::Loading:
        // True here means accepted, not yet playing; a later request overwrites the path.
        pending_ = path;
        return true;
    case State::Ready:
        start(path);
        return playing_ != nullptr;
    case State::Unavailable:
        break;
    }
    return false;
}

void QtSound::start(const std::string &path)
{
    // A reference into the map, so the opened effect is stored for reuse. After a failed open the
    // entry stays null, and the next request tries again.
    void *&effect = effects_[path];
    if (!effect) effect = module_->open(path.c_str());
    if (!effect) return;
    playing_ = effect;
    playingPath_ = path;
    module_->play(effect);
}

} // namespace kw
