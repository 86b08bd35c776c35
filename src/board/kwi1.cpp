/*
 * Builds the board window and fills it when it loads. The design lists the fixed controls;
 * Form_Load adds the 100 number labels and counter images, colours and places them, and for a
 * restored game puts counters, scores and clocks back from the shared state. Methods meant for
 * other windows load the form first. The labels also serve as data: black text marks a special
 * number, and position and visibility are what checkkwimbo passes on, so colouring and placing
 * must come before any such check.
 */
#include "board/kwi1.h"

#include "app/App.h"
#include "app/LanguageLayout.h"
#include "core/Bands.h"
#include "core/BoardGeometry.h"
#include "core/Colours.h"
#include "core/LanguageSets.h"
#include "core/MediaFiles.h"
#include "core/Players.h"
#include "core/Triangle.h"
#include "shell/TextRows.h"

#include <algorithm>
#include <string>

namespace kw {

using namespace colours;

namespace {

using forms::Align;
using forms::Design;
using forms::Kind;

// Shared by the buttons and several captions, so a change to the first player's turn colour in the
// table changes those too.
constexpr uint32_t kTurnBlue = Players::kTable[0].turnColour;

// Colours of player i (1..4) from the one player table.
constexpr uint32_t turnColour(int i)
{
    // Players count from 1 and the table from 0. An i of 0 would turn into a huge index, as the -1
    // is cast to size_t.
    return Players::kTable[static_cast<size_t>(i - 1)].turnColour;
}
constexpr uint32_t boxColour(int i)
{
    return Players::kTable[static_cast<size_t>(i - 1)].boxColour;
}
constexpr uint32_t boxTextColour(int i)
{
    return Players::kTable[static_cast<size_t>(i - 1)].textColour;
}

const forms::FontSpec kArial1575{"Arial", 15.75f, true};
const forms::FontSpec kArial2025{"Arial", 20.25f, true};
const forms::FontSpec kArial1425{"Arial", 14.25f, true};
const forms::FontSpec kArial12{"Arial", 12, true};
const forms::FontSpec kTahoma1575{"Tahoma", 15.75f, true};

// clang-format off
Design button(int index, const char *caption, float l, float t, float w)
{
    return {.kind = Kind::Label, .name = "Label3", .index = index, .caption = caption, .left = l, .top = t,
            .width = w, .height = 495, .font = kTahoma1575, .fore = kTurnBlue, .back = kBlack, .opaque = true,
            .border = true, .align = Align::Center};
}

Design die(int index, float l, float t)
{
    // There is no caption here: the faces are written by DiceThrow, which gets this label array in
    // the constructor.
    return {.kind = Kind::Label, .name = "Label4", .index = index, .left = l, .top = t, .width = 495, .height = 495,
            .font = kArial2025, .fore = kBlack, .back = boxColour(1), .opaque = true, .border = true,
            .align = Align::Center, .enabled = false};
}

Design playerName(int i, const char *caption, float l, float t, float w)
{
    // Left and width add up to 10440 for each of the four names, as in 9360 + 1080 and 9120 +
    // 1320. Right-aligned, they end 120 twips before the score boxes at 10560. Only player 1 is
    // visible at first; showPlayers reveals the others.
    return {.kind = Kind::Label, .name = "Label5", .index = i, .caption = caption, .left = l, .top = t, .width = w,
            .height = 360, .font = kArial1575, .fore = turnColour(i), .align = Align::Right, .visible = i == 1};
}

Design scoreBox(int i, float t)
{
    // The index is the player's number, as for the name labels, so showPlayers can reveal both
    // with one counter. Box and text colours come from the same table row.
    return {.kind = Kind::Label, .name = "Label6", .index = i, .left = 10560, .top = t, .width = 1335, .height = 495,
            .font = kArial2025, .fore = boxTextColour(i), .back = boxColour(i), .opaque = true, .border = true,
            .align = Align::Center, .visible = i == 1};
}

// Label7(i) writes the points of the bands, highest first.
Design keyPoints(int i, float l, float t)
{
    // The captions run from the lowest band up and the labels from the highest down, so the index
    // is reversed: with seven bands, label 0 takes caption 6 and label 6 takes caption 0.
    const std::string &caption = Bands::pointsCaptions()[Bands::kBands.size() - 1 - static_cast<size_t>(i)];
    return {.kind = Kind::Label, .name = "Label7", .index = i, .caption = caption.c_str(), .left = l, .top = t,
            .width = 585, .height = 360, .font = kArial1575, .fore = kLightGrey, .align = Align::Center,
            .autoSize = true};
}

Design keyBall(int i, float t)
{
    // No picture is named here; Form_Load sets it through showPictureOrNone, so that a missing
    // file leaves only this ball empty.
    return {
        .kind = Kind::Image, .name = "Image2", .index = i, .left = 90, .top = t, .width = 840, .height = 840};
}

Design clock(int i, float l)
{
    // Clocks count from 0 and players from 1: clock 0 has the box colour of player 1, clock 3 that
    // of player 4. The caption is a placeholder until Form_Load writes the allowed time.
    return {.kind = Kind::Label, .name = "Label12", .index = i, .caption = "2000", .left = l, .top = 8400,
            .width = 975, .height = 375, .font = kArial1425, .fore = kBlack, .back = boxColour(i + 1), .opaque = true,
            .border = true, .align = Align::Center, .visible = false};
}

Design timer(const char *name, int interval)
{
    // Timers start switched off, and the interval is only a first value: Form_Load cuts Timer1
    // from 2000 to 1 for a restored game.
    return {.kind = Kind::Timer, .name = name, .enabled = false, .interval = interval};
}

std::vector<Design> design()
{
    // Label1(0) and Image1(0) are the hidden first elements of their arrays; Form_Load loads
    // elements 1 to 100 beside them, so index and board number agree.
    return {
        {.kind = Kind::Label, .name = "Label1", .index = 0, .caption = "0", .left = 3120, .top = 2520, .width = 480,
         .height = 480, .font = kArial1575, .fore = kLightGrey, .align = Align::Center, .visible = false},
        {.kind = Kind::Image, .name = "Image1", .index = 0, .left = 3480, .top = 2520, .width = 480, .height = 480,
         .visible = false},
        {.kind = Kind::Label, .name = "Label2", .caption = "Blue to Play", .left = 4680, .top = 0, .width = 3180,
         .height = 660, .font = {"Arial", 27.75f, true}, .fore = kTurnBlue, .align = Align::Center, .autoSize = true},
        button(kwi1::kExit, "Exit", 60, 8400, 1695),
        button(kwi1::kNewGame, "New Game", 9480, 8400, 2415),
        button(kwi1::kThrowDice, "Throw Dice", 1080, 120, 2295),
        die(0, 1680, 720),
        die(1, 2280, 720),
        die(2, 1680, 1320),
        die(3, 2280, 1320),
        {.kind = Kind::Label, .name = "Label5", .index = kwi1::kTargetCaption, .caption = "Target Score",
         .left = 9960, .top = 4740, .width = 1950, .height = 360, .font = kArial1575, .fore = kTurnBlue,
         .align = Align::Center, .autoSize = true, .visible = false},
        playerName(1, "Blue", 9360, 5640, 1080),
        playerName(2, "Red", 9360, 6240, 1080),
        playerName(3, "Green", 9240, 6840, 1200),
        playerName(4, "Yellow", 9120, 7440, 1320),
        {.kind = Kind::Label, .name = "Label5", .index = kwi1::kTargetScore, .caption = "5000", .left = 10575,
         .top = 5100, .width = 720, .height = 360, .font = kArial1575, .fore = kTurnBlue, .align = Align::Center,
         .autoSize = true, .visible = false},
        {.kind = Kind::Label, .name = "Label5", .index = kwi1::kComputerNote,
         .caption = "The computer is playing as red.", .left = 9000, .top = 6960, .width = 2850, .height = 1200,
         .font = kArial1425, .fore = kGrey, .align = Align::Center, .visible = false},
        scoreBox(1, 5580),
        scoreBox(2, 6180),
        scoreBox(3, 6780),
        scoreBox(4, 7380),
        // The points are written on the balls, so the balls come first.
        keyBall(0, 120),
        keyBall(1, 960),
        keyBall(2, 1800),
        keyBall(3, 2640),
        keyBall(4, 3480),
        keyBall(5, 4320),
        keyBall(6, 5160),
        keyPoints(0, 240, 360),
        keyPoints(1, 240, 1200),
        keyPoints(2, 240, 2040),
        keyPoints(3, 240, 2880),
        keyPoints(4, 330, 3720),
        keyPoints(5, 330, 4560),
        keyPoints(6, 330, 5400),
        {.kind = Kind::Image, .name = "Image3", .left = 3720, .top = 120, .width = 480, .height = 480,
         .visible = false},
        {.kind = Kind::Label, .name = "Label8", .caption = "Kwimbo! Copyright. All rights reserved.", .left = 1200,
         .top = 2160, .width = 2640, .height = 480, .font = {"Arial", 8.25f, true}, .fore = kYellow,
         .align = Align::Center, .visible = false},
        {.kind = Kind::Label, .name = "Label9", .caption = "KWIMBO!", .left = 9435, .top = 0, .width = 2445,
         .height = 675, .font = {"Tahoma", 27.75f, true}, .fore = kRed, .align = Align::Center, .autoSize = true},
        {.kind = Kind::Label, .name = "Label10", .caption = "You made an illegal move. You have lost your turn.",
         .left = 1800, .top = 8460, .width = 7560, .height = 360, .font = kArial12, .fore = kWhite,
         .align = Align::Center, .visible = false},
        {.kind = Kind::Label, .name = "Label11", .left = 240, .top = 6120, .width = 1095, .height = 1575,
         .visible = false},
        clock(0, 4320),
        clock(1, 5400),
        clock(2, 6480),
        clock(3, 7560),
        {.kind = Kind::Label, .name = "Label13", .caption = "Seconds Remaining", .left = 2760, .top = 8280,
         .width = 1560, .height = 600, .font = kArial12, .fore = kTurnBlue, .align = Align::Center, .visible = false},
        {.kind = Kind::Label, .name = "Label14", .caption = "Cheat Chart", .left = 1320, .top = 1920, .width = 1815,
         .height = 375, .font = {"Tahoma", 11.25f, true}, .fore = kTurnBlue, .back = kBlack, .opaque = true,
         .border = true, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label15", .caption = "Blue to Play", .left = 3300, .top = 600, .width = 1380,
         .height = 285, .font = kArial12, .fore = kTurnBlue, .align = Align::Center, .autoSize = true,
         .visible = false},
        timer("Timer1", 2000),
        timer("Timer2", 250),
        timer("Timer3", 250),
        timer("Timer4", 250),
        timer("Timer5", 1000),
        timer("Timer6", 1000),
        timer("Timer7", 1000),
        timer("Timer8", 250),
        timer("Timer9", 200),
        timer("Timer10", 2000),
        timer("Timer11", 2000),
    };
}
// clang-format on

// The layout per language set. Where the Throw Dice button takes the Cheat Chart button's
// place (French, German, Dutch), it has that button's Left and Width after its own fix.
using Prop = LanguageLayout::Prop;
using LanguageLayout::keep;

// clang-format off
const LanguageLayout::Fix kLayout[] = {
    //                              English French German Spanish Italian Dutch  Welsh
    {"Label2",  -1, Prop::Left,     {keep, 4560, 4560, 4800, 4800, 4440, 4740}},
    {"Label14", -1, Prop::Left,     {keep, 1080, 1080, 1080, keep, 1200, 1200}},
    {"Label14", -1, Prop::Width,    {keep, keep, keep, 2055, keep, 1565, keep}},
    {"Label14", -1, Prop::FontSize, {keep, keep,   10,   10, keep, keep, keep}},
    {"Label4",   0, Prop::Left,     {keep, 1440, 1440, keep, keep, 1440, 1560}},
    {"Label4",   1, Prop::Left,     {keep, 2040, 2040, keep, keep, 2040, 2160}},
    {"Label4",   2, Prop::Left,     {keep, 1440, 1440, keep, keep, 1440, 1560}},
    {"Label4",   3, Prop::Left,     {keep, 2040, 2040, keep, keep, 2040, 2160}},
    {"Label10", -1, Prop::FontSize, {keep,   11, keep, keep, keep, keep,   11}},
    {"Label3", kwi1::kThrowDice, Prop::FontSize, {keep,   12, keep,   14, keep, keep,   12}},
    {"Label3", kwi1::kThrowDice, Prop::Left,     {keep, 1080, 1080, keep, keep, 1200, 1020}},
    {"Label3", kwi1::kThrowDice, Prop::Width,    {keep, 1815, 1815, keep, keep, 1565, 2175}},
    {"Label13", -1, Prop::Left,     {keep, keep, keep, keep, keep, keep, 3240}},
    {"Label13", -1, Prop::Width,    {keep, keep, keep, keep, keep, keep, 1080}},
};
// clang-format on

} // namespace

// diceThrow is bound to this window's own labels, timers and dice fields, so the dice values it
// draws are directly those the board reads.
kwi1::kwi1(App &a)
    : GameForm(a, "kwi1",
               {.style = forms::WindowStyle::NoTitle,
                .clientWidth = 11970,
                .clientHeight = 8970,
                .back = kDarkBlue,
                .caption = "",
                .icon = media::kBoardIcon},
               design),
      diceThrow(Label4, Timer5, Timer8, dice, diceShown, a.services.random)
{
    // The element index is the board number itself, since Form_Load loads number n as element n.
    Label1.onClick([this](int n) { personClickedNumber(static_cast<int16_t>(n)); });
    Label3.onClick([this](int i) { Label3_Click(static_cast<int16_t>(i)); });
    Label14.onClick([this] { Label14_Click(); });
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
    Timer4.onTimer([this] { Timer4_Timer(); });
    Timer5.onTimer([this] { Timer5_Timer(); });
    Timer6.onTimer([this] { Timer6_Timer(); });
    Timer7.onTimer([this] { Timer7_Timer(); });
    Timer8.onTimer([this] { Timer8_Timer(); });
    Timer9.onTimer([this] { Timer9_Timer(); });
    Timer10.onTimer([this] { Timer10_Timer(); });
    Timer11.onTimer([this] { Timer11_Timer(); });
}

void kwi1::Form_Load()
{
    m.centreForm(*this);
    setBackColor(kBackdropBlue);
    try {
        setPicture(media::kBoard);
    } catch (const std::exception &) {
        // Without the board picture the numbers still stand on the plain background.
    }
    applyLanguageLayout();
    textshow();

    // Timer1 gets 1 ms in place of the design's 2000, so its handler runs almost at once, but only
    // after control is back in the event loop and the board below has been set up.
    if (m.restoringGame == 1) {
        turnCounter = m.savedTurn;
        Timer1->setInterval(1);
        Timer1->setTimerEnabled(true);
    } else {
        turnCounter = -1;
    }

    // coveredNext is the place of the next entry counted from 1, so the entry itself goes to index
    // coveredNext - 1, and an empty list has coveredNext = 1.
    coveredList.fill(0);
    coveredNext = 1;
    if (m.restoringGame == 1) {
        // The list is rebuilt in order of board number, as the board holds owners but no order of
        // play. With counters on 7 and 12, entries 0 and 1 become 7 and 12 and coveredNext ends at
        // 3.
        for (int16_t n = 1; n <= 100; ++n) {
            if (m.board[static_cast<size_t>(n)] > 0) {
                coveredList[static_cast<size_t>(coveredNext - 1)] = n;
                ++coveredNext;
            }
        }
    }

    // A timeAllowed of 0 means play without clocks, and these labels then stay hidden.
    if (m.timeAllowed != 0) {
        // There are four clock labels, 0 to 3, so a larger player count must not reach past them.
        const int players = std::min<int>(m.numPlayers, 4);
        for (int i = 0; i < players; ++i) {
            // A starting value only: for a restored game previousposition replaces it with the
            // saved seconds later in this load.
            Label12[i].setCaption(std::to_string(m.timeAllowed));
            Label12[i].setVisible(true);
        }
        Label13->setVisible(true);
    }

    timer3Step = 0;
    gameOver = 0;
    // Must come before positionnumbers, which for a restored game fills in the saved scores;
    // zeroing afterwards would lose them.
    playerScore1 = playerScore2 = playerScore3 = playerScore4 = 0;
    algCount1 = algCount2 = algCount3 = 0;

    // Comes before colourprimes and positionnumbers, since both index these elements. The labels
    // are shown once they are placed; the images stay hidden until their number is covered.
    for (int i = 1; i <= 100; ++i) {
        Label1.load(i).setCaption(std::to_string(i));
        Image1.load(i);
    }
    // The marker blinks over the newest counter, so it stands above all of them.
    Image3->zOrder(0);

    // The value key's balls, highest band first, beside the points of Label7(0..6); a missing
    // ball leaves its place empty.
    for (size_t i = 0; i < Bands::kBands.size(); ++i)
        showPictureOrNone(Image2[static_cast<int>(i)],
                          media::ballPicture(Bands::kBands[Bands::kBands.size() - 1 - i].code), "Form_Load");

    // Colours come first: for a restored game positionnumbers goes on to choose counter pictures,
    // and isSpecial() answers that from the text colour.
    colourprimes();
    positionnumbers();
}

void kwi1::showPlayers(int n)
{
    // Another window may call this before the board has been opened. Loading first also means that
    // a later Form_Load does not undo what is set here.
    ensureLoaded();
    // Only reveals: a later call with a smaller n hides nobody. n may be at most 4, the number of
    // score boxes.
    for (int i = 1; i <= n; ++i) {
        Label5[i].setVisible(true);
        Label6[i].setVisible(true);
    }
}

void kwi1::setComputerNote(const std::string &note)
{
    // Sets the text without showing it; the note stays hidden until showComputerNote is called, so
    // the two calls may come in either order.
    ensureLoaded();
    Label5[kComputerNote].setCaption(note);
}

void kwi1::showComputerNote()
{
    ensureLoaded();
    Label5[kComputerNote].setVisible(true);
}

void kwi1::enableLeaveButtons(bool enabled)
{
    // The high-score window calls this with false when it loads and true on Continue. The board
    // may not be open then, and its buttons must exist before they can be changed.
    ensureLoaded();
    Label3[kExit].setEnabled(enabled);
    Label3[kNewGame].setEnabled(enabled);
}

void kwi1::applyLanguageLayout()
{
    // Cells marked keep leave a control as it is and do not bring the design value back, so the
    // result relies on controls fresh from the design. With langIndex 1, Label14 moves to 1080 and
    // the Throw Dice button gets left 1080 and width 1815, which is also Label14's design width.
    LanguageLayout::apply(*this, kLayout, m.langIndex);
}

void kwi1::textshow()
{
    const int l = m.langIndex;
    // The exit text and the colour names are single strings of the shared state; the other
    // captions are looked up by language and row. Because nothing else is changed, the captions
    // can be renewed without disturbing a game.
    Label3[kExit].setCaption(m.exitText);
    Label3[kNewGame].setCaption(m.uiText(l, UiRow::NewGame));
    Label3[kThrowDice].setCaption(m.uiText(l, UiRow::ThrowDice));
    Label14->setCaption(m.uiText(l, UiRow::CheatChart));
    Label10->setCaption(m.uiText(l, UiRow::IllegalMove));
    Label13->setCaption(m.uiText(l, UiRow::SecondsRemaining));
    Label5[1].setCaption(m.blueText);
    Label5[2].setCaption(m.redText);
    Label5[3].setCaption(m.greenText);
    Label5[4].setCaption(m.yellowText);
    // A language outside the sets keeps the design's turn caption.
    if (LanguageSet::find(l))
        Label2->setCaption(LanguageSet::turnCaption(l, m.blueText, m.uiText(l, UiRow::ToPlay)));
}

void kwi1::colourprimes()
{
    // Black is more than decoration: isSpecial() reads it back. Giving a number another colour
    // later would change the counter picture chosen for it and what checkkwimbo is told.
    for (int n : BoardGeometry::kSpecialNumbers)
        Label1[n].setForeColor(kBlack);
}

void kwi1::positionnumbers()
{
    // Kept in fields because checkkwimbo later hands the same steps over together with the label
    // positions.
    hexStepX = BoardGeometry::kHexStepX;
    hexStepY = BoardGeometry::kHexStepY;
    // Label 1 stands for the size of the ordinary numbers; its width and height are the measure
    // for the origin and for each place below.
    forms::Label &first = Label1[1];
    const BoardGeometry::Point origin = BoardGeometry::labelOrigin(first.width(), first.height());
    boardLeft = origin.x;
    boardTop = origin.y;

    // Label 100 sizes itself to its caption first; the layout re-centres it on its hexagon.
    forms::Label &last = Label1[100];
    // Must be set before the loop, because last.width() is passed to labelLayout and has to be the
    // fitted width by then.
    last.setAutoSize(true);
    for (int n = 1; n <= 100; ++n) {
        const BoardGeometry::LabelLayout place =
            BoardGeometry::labelLayout(n, first.width(), first.height(), last.width());
        forms::Label &l = Label1[n];
        l.setLeft(place.labelLeft);
        l.setTop(place.labelTop);
        // Shows covered numbers as well; previousposition hides those again.
        l.setVisible(true);
        // The image is only placed here and stays hidden, so covering a number later needs just a
        // picture and setVisible.
        forms::Image &counter = Image1[n];
        counter.setLeft(place.counterLeft);
        counter.setTop(place.counterTop);
    }

    // Has to follow the loop: the loop makes each number visible, and run afterwards it would
    // bring back the numbers that the restore hides.
    if (m.restoringGame == 1) previousposition();
}

void kwi1::previousposition()
{
    for (int n = 1; n <= 100; ++n) {
        // The entry is the number of the player whose counter lies there; 0 or less means the
        // number is free.
        const int16_t owner = m.board[static_cast<size_t>(n)];
        if (owner <= 0) continue;
        // Hiding the label also counts as data, since checkkwimbo passes on visibility and not the
        // owners in m.board.
        Label1[n].setVisible(false);
        // Still answered correctly for a hidden label, as hiding does not change its text colour.
        const bool special = isSpecial(n);
        forms::Image &counter = Image1[n];
        // A missing counter picture leaves the hexagon bare, as in play; the restore goes on.
        showPictureOrNone(counter, Bands::counterPicture(n, owner, special), "previousposition");
        counter.setVisible(true);
    }
    for (int i = 1; i <= 4; ++i)
        Label6[i].setCaption(std::to_string(m.savedScores[static_cast<size_t>(i)]));
    // The captions above and these fields hold the same scores separately, so both must be
    // restored; with only the captions set, the fields would still be 0 from Form_Load.
    playerScore1 = m.savedScores[1];
    playerScore2 = m.savedScores[2];
    playerScore3 = m.savedScores[3];
    playerScore4 = m.savedScores[4];
    // Three numberings meet here: i = 2 is clock label 2, but savedClocks[3] and score box 3, all
    // of player 3.
    for (int i = 0; i <= 3; ++i) {
        const int16_t secs = m.savedClocks[static_cast<size_t>(i + 1)];
        Label12[i].setCaption(std::to_string(secs));
        // A player with less than one second left gets a disabled score box, so a saved value of 0
        // disables it and 1 does not.
        if (secs < 1) Label6[i + 1].setEnabled(false);
    }
}

bool kwi1::isCovered(int n) const
{
    // n must be a board number from 1 to 100. The answer comes from the shared owners, so it does
    // not depend on what the labels show.
    return m.board[static_cast<size_t>(n)] > 0;
}

bool kwi1::isSpecial(int n)
{
    // Before colourprimes has run the labels still have the design's light grey, and each number
    // would count as not special.
    return Label1[n].foreColor() == kBlack;
}

int16_t kwi1::checkkwimbo(int16_t n)
{
    // The label state is copied into plain arrays, so the rule itself works without any form
    // controls. Board numbers are used directly as indexes, so slot 0 is not filled.
    Triangle::Labels labels;
    for (int k = 1; k <= 100; ++k) {
        const forms::Label &l = Label1[k];
        const auto i = static_cast<size_t>(k);
        // Positions are read from the labels as they stand, so positionnumbers must have run;
        // before that the elements have not been laid out on the hexagons.
        labels.left[i] = l.left();
        labels.top[i] = l.top();
        labels.visible[i] = l.visible();
        labels.black[i] = isSpecial(k);
    }
    // These are the steps with which the labels were placed, so the distances between the copied
    // positions fit them. Changing one without the other would make neighbours unrecognisable.
    labels.hexStepX = hexStepX;
    labels.hexStepY = hexStepY;
    return Triangle::checkkwimbo(n, labels);
}

} // namespace kw
