// The one part of the game that needs the multimedia library, in a module of its own: the game
// loads it once its first window is on screen, so that starting the game does not load the
// library and the twenty-odd libraries behind it. Plain C entry points, so nothing but these
// names is shared.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#define KW_SOUND_EXPORT extern "C" __attribute__((visibility("default")))

// Finds the audio device, connecting to the sound server if there is one, which the first
// effect would otherwise do while the game waits on it.
KW_SOUND_EXPORT void kwSoundStartAudio()
{
    (void)QMediaDevices::defaultAudioOutput();
}

KW_SOUND_EXPORT void *kwSoundOpen(const char *path)
{
    auto *effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    return effect;
}

KW_SOUND_EXPORT void kwSoundPlay(void *effect)
{
    static_cast<QSoundEffect *>(effect)->play();
}

KW_SOUND_EXPORT void kwSoundStop(void *effect)
{
    static_cast<QSoundEffect *>(effect)->stop();
}

KW_SOUND_EXPORT void kwSoundClose(void *effect)
{
    delete static_cast<QSoundEffect *>(effect);
}
