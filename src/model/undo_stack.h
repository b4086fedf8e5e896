#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle.h"

namespace tg {

// The puzzle as it stood before a step: the whole word table with its working space, the
// letters of the grid, the cursor and direction, and whether the puzzle commands were on.
struct PuzzleSnapshot {
    PuzzleSnapshot(const Puzzle& puzzle, bool puzzleCommandsEnabled);

    // Puts the words, the letters, the current square and the direction back. PrevCell (the
    // square highlighted on screen) is left for the caller to move the highlight from.
    void RestoreInto(Puzzle& puzzle, bool& puzzleCommandsEnabled) const;

    std::array<PuzzleWord, kWordTableSize> Words;
    int WordCount;
    std::array<char, kSquares + 1> Letters;
    int CurCell;
    bool AcrossOn;
    bool PuzzleCommandsEnabled;
};

// A word a build placed: redo places it again at its square in its direction. A word that
// Suggest Clues gave a clue: redo gives it again to the word at that square and direction.
struct BuiltWord {
    std::string word;
    std::string clue;
    int start;
    bool across;
};

// One step that undo takes back and redo does again.
struct EditStep {
    enum class Kind { kPlace, kDelete, kBuild, kClues };
    Kind kind;
    std::string word;  // Windows-1252, without trailing blanks
    std::string clue;  // the clue a placement stored with the word
    PuzzleSnapshot before;
    // A build: whether it emptied the grid first, and the words it placed, in order. Clues:
    // the words that were given one.
    bool emptied = false;
    std::vector<BuiltWord> built{};
    // Another Layout: the puzzle the build starts from, put back before its words are placed
    // (the grid as it stood before the build it replaces).
    std::optional<PuzzleSnapshot> from = std::nullopt;
    // Given by the stack when the step is pushed, never given again: tells a step from another.
    std::uint64_t serial = 0;

    // "Place CAT", "Delete DOG", "Build Puzzle" or "Suggest Clues".
    std::string Name() const;
};

// The steps of the puzzle in order, with the position between the steps done and the steps
// undone, and the position of the state that is saved in the puzzle's file.
class UndoStack {
  public:
    // The oldest step is forgotten beyond this many.
    static constexpr int kLimit = 500;

    // Adds a step just done, with a serial of its own: the steps undone before it can no longer
    // be redone.
    void Push(EditStep step);
    // Forgets every step; the present state is the saved one, with these names in its file.
    void Clear(std::string_view puzzleName, std::string_view designerName);
    // Forgets every step; no state that undo or redo reaches is the saved one.
    void ClearUnsaved();
    // The present state is the saved one, with these names in its file.
    void SetClean(std::string_view puzzleName, std::string_view designerName);
    // The present state is the saved one and the names are those of the saved file.
    bool IsClean(std::string_view puzzleName, std::string_view designerName) const;

    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ < static_cast<int>(steps_.size()); }
    // The step that undo takes back and the one that redo does again; only when there is one.
    const EditStep& UndoStep() const { return steps_[static_cast<std::size_t>(index_ - 1)]; }
    const EditStep& RedoStep() const { return steps_[static_cast<std::size_t>(index_)]; }
    void StepBack() { --index_; }
    void StepForward() { ++index_; }
    int Index() const { return index_; }
    int Count() const { return static_cast<int>(steps_.size()); }

    // The captions of the Edit menu's items, naming the step: "&Undo Place CAT", "&Redo", with
    // an ampersand of a word doubled so that it shows.
    std::string UndoCaption() const;
    std::string RedoCaption() const;

  private:
    std::deque<EditStep> steps_;
    int index_ = 0;
    int clean_ = 0;  // -1 when no position of the stack is the saved state
    std::uint64_t serial_ = 0;
    std::string savedName_;
    std::string savedDesigner_;
};

}  // namespace tg
