#include "export/export_grid.h"

#include <algorithm>
#include <memory>
#include <span>

#include "model/grid.h"
#include "model/puzzle_check.h"

namespace tg {
namespace {

// Letters, Latin-1 letters included, and digits: what a solver can type into a square.
bool IsAnswerCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
           (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

// A text field up to its first NUL, without blanks at its ends.
std::string CleanText(std::string_view text) {
    return std::string(Trim(text.substr(0, text.find('\0'))));
}

std::string Place(int start, bool across) {
    return std::string(across ? "across" : "down") + " from row " + std::to_string(CellRow(start)) +
           ", column " + std::to_string(CellColumn(start));
}

// Checks the squares of one word; returns why it cannot be exported, or nothing.
std::string CheckWordSquares(const Puzzle& puzzle, const PuzzleWord& word) {
    const std::string_view text = word.WordText();
    for (const char c : text) {
        if (!IsAnswerCharacter(c)) {
            return "Cannot export: the word " + Latin1ToUtf8(text) + " holds \"" +
                   Latin1ToUtf8(std::string_view(&c, 1)) +
                   "\", which solvers cannot type; only letters and digits can be exported.";
        }
    }
    if (text.size() < 2) {
        return "Cannot export: the word " + Latin1ToUtf8(text) +
               " has a single letter, and solvers take only runs of two or more letters for "
               "words.";
    }
    const int step = word.IsAcross() ? 1 : kColumns;
    std::string shown;
    int n = word.StartCell;
    for (std::size_t k = 0; k < text.size(); ++k, n += step) shown += puzzle.Cells[n].Letter;
    std::string upper(text);
    for (char& c : upper) c = UpperCase(c);
    if (shown != upper) {
        return "Cannot export: the word " + Latin1ToUtf8(text) + " reads " + Latin1ToUtf8(shown) +
               " in the grid, where crossing words wrote over it.";
    }
    return {};
}

bool Fills(const PuzzleWord& word, const LetterRun& run) {
    return word.StartCell == run.start && word.IsAcross() == run.across &&
           word.WordText().size() == run.text.size();
}

}  // namespace

ExportBuild BuildExportGrid(const Puzzle& source, std::string_view title, std::string_view author) {
    ExportBuild result;
    if (source.WordCount <= 0) {
        result.refusal = kExportNoWords;
        return result;
    }
    // Numbering reorders the table: the puzzle itself stays as it is.
    auto puzzle = std::make_unique<Puzzle>(source);
    SortAndNumberWords(*puzzle);
    const auto words = std::span(puzzle->Words.data(), static_cast<std::size_t>(puzzle->WordCount));

    for (const PuzzleWord& word : words) {
        result.refusal = CheckWordSquares(*puzzle, word);
        if (!result.refusal.empty()) return result;
    }
    const std::vector<LetterRun> runs = FindLetterRuns(*puzzle);
    for (const LetterRun& run : runs) {
        std::vector<const PuzzleWord*> filling;
        for (const PuzzleWord& word : words) {
            if (Fills(word, run)) filling.push_back(&word);
        }
        if (filling.empty()) {
            result.refusal = "Cannot export: the letters " + Latin1ToUtf8(run.text) + " " +
                             Place(run.start, run.across) +
                             " are not a word of the puzzle, and solvers would take them for one.";
            return result;
        }
        if (filling.size() > 1) {
            result.refusal = "Cannot export: the words " + Latin1ToUtf8(filling[0]->WordText()) +
                             " and " + Latin1ToUtf8(filling[1]->WordText()) +
                             " both fill the squares " + Place(run.start, run.across) + ".";
            return result;
        }
    }
    for (const PuzzleWord& word : words) {
        const auto run = std::find_if(runs.begin(), runs.end(),
                                      [&](const LetterRun& r) { return Fills(word, r); });
        if (run == runs.end()) {
            result.refusal = "Cannot export: the word " + Latin1ToUtf8(word.WordText()) + " " +
                             Place(word.StartCell, word.IsAcross()) +
                             " is part of a longer run of letters, and solvers would see only "
                             "the run.";
            return result;
        }
    }

    // Every word has two letters or more here.
    const SquareSpan span = *UsedSquares(*puzzle);
    const int top = span.minRow, left = span.minColumn;
    ExportGrid& grid = result.grid;
    grid.width = span.maxColumn - left + 1;
    grid.height = span.maxRow - top + 1;
    grid.answers.assign(static_cast<std::size_t>(grid.width * grid.height), '\0');
    grid.numbers.assign(grid.answers.size(), 0);
    auto indexOf = [&](int n) {
        return static_cast<std::size_t>((CellRow(n) - top) * grid.width + CellColumn(n) - left);
    };
    for (const PuzzleWord& word : words) {
        const int step = word.IsAcross() ? 1 : kColumns;
        const int length = static_cast<int>(word.WordText().size());
        for (int k = 0, n = word.StartCell; k < length; ++k, n += step) {
            grid.answers[indexOf(n)] = puzzle->Cells[n].Letter;
        }
        grid.numbers[indexOf(word.StartCell)] = word.Number;
        (word.IsAcross() ? grid.across : grid.down)
            .push_back({word.Number, CleanText(word.ClueField())});
    }
    grid.title = CleanText(title);
    grid.author = CleanText(author);
    return result;
}

}  // namespace tg
