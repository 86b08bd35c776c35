#pragma once

// The plain-Qt reference of a game window: a QLabel for every control with the same text,
// font, colours and place, and the same pictures in QLabels read from files (so the first
// window reads them and later ones find them in Qt's pixmap cache).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class QWidget;

namespace kw::forms {
class Form;
}

namespace kw::bench {

// One widget of the reference window.
struct Piece
{
    QRect rect;
    QString text;
    QFont font;
    QColor fore, back;
    bool opaque = false, border = false, wrap = false, visible = true;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    QString picture; // a file, for a picture
};

struct Mirror
{
    QSize size;
    QColor back;
    std::vector<Piece> pieces;
};

// What the plain window needs to show what the loaded form shows now; the pictures are written
// to `dir`, their file names starting with `prefix` so that two mirrors never share a file.
Mirror mirrorOf(kw::forms::Form &form, QTemporaryDir &dir, const QString &prefix);
// The plain window, not yet shown.
std::unique_ptr<QWidget> buildPlain(const Mirror &m);

} // namespace kw::bench
