#include "forms/Style.h"

#include <QFile>
#include <QFontDatabase>

namespace kw::forms {
namespace {
bool tahomaAvailable = false;
bool registered = false;
} // namespace

void registerApplicationFonts()
{
    if (registered) return;
    registered = true;
    // Every Tahoma text of the game is bold, so the bold face is the only one registered.
    const char *path = "/usr/share/wine/fonts/tahomabd.ttf";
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
    f.setPixelSize(std::max(1, qRound(spec.size * 96.0f / 72.0f)));
    f.setBold(spec.bold);
    // Wine's Tahoma Bold runs a tenth wider than the face the layouts were measured in;
    // narrowed, "KWIMBO!" fills its auto-sized box as designed.
    if (family == "Tahoma" && spec.bold) f.setStretch(90);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace kw::forms
