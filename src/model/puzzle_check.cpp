#include "model/puzzle_check.h"

#include <string>

#include "platform/windows1252.h"

namespace tg {
namespace {

// Collects the run from square n on, step squares at a time, while `line` stays at or below
// `last`; n and line end on the run's last square.
std::string ReadRun(const Puzzle& puzzle, int& n, int& line, int step, int last) {
    std::string run(1, puzzle.Cells[n].Letter);
    while (line < last && !IsEmptySquare(puzzle, n + step)) {
        n += step;
        ++line;
        run += puzzle.Cells[n].Letter;
    }
    return run;
}

// Calls visit(n, line, across) on each non-blank square where a run may start, in the order
// of the check; visit moves n and line to the last square of the run that starts there.
template <typename Visit>
void ScanGrid(const Puzzle& puzzle, Visit visit) {
    for (int row = 1; row <= kRows; ++row) {
        // Column 20 never starts a run of two.
        for (int column = 1, n = SquareAt(row, 1); column < kColumns; ++column, ++n) {
            if (!IsEmptySquare(puzzle, n)) visit(n, column, true);
        }
    }
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1, n = column; row < kRows; ++row, n += kColumns) {
            if (!IsEmptySquare(puzzle, n)) visit(n, row, false);
        }
    }
}

// Reads the run from square n on and reports it when no placed word of the direction spells
// it.
void CheckRun(MainForm& form, int& n, int& line, int step, int last, bool across,
              const char* message) {
    Puzzle& puzzle = form.puzzle;
    const int start = n;
    std::string run = ReadRun(puzzle, n, line, step, last);
    if (run.size() < 2) return;
    for (int i = 0; i < puzzle.WordCount; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        if (word.IsAcross() == across && word.WordText() == run) return;
    }
    puzzle.CurCell = start;
    form.UpdatePosition();
    for (char& c : run) c = UpperCase(c);
    // Message boxes take UTF-8; the grid holds Latin-1 characters.
    form.dialogs.MessageBox(Windows1252ToUtf8(run) + message);
    ++form.UnrecognizedCount;
}

}  // namespace

void CheckAcrossRun(MainForm& form, int& n, int& column) {
    CheckRun(form, n, column, 1, kColumns, true, kAcrossRunMessage);
}

void CheckDownRun(MainForm& form, int& n, int& row) {
    CheckRun(form, n, row, kColumns, kRows, false, kDownRunMessage);
}

std::vector<LetterRun> FindLetterRuns(const Puzzle& puzzle) {
    std::vector<LetterRun> runs;
    ScanGrid(puzzle, [&](int& n, int& line, bool across) {
        const int start = n;
        std::string text = across ? ReadRun(puzzle, n, line, 1, kColumns)
                                  : ReadRun(puzzle, n, line, kColumns, kRows);
        if (text.size() >= 2) runs.push_back({start, across, std::move(text)});
    });
    return runs;
}

bool CheckPuzzle(MainForm& form) {
    form.UnrecognizedCount = 0;
    ScanGrid(form.puzzle, [&](int& n, int& line, bool across) {
        if (across) {
            CheckAcrossRun(form, n, line);
        } else {
            CheckDownRun(form, n, line);
        }
    });
    if (form.UnrecognizedCount == 0) return true;
    const std::string summary = std::to_string(form.UnrecognizedCount) +
                                " Unrecognized word/s in puzzle. "
                                "Choose Cancel to go back and rectify (Recommended),"
                                " or Ok to continue without fixing.";
    return form.dialogs.MessageBox(summary, kOkCancel + kIconQuestion + kDefaultButton2,
                                   kCheckSummaryTitle) == kAnswerOk;
}

}  // namespace tg
