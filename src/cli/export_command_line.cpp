#include "cli/export_command_line.h"

#include "cli/stream_dialogs.h"
#include "export/export_command.h"
#include "files/puzzle_commands.h"
#include "platform/null_surface.h"

namespace tg {

int ExportFromCommandLine(const std::string& out, const std::string& in, std::ostream& err) {
    ExportFormat format;
    if (EndsWithIgnoringCase(out, ".ipuz")) {
        format = ExportFormat::kIpuz;
    } else if (EndsWithIgnoringCase(out, ".puz")) {
        format = ExportFormat::kPuz;
    } else {
        err << "tessagram: " << out
            << ": the name of the exported file must end in .ipuz or .puz\n";
        return 2;
    }
    StreamDialogs dialogs(err);
    NullSurface surface;
    MainForm form(dialogs, surface);
    form.PuzzlePath = in;
    // The puzzle name is the file's title before its first period, as Open CrossWord gives it.
    if (!ReadPuzzleNamedByFile(form, FileTitle(in))) return 1;
    const auto grid = GridToExport(form);
    return grid && WriteExport(dialogs, *grid, format, out) ? 0 : 1;
}

}  // namespace tg
