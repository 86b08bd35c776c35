#include "services/Sound.h"
#include "app/App.h"
#include "core/MediaFiles.h"
#include "fakes/FakeServices.h"
#include "fakes/UserClick.h"
#include "shell/Titlefrm.h"
#include "support/Child.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {
namespace {

// RIFF stores numbers with the lowest byte first, whatever the machine's own order: 200 becomes C8
// 00 00 00.
QByteArray le32(uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}
QByteArray le16(uint16_t v)
{
    // The low half comes first in le32, so its first two bytes are the 16-bit form.
    return le32(v).left(2);
}
// Writes the body's true length and adds no padding. A body of odd length needs its extra zero
// byte from the caller, as the padded case does after "abc".
QByteArray chunk(const char *id, const QByteArray &body)
{
    return QByteArray(id, 4) + le32(static_cast<uint32_t>(body.size())) + body;
}
// The defaults describe 16-bit mono at 22050 frames a second: a block size of 1 * 16 / 8 = 2 and a
// byte rate of 44100. The body is 16 bytes long, in a chunk of 24.
QByteArray fmt(uint16_t tag = 1, uint16_t channels = 1, uint32_t rate = 22050, uint16_t bits = 16)
{
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return chunk("fmt ",
                 le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits));
}
// The size counts what follows the size field, so the four letters of WAVE are added to the
// chunks. The first eight bytes are not counted.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}
// A short good sound: 100 frames of 16-bit mono.
QByteArray goodWav()
{
    // The layout gives the offsets used below: RIFF size at 4, fmt size at 16, block size at 32,
    // data size at 40, samples from 44. The whole file has 244 bytes and its RIFF size is 236.
    return riff(fmt() + chunk("data", QByteArray(200, '\x10')));
}
// The same bytes with one 32-bit field replaced.
QByteArray patched(QByteArray b, int at, uint32_t v)
{
    // Overwrites four bytes in place, so the file keeps its length and only the stated value
    // becomes false.
    b.replace(at, 4, le32(v));
    return b;
}

TEST(WavCheck, OnlyAWholePcmFileWithinItsOwnSizeIsPlayed)
{
    const QByteArray good = goodWav();
    // The data chunk's size field comes right after its name, at 36 + 4 = 40.
    const int dataSize = good.indexOf("data") + 4;
    QByteArray rifx = good;
    rifx.replace(0, 4, "RIFX");
    QByteArray padded =
        riff(chunk("LIST", "abc") + QByteArray(1, '\0') + fmt() + chunk("data", QByteArray(4, 1)));
    // Each bad file breaks one rule. A RIFF size of 244 is 8 more than the file can hold; 201 data
    // bytes leave half a 2-byte frame; mid(8, 14) drops the chunk header and the last two bytes of
    // the fmt body. The value 0x00100004 covers two 16-bit fields at once: it makes the block size
    // 4 and writes the 16 bits per sample back unchanged.
    const struct
    {
        const char *name;
        QByteArray file;
        bool playable;
    } cases[] = {
        {"good", good, true},
        {"a chunk of another kind first, padded to an even size", padded, true},
        {"trailing bytes after the data", good + "junk", true},
        {"stereo 8-bit", riff(fmt(1, 2, 11025, 8) + chunk("data", QByteArray(10, 1))), true},
        {"empty", QByteArray(), false},
        {"one byte short", good.chopped(1), false},
        {"header only", good.left(44), false},
        {"garbage", QByteArray(4000, '\x5a'), false},
        {"big-endian RIFX", rifx, false},
        {"data size beyond the file", patched(good, dataSize, 100000), false},
        {"data size of zero", riff(fmt() + chunk("data", {})), false},
        {"data size not whole frames", riff(fmt() + chunk("data", QByteArray(201, 1))), false},
        {"RIFF size beyond the file", patched(good, 4, static_cast<uint32_t>(good.size())), false},
        {"RIFF size too small to hold WAVE", patched(good, 4, 2), false},
        {"fmt chunk too short", riff(chunk("fmt ", fmt().mid(8, 14)) + chunk("data", QByteArray(2, 1))),
         false},
        {"fmt size beyond the file", patched(good, 16, 0xFFFFFFF0u), false},
        {"float samples", riff(fmt(3, 1, 22050, 32) + chunk("data", QByteArray(8, 1))), false},
        {"24-bit", riff(fmt(1, 1, 22050, 24) + chunk("data", QByteArray(6, 1))), false},
        {"no channels", riff(fmt(1, 0) + chunk("data", QByteArray(2, 1))), false},
        {"rate of zero", riff(fmt(1, 1, 0) + chunk("data", QByteArray(2, 1))), false},
        {"wrong block size", patched(good, 32, 0x00100004), false},
        {"data before fmt", riff(chunk("data", QByteArray(2, 1)) + fmt()), false},
        {"no data chunk", riff(fmt()), false},
    };
    // wavProblem returns an empty text for a playable file and a reason otherwise; a mismatch
    // prints that reason.
    for (const auto &c : cases)
        EXPECT_EQ(wavProblem(c.file).empty(), c.playable) << c.name << ": " << wavProblem(c.file);
}

// The real back end with damaged files, then good ones, twice over: every call returns at
// once and nothing waits on the library's loader, not even the end of the run. Each damaged
// file is logged once.
TEST(QtSound, DamagedFilesAreSilentAndNeverBlock)
{
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    const QByteArray good = goodWav();
    const std::pair<const char *, QByteArray> files[] = {
        {"truncated.wav", good.chopped(1)},
        {"empty.wav", QByteArray()},
        {"garbage.wav", QByteArray(3000, '\x77')},
        {"bigdata.wav", patched(good, good.indexOf("data") + 4, 1 << 20)},
        {"bigriff.wav", patched(good, 4, 1 << 20)},
        {"good.wav", good},
        {"good2.wav", riff(fmt(1, 2, 44100, 16) + chunk("data", QByteArray(4000, 3)))},
    };
    for (const auto &[name, bytes] : files) {
        // The file object goes out of scope in each round, which closes it, so the bytes are on
        // disk before the child starts.
        QFile f(QString::fromStdString(d + "/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Opening a pipe for reading waits until someone writes to it. Nobody does here, so play()
    // must turn it down without such an open.
    ASSERT_EQ(mkfifo((d + "/pipe.wav").c_str(), 0644), 0);
    const std::string log = d + "/log.txt";

    // The child's result tells the failures apart: 10 for no log file, 11 for a wrong answer from
    // play(), 12 for a slow call, and -1 when the child hung.
    const int rc = test::inChild(10, [&] {
        // Sends the child's error output to a file the parent can read once the child has ended.
        if (!std::freopen(log.c_str(), "w", stderr)) return 10;
        int slow = 0;
        {
            // The inner scope destroys the service inside the child, so a hang while shutting down
            // is caught as well.
            QtSound sound(KW_SOUND_MODULE);
            for (int round = 0; round < 2; ++round) {
                for (const char *name :
                     {"truncated.wav", "good.wav", "empty.wav", "good2.wav", "garbage.wav", "pipe.wav",
                      "bigdata.wav", "bigriff.wav", "missing.wav", "good.wav", "good2.wav"}) {
                    QElapsedTimer t;
                    t.start();
                    const bool started = sound.play(d + "/" + name);
                    // The first good sound may bring up the audio system; nothing else waits.
                    if (t.elapsed() > 1500) ++slow;
                    // rfind with position 0 tests whether the name starts with "good"; exactly
                    // those files must report that they started.
                    if (started != (std::string(name).rfind("good", 0) == 0)) return 11;
                    // Lets the event loop run briefly, so that a sound just started can make
                    // progress before the next call.
                    QTest::qWait(10);
                }
            }
        }
        std::fflush(stderr);
        return slow == 0 ? 0 : 12;
    });
    ASSERT_NE(rc, -1) << "the sound service hung";
    ASSERT_EQ(rc, 0);
    QFile f(QString::fromStdString(log));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Every bad file was played twice, once a round, yet its message may appear only once. The
    // slash ties the match to the start of the file name.
    for (const char *name : {"truncated.wav", "empty.wav", "garbage.wav", "pipe.wav", "bigdata.wav",
                             "bigriff.wav", "missing.wav"})
        EXPECT_EQ(text.count(QByteArray("/") + name + " is not played"), 1) << name << "\n"
                                                                            << text.constData();
    EXPECT_FALSE(text.contains("good")) << text.constData();
}

// A good sound file in a temporary folder.
struct GoodWav
{
    GoodWav()
    {
        QFile f(QString::fromStdString(path));
        if (f.open(QIODevice::WriteOnly)) f.write(goodWav());
    }
    QTemporaryDir dir;
    std::string path = dir.path().toStdString() + "/good.wav";
};

// Without its module the real back end is silent and says so once.
TEST(QtSound, WithoutTheModuleEverySoundIsSilent)
{
    GoodWav wav;
    QtSound sound(wav.dir.path().toStdString() + "/no-such-module.so");
    sound.play(wav.path); // asked for before the module was looked for
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.state() == QtSound::State::Unavailable; }, 5000));
    EXPECT_EQ(sound.playing(), "");
    EXPECT_FALSE(sound.play(wav.path));
    EXPECT_EQ(sound.playing(), "");
}

// A sound asked for before the back end is there returns at once and is played when it is
// there; a later one is played at once.
TEST(QtSound, ASoundBeforeTheBackEndIsReadyIsPlayedOnceItIs)
{
    GoodWav wav;
    const std::string other = wav.dir.path().toStdString() + "/other.wav";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(wav.path), QString::fromStdString(other)));
    const int rc = test::inChild(10, [&] {
        QtSound sound(KW_SOUND_MODULE);
        if (!sound.play(wav.path)) return 10;
        // The back end is made ready from the event loop, never inside the call.
        if (sound.state() != QtSound::State::Loading || !sound.playing().empty()) return 11;
        if (!QTest::qWaitFor([&] { return sound.state() == QtSound::State::Ready; }, 5000)) return 12;
        if (sound.playing() != wav.path) return 13;
        if (!sound.play(other) || sound.playing() != other) return 14;
        return 0;
    });
    ASSERT_NE(rc, -1) << "the sound service hung";
    EXPECT_EQ(rc, 0);
}

// A back end that takes for ever to load (its module is a pipe nobody writes yet) holds up no
// sound: each returns at once; once the load fails every sound is silent.
TEST(QtSound, ASlowBackEndNeverBlocksASound)
{
    GoodWav wav;
    const std::string pipe = wav.dir.path().toStdString() + "/slow.so";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const int rc = test::inChild(10, [&] {
        QtSound sound(pipe);
        for (int i = 0; i < 3; ++i) {
            sound.play(wav.path);
            QTest::qWait(50);
            if (sound.state() != QtSound::State::Loading) return 10;
        }
        // Now let the load go on, to a file that is no library.
        const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) return 11;
        close(fd);
        if (!QTest::qWaitFor([&] { return sound.state() == QtSound::State::Unavailable; }, 5000)) return 12;
        if (sound.play(wav.path) || !sound.playing().empty()) return 13;
        return 0;
    });
    ASSERT_NE(rc, -1) << "a sound waited for the back end to load";
    EXPECT_EQ(rc, 0);
}

// The game brings the back end up once the title screen is painted, with no sound asked for,
// so that the first click finds it ready and its sound plays at once.
TEST(QtSound, TheGameLoadsTheBackEndAfterTheTitleScreenIsPainted)
{
    const int rc = test::inChild(20, [&] {
        FakeServices fakes(KW_BUILD_DATA_DIR);
        QtSound sound(KW_SOUND_MODULE);
        Services services{fakes.scheduler, sound, fakes.random, fakes.clock, fakes.screen, fakes.paths};
        App app(services);
        app.start();
        if (sound.state() != QtSound::State::Idle) return 10; // not while starting
        if (!QTest::qWaitFor([&] { return sound.state() == QtSound::State::Ready; }, 10000)) return 11;
        if (!test::clickAt(*app.Titlefrm.Label5)) return 12;
        const std::string click = fakes.paths.resolve(media::soundFile(media::sound::kClick));
        if (sound.playing() != click) return 13;
        return 0;
    });
    ASSERT_NE(rc, -1) << "the game hung";
    EXPECT_EQ(rc, 0);
}

} // namespace
} // namespace kw
