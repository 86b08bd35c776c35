#include "support/Harness.h"

#include <QImage>
#include <QWidget>

namespace kw::test {
namespace {

using forms::WindowStyle;

// A window fills nothing under its client area, so the client area and the border ring must
// cover every pixel of it, at its designed size and at one the user gave it.
struct StyleCase
{
    const char *name;
    WindowStyle style;
    bool ring;
};

constexpr StyleCase kStyles[] = {
    {"dialog", WindowStyle::Dialog, false},
    {"no_title", WindowStyle::NoTitle, true},
    {"sizable", WindowStyle::Sizable, false},
    {"backdrop", WindowStyle::Backdrop, false},
};

class OpaqueWindow : public ::testing::TestWithParam<StyleCase>
{
  protected:
    void TearDown() override { flushDeletes(); }
    Harness h;
};

// Every pixel is the back colour, but the border ring of a window that draws its own.
int strayPixels(const QImage &img, bool ring)
{
    const QRgb back = qRgb(0x12, 0x34, 0x56);
    int stray = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool onRing = ring && (x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1);
            if (!onRing && img.pixel(x, y) != back) ++stray;
        }
    return stray;
}

TEST_P(OpaqueWindow, TheClientAreaCoversTheWholeWindow)
{
    forms::Form f(h.services, "Plain",
                  {.style = GetParam().style, .clientWidth = 1500, .clientHeight = 900, .back = 0x563412},
                  nullptr);
    f.show();
    QWidget *w = f.window();
    EXPECT_EQ(strayPixels(w->grab().toImage().convertToFormat(QImage::Format_RGB32), GetParam().ring), 0);
    if (GetParam().style == WindowStyle::Sizable) {
        w->resize(w->width() + 40, w->height() + 30); // as the user drags its corner
        EXPECT_EQ(strayPixels(w->grab().toImage().convertToFormat(QImage::Format_RGB32), false), 0);
    }
    f.unload();
}

INSTANTIATE_TEST_SUITE_P(Styles, OpaqueWindow, ::testing::ValuesIn(kStyles),
                         [](const ::testing::TestParamInfo<StyleCase> &i) {
                             return std::string(i.param.name);
                         });

} // namespace
} // namespace kw::test
