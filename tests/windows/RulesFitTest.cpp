#include "forms/CaptionText.h"
#include "forms/Image.h"
#include "forms/Style.h"
#include "rules/RulesGuide.h"
#include "shell/Titlefrm.h"
#include "support/Harness.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <optional>

namespace kw::test {
namespace {

// A label's caption laid out as the label paints it: in its font, inside its border,
// broken at word boundaries when it is wider than the box (a text a pixel or two wider
// stays on one line).
struct Layout
{
    int width, height;       // of the laid-out lines, pixels
    int boxWidth, boxHeight; // room inside the label
    int lines;
    QRect bounds; // around the lines, in the window's pixels
    // The first painted pixel inside r (window pixels) for which also(pixel) holds, if any.
    template <class Also> std::optional<QPoint> firstInk(const QRect &r, Also also) const
    {
        const QRect area = r.intersected(bounds);
        if (area.isEmpty()) return std::nullopt;
        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setPen(Qt::black);
            text->draw(p, origin - bounds.topLeft());
        }
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(image.pixel(x - bounds.left(), y - bounds.top())) > 0 && also(QPoint(x, y)))
                    return QPoint(x, y);
        return std::nullopt;
    }
    // Whether any pixel of the painted lines falls inside r (window pixels).
    bool inks(const QRect &r) const
    {
        return firstInk(r, [](QPoint) { return true; }).has_value();
    }
    // The first painted pixel that is also set in mask (window pixels), if any.
    std::optional<QPoint> inkOn(const QImage &mask) const
    {
        return firstInk(mask.rect(), [&](QPoint at) { return qAlpha(mask.pixel(at)) > 0; });
    }
    std::shared_ptr<forms::CaptionText> text;
    QPoint origin; // the label's top-left corner
};

Layout layOut(const forms::Label &label)
{
    const int inset = label.border() ? 2 : 0;
    const int w = forms::toPx(label.width()) - 2 * inset, h = forms::toPx(label.height()) - 2 * inset;
    auto text = std::make_shared<forms::CaptionText>();
    text->update({.text = label.caption(),
                  .font = label.font(),
                  .box = QRect(inset, inset, std::max(0, w), 0),
                  .align = label.alignment(),
                  .mayWrap = !label.autoSize() || label.wordWrap()});
    const QPoint origin = label.widget()->geometry().topLeft();
    // Wide enough for any alignment and for glyphs that overhang their advance.
    constexpr int kOverhangPx = 4;
    const QRect bounds(origin.x() - kOverhangPx, origin.y(),
                       std::max(w, text->width()) + 2 * inset + 2 * kOverhangPx,
                       text->height() + 2 * inset + kOverhangPx);
    return {text->width(), text->height(), w, h, text->lineCount(), bounds, text, origin};
}

// Whether a user sees control a over control b where they overlap.
bool inFront(const forms::Control &a, const forms::Control &b)
{
    const QObjectList &children = a.widget()->parentWidget()->children();
    return children.indexOf(a.widget()) > children.indexOf(b.widget());
}

// The pictures the page shows.
std::vector<forms::Image *> pictures(RulesPage &page)
{
    std::vector<forms::Image *> found;
    for (const char *name : {"Image1", "Image2"})
        for (const auto &[index, control] : page.slot(name).elements)
            if (auto *image = dynamic_cast<forms::Image *>(control);
                image && image->visible() && image->hasPicture())
                found.push_back(image);
    return found;
}

// The controls that cover what lies behind them: the buttons, the dice and the pictures.
std::vector<forms::Control *> covering(RulesPage &page)
{
    std::vector<forms::Control *> found;
    for (const char *name : {"Label2", "Label3", "Label4", "Label14"})
        for (const auto &[index, control] : page.slot(name).elements)
            if (control->visible()) found.push_back(control);
    for (forms::Image *image : pictures(page))
        found.push_back(image);
    return found;
}

// What the page's pictures show, in the window's pixels: every pixel of a picture that
// differs from the page around it, and the lines drawn over the pictures. A picture's own
// background in the page's colour shows nothing.
QImage pictureContent(RulesPage &page)
{
    QWidget *client = page.clientWidget();
    QImage mask(client->size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    const QColor back = forms::toQColor(page.backColor());
    // The pictures are JPEG files: a flat area keeps a little noise that no eye tells apart.
    constexpr int kNoise = 24;
    for (forms::Image *image : pictures(page)) {
        const QImage &picture = image->picture();
        const QPoint at = image->widget()->geometry().topLeft();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (std::max({std::abs(c.red() - back.red()), std::abs(c.green() - back.green()),
                              std::abs(c.blue() - back.blue())}) > kNoise &&
                    mask.rect().contains(at + QPoint(x, y)))
                    mask.setPixel(at + QPoint(x, y), qRgba(0, 0, 0, 255));
            }
    }
    QPainter p(&mask);
    for (int i = 1; !page.slot("Line" + std::to_string(i)).elements.empty(); ++i)
        for (const auto &[index, control] : page.slot("Line" + std::to_string(i)).elements) {
            QWidget *line = control->widget();
            if (line->isVisible())
                line->render(&p, line->geometry().topLeft(), QRegion(), QWidget::DrawChildren);
        }
    mask.save(QString("/tmp/mask_%1.png").arg(QString::fromStdString(page.name())));
    return mask;
}

class RulesFit : public AppTest
{
};

// Every caption of every page, in its own set's language, fits its box: no line cut at the
// right, no line below the bottom; a label that grows to its text stays on the page. No
// button, die or picture in front of a text hides any of its lines, no text lies on what a
// picture shows, in front of it or behind it, and each cell of page 3's zone table ends
// before the next column begins.
TEST_F(RulesFit, EveryTextFitsItsBoxOnAllThirtyFivePages)
{
    app->Titlefrm.ensureLoaded();
    app->Titlefrm.unload();
    constexpr float kClientWidth = 11970;
    for (int s = 0; s < RulesSet::kCount; ++s) {
        app->module1.langIndex = s;
        app->module1.copyLanguageTexts();
        for (int p = 1; p <= RulesSet::kPages; ++p) {
            RulesPage &page = app->rules.page(s, p);
            page.show();
            const std::vector<forms::Control *> covers = covering(page);
            const QImage content = pictureContent(page);
            for (const char *name : {"Label1", "Label2", "Label3", "Label14"}) {
                forms::Slot &slot = page.slot(name);
                for (const auto &[index, control] : slot.elements) {
                    auto *label = dynamic_cast<forms::Label *>(control);
                    if (!label || label->caption().empty()) continue;
                    const std::string where = page.name() + "." + name + "(" + std::to_string(index) +
                                              ") \"" + label->caption() + "\"";
                    const Layout l = layOut(*label);
                    for (forms::Control *c : covers)
                        if (c != label && inFront(*c, *label) && l.inks(c->widget()->geometry()))
                            ADD_FAILURE()
                                << where << " is hidden in part by " << c->name() << "(" << c->index() << ")";
                    if (const std::optional<QPoint> at = l.inkOn(content))
                        ADD_FAILURE()
                            << where << " lies on a picture at pixel (" << at->x() << ", " << at->y() << ")";
                    // A paragraph can be broken before a picture beside it; only the zone
                    // table's one-line cells and headings stand where the picture is.
                    if (l.lines > 1)
                        for (forms::Image *image : pictures(page))
                            if (l.inks(image->widget()->geometry()))
                                ADD_FAILURE() << where << " runs into " << image->name();
                    if (label->autoSize()) {
                        EXPECT_LE(label->left() + label->width(), kClientWidth) << where;
                        continue;
                    }
                    constexpr int kOneLineSlackPx = 2;
                    EXPECT_LE(l.width, l.boxWidth + (l.lines == 1 ? kOneLineSlackPx : 0))
                        << where << " is cut at the right";
                    EXPECT_LE(l.height, l.boxHeight)
                        << where << " needs " << l.height << " px of " << l.boxHeight;
                }
            }
            if (p == 3) {
                // Range, colour name and reward of each zone row, left to right.
                const int rewards[7] = {28, 27, 26, 25, 24, 23, 30};
                for (int k = 0; k < 7; ++k) {
                    const forms::Label &range = page.Label1[16 + k], &colour = page.Label1[9 + k],
                                       &reward = page.Label1[rewards[k]];
                    EXPECT_LT(range.left() + range.width(), colour.left())
                        << page.name() << " " << range.caption();
                    EXPECT_LT(colour.left() + colour.width(), reward.left())
                        << page.name() << " " << colour.caption();
                }
            }
            page.unload();
        }
    }
}

} // namespace
} // namespace kw::test
