/*
 * Runs the --build command without a window. It checks the puzzle's name, reads LIST into a form
 * that has stream dialogs and a null surface, builds the puzzle, saves it and reports the result.
 * The form's path and name are set after the build and before the save.
 */
#include "cli/build_command_line.h"

#include <memory>

#include "cli/import_command_line.h"
#include "cli/stream_dialogs.h"
#include "commands/build_commands.h"
#include "commands/import_commands.h"
#include "commands/puzzle_commands.h"
#include "platform/file_io.h"
#include "platform/null_surface.h"
#include "platform/windows1252.h"

namespace tg {
namespace {

// No window shows progress on the command line, and nothing cancels.
class NoProgress : public ProgressReports {
    // The report that Start hands out for every task.
    struct Report : ProgressReport {
        // Returns true on each call and ignores both counts, so every build runs to its end.
        bool Advance(std::size_t, std::size_t) override { return true; }
    };

  public:
    std::unique_ptr<ProgressReport> Start(const std::string&) override {
        return std::make_unique<Report>();
    }
};

}  // namespace

int BuildFromCommandLine(const std::string& outPath, const std::string& listPath,
                         const std::string& wordsPath, bool fill, const ListReading& reading,
                         std::uint32_t seed, std::ostream& out, std::ostream& err) {
    // The name is checked before any file is read, so a wrong extension ends with status 2 and
    // touches nothing.
    if (!EndsWithIgnoringCase(outPath, ".tgp")) {
        err << "tessagram: " << outPath << ": the name of the puzzle must end in .tgp\n";
        return 2;
    }
    StreamDialogs dialogs(err);
    NullSurface surface;
    MainForm form(dialogs, surface);
    if (!ReadListOfCommandLine(form, listPath, reading, err)) return 1;
    BuildRequest request;
    request.seed = seed;
    // Without WORDS.txt the request keeps its defaults and fill is dropped. With it, the named
    // words are turned from UTF-8 into Windows-1252 before the build reads them.
    if (!wordsPath.empty()) {
        std::string text;
        if (!ReadListText(dialogs, wordsPath, text)) return 1;
        request.allWords = false;
        request.namedWords = Utf8ToWindows1252(text);
        request.fill = fill;
    }
    NoProgress progress;
    const BuildReport report = BuildPuzzleCommand(form, request, progress);
    form.PuzzlePath = outPath;
    form.PuzzleName = FileNameToText(NameBeforeDot(FileTitle(outPath)));
    SavePuzzle(form);
    // The report goes out only after the save went through; a failed save returns 1 and prints
    // nothing on out.
    if (!form.PuzzleSaved) return 1;
    out << PlacedMessage(report) << "\n";
    for (const BuildLeftOut& left : report.leftOut) err << LeftOutErrorLine(left) << "\n";
    // The if-initialiser keeps rest local; an empty message adds no line.
    if (const std::string rest = ListLeftOutMessage(report); !rest.empty()) err << rest << "\n";
    return 0;
}

}  // namespace tg
