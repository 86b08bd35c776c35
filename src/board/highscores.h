#pragma once

#include "app/GameForm.h"
#include "core/HighScoreTable.h"

namespace kw {

// The high-score window: both tables, and the name box of a new entry. While it is open it
// stays above every other window; "Continue" is the way on.
class highscores : public GameForm
{
  public:
    explicit highscores(App &app);
    void textshow();

    // Reads both tables from "highscores.txt" into the shared arrays; every failure is passed
    // over, so the rows the file does not supply keep what they held.
    void readTables();

    forms::Ref<forms::Label> Label4{this, "Label4"};
    forms::Ref<forms::Label> Label7{this, "Label7"};
    forms::Ref<forms::Label> Label2{this, "Label2"};
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};
    forms::Array<forms::Label> Label6{this, "Label6"}; // (0) Open Play, (1) against the computer
    forms::Array<forms::Label> Label8{this, "Label8"}; // (0..9) names
    forms::Array<forms::Label> Label9{this, "Label9"}; // (0..9) scores
    forms::Ref<forms::TextBox> Text1{this, "Text1"};   // the new entry's name
    forms::Ref<forms::Label> Label5{this, "Label5"};
    forms::Array<forms::Label> Label3{this, "Label3"}; // (0) Continue

  protected:
    void Form_Load() override;

  private:
    void Label3_Click(int index);
    // Reads the file into the given rows; how many rows from the top it held whole.
    int readTables(HighScoreTable::Names &names, HighScoreTable::Scores &scores);
    void storePendingEntry(const std::string &name);
    void writeTables();
};

} // namespace kw
