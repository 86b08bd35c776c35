#include "app/GameForm.h"

#include "app/App.h"

namespace kw {

GameForm::GameForm(App &a, std::string name, forms::FormDesign window, DesignTable design)
    : Form(a.services, std::move(name), window, design), app(a), m(a.module1)
{
    a.addForm(*this);
}

void GameForm::playSound(const char *wavName)
{
    if (m.soundOn == 1) m.playWav(std::string("wav\\") + wavName + ".wav");
}

void GameForm::centreOnScreen()
{
    const Screen &screen = services().screen;
    setTop(screen.heightTwips() / 2 - height() / 2);
    setLeft(screen.widthTwips() / 2 - width() / 2);
}

} // namespace kw
