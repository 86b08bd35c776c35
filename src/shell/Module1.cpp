/*
 * Gives the windows their shared helpers for sound, placing and texts, working through a Services
 * object that is held by reference and must outlive this one.
 */
#include "shell/Module1.h"

#include "forms/Form.h"
#include "forms/StepGuard.h"
#include "services/Services.h"
#include "shell/TextRows.h"

namespace kw {

Module1::Module1(Services &services) : services_(services) {}

bool Module1::playWav(const std::string &file)
{
    return services_.sound.play(services_.paths.resolve(file));
}

void Module1::centreForm(forms::Form &form)
{
    // Size comes first because the position uses the form's own width and height: on a screen
    // 15360 twips wide, left is 7680 - 6000 = 1680. Clearing the busy state is a separate step, so
    // it still runs when placing fails.
    const forms::StepGuard step("Module1.centreForm");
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
    // These are copies: after langIndex changes, run this before a window's textshow, which reads
    // footerText and exitText.
    const int l = langIndex;
    changeLanguageText = uiText(l, UiRow::ChangeLanguage);
    footerText = uiText(l, UiRow::Footer);
    okText = uiText(l, UiRow::Ok);
    exitText = uiText(l, UiRow::Exit);
    blueText = rulesText(l, RulesRow::Blue);
    redText = rulesText(l, RulesRow::Red);
    greenText = rulesText(l, RulesRow::Green);
    yellowText = rulesText(l, RulesRow::Yellow);
    winnerText1 = uiText(l, UiRow::BlueWins);
    winnerText2 = uiText(l, UiRow::RedWins);
    winnerText3 = uiText(l, UiRow::GreenWins);
    winnerText4 = uiText(l, UiRow::YellowWins);
    tieText = uiText(l, UiRow::Tie);
    doubleBonusText = uiText(l, UiRow::DoubleBonus);
    gameEndText = uiText(l, UiRow::GameEnd);
    soloTimeoutText = uiText(l, UiRow::SoloTimeout);
    pointsText = uiText(l, UiRow::Points);
}

} // namespace kw
