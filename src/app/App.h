#pragma once

#include "board/kwi1.h"
#include "rules/Cheatchart.h"
#include "services/Services.h"
#include "shell/Grey.h"
#include "shell/Module1.h"
#include "shell/Startautoplay2.h"
#include "shell/Startplay2.h"
#include "shell/TeacherGuide.h"
#include "shell/Titlefrm.h"
#include "shell/languages.h"

#include <functional>

namespace kw {

// One run of the game: the shared state and every window. A window object lives as long
// as the App; tests make one App per test with fake services.
class App
{
  public:
    explicit App(Services &services);
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    Services &services;
    Module1 module1;

    kw::Titlefrm Titlefrm;
    kw::languages languages;
    kw::Grey Grey;
    kw::TeacherGuide TeacherGuide;
    kw::Startplay2 Startplay2;
    kw::Startautoplay2 Startautoplay2;
    kw::kwi1 kwi1;
    kw::Cheatchart Cheatchart;

    // The program starts on the title screen.
    void start();
    // Ends the program at once: every window closes, every timer stops, nothing is saved.
    void end();
    bool ended() const { return ended_; }
    // Called by end(); the program quits the event loop here.
    std::function<void()> onEnd;

  private:
    bool ended_ = false;
};

} // namespace kw
