#include "app/App.h"

#include "app/FirstPaint.h"

#include "board/highscores.h"
#include "board/kwi1.h"
#include "forms/Style.h"
#include "rules/Cheatchart.h"
#include "rules/RulesGuide.h"
#include "shell/Grey.h"
#include "shell/Startautoplay2.h"
#include "shell/Startplay2.h"
#include "shell/TeacherGuide.h"
#include "shell/Titlefrm.h"
#include "shell/languages.h"

namespace kw {

// A new window is one member here and one reference in App.
struct App::Windows
{
    // App's window references are not bound yet while these constructors run, so none of them may
    // reach another window through App.
    explicit Windows(App &a)
        : Titlefrm(a), languages(a), Grey(a), TeacherGuide(a), Startplay2(a), Startautoplay2(a), kwi1(a),
          highscores(a), Cheatchart(a), rules(a)
    {
    }
    kw::Titlefrm Titlefrm;
    kw::languages languages;
    kw::Grey Grey;
    kw::TeacherGuide TeacherGuide;
    kw::Startplay2 Startplay2;
    kw::Startautoplay2 Startautoplay2;
    kw::kwi1 kwi1;
    kw::highscores highscores;
    kw::Cheatchart Cheatchart;
    kw::RulesGuide rules;
};

App::App(Services &s)
    : services(s), module1(s), windows_(std::make_unique<Windows>(*this)), Titlefrm(windows_->Titlefrm),
      languages(windows_->languages), Grey(windows_->Grey), TeacherGuide(windows_->TeacherGuide),
      Startplay2(windows_->Startplay2), Startautoplay2(windows_->Startautoplay2), kwi1(windows_->kwi1),
      highscores(windows_->highscores), Cheatchart(windows_->Cheatchart), rules(windows_->rules)
{
    forms::registerApplicationFonts();
}

// Defined here because unique_ptr needs the complete Windows type to delete it.
App::~App() = default;

void App::start()
{
    Titlefrm.show();
    // The sound back end and the picture reader load, and the set-up screen's fonts are made,
    // once the title screen is on screen, so that neither the start nor the first click waits
    // for them.
    whenFirstPaintedAndIdle(&waiting_, [this] {
        services.sound.prepare();
        forms::Form::prepareJpegReader();
        forms::prepareFonts(&waiting_, Startplay2.captionFonts());
    });
}

void App::end()
{
    ended_ = true;
    // By index: a window's unload step may make another window, which joins the list.
    for (size_t i = 0; i < forms_.size(); ++i)
        forms_[i]->unload();
    if (onEnd) onEnd();
}

} // namespace kw
