#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <map>

namespace kw {

// Draws the board and everything that stands on it, in board-picture pixels (the 800 x 600
// picture, hexagon centres from the board geometry). Callers scale and move the painter for
// other views, so the counters and illustrations are cut from the very same drawing.
class BoardRenderer
{
  public:
    BoardRenderer();

    static QPointF centre(int n);
    static double radius();
    // Pointy-topped hexagon, its sides moved inwards by inset pixels.
    static QPolygonF hexagon(QPointF centre, double radius, double inset = 0);

    // Soft shadow of the whole rhombus, then the 100 hexagons.
    void paintBoard(QPainter &p) const;
    // One hexagon: flat zone colour in the middle, a bevelled rim or the grey frame, an outline.
    void paintHexagon(QPainter &p, QPointF centre, const QColor &zone, bool special) const;
    void paintHexagon(QPainter &p, int n) const;

    // A round counter with its shadow; radius in pixels.
    void paintCounter(QPainter &p, QPointF centre, const QColor &colour, double radius = 16) const;
    // A board in play: counters by owner (number -> player 1..4), numbers on the free hexagons.
    void paintPlay(QPainter &p, const std::map<int, int> &owners, bool numbers) const;
    // A number as its label shows it: light grey, black on a special number.
    void paintNumber(QPainter &p, int n, double pixelSize = 21) const;

    void paintBall(QPainter &p, QPointF centre, double radius, const QColor &colour) const;
    void paintDie(QPainter &p, QPointF centre, double size, double angle, int value,
                  const QColor &face) const;
    // A mouse pointer whose tip is at tip.
    void paintPointer(QPainter &p, QPointF tip, double size) const;

  private:
    QImage shadow; // alpha of the board's shadow, board-picture sized
};

} // namespace kw
