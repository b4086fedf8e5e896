#pragma once

#include <string>

#include "model/main_form.h"
#include "platform/surface.h"

namespace tg {

inline constexpr const char* kPrintFont = "MS Sans Serif";
inline constexpr double kPrintPoints = 8;
inline constexpr const char* kNoPuzzleNumber = "__________";

// Splits text at a blank so that its first part is narrower than limit: text keeps the first
// part and rest gets the remainder from that blank on. Widths are measured on measure with its
// current font, character by character. Without a blank before the limit the first part is
// empty and rest is the whole text.
void SplitAtWidth(std::string& text, std::string& rest, int limit, Surface& measure);

// Sorts and numbers the words and draws the puzzle page (heading, the used squares on the
// background, the clue numbers, the ACROSS and DOWN clues) and then, unless word number 1 is
// made of capital X alone, the answers page, and ends the document. Text widths are those of
// the main window's font, measured on measure. A list that reaches the bottom of the printable
// area goes on at the top of a new page in the same column. Throws what the surface throws.
void PrintPages(MainForm& form, Surface& printer, Surface& measure);

}  // namespace tg
