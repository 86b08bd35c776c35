#pragma once

#include <QByteArray>
#include <QImage>

namespace kw::test {

// The picture the game's file reader reads from a file holding `bytes`; `size` is the size it
// is told, as found when the file was opened (the bytes' own size unless given).
QImage readBmpFile(const QByteArray &bytes, qsizetype size = -1);

} // namespace kw::test
