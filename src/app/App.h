#pragma once

#include "services/Services.h"
#include "shell/Module1.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace kw {

namespace forms {
class Form;
}

// The windows; a file includes the headers of the windows it talks to.
class Titlefrm;
class languages;
class Grey;
class TeacherGuide;
class Startplay2;
class Startautoplay2;
class kwi1;
class highscores;
class Cheatchart;
struct RulesGuide;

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

  private:
    std::vector<forms::Form *> forms_; // filled while windows_ is made
    // Made before the references below and freed after them.
    struct Windows;
    std::unique_ptr<Windows> windows_;

  public:
    // The windows by name, as the game calls them (app.kwi1, app.Titlefrm …).
    kw::Titlefrm &Titlefrm;
    kw::languages &languages;
    kw::Grey &Grey;
    kw::TeacherGuide &TeacherGuide;
    kw::Startplay2 &Startplay2;
    kw::Startautoplay2 &Startautoplay2;
    kw::kwi1 &kwi1;
    kw::highscores &highscores;
    kw::Cheatchart &Cheatchart;
    // The 35 rules pages by set and page, each made at its first use.
    kw::RulesGuide &rules;

    // Every window, in the order they were made (a rules page joins when it is made).
    const std::vector<forms::Form *> &forms() const { return forms_; }
    // Called by each window as it is made; end() unloads them all.
    void addForm(forms::Form &f) { forms_.push_back(&f); }

    // The program starts on the title screen.
    void start();
    // Ends the program at once: every window closes, every timer stops, nothing is saved.
    void end();
    bool ended() const { return ended_; }
    // Called by end(); the program quits the event loop here.
    std::function<void()> onEnd;

  private:
    bool ended_ = false;
    // Holds what waits for the first paint, so that it is dropped with the App.
    QObject waiting_;
};

} // namespace kw
