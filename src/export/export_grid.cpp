#include "export/export_grid.h"

#include <algorithm>
#include <memory>
#include <span>

#include "model/grid.h"
#include "model/puzzle_check.h"
#include "platform/windows1252.h"

namespace tg {
namespace {

// The letters A to Z, small or capital, and the digits: what a solver can type into a square.
bool IsAnswerCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A text field up to its first NUL, without blanks at its ends.
std::string CleanText(std::string_view text) {
    return std::string(Trim(text.substr(0, text.find('\0'))));
}

// A clue's field without the blanks and the NUL padding at its ends.
std::string WholeClue(std::string_view field) {
    constexpr std::string_view kPadding(" \0", 2);
    const auto begin = field.find_first_not_of(kPadding);
    if (begin == std::string_view::npos) return {};
    return std::string(field.substr(begin, field.find_last_not_of(kPadding) - begin + 1));
}

// A word or a character as a message shows it: control characters, which a message cannot
// show, as "?".
std::string Shown(std::string_view text) {
    std::string out = Windows1252ToUtf8(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return out;
}

std::string Place(int start, bool across) {
    return std::string(across ? "across" : "down") + " from row " + std::to_string(CellRow(start)) +
           ", column " + std::to_string(CellColumn(start));
}

// Checks the squares of one word; returns why it cannot be exported, or nothing. The word is
// its whole field without the blanks (or the NUL padding) at its end: a NUL inside it is a
// character like any other.
std::string CheckWordSquares(const Puzzle& puzzle, const PuzzleWord& word) {
    std::string_view field(word.Word.data(), word.Word.size());
    field = field.substr(0, field.find_last_not_of(std::string_view(" \0", 2)) + 1);
    for (const char c : field) {
        if (!IsAnswerCharacter(c)) {
            const auto code = static_cast<unsigned char>(c);
            const std::string character = code < 0x20 || code == 0x7F
                                              ? "the character of code " + std::to_string(code)
                                              : "\"" + Shown(std::string_view(&c, 1)) + "\"";
            return "Cannot export: the word " + Shown(field) + " holds " + character +
                   ", which solvers cannot type; only letters and digits can be exported.";
        }
    }
    const std::string_view text = word.WordText();
    if (text.size() < 2) {
        return "Cannot export: the word " + Shown(text) +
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
        return "Cannot export: the word " + Shown(text) + " reads " + Shown(shown) +
               " in the grid, where crossing words wrote over it.";
    }
    return {};
}

bool Fills(const PuzzleWord& word, const LetterRun& run) {
    return word.StartCell == run.start && word.IsAcross() == run.across &&
           word.WordText().size() == run.text.size();
}

}  // namespace

std::string_view ExportClue::BeforeNul() const {
    return Trim(std::string_view(text).substr(0, text.find('\0')));
}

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
            result.refusal = "Cannot export: the letters " + Shown(run.text) + " " +
                             Place(run.start, run.across) +
                             " are not a word of the puzzle, and solvers would take them for one.";
            return result;
        }
        if (filling.size() > 1) {
            result.refusal = "Cannot export: the words " + Shown(filling[0]->WordText()) + " and " +
                             Shown(filling[1]->WordText()) + " both fill the squares " +
                             Place(run.start, run.across) + ".";
            return result;
        }
    }
    for (const PuzzleWord& word : words) {
        const auto run = std::find_if(runs.begin(), runs.end(),
                                      [&](const LetterRun& r) { return Fills(word, r); });
        if (run == runs.end()) {
            result.refusal = "Cannot export: the word " + Shown(word.WordText()) + " " +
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
            .push_back({word.Number, WholeClue(word.ClueField())});
    }
    grid.title = CleanText(title);
    grid.author = CleanText(author);
    return result;
}

}  // namespace tg
