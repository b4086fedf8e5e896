#pragma once

#include <functional>
#include <string>

#include "model/main_form.h"
#include "platform/surface.h"

namespace tg {

inline constexpr const char* kPrintFont = "MS Sans Serif";
inline constexpr double kPrintPoints = 8;
inline constexpr const char* kNoPuzzleNumber = "__________";
inline constexpr const char* kNameLine = "Name ________________  Date __________";
inline constexpr const char* kWordBankHead = "WORD BANK";
inline constexpr double kLargePrintScale = 1.4;

// Which pages a printout holds: the puzzle page and then the answers page unless word number
// 1 is made of capital X alone; the puzzle page alone; the answers page alone, always.
enum class WorksheetPages { kBoth, kPuzzleOnly, kAnswersOnly };

// The names of the page choices, as the command line and the configuration write them.
struct WorksheetPagesName {
    WorksheetPages pages;
    const char* name;
};
inline constexpr WorksheetPagesName kWorksheetPagesNames[] = {
    {WorksheetPages::kBoth, "both"},
    {WorksheetPages::kPuzzleOnly, "puzzle"},
    {WorksheetPages::kAnswersOnly, "answers"}};

// What a teacher adds to the printout for a class; with every choice off the pages are the
// program's usual pages.
struct WorksheetOptions {
    bool wordBank = false;    // the answers in alphabetical order under the clues
    bool nameLine = false;    // a line for the pupil's name and the date below the heading
    bool lengths = false;     // each clue followed by its answer's length: "Cold dessert (8)"
    bool largePrint = false;  // the lists' text kLargePrintScale times the size
    WorksheetPages pages = WorksheetPages::kBoth;
    bool operator==(const WorksheetOptions&) const = default;
};

// Splits text at a blank so that its first part is narrower than limit: text keeps the first
// part and rest gets the remainder from that blank on. Widths are measured on measure with its
// current font, character by character. Without a blank before the limit the first part is
// empty and rest is the whole text.
void SplitAtWidth(std::string& text, std::string& rest, int limit, Surface& measure);

// Calls square for each square of every word in table order, from the word's first square
// (k = 0) on, with its top-left corner (x, y) in twips from that of the grid at the square
// size: whole twips, each square's rounded from the one before.
void ForEachWordSquare(
    const Puzzle& puzzle, float size,
    const std::function<void(const PuzzleWord& word, int k, int x, int y)>& square);

// Draws the grid as the puzzle page prints it, with the grid's top-left corner at (left, top):
// the rectangle span of squares outlined in black and filled in the background style, then the
// squares of every word, white with a black outline, each word's number in its first square in
// the current font. The page draws a square for each word that has it and a number for each
// word; with eachSquareOnce a square and its number are drawn once, which looks the same,
// since no later word covers the first square of an earlier one.
void DrawGrid(const Puzzle& puzzle, Surface& surface, const SquareSpan& span, float size,
              int backgroundStyle, double left, double top, bool eachSquareOnce = false);

// Sorts and numbers the words and draws the puzzle page (heading, the used squares on the
// background, the clue numbers, the ACROSS and DOWN clues) and then, unless word number 1 is
// made of capital X alone, the answers page, and ends the document. Text widths are those of
// the main window's font, measured on measure. A grid that would pass the printable area at
// the setup's square size is drawn at the largest whole-twip size that fits, and the lists
// start below it. The second part of a split clue or answer that would reach the right edge of
// its column (ClueColumnX for ACROSS, the printable area's for DOWN) is split again. A list
// that reaches the bottom of the printable area goes on at the top of a new page in the same
// column; the lines of one clue or answer stay together, starting on the next page when they
// would not all fit. The worksheet options add to these pages (see WorksheetOptions): the
// name line on the second line, the grid lower only when the two lines reach its top; the
// word bank below the lower list; in large print the lists, their heads and the answers
// page's text bigger, split where the main window's font as much bigger would split them.
// Throws what the surface throws.
void PrintPages(MainForm& form, Surface& printer, Surface& measure,
                const WorksheetOptions& options = {});

}  // namespace tg
