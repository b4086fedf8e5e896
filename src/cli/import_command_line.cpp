/*
 * Converts a word list into a .tgl file with no window. ImportFromCommandLine checks the output
 * name, then builds a MainForm over StreamDialogs and a NullSurface, so that any message box
 * becomes a line on err. It reads the list through ReadListOfCommandLine and writes it only after
 * that read succeeds.
 */
#include "cli/import_command_line.h"

#include "cli/stream_dialogs.h"
#include "commands/word_list_commands.h"
#include "platform/null_surface.h"

namespace tg {

int ImportFromCommandLine(const std::string& outPath, const std::string& in,
                          const ListReading& reading, std::ostream& out, std::ostream& err) {
    if (!EndsWithIgnoringCase(outPath, ".tgl")) {
        err << "tessagram: " << outPath << ": the name of the word list must end in .tgl\n";
        return 2;
    }
    StreamDialogs dialogs(err);
    NullSurface surface;
    MainForm form(dialogs, surface);
    const std::optional<ImportCount> imported = ReadListOfCommandLine(form, in, reading, err);
    if (!imported) return 1;
    // The file is written only once a list was made, so a failed read never reaches OUT.
    if (!WriteWordList(form, outPath)) return 1;
    out << ImportedMessage(*imported) << "\n";
    return 0;
}

std::optional<ImportCount> ReadListOfCommandLine(MainForm& form, const std::string& path,
                                                 const ListReading& reading, std::ostream& err) {
    const NewListImport imported = ImportFileAsNewList(form, path, FileTitle(path), reading);
    // An empty reason means the reader already told the failure in its own message box, which
    // StreamDialogs turns into a line on err, so it is not said twice.
    if (!imported.count && !imported.reason.empty())
        err << "tessagram: " << path << ": " << imported.reason << "\n";
    if (imported.count && imported.count->replacedClues > 0)
        err << "tessagram: " << path << ": " << ReplacedCluesNote(imported.count->replacedClues)
            << "\n";
    return imported.count;
}

}  // namespace tg
