#pragma once

#include <ostream>
#include <string>

namespace tg {

// tessagram --export OUT.ipuz|OUT.puz IN.tgp: reads the puzzle file as Open CrossWord does
// and exports it in the format that OUT's extension names, without any window. Messages go
// to err. Returns the exit status: 0 when written, 1 when the puzzle could not be read,
// exported or written, 2 for a name of no format.
int ExportFromCommandLine(const std::string& out, const std::string& in, std::ostream& err);

}  // namespace tg
