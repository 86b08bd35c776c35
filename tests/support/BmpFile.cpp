/*
 * Round-trips the bytes through a temporary file and a raw read-only descriptor; a null image
 * comes back when the file cannot be written or opened.
 */
#include "support/BmpFile.h"

#include "forms/BmpReader.h"

#include <QTemporaryFile>
#include <fcntl.h>
#include <unistd.h>

namespace kw::test {

QImage readBmpFile(const QByteArray &bytes, qsizetype size)
{
    QTemporaryFile f;
    // Without the flush, bytes still in Qt's buffer would be missing for the second descriptor.
    if (!f.open() || f.write(bytes) != bytes.size() || !f.flush()) return {};
    const int fd = ::open(f.fileName().toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    QImage img = forms::readSimpleBmp(fd, size < 0 ? bytes.size() : size);
    ::close(fd);
    return img;
}

} // namespace kw::test
