/*
 * Gives the game's windows their common base: they join the App when built, obey its sound switch
 * and survive a picture that cannot be read.
 */
#include "app/GameForm.h"

#include "app/App.h"
#include "core/MediaFiles.h"
#include "forms/StepGuard.h"

namespace kw {

GameForm::GameForm(App &a, std::string name, forms::FormDesign window, DesignTable design)
    : Form(a.services, std::move(name), window, design), app(a), m(a.module1)
{
    // Only the base part of the window exists here; the derived class is still to be constructed.
    a.addForm(*this);
}

void GameForm::playSound(const char *wavName)
{
    if (m.soundOn == 1) m.playWav(media::soundFile(wavName));
}

void GameForm::showPictureOrNone(forms::Image &image, const std::string &gameName, const char *event)
{
    try {
        image.setPicture(gameName);
    } catch (const std::exception &e) {
        image.clearPicture();
        forms::logPassedOver(name() + "." + event, e);
    }
}

void GameForm::centreOnScreen()
{
    const Screen &screen = services().screen;
    // A window taller than the screen gets a negative top.
    setTop(screen.heightTwips() / 2 - height() / 2);
    setLeft(screen.widthTwips() / 2 - width() / 2);
}

} // namespace kw
