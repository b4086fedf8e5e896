#pragma once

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

}  // namespace tg
