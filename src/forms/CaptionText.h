#pragma once

#include "forms/Style.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRect>
#include <string>

class QPainter;

namespace kw::forms {

// A caption laid out for painting. The font is made, the lines broken and the glyphs
// placed once, and kept until the text, the font or the box changes; a paint only draws
// the kept glyphs. Lines stand on the designed face's baselines (lineMetrics).
class CaptionText
{
  public:
    enum class VAlign { Top, Center };
    struct Params
    {
        std::string text;
        FontSpec font;
        QRect box; // the lines are aligned in it; nothing is clipped
        Align align = Align::Left;
        VAlign valign = VAlign::Top;
        // Break lines at word boundaries when the text is wider than the box. A text a
        // pixel or two wider stays on one line: font metrics round differently from the
        // layouts' own, and the last word should not go to a second line for that.
        bool mayWrap = false;
        bool operator==(const Params &) const = default;
    };

    // Lays the text out again only when a parameter changed.
    void update(const Params &params);
    // For the repaint benchmark's figure without kept layouts: when off, every update makes
    // the font and lays the text out again, as painting did before layouts were kept.
    static void setKeepLayouts(bool keep);
    // Draws the glyphs in the painter's pen colour, shifted by `offset`.
    void draw(QPainter &p, QPoint offset = {}) const;

    const QFont &font() const { return font_; }
    int lineCount() const { return lineCount_; }
    // The width of the widest line, rounded up to whole pixels.
    int width() const { return width_; }
    // The height of the lines: their number times the designed line height.
    int height() const { return lineCount_ * metrics_.height; }
    // How many times the text was laid out (each change of a parameter is one).
    int layouts() const { return layouts_; }

  private:
    Params params_;
    bool valid_ = false;
    bool fontValid_ = false;
    QFont font_;
    LineMetrics metrics_;
    QList<QGlyphRun> runs_;
    int lineCount_ = 0;
    int width_ = 0;
    int layouts_ = 0;
};

} // namespace kw::forms
