#pragma once

#include "forms/Control.h"

namespace kw::forms {

// A one-line text box: a paste, a drop or a text set by the program keeps its first line, and
// no control character enters. Each typed character, Enter (13) and Backspace (8) first go to the
// form's key-press handler, which may change the code or set it to 0 to discard it.
class TextBox : public Control
{
  public:
    using Control::Control;
    std::string text() const;
    void setText(const std::string &t);
    void setCaption(const std::string &t) override { setText(t); }
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);
    // What a typed character does once the handler has let it through (tests type with it).
    void typeKey(int code);

  protected:
    void createWidget(QWidget *parent) override;
    void applyStyle() override;

  private:
    friend class TextBoxWidget;
    bool filterKey(int &code);
    int maxLength_ = design_.maxLength;
};

} // namespace kw::forms
