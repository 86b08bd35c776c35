#include "services/Sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace kw {

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

bool QtSound::play(const std::string &path)
{
    // Made on first use so that a run without sound never touches the audio system.
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile()) return false;
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->play();
    return true;
}

} // namespace kw
