#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "commands/import_commands.h"

namespace tg {

// tessagram --build OUT.tgp LIST [--words WORDS.txt [--fill]] [--seed N] [--min-score N]
// [--format F] [--header|--no-header]: builds a puzzle on an empty grid from every word of the
// list (a Tessagram list, or any list the import reads, as reading says), or from the words
// WORDS.txt names one a line (with fill: those first, then the rest of the grid filled from the
// list), and saves it to OUT as Save Puzzle saves, without any window. Prints "Placed K of N
// words (layout S)." on out; on err, each named word left out with its reason, one a line
// ("moose: is not in the word list"), then how many words of the list did not go in, and any
// other message. Returns the exit status:
// 0 when written, 1 when a file could not be read, LIST held nothing to import or OUT was not
// written, 2 for a name that is no puzzle's.
int BuildFromCommandLine(const std::string& outPath, const std::string& listPath,
                         const std::string& wordsPath, bool fill, const ListReading& reading,
                         std::uint32_t seed, std::ostream& out, std::ostream& err);

}  // namespace tg
