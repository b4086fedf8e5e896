#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "commands/import_commands.h"

namespace tg {

// tessagram --import OUT.tgl IN [--min-score N] [--format F] [--header|--no-header]: converts
// a list as Import Word List's "Replace the list" does, without any window, and writes OUT as
// Save Word List writes a list. Prints "Imported K words (L left out)." on out, messages on
// err ("tessagram: IN: is empty"). Returns the exit status: 0 when written, 1 when IN could
// not be read, held nothing to import or OUT was not written (OUT is then left as it was), 2
// for a name that is no word list's.
int ImportFromCommandLine(const std::string& outPath, const std::string& in,
                          const ListReading& reading, std::ostream& out, std::ostream& err);

// The list of a command that reads one (--import, --build, --clues): the form's list replaced
// by the file at path, read through the import as reading says. Nothing when no list was made,
// after the reason on err ("tessagram: PATH: REASON") where the reader's message did not tell
// it; clues that changed are told on err too ("tessagram: PATH: " and ReplacedCluesNote).
std::optional<ImportCount> ReadListOfCommandLine(MainForm& form, const std::string& path,
                                                 const ListReading& reading, std::ostream& err);

}  // namespace tg
