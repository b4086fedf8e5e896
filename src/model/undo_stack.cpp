/*
 * Keeps edit steps in a bounded deque, with an index between the steps done and the steps undone.
 * A second index, clean_, marks the saved state, and the names saved with it are kept alongside.
 * Push discards the steps waiting to be redone and drops the oldest step beyond kLimit. IsClean
 * needs both the position and the names to match.
 */
#include "model/undo_stack.h"

namespace tg {
namespace {

// Doubles each ampersand so the menu shows it rather than taking it as an accelerator mark: "R&D"
// becomes "R&&D".
std::string MenuText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

}  // namespace

PuzzleSnapshot::PuzzleSnapshot(const Puzzle& puzzle, bool puzzleCommandsEnabled)
    : Words(puzzle.Words),
      WordCount(puzzle.WordCount),
      Letters{},
      CurCell(puzzle.CurCell),
      AcrossOn(puzzle.AcrossOn),
      PuzzleCommandsEnabled(puzzleCommandsEnabled) {
    // Letters are indexed from 1, so slot 0 stays zero.
    for (int n = 1; n <= kSquares; ++n) Letters[n] = puzzle.Cells[n].Letter;
}

void PuzzleSnapshot::RestoreInto(Puzzle& puzzle, bool& puzzleCommandsEnabled) const {
    puzzle.Words = Words;
    puzzle.WordCount = WordCount;
    for (int n = 1; n <= kSquares; ++n) puzzle.Cells[n].Letter = Letters[n];
    puzzle.CurCell = CurCell;
    puzzle.AcrossOn = AcrossOn;
    // DownOn is always set to the opposite of AcrossOn.
    puzzle.DownOn = !AcrossOn;
    puzzleCommandsEnabled = PuzzleCommandsEnabled;
}

std::string EditStep::Name() const {
    switch (kind) {
        case Kind::kPlace:
            return "Place " + word;
        case Kind::kDelete:
            return "Delete " + word;
        case Kind::kClues:
            return "Suggest Clues";
        default:
            return "Build Puzzle";
    }
}

void UndoStack::Push(EditStep step) {
    steps_.erase(steps_.begin() + index_, steps_.end());
    // A saved position among the discarded redo steps can no longer be reached.
    if (clean_ > index_) clean_ = -1;
    step.serial = ++serial_;
    steps_.push_back(std::move(step));
    ++index_;
    // For example, with 500 steps and index 500, a push makes 501 steps; the oldest is dropped and
    // index_ returns to 500.
    if (Count() > kLimit) {
        steps_.pop_front();
        --index_;
        // The saved state was the one before the forgotten step: it can no longer be reached.
        if (clean_ >= 0) --clean_;
    }
}

void UndoStack::Clear(std::string_view puzzleName, std::string_view designerName) {
    steps_.clear();
    index_ = 0;
    SetClean(puzzleName, designerName);
}

void UndoStack::ClearUnsaved() {
    steps_.clear();
    index_ = 0;
    clean_ = -1;
}

void UndoStack::SetClean(std::string_view puzzleName, std::string_view designerName) {
    clean_ = index_;
    savedName_ = puzzleName;
    // The designer name goes through Trim both here and in IsClean, so both sides are compared in
    // the same form.
    savedDesigner_ = Trim(designerName);
}

bool UndoStack::IsClean(std::string_view puzzleName, std::string_view designerName) const {
    return clean_ == index_ && puzzleName == savedName_ && Trim(designerName) == savedDesigner_;
}

std::string UndoStack::UndoCaption() const {
    return CanUndo() ? "&Undo " + MenuText(UndoStep().Name()) : "&Undo";
}

std::string UndoStack::RedoCaption() const {
    return CanRedo() ? "&Redo " + MenuText(RedoStep().Name()) : "&Redo";
}

}  // namespace tg
