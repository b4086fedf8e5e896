#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tg {

// What the command line asks for.
struct CommandLineOutcome {
    // The program ends with this status without a window (a conversion, the help, the version
    // or wrong arguments); none when the window is to start.
    std::optional<int> exitCode;
    // The files to open in the window, in order.
    std::vector<std::string> files;
};

// The command line in one place: args as main receives them, the program's name first. The
// commands that need no window (--export, --import, --build) run here, with their messages on err
// and what they report on out; --help lists every option, --version prints the version; an unknown
// option or a wrong argument ends with status 2 and the usage on err.
CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err);

// The text --help prints.
std::string CommandLineHelp();

}  // namespace tg
