#include "services/TextFile.h"

#include "core/GameError.h"
#include "services/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kw {

InputFile::InputFile(const Paths &paths, const std::string &gameName)
{
    QFile f(QString::fromStdString(paths.resolve(gameName)));
    if (!f.open(QIODevice::ReadOnly)) throw GameError("File not found: " + gameName);
    const QByteArray bytes = f.readAll();
    reader_.emplace(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool InputFile::exists(const Paths &paths, const std::string &gameName)
{
    return QFileInfo(QString::fromStdString(paths.resolve(gameName))).isFile();
}

OutputFile::OutputFile(const Paths &paths, const std::string &gameName) : path_(paths.resolve(gameName)) {}

void OutputFile::close()
{
    if (closed_) return;
    closed_ = true;
    const QString file = QString::fromStdString(path_);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) throw GameError("Cannot write " + path_);
    const QByteArray bytes(text_.data(), static_cast<qsizetype>(text_.size()));
    if (out.write(bytes) != bytes.size() || !out.commit()) throw GameError("Cannot write " + path_);
}

} // namespace kw
