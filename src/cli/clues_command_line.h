#pragma once

#include <ostream>
#include <string>

#include "commands/import_commands.h"

namespace tg {

// tessagram --clues OUT.tgl LIST [--all] [LIST OPTIONS]: reads LIST through the import (as
// reading says), gives every word
// without a clue (every word with all) the first draft clue of its own form, and writes OUT as
// Save Word List writes a list. Prints "Gave clues to K of N words." on out, messages on err.
// Returns the exit status: 0 when written; 1 when the dictionary is missing, LIST cannot be
// read or holds no word, or OUT cannot be written (OUT is left as it was); 2 for a name that
// is no word list's.
int CluesFromCommandLine(const std::string& outPath, const std::string& list, bool all,
                         const ListReading& reading, std::ostream& out, std::ostream& err);

}  // namespace tg
