#pragma once

#include <ostream>
#include <string>

namespace tg {

// tessagram --import OUT.tgl IN [--min-score N]: converts a list as Import Word List's
// "Replace the list" does, without any window, and writes OUT as Save Word List writes a list.
// Prints "Imported K words (L left out)." on out, messages on err. Returns the exit status: 0
// when written, 1 when IN could not be read or OUT not written, 2 for a name that is no word
// list's.
int ImportFromCommandLine(const std::string& outPath, const std::string& in, int minimumScore,
                          std::ostream& out, std::ostream& err);

}  // namespace tg
