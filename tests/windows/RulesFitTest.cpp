#include "forms/CaptionText.h"
#include "rules/RulesGuide.h"
#include "shell/Titlefrm.h"
#include "support/Harness.h"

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
};

Layout layOut(const forms::Label &label)
{
    const int inset = label.border() ? 2 : 0;
    const int w = forms::toPx(label.width()) - 2 * inset, h = forms::toPx(label.height()) - 2 * inset;
    forms::CaptionText text;
    text.update({.text = label.caption(),
                 .font = label.font(),
                 .box = QRect(inset, inset, std::max(0, w), 0),
                 .align = label.alignment(),
                 .mayWrap = !label.autoSize() || label.wordWrap()});
    return {text.width(), text.height(), w, h, text.lineCount()};
}

class RulesFit : public AppTest
{
};

// Every caption of every page, in its own set's language, fits its box: no line cut at the
// right, no line below the bottom; a label that grows to its text stays on the page.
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
            for (const char *name : {"Label1", "Label2", "Label3", "Label14"}) {
                forms::Slot &slot = page.slot(name);
                for (const auto &[index, control] : slot.elements) {
                    auto *label = dynamic_cast<forms::Label *>(control);
                    if (!label || label->caption().empty()) continue;
                    const std::string where = page.name() + "." + name + "(" + std::to_string(index) +
                                              ") \"" + label->caption() + "\"";
                    if (label->autoSize()) {
                        EXPECT_LE(label->left() + label->width(), kClientWidth) << where;
                        continue;
                    }
                    const Layout l = layOut(*label);
                    constexpr int kOneLineSlackPx = 2;
                    EXPECT_LE(l.width, l.boxWidth + (l.lines == 1 ? kOneLineSlackPx : 0))
                        << where << " is cut at the right";
                    EXPECT_LE(l.height, l.boxHeight)
                        << where << " needs " << l.height << " px of " << l.boxHeight;
                }
            }
            page.unload();
        }
    }
}

} // namespace
} // namespace kw::test
