/*
 * Exports a puzzle from the command line without any window. It checks that there are exactly
 * three arguments, takes ipuz or .puz from the output name's extension in any case, and reads the
 * puzzle into a MainForm built on a NullSurface and on dialogs that write to the error stream. It
 * then builds the export grid and writes it. Every message from reading, building or writing
 * reaches err with a "tessagram: " prefix. Exit status is 2 for wrong arguments and 1 for any
 * later failure.
 */
#include "export/command_line.h"

#include "export/export_command.h"
#include "files/puzzle_commands.h"
#include "platform/file_io.h"
#include "platform/null_surface.h"

namespace tg {
namespace {

// Message boxes become lines on the error stream, each break of the text a line break.
class StreamDialogs : public Dialogs {
  public:
    explicit StreamDialogs(std::ostream& err) : err_(err) {}
    // Every box answers OK, so any question that reading or exporting asks is taken as confirmed;
    // the box's buttons and title are ignored.
    int MessageBox(const std::string& text, int, const std::string&) override {
        err_ << "tessagram: " << MessageLines(text) << "\n";
        return kAnswerOk;
    }
    // With no window there is nothing to choose from, so every file dialog counts as cancelled.
    std::optional<FileChoice> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }

  private:
    std::ostream& err_;
};

// Only ASCII capitals in text are lowered, so end must be given in lower case: "GRID.IPUZ" matches
// ".ipuz", and a name shorter than end never matches.
bool EndsWithIgnoringCase(const std::string& text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

// Only '/' separates folders: "dir/my.puzzle.tgp" gives "my.puzzle.tgp", and a path without a
// slash is its own title.
std::string FileTitle(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int ExportFromCommandLine(const std::vector<std::string>& args, std::ostream& err) {
    if (args.size() != 3 || args[0] != kExportOption) {
        err << "usage: tessagram --export OUT.ipuz|OUT.puz IN.tgp\n";
        return 2;
    }
    const std::string& out = args[1];
    const std::string& in = args[2];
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
    // GridToExport has already shown its refusal through the stream dialogs, so a refused grid and
    // a failed write both end with status 1.
    return grid && WriteExport(dialogs, *grid, format, out) ? 0 : 1;
}

}  // namespace tg
