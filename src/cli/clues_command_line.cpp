/*
 * Runs the --clues command without a window. After the name check it opens WordNet from the
 * dictionary folder and ends with status 1 when the finder has no dictionary, before LIST is read.
 */
#include "cli/clues_command_line.h"

#include "cli/import_command_line.h"
#include "cli/stream_dialogs.h"
#include "commands/clue_commands.h"
#include "commands/import_commands.h"
#include "commands/word_list_commands.h"
#include "dictionary/wordnet.h"
#include "files/list_import.h"
#include "platform/null_surface.h"

namespace tg {

int CluesFromCommandLine(const std::string& outPath, const std::string& list, bool all,
                         const ListReading& reading, std::ostream& out, std::ostream& err) {
    if (!EndsWithIgnoringCase(outPath, ".tgl")) {
        err << "tessagram: " << outPath << ": the name of the word list must end in .tgl\n";
        return 2;
    }
    WordNet wordnet(DictionaryFolder());
    ClueFinder finder(wordnet);
    if (!finder.Available()) {
        err << "tessagram: " << kNoDictionaryMessage << "\n";
        return 1;
    }
    StreamDialogs dialogs(err);
    NullSurface surface;
    MainForm form(dialogs, surface);
    if (!ReadListOfCommandLine(form, list, reading, err)) return 1;
    // Counted before any clue is given, so the message weighs the clues given against the list as
    // it was read.
    const int words = form.List1.Count();
    const std::size_t given = GiveFirstClues(form, finder, all);
    // When the write fails, the function returns 1 and prints no count.
    if (!WriteWordList(form, outPath)) return 1;
    out << "Gave clues to " << given << " of " << words << " words.\n";
    return 0;
}

}  // namespace tg
