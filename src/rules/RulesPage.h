#pragma once

#include "app/GameForm.h"
#include "app/LanguageLayout.h"
#include "rules/RulesSet.h"

#include <span>
#include <string>

namespace kw {

// What every page of the rules guide shares: the title, the page indicator, the page
// buttons and their navigation within the page's own set, and the load step. A page class
// gives its design (the English layout), its pictures and its set layouts.
class RulesPage : public GameForm
{
  public:
    // The layout of a page in the seven sets, on top of the English design.
    struct Layout
    {
        std::span<const LanguageLayout::Fix> fixes; // Tops, sizes and the buttons' exceptions
        std::array<LanguageLayout::Value, RulesSet::kCount> textFont; // body labels, points
        std::span<const int> textLabels;                              // the Label1 elements of style text
    };

    RulesPage(App &app, const RulesSet &set, int page, DesignTable design, const Layout &layout);

    const RulesSet &set() const { return set_; }
    int page() const { return page_; }
    // Sets the captions from the text tables for the current language.
    void textshow();

    forms::Array<forms::Label> Label1{this, "Label1"}; // (0) title, (70) indicator, the rest text
    forms::Array<forms::Label> Label3{this, "Label3"}; // (0) Exit, (1) and (2) the page buttons

    // Design rows in the page styles (twips).
    static forms::Design title();
    static forms::Design indicator();
    static forms::Design text(int index, float left, float top, float width, float height);
    static forms::Design heading(int index, float left, float top, float width, float height, bool sized);
    static forms::Design button(int index, float left, float width);
    static forms::Design picture(const char *name, float left, float top, float width, float height);

    static constexpr float kButtonTop = 8520;

  protected:
    void Form_Load() override;
    void Label3_Click(int index);

    // The page's own parts of the load step and of textshow.
    virtual void applyPageLayout() {}
    virtual void loadPictures() {}
    virtual void pageCaptions(int /*langIndex*/) {}
    virtual void lastCaptions(int /*langIndex*/) {}

  private:
    // The first rules row of the body labels Label1(1..): row first + i - 1 for Label1(i).
    int firstBodyRow() const;
    int bodyLabels() const;
    void applyLayout();

    const RulesSet &set_;
    int page_;
    const Layout &layout_;
};

} // namespace kw
