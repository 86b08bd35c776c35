#pragma once

#include <QByteArray>
#include <QImage>

namespace kw::forms {

// Decodes an uncompressed 24- or 32-bit Windows bitmap directly. The game's pictures are
// such files, and reading them here spares the start-up the search for image plugins.
// Returns a null image for any other kind of file, which the caller then hands to Qt.
QImage decodeSimpleBmp(const QByteArray &file);
// The same from a file open for reading of fileSize bytes, its pixels read straight into the
// picture. A null image also when the file is shorter than its header says.
QImage readSimpleBmp(int fd, qsizetype fileSize);

} // namespace kw::forms
