#include "app/App.h"

#include "forms/Style.h"

namespace kw {

App::App(Services &s)
    : services(s), module1(s), Titlefrm(*this), languages(*this), Grey(*this), TeacherGuide(*this),
      Startplay2(*this), Startautoplay2(*this), kwi1(*this), Cheatchart(*this)
{
    forms::registerApplicationFonts();
}

App::~App() = default;

void App::start()
{
    Titlefrm.show();
}

void App::end()
{
    ended_ = true;
    for (forms::Form *f : std::initializer_list<forms::Form *>{
             &Titlefrm, &languages, &Grey, &TeacherGuide, &Startplay2, &Startautoplay2, &kwi1, &Cheatchart})
        f->unload();
    if (onEnd) onEnd();
}

} // namespace kw
