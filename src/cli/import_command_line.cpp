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
    const NewListImport imported = ImportFileAsNewList(form, in, FileTitle(in), reading);
    if (!imported.count) {
        if (!imported.reason.empty()) err << "tessagram: " << in << ": " << imported.reason << "\n";
        return 1;
    }
    if (!WriteWordList(form, outPath)) return 1;
    out << ImportedMessage(*imported.count) << "\n";
    return 0;
}

}  // namespace tg
