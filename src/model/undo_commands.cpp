/*
 * Carries out undo and redo of the puzzle's edit steps, and records builds and clue suggestions as
 * steps in the form's UndoStack. Undo restores the step's before snapshot, then redraws every
 * square for a build or only the squares along the step's word otherwise. Redo replays the step
 * through the form's own placement, deletion or build routines, so it passes the same checks as
 * the first time. The history index moves only after a replay succeeds, and PuzzleChanged is then
 * worked out again from the stack's saved position and names.
 */
#include "model/undo_commands.h"

#include "model/grid.h"

namespace tg {
namespace {

// True when square n lies on any placed word: inside the word's span, counted in steps of 1 across
// or kColumns down, and a whole number of steps from its start. For example, a down word of length
// 3 starting at 5 covers 5, 5+kColumns and 5+2*kColumns.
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
    // The step's word was laid from the snapshot's cursor in the snapshot's direction, so those
    // give the squares to redraw.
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

// Every square drawn as the step squares are: after a build, any square may have changed.
void DrawAllSquares(MainForm& form) {
    Puzzle& puzzle = form.puzzle;
    Surface& grid = form.grid;
    grid.SetFillStyle(kFillSolid);
    for (int n = 1; n <= kSquares; ++n) {
        const bool used = SquareOfAWord(puzzle, n);
        grid.SetFillColor(used ? kWhite : kGrey);
        grid.SetForeColor(used ? puzzle.GridColor : kBlack);
        DrawBox(puzzle, grid, n);
        if (used) DrawCentredChar(puzzle, grid, n, puzzle.Cells[n].Letter);
    }
}

void ShowDirection(MainForm& form) {
    form.LblDirect = form.puzzle.AcrossOn ? "Across selected" : "Down selected";
}

void SelectDirection(MainForm& form, bool across) {
    if (across) {
        form.ClickAcross();
    } else {
        form.ClickDown();
    }
}

// The words of a build placed in turn, from the puzzle it starts from (Another Layout's) and
// after emptying the grid when asked; the cursor and the direction are put back. False at the
// first word that does not go in.
bool ApplyBuild(MainForm& form, const std::optional<PuzzleSnapshot>& from, bool emptyFirst,
                const std::vector<BuiltWord>& words) {
    Puzzle& puzzle = form.puzzle;
    const int cursor = puzzle.CurCell;
    const bool across = puzzle.AcrossOn;
    if (from) {
        // Putting the earlier puzzle back before placing means the words land on the grid as it
        // stood then, not on the layout now on screen.
        from->RestoreInto(puzzle, form.PuzzleCommandsEnabled);
        form.PuzzleChanged = true;
        DrawAllSquares(form);
    }
    if (emptyFirst) {
        puzzle.WordCount = 0;
        form.PuzzleCommandsEnabled = false;
        form.PuzzleChanged = true;
        InitGrid(puzzle, form.grid);
    }
    for (const BuiltWord& word : words) {
        puzzle.CurCell = word.start;
        SelectDirection(form, word.across);
        form.UpdatePosition();
        // An early false leaves the cursor and direction where the failing word put them; the
        // callers shown here restore the before snapshot in that case.
        if (!form.PlaceWordAtCursor(word.word, word.clue)) return false;
    }
    puzzle.CurCell = cursor;
    SelectDirection(form, across);
    form.UpdatePosition();
    return true;
}

// The clue of each named word stored in its entry.
void ApplyClues(MainForm& form, const std::vector<BuiltWord>& clues) {
    Puzzle& puzzle = form.puzzle;
    for (const BuiltWord& given : clues) {
        for (int i = 0; i < puzzle.WordCount; ++i) {
            PuzzleWord& word = puzzle.Words[i];
            // A clue is matched by start, direction and text together; a clue matching no placed
            // word is dropped, and each word matching all three takes it.
            if (word.StartCell == given.start && word.IsAcross() == given.across &&
                word.WordText() == given.word)
                StoreFixed(word.Clue, given.clue);
        }
    }
    form.PuzzleChanged = true;
}

void FollowSavedState(MainForm& form) {
    form.PuzzleChanged = !form.History.IsClean(form.PuzzleName, form.DesignerName);
}

}  // namespace

void UndoCommand(MainForm& form) {
    if (!form.History.CanUndo()) return;
    const EditStep& step = form.History.UndoStep();
    // The state is restored before StepBack, because UndoStep reads the step just below the index.
    step.before.RestoreInto(form.puzzle, form.PuzzleCommandsEnabled);
    if (step.kind == EditStep::Kind::kBuild) {
        DrawAllSquares(form);
    } else {
        DrawStepSquares(form, step);
    }
    // Moves the highlight from where it was to the restored current square.
    form.UpdatePosition();
    ShowDirection(form);
    form.History.StepBack();
    FollowSavedState(form);
}

void RedoCommand(MainForm& form) {
    if (!form.History.CanRedo()) return;
    const EditStep& step = form.History.RedoStep();
    if (step.kind == EditStep::Kind::kClues) {
        ApplyClues(form, step.built);
        form.History.StepForward();
        FollowSavedState(form);
        return;
    }
    if (step.kind == EditStep::Kind::kBuild) {
        if (!ApplyBuild(form, step.from, step.emptied, step.built)) {
            // The index is left unchanged, so the build stays the next redo, and the puzzle goes
            // back to the state before the build.
            step.before.RestoreInto(form.puzzle, form.PuzzleCommandsEnabled);
            DrawAllSquares(form);
            form.UpdatePosition();
            return;
        }
        form.History.StepForward();
        FollowSavedState(form);
        return;
    }
    // Place and delete steps are redone from the snapshot's cursor and direction, through the same
    // direction clicks the user would make.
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
    // When the placement or deletion is refused, the index stays put and the step remains the next
    // redo.
    if (!done) return;
    form.History.StepForward();
    FollowSavedState(form);
}

bool PlaceBuild(MainForm& form, bool emptyFirst, std::vector<BuiltWord> words,
                std::optional<PuzzleSnapshot> from) {
    // The snapshot and the changed flag are taken before anything moves, so a failing word rolls
    // the puzzle back entirely.
    const PuzzleSnapshot before(form.puzzle, form.PuzzleCommandsEnabled);
    const bool changed = form.PuzzleChanged;
    if (!ApplyBuild(form, from, emptyFirst, words)) {
        before.RestoreInto(form.puzzle, form.PuzzleCommandsEnabled);
        form.PuzzleChanged = changed;
        DrawAllSquares(form);
        form.UpdatePosition();
        return false;
    }
    // Pushed only after every word went in; Push drops any steps that were waiting to be redone.
    EditStep step{EditStep::Kind::kBuild, "", "", before};
    step.emptied = emptyFirst;
    step.built = std::move(words);
    step.from = std::move(from);
    form.History.Push(std::move(step));
    return true;
}

void GiveClues(MainForm& form, std::vector<BuiltWord> clues) {
    if (clues.empty()) return;
    // The snapshot is taken before the clues are stored; undo puts the old clues back by restoring
    // the whole word table.
    EditStep step{EditStep::Kind::kClues,
                  "",
                  "",
                  PuzzleSnapshot(form.puzzle, form.PuzzleCommandsEnabled),
                  false,
                  {}};
    ApplyClues(form, clues);
    step.built = std::move(clues);
    form.History.Push(std::move(step));
}

}  // namespace tg
