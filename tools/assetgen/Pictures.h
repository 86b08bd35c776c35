#pragma once

#include "BoardRenderer.h"

#include <QImage>
#include <QString>

namespace kw {

// Draws every picture of the data tree and writes it under the tree's folder.
class Pictures
{
  public:
    explicit Pictures(const QString &root);

    void writeAll() const;

    QImage board() const;
    // A counter (player 1..4) or the white marker (player 0) on a hexagon of n's band.
    QImage counter(int n, int player, bool special) const;
    QImage ball(const QColor &zone) const;
    QImage title() const;
    QImage logo() const;
    QImage boardIconImage() const;
    QImage smallIconImage() const;

  private:
    // BMP as 24-bit, JPEG at quality 90, PNG with alpha; the format follows the name.
    void save(const QImage &image, const QString &relative) const;

    QString root;
    BoardRenderer renderer;
};

} // namespace kw
