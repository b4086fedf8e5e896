#pragma once

#include <optional>
#include <string>

#include "export/export_grid.h"
#include "model/main_form.h"

namespace tg {

enum class ExportFormat { kIpuz, kPuz };

// The save dialog of Export Puzzle: the ipuz filter first, then the Across Lite filter.
FileDialogRequest ExportDialogRequest(const std::string& startDir);

// The puzzle's grid as the formats express it; nothing, after a message that names the
// reason, when they cannot.
std::optional<ExportGrid> GridToExport(MainForm& form);

// Writes the grid in the format to path through a temporary file that replaces the old file
// only when complete; a failure is shown in a message box. True when written.
bool WriteExport(Dialogs& dialogs, const ExportGrid& grid, ExportFormat format,
                 const std::string& path);

// Export Puzzle: a puzzle that the formats cannot express is refused with a message that names
// the reason before any dialog; otherwise the save dialog names the file and the chosen filter
// its format and extension. The puzzle and its state stay as they are.
void ExportPuzzleCommand(MainForm& form);

}  // namespace tg
