#pragma once

#include <QImage>

namespace kw::forms {

// Reads an uncompressed 24- or 32-bit Windows bitmap directly from a file open for reading of
// fileSize bytes, its pixels read straight into the picture. The game's pictures are such
// files, and reading them here spares the start-up the search for image plugins. Returns a
// null image for any other kind of file, which the caller then hands to Qt, and when the file
// is shorter than its header says.
QImage readSimpleBmp(int fd, qsizetype fileSize);

} // namespace kw::forms
