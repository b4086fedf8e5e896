#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tg {

inline constexpr const char* kExportOption = "--export";

// tessagram --export OUT.ipuz|OUT.puz IN.tgp: reads the puzzle file as Open CrossWord does
// and exports it in the format that OUT's extension names, without any window. Messages go
// to err. Returns the exit status: 0 when written, 1 when the puzzle could not be read,
// exported or written, 2 for wrong arguments. args are the arguments after the program's name.
int ExportFromCommandLine(const std::vector<std::string>& args, std::ostream& err);

}  // namespace tg
