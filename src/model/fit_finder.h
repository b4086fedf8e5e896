#pragma once

#include <vector>

#include "model/main_form.h"
#include "model/puzzle.h"
#include "model/sorted_list.h"

namespace tg {

inline constexpr const char* kNothingFitsMessage = "No word of the list fits here.";

// The positions in `list` of the words that placing would accept at the puzzle's current
// square in its selected direction: the word without its trailing blanks is not placed yet,
// fits between the square and the edge, and agrees with every capital already on its squares.
// With cleanOnly a word must also leave no new run of letters beside it: the squares before
// its first and after its last letter are empty or beyond the edge, and every square where it
// changes the grid has empty squares or the edge on both sides across it. Longest words first,
// then in list order. Empty words, and every word once the puzzle is full, are left out. Each
// position comes with the word's length without its trailing blanks.
std::vector<FoundWord> FindWordsThatFit(const Puzzle& puzzle, const ListItems& list,
                                        bool cleanOnly);

// Words That Fit Here: fills List2 with the words of List1 that fit at the cursor (only the
// clean fits while OnlyCleanFits is on), without their trailing blanks, and FoundClues with
// their clues by position. When none fits, List2 is left empty and a message says so.
void ShowWordsThatFit(MainForm& form);

}  // namespace tg
