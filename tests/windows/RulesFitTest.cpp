#include "forms/CaptionText.h"
#include "forms/Image.h"
#include "rules/RulesGuide.h"
#include "shell/Titlefrm.h"
#include "support/Harness.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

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
    // Whether any pixel of the painted lines falls inside r (window pixels).
    bool inks(const QRect &r) const
    {
        const QRect area = r.intersected(bounds);
        if (area.isEmpty()) return false;
        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setPen(Qt::black);
            text->draw(p, origin - bounds.topLeft());
        }
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(image.pixel(x - bounds.left(), y - bounds.top())) > 0) return true;
        return false;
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

// The controls that cover what lies behind them: the buttons, the dice and the pictures.
std::vector<forms::Control *> covering(RulesPage &page)
{
    std::vector<forms::Control *> found;
    for (const char *name : {"Label2", "Label3", "Label4", "Label14", "Image1", "Image2"})
        for (const auto &[index, control] : page.slot(name).elements) {
            auto *image = dynamic_cast<forms::Image *>(control);
            if (control->visible() && (!image || image->hasPicture())) found.push_back(control);
        }
    return found;
}

class RulesFit : public AppTest
{
};

// Every caption of every page, in its own set's language, fits its box: no line cut at the
// right, no line below the bottom; a label that grows to its text stays on the page. No
// button, die or picture in front of a text hides any of its lines, and each cell of page
// 3's zone table ends before the next column begins.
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
