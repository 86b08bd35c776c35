#pragma once

#include "app/GameForm.h"

namespace kw {

// The teachers' page, in English: support and contact details of the installation.
class TeacherGuide : public GameForm
{
  public:
    explicit TeacherGuide(App &app);

    forms::Ref<forms::Label> Label4{this, "Label4"};
    forms::Ref<forms::Label> Label7{this, "Label7"};
    forms::Ref<forms::Label> Label2{this, "Label2"};
    forms::Array<forms::Label> Label3{this, "Label3"};
    forms::Ref<forms::Image> Image2{this, "Image2"};
    forms::Ref<forms::Label> Label5{this, "Label5"};

  protected:
    void Form_Load() override;

  private:
    void showSettings();
    void Label3_Click(int index);
};

} // namespace kw
