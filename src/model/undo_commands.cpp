#include "model/undo_commands.h"

#include "model/grid.h"

namespace tg {
namespace {

bool SquareOfAWord(const Puzzle& puzzle, int n) {
    for (int i = 0; i < puzzle.WordCount; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        const int step = word.IsAcross() ? 1 : kColumns;
        const int length = static_cast<int>(word.WordText().size());
        if (n >= word.StartCell && n < word.StartCell + step * length &&
            (n - word.StartCell) % step == 0)
            return true;
    }
    return false;
}

// A square that belongs to a word is drawn as a placement draws it, white with its letter and
// outlined in the grid colour; any other as a deletion erases it, grey outlined in black.
void DrawStepSquares(MainForm& form, const EditStep& step) {
    Puzzle& puzzle = form.puzzle;
    Surface& grid = form.grid;
    const int stride = step.before.AcrossOn ? 1 : kColumns;
    int n = step.before.CurCell;
    grid.SetFillStyle(kFillSolid);
    for (std::size_t k = 0; k < step.word.size(); ++k, n += stride) {
        if (SquareOfAWord(puzzle, n)) {
            grid.SetFillColor(kWhite);
            grid.SetForeColor(puzzle.GridColor);
            DrawBox(puzzle, grid, n);
            DrawCentredChar(puzzle, grid, n, puzzle.Cells[n].Letter);
        } else {
            grid.SetFillColor(kGrey);
            grid.SetForeColor(kBlack);
            DrawBox(puzzle, grid, n);
        }
    }
}

void ShowDirection(MainForm& form) {
    form.LblDirect = form.puzzle.AcrossOn ? "Across selected" : "Down selected";
}

void FollowSavedState(MainForm& form) {
    form.PuzzleChanged = !form.History.IsClean(form.PuzzleName, form.DesignerName);
}

}  // namespace

void UndoCommand(MainForm& form) {
    if (!form.History.CanUndo()) return;
    const EditStep& step = form.History.UndoStep();
    step.before.RestoreInto(form.puzzle, form.PuzzleCommandsEnabled);
    DrawStepSquares(form, step);
    // Moves the highlight from where it was to the restored current square.
    form.UpdatePosition();
    ShowDirection(form);
    form.History.StepBack();
    FollowSavedState(form);
}

void RedoCommand(MainForm& form) {
    if (!form.History.CanRedo()) return;
    const EditStep& step = form.History.RedoStep();
    form.puzzle.CurCell = step.before.CurCell;
    if (step.before.AcrossOn) {
        form.ClickAcross();
    } else {
        form.ClickDown();
    }
    form.UpdatePosition();
    const bool done = step.kind == EditStep::Kind::kPlace
                          ? form.PlaceWordAtCursor(step.word, step.clue)
                          : form.RemoveWordAtCursor();
    if (!done) return;
    form.History.StepForward();
    FollowSavedState(form);
}

}  // namespace tg
