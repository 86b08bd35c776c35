#include "shell/Module1.h"

#include "forms/Form.h"
#include "services/Services.h"

namespace kw {

Module1::Module1(Services &services) : services_(services) {}

bool Module1::playWav(const std::string &file, int /*spare*/)
{
    return services_.sound.play(services_.paths.resolve(file));
}

void Module1::centreForm(forms::Form &form)
{
    auto step = [](auto &&f) {
        try {
            f();
        } catch (const std::exception &) {
            // Every failing step is passed over.
        }
    };
    Screen &screen = services_.screen;
    step([&] { form.setWidth(12000); });
    step([&] { form.setHeight(9000); });
    step([&] { screen.setBusy(true); });
    step([&] { form.setTop(screen.heightTwips() / 2 - form.height() / 2); });
    step([&] { form.setLeft(screen.widthTwips() / 2 - form.width() / 2); });
    step([&] { screen.setBusy(false); });
}

void Module1::copyLanguageTexts()
{
    const int l = langIndex;
    changeLanguageText = uiText(l, 2);
    footerText = uiText(l, 3);
    okText = uiText(l, 4);
    exitText = uiText(l, 5);
    blueText = rulesText(l, 37);
    redText = rulesText(l, 40);
    greenText = rulesText(l, 38);
    yellowText = rulesText(l, 36);
    winnerText1 = uiText(l, 31);
    winnerText2 = uiText(l, 32);
    winnerText3 = uiText(l, 33);
    winnerText4 = uiText(l, 34);
    tieText = uiText(l, 35);
    doubleBonusText = uiText(l, 36);
    gameEndText = uiText(l, 38);
    soloTimeoutText = uiText(l, 39);
    pointsText = uiText(l, 40);
}

} // namespace kw
