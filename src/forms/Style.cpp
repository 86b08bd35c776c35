#include "forms/Style.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>

namespace kw::forms {
namespace {
bool tahomaAvailable = false;
bool registered = false;
} // namespace

void registerApplicationFonts()
{
    if (registered) return;
    registered = true;
    // The font engine would stop making a face bold at 64 pixels, just the size of the
    // 48-point titles.
    qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
    // Only the regular face is registered: Wine's bold face is drawn light and a tenth wider
    // than the face the layouts were measured in, while the regular face made bold by the
    // font engine comes out close to the designed weight and widths.
    const char *path = "/usr/share/wine/fonts/tahoma.ttf";
    tahomaAvailable = QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
}

QFont makeFont(const FontSpec &spec)
{
    registerApplicationFonts();
    QString family = QString::fromStdString(spec.name);
    if (family == "Tahoma" && !tahomaAvailable)
        family = "DejaVu Sans";
    else if (family == "Arial")
        family = "Liberation Sans";
    else if (family == "Times New Roman")
        family = "Liberation Serif";
    QFont f(family);
    f.setPixelSize(pixelSize(spec));
    // Small text is hinted to the pixel grid: smoothed unhinted strokes a pixel or two long
    // blur into grey. Tahoma is also drawn crisp, not smoothed, as the classic look drew
    // it; the other faces stay smoothed, since their hints for unsmoothed drawing pull
    // letters apart and close up word spaces. A bold that the font engine makes from the
    // regular Tahoma would fill the one-pixel gaps of crisp text, so small Tahoma stays
    // regular.
    constexpr float kSmallTextPt = 9;
    const bool small = spec.size < kSmallTextPt;
    const bool crisp = small && spec.name == "Tahoma";
    const bool boldMadeByEngine = tahomaAvailable && family == "Tahoma";
    f.setBold(spec.bold && !(crisp && boldMadeByEngine));
    // Larger outlines are drawn as designed, unhinted: the same look at these sizes, and
    // the glyphs are ready sooner.
    f.setHintingPreference(small ? QFont::PreferFullHinting : QFont::PreferNoHinting);
    // Latin text is laid out glyph by glyph, without kerning or ligatures, as the layouts
    // were measured; it also spares the text shaper.
    f.setStyleStrategy(
        QFont::StyleStrategy((crisp ? QFont::NoAntialias : QFont::PreferAntialias) | QFont::PreferNoShaping));
    return f;
}

namespace {

// Held for the run, so that the font cache never lets their engines go.
std::vector<QFont> &preparedFonts()
{
    static std::vector<QFont> fonts;
    return fonts;
}

void prepareInTurn(QObject *context, std::vector<QFont> fonts)
{
    if (fonts.empty()) return;
    QTimer::singleShot(0, context, [context, fonts = std::move(fonts)]() mutable {
        QFontMetrics(fonts.back()).height(); // makes the engine
        preparedFonts().push_back(fonts.back());
        fonts.pop_back();
        prepareInTurn(context, std::move(fonts));
    });
}

} // namespace

void prepareFonts(QObject *context, const std::vector<FontSpec> &designed)
{
    // Widgets lay out their text in the application's font before a control's own is set.
    std::vector<QFont> wanted{QGuiApplication::font()};
    for (const FontSpec &font : designed)
        wanted.push_back(makeFont(font));
    std::vector<QFont> fonts;
    for (QFont &f : wanted) {
        const auto same = [&f](const QFont &k) { return k == f; };
        if (std::none_of(fonts.begin(), fonts.end(), same) &&
            std::none_of(preparedFonts().begin(), preparedFonts().end(), same))
            fonts.push_back(std::move(f));
    }
    std::reverse(fonts.begin(), fonts.end()); // taken from the back
    prepareInTurn(context, std::move(fonts));
}

int pixelSize(const FontSpec &spec)
{
    return std::max(1, qRound(spec.size * 96.0f / 72.0f));
}

LineMetrics lineMetrics(const FontSpec &spec)
{
    // The designed faces' Windows ascent and descent, in units of a 2048-unit em; their
    // bold faces share them.
    struct Face
    {
        const char *name;
        int ascent, descent;
    };
    static constexpr Face kFaces[] = {
        {"Tahoma", 2049, 423}, {"Arial", 1854, 434}, {"Times New Roman", 1825, 443}};
    constexpr double kUnitsPerEm = 2048;
    const int px = pixelSize(spec);
    for (const Face &f : kFaces) {
        if (spec.name != f.name) continue;
        const int ascent = qRound(f.ascent * px / kUnitsPerEm);
        return {ascent, ascent + qRound(f.descent * px / kUnitsPerEm)};
    }
    const QFontMetrics fm(makeFont(spec));
    return {fm.ascent(), fm.height()};
}

} // namespace kw::forms
