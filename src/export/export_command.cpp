#include "export/export_command.h"

#include <utility>

#include "export/ipuz_format.h"
#include "export/puz_format.h"
#include "files/file_errors.h"
#include "files/file_names.h"
#include "platform/file_io.h"
#include "platform/windows1252.h"

namespace tg {

FileDialogRequest ExportDialogRequest(const std::string& startDir) {
    return FileDialogRequest{
        .save = true,
        .title = "Export Puzzle",
        .filters = {{"ipuz puzzle (*.ipuz)", "*.ipuz"}, {"Across Lite puzzle (*.puz)", "*.puz"}},
        .startDir = startDir,
        .mustExist = false,
        .confirmOverwrite = true,
        .defaultExt = "ipuz"};
}

bool WriteExport(Dialogs& dialogs, const ExportGrid& grid, ExportFormat format,
                 const std::string& path) {
    const std::string bytes = format == ExportFormat::kPuz ? EncodePuz(grid) : EncodeIpuz(grid);
    const FileResult written = ReplaceFile(path, bytes);
    if (!written) ShowWriteFailure(dialogs, path, written.reason);
    return static_cast<bool>(written);
}

std::optional<ExportGrid> GridToExport(MainForm& form) {
    ExportBuild built = BuildExportGrid(form.puzzle, form.PuzzleName, form.DesignerName);
    if (!built.refusal.empty()) {
        form.dialogs.MessageBox(built.refusal);
        return std::nullopt;
    }
    if (!form.PuzzleNameUnicode.empty() &&
        Utf8ToWindows1252(form.PuzzleNameUnicode) == form.PuzzleName)
        built.grid.unicodeTitle = std::string(Trim(form.PuzzleNameUnicode));
    return std::move(built.grid);
}

void ExportPuzzleCommand(MainForm& form) {
    const auto grid = GridToExport(form);
    if (!grid) return;
    const auto chosen =
        ChooseFileWithFilterExtension(form.dialogs, ExportDialogRequest(form.StartDir));
    if (!chosen) return;
    WriteExport(form.dialogs, *grid, chosen->filter == 1 ? ExportFormat::kPuz : ExportFormat::kIpuz,
                chosen->path);
}

}  // namespace tg
