#pragma once

#include <string>
#include <vector>

#include "model/main_form.h"

namespace tg {

inline constexpr const char* kAcrossRunMessage = " is not a recognized ACROSS word";
inline constexpr const char* kDownRunMessage = "  is not a recognized DOWN word ";
inline constexpr const char* kCheckSummaryTitle = "Error in Puzzle.";

// Scans the grid for runs of two or more letters that are not placed words of their direction:
// Across runs row by row, then Down runs column by column. Each such run gets its own message
// box with the cursor moved onto its first square; then a summary box asks whether to go on.
// True when printing may go on: no such run, or OK in the summary box.
bool CheckPuzzle(MainForm& form);

// A run of two or more non-blank squares in one row (across) or one column, with a blank
// square or the grid's edge on each side; text holds the letters of its squares.
struct LetterRun {
    int start;
    bool across;
    std::string text;
};

// Every run of the grid in the order of the check: Across runs row by row, then Down runs
// column by column.
std::vector<LetterRun> FindLetterRuns(const Puzzle& puzzle);

// Read the run that starts at square n, in column (Across) or row (Down) `line`, report it when
// it is not recognized, and move n and line to the last square of the run.
void CheckAcrossRun(MainForm& form, int& n, int& column);
void CheckDownRun(MainForm& form, int& n, int& row);

}  // namespace tg
