#include "cli/import_command_line.h"

#include "cli/stream_dialogs.h"
#include "commands/import_commands.h"
#include "commands/word_list_commands.h"
#include "platform/null_surface.h"

namespace tg {

int ImportFromCommandLine(const std::string& outPath, const std::string& in, int minimumScore,
                          std::ostream& out, std::ostream& err) {
    if (!EndsWithIgnoringCase(outPath, ".tgl")) {
        err << "tessagram: " << outPath << ": the name of the word list must end in .tgl\n";
        return 2;
    }
    StreamDialogs dialogs(err);
    NullSurface surface;
    MainForm form(dialogs, surface);
    const auto count = ImportFileAsNewList(form, in, FileTitle(in), minimumScore);
    if (!count || !WriteWordList(form, outPath)) return 1;
    out << ImportedMessage(count->imported, count->leftOut) << "\n";
    return 0;
}

}  // namespace tg
