#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle.h"

namespace tg {

inline constexpr const char* kExportNoWords = "Cannot export: the puzzle has no words.";

// One clue of an exported puzzle: the puzzle's own number and the clue's text.
struct ExportClue {
    int number;
    // Windows-1252, without the blanks and the NUL padding at its ends; a NUL inside stays.
    std::string text;
    // The clue up to its first NUL and without blanks at its ends, for the formats whose texts
    // end at a NUL.
    std::string_view BeforeNul() const;
    bool operator==(const ExportClue&) const = default;
};

// The puzzle as the solving programs take it: the smallest rectangle of the grid that holds
// every word, its answers and numbers row by row, and the clues of each direction in number
// order. Texts are Windows-1252.
struct ExportGrid {
    int width = 0;
    int height = 0;
    std::string answers;       // the upper-cased letter of each square; '\0' outside every word
    std::vector<int> numbers;  // the clue number of a square where a word starts, else 0
    std::vector<ExportClue> across;
    std::vector<ExportClue> down;
    std::string title;
    std::string author;
    // The title as UTF-8 where it holds characters the code page has not (a file name's),
    // for the formats that take Unicode; empty when the title says it all.
    std::string unicodeTitle;

    bool IsBlock(int i) const { return answers[static_cast<std::size_t>(i)] == '\0'; }
};

struct ExportBuild {
    ExportGrid grid;
    // Why the formats cannot express the puzzle, as a UTF-8 message; empty when they can.
    std::string refusal;
};

// Numbers a copy of the puzzle as saving does and cuts the grid to the rectangle of its words.
// Refuses a puzzle without words, a word square that holds no letter or digit, a word of one
// letter, a run of two or more letters that is not a word at its place, a word that is only
// part of a run, and two words on the same squares: solvers take exactly the runs of two or
// more letters for the words of a puzzle.
ExportBuild BuildExportGrid(const Puzzle& puzzle, std::string_view title, std::string_view author);

}  // namespace tg
