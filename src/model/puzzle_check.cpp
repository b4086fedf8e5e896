#include "model/puzzle_check.h"

#include <string>

namespace tg {
namespace {

bool IsEmpty(const Puzzle& puzzle, int n) {
    return puzzle.Cells[n].Letter == ' ';
}

// Message boxes take UTF-8; the grid holds Latin-1 characters.
std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// Collects the run from square n on, step squares at a time, while `line` stays at or below
// `last`; n and line end on the run's last square. Reports the run when no placed word of the
// direction spells it.
void CheckRun(MainForm& form, int& n, int& line, int step, int last, bool across,
              const char* message) {
    Puzzle& puzzle = form.puzzle;
    const int start = n;
    std::string run(1, puzzle.Cells[n].Letter);
    while (line < last && !IsEmpty(puzzle, n + step)) {
        n += step;
        ++line;
        run += puzzle.Cells[n].Letter;
    }
    if (run.size() < 2) return;
    for (int i = 0; i < puzzle.WordCount; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        if (word.IsAcross() == across && word.WordText() == run) return;
    }
    puzzle.CurCell = start;
    form.UpdatePosition();
    for (char& c : run) c = UpperCase(c);
    form.dialogs.MessageBox(Latin1ToUtf8(run) + message);
    ++form.UnrecognizedCount;
}

}  // namespace

void CheckAcrossRun(MainForm& form, int& n, int& column) {
    CheckRun(form, n, column, 1, kColumns, true, kAcrossRunMessage);
}

void CheckDownRun(MainForm& form, int& n, int& row) {
    CheckRun(form, n, row, kColumns, kRows, false, kDownRunMessage);
}

bool CheckPuzzle(MainForm& form) {
    form.UnrecognizedCount = 0;
    for (int row = 1; row <= kRows; ++row) {
        // Column 20 never starts a run of two.
        for (int column = 1, n = SquareAt(row, 1); column < kColumns; ++column, ++n) {
            if (!IsEmpty(form.puzzle, n)) CheckAcrossRun(form, n, column);
        }
    }
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1, n = column; row < kRows; ++row, n += kColumns) {
            if (!IsEmpty(form.puzzle, n)) CheckDownRun(form, n, row);
        }
    }
    if (form.UnrecognizedCount == 0) return true;
    const std::string summary = std::to_string(form.UnrecognizedCount) +
                                " Unrecognized word/s in puzzle. "
                                "Choose Cancel to go back and rectify (Recommended),"
                                " or Ok to continue without fixing.";
    return form.dialogs.MessageBox(summary, kOkCancel + kIconQuestion + kDefaultButton2,
                                   kCheckSummaryTitle) == kAnswerOk;
}

}  // namespace tg
