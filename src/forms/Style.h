#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>
#include <string>
#include <vector>

class QObject;

namespace kw::forms {

constexpr float kTwipsPerPixel = 15.0f;

inline int toPx(float twips)
{
    return qRound(twips / kTwipsPerPixel);
}
inline float toTwips(int px)
{
    return px * kTwipsPerPixel;
}

// Colours are kept as the 0x00BBGGRR values the layouts give.
inline QColor toQColor(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

struct FontSpec
{
    std::string name = "Arial";
    float size = 8.25f; // points
    bool bold = false;
    bool operator==(const FontSpec &) const = default;
};

// Arial and Times New Roman map through fontconfig; Tahoma is the application font the
// app registers, DejaVu Sans when it is missing. Sizes are set in pixels at 96 per inch,
// the scale the layouts were made for.
QFont makeFont(const FontSpec &spec);
// Makes the font engines of `fonts` and of the application's font ahead of their first use,
// one font per turn of the event loop so that a click waits for one at most, and keeps them
// for the run: a window's load and first paint then find them made. Nothing more is made
// once `context` is gone.
void prepareFonts(QObject *context, const std::vector<FontSpec> &fonts);
// Registers the Tahoma faces once; harmless to call again.
void registerApplicationFonts();
// The font's size in pixels: its em at 96 pixels per inch.
int pixelSize(const FontSpec &spec);

// Where lines of text stand, in pixels: the first baseline lies `ascent` below the top of
// the text, each further line `height` below the one before.
struct LineMetrics
{
    int ascent = 0;
    int height = 0;
};
// Taken from the face the layouts were made for, whatever face stands in for it (Wine's
// Tahoma reports a fifth of an em less ascent than the real one); a family we have no
// figures for keeps its substitute's own.
LineMetrics lineMetrics(const FontSpec &spec);

enum class Align { Left, Right, Center };

} // namespace kw::forms
