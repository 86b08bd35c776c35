#pragma once

#include "app/GameForm.h"
#include "board/DiceThrow.h"
#include "core/ChainSearch.h"
#include "core/NumberMaking.h"

#include <array>
#include <cstdint>
#include <string>

namespace kw {

// The board window: 100 numbered hexagons with a label and a counter image on each, the
// dice, the buttons, the status line, the players' names, score boxes and clocks, the
// value key and the game's timers. The object lives for the whole run; its fields keep
// their values across unload and load, the controls are made afresh at every load.
class kwi1 : public GameForm
{
  public:
    explicit kwi1(App &app);

    // Elements of Label3, the board's buttons.
    static constexpr int16_t kExit = 0, kNewGame = 1, kThrowDice = 2;
    // Elements of Label5 beside the players' names (1..4).
    static constexpr int16_t kTargetCaption = 0, kTargetScore = 5, kComputerNote = 6;

    // What the set-up screens, the title and the high scores ask of the board. Each loads the
    // board first when it is not loaded: that load is how a new or restored game is set up.
    // Shows the names and score boxes of players 1..n.
    void showPlayers(int n);
    // Writes the note on the computer's colour and level; showComputerNote makes it visible.
    void setComputerNote(const std::string &note);
    void showComputerNote();
    // Exit and New Game, held off while the high-score window is open.
    void enableLeaveButtons(bool enabled);

    // Controls.
    forms::Array<forms::Label> Label1{this, "Label1"}; // (0) template, (1..100) the numbers
    forms::Array<forms::Image> Image1{this, "Image1"}; // (0) template, (1..100) the counters
    forms::Ref<forms::Label> Label2{this, "Label2"};   // status line
    forms::Array<forms::Label> Label3{this, "Label3"}; // kExit, kNewGame, kThrowDice
    forms::Array<forms::Label> Label4{this, "Label4"}; // the four dice
    forms::Array<forms::Label> Label5{this,
                                      "Label5"}; // kTargetCaption, (1..4) names, kTargetScore, kComputerNote
    forms::Array<forms::Label> Label6{this, "Label6"};   // (1..4) score boxes
    forms::Array<forms::Label> Label7{this, "Label7"};   // (0..6) points of the value key
    forms::Array<forms::Image> Image2{this, "Image2"};   // (0..6) balls of the value key
    forms::Ref<forms::Image> Image3{this, "Image3"};     // white marker over the newest counter
    forms::Ref<forms::Label> Label8{this, "Label8"};     // notice, never shown
    forms::Ref<forms::Label> Label9{this, "Label9"};     // title
    forms::Ref<forms::Label> Label10{this, "Label10"};   // illegal-move message
    forms::Ref<forms::Label> Label11{this, "Label11"};   // unused
    forms::Array<forms::Label> Label12{this, "Label12"}; // (0..3) clocks of players 1..4
    forms::Ref<forms::Label> Label13{this, "Label13"};   // caption of the clocks
    forms::Ref<forms::Label> Label14{this, "Label14"};   // Cheat Chart button
    forms::Ref<forms::Label> Label15{this, "Label15"};   // result text of the chain search
    forms::Ref<forms::Timer> Timer1{this, "Timer1"};     // turn start
    forms::Ref<forms::Timer> Timer2{this, "Timer2"};     // single-bonus flash
    forms::Ref<forms::Timer> Timer3{this, "Timer3"};     // end-of-game flash
    forms::Ref<forms::Timer> Timer4{this, "Timer4"};     // double-bonus flash
    forms::Ref<forms::Timer> Timer5{this, "Timer5"};     // reveal of the dice
    forms::Ref<forms::Timer> Timer6{this, "Timer6"};     // the computer's move
    forms::Ref<forms::Timer> Timer7{this, "Timer7"};     // the mover's clock
    forms::Ref<forms::Timer> Timer8{this, "Timer8"};     // rolling dice faces
    forms::Ref<forms::Timer> Timer9{this, "Timer9"};     // marker blink
    forms::Ref<forms::Timer> Timer10{this, "Timer10"};   // chain bonus
    forms::Ref<forms::Timer> Timer11{this, "Timer11"};   // final result and high scores

    // Board fields.
    int16_t turnCounter = 0; // last turn played, -1 before the first
    int16_t gameOver = 0;    // 0 running, 1..4 a player, 5 a tie or all out of time
    int16_t playerScore1 = 0;
    int16_t playerScore2 = 0;
    int16_t playerScore3 = 0;
    int16_t playerScore4 = 0;
    std::array<int16_t, 101> coveredList{}; // covered numbers in the order covered, 0 after the last
    int16_t coveredNext = 1;                // entries in coveredList + 1
    int16_t diceShown = 0;                  // dice of the throw already revealed, 0..4
    int16_t timer3Step = 0;
    int16_t flashStep = 0;
    int16_t kwimboArg = 0; // the candidate the computer hands to checkkwimbo
    int16_t markerBlinkStep = 0;
    double hexStepX = 0, hexStepY = 0, boardLeft = 0, boardTop = 0;

    // Number making of the current throw; its fields are board fields under their own names.
    NumberMaking making;
    std::array<int16_t, 5> &dice = making.dice;
    std::array<double, 101> &allowed = making.allowed;
    int16_t &algCount1 = making.algCount1;
    int16_t &algCount2 = making.algCount2;
    int16_t &algCount3 = making.algCount3;
    void allowednumbers() { making.allowednumbers(); }
    void allowednumbers2() { making.allowednumbers2(); }

    // The throw and its animation over the dice and Timer5 / Timer8.
    DiceThrow diceThrow;

    // The chain search; its flags are board fields (pathFound the outcome).
    ChainSearch chain;
    bool &pathFound = chain.pathFound;

    // Public procedures.
    void textshow();
    void colourprimes();
    void positionnumbers();
    void previousposition();
    // Whether number n (1..100) is a special number: its label is drawn black.
    bool isSpecial(int n);
    // Triangle bonus of number n about to be covered: 0, 100 or 200.
    int16_t checkkwimbo(int16_t n);
    bool okToCheck();
    void findPath();
    void checkendofgame();
    void checkhighscore();

    // Event procedures a user's click reaches; the turn start and the computer call them too.
    void Label1_Click(int16_t n);     // a number: the move (kwi1Move.cpp)
    void Label3_Click(int16_t index); // Exit, New Game, Throw Dice (kwi1Throw.cpp)
    void Label14_Click();             // Cheat Chart (kwi1Throw.cpp)

  protected:
    void Form_Load() override;

  private:
    void applyLanguageLayout();
    // Timers, defined by concern: the throw (kwi1Throw.cpp), the move (kwi1Move.cpp), the turn
    // start and the clock (kwi1Turn.cpp), the end of game and the flashes (kwi1End.cpp), the
    // computer (kwi1Computer.cpp).
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer9_Timer();
    void Timer10_Timer();
    void Timer11_Timer();
    void bonusFlashTick(bool doubleBonus);

    // A person's click on number n: ignored while the computer is the mover (kwi1Computer.cpp).
    void personClickedNumber(int16_t n);
    bool computerIsMover() const;
    // Whether number n (1..100) is covered: it has an owner in the game's board, which its
    // counter shows.
    bool isCovered(int n) const;
    // Writes the game in progress to "lastgame.inf" (kwi1Save.cpp).
    void savegame();
    // The score of player index p (0..3).
    int16_t &playerScore(int p);
    // The colour name of player 1..4 in the current language.
    std::string playerName(int player) const;
    // The status line's top and size before an end text, by language and moment.
    enum class EndMoment { GameEnd, ChainBonus, Result, Tie };
    void adjustStatusLine(EndMoment moment);
};

} // namespace kw
