#pragma once

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/HScrollBar.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/OptionButton.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"

namespace kw {

class App;
class Module1;

// A window of the game: a form that knows the App, and so the shared state and the
// other windows.
class GameForm : public forms::Form
{
  public:
    GameForm(App &app, std::string name, forms::FormDesign window, DesignTable design);

  protected:
    // Plays "wav\<name>.wav" when sound is on.
    void playSound(const char *wavName);
    // Shows a picture of the data tree in `image`. One that cannot be read leaves the image
    // empty and is logged under this window's `event`; the caller goes on.
    void showPictureOrNone(forms::Image &image, const std::string &gameName, const char *event);
    // Centres the window on the screen at its own outer size.
    void centreOnScreen();

    App &app;
    Module1 &m;
};

} // namespace kw
