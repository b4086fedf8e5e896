#pragma once

#include <optional>
#include <vector>

#include "model/main_form.h"

namespace tg {

// Takes back the last placement or deletion: the words, the grid's letters, the cursor and
// direction and the puzzle commands are as they were before it; the squares of its word are
// drawn again as placing and deleting draw them. The puzzle counts as unchanged when this
// reaches the state of its file.
void UndoCommand(MainForm& form);

// Does the step undone last again, from its square and direction, through the same checks
// as the first time.
void RedoCommand(MainForm& form);

// Places the words of a build as one step of the undo history, after emptying the grid when
// emptyFirst: each word at its square in its direction, through the checks of placing with
// its own clue, as a double-click places it. With `from` (Another Layout), the puzzle is first
// put back as it stood then, so that the step replaces the layout on screen and undo brings it
// back. The cursor and the direction end as they were. False, and the puzzle as it was, when a
// word does not go in.
bool PlaceBuild(MainForm& form, bool emptyFirst, std::vector<BuiltWord> words,
                std::optional<PuzzleSnapshot> from = std::nullopt);

// Gives each placed word named (by its text, square and direction) its clue, as one step of
// the undo history; nothing when none is given.
void GiveClues(MainForm& form, std::vector<BuiltWord> clues);

}  // namespace tg
