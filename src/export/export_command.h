#pragma once

#include <functional>
#include <optional>
#include <string>

#include "export/export_grid.h"
#include "export/web_page.h"
#include "model/main_form.h"
#include "platform/documents.h"
#include "print/grid_picture.h"
#include "print/print_command.h"

namespace tg {

// The formats of Export Puzzle, in the order of the dialog's filters.
enum class ExportFormat { kIpuz, kPuz, kPdf, kPng, kSvg, kHtml };

// The save dialog of Export Puzzle: the ipuz filter first, then Across Lite, PDF, PNG, SVG and
// the web page; it proposes the puzzle's name in its folder.
FileDialogRequest ExportDialogRequest(const ProposedFile& proposed);

// The refusal of an export into path, the puzzle's own file.
std::string ExportOverPuzzleMessage(const std::string& path);

// What the picture options window shows.
struct PictureRequest {
    PictureFormat format;
    PictureSize size;  // in twips
    // The printout's background; a Black one leaves nothing clear that transparency could show.
    int backgroundStyle = kFillHorizontalLines;
    // The picture drawn with the options as a PNG image, for a preview; empty when it cannot
    // be drawn.
    std::function<std::string(const PictureOptions&)> preview;
};

// What Export Puzzle reaches outside the model.
struct ExportServices {
    // Draws the PDF documents and the pictures.
    Documents& documents;
    // Measures texts as the main window does, for the clue lists of a PDF document.
    Surface& measure;
    // Asks how a picture is to be made; nothing when the user cancels.
    std::function<std::optional<PictureOptions>(const PictureRequest&)> choosePictureOptions;
    // The worksheet options of a PDF document; none for every option off.
    const WorksheetOptions* worksheet = nullptr;
    // Asks what a web page offers beyond the puzzle; nothing when the user cancels.
    std::function<std::optional<WebPageOptions>()> chooseWebPageOptions;
};

// The puzzle's grid as the formats express it; nothing, after a message that names the
// reason, when they cannot.
std::optional<ExportGrid> GridToExport(MainForm& form);

// Writes the grid in the format (ipuz, .puz or the web page, with its options) to path through a
// temporary file that replaces the old file only when complete; a failure is shown in a message
// box. True when written.
bool WriteExport(Dialogs& dialogs, const ExportGrid& grid, ExportFormat format,
                 const std::string& path, const WebPageOptions& web = {});

// Writes the pages that Print prints (at the printout setup's square size, background and
// designer's name, with the worksheet options) as a PDF document to path, as WriteExport
// writes; the words are numbered as printing numbers them. A puzzle without words is refused
// with the export's message. True when written.
bool WritePdfExport(MainForm& form, Documents& documents, Surface& measure, const std::string& path,
                    const WorksheetOptions& worksheet = {});

// The picture of the solver's grid (see DrawGridPicture) in the format, drawn on documents;
// throws PrinterFailure when it cannot be drawn.
std::string GridPictureBytes(const MainForm& form, Documents& documents, PictureFormat format,
                             const PictureOptions& options);

// Writes the picture of the grid to path as WriteExport writes. The caller has made sure that
// the export can express the puzzle (GridToExport). True when written.
bool WritePicture(MainForm& form, Documents& documents, PictureFormat format,
                  const PictureOptions& options, const std::string& path);

// Export Puzzle: a puzzle without words is refused before any dialog; otherwise the save
// dialog names the file and its type: the type whose extension the name was typed with, else
// the chosen filter's; the type's extension is forced onto the name. The file of the open
// puzzle is refused, with a message, as it would replace the puzzle. A PDF document holds
// the printed pages with the worksheet options, without the setup window or the puzzle
// check. The other formats refuse, with a message that names the reason, a puzzle that solvers
// could not take; a picture's or a web page's options are asked for then. The puzzle and its
// state stay as they are.
void ExportPuzzleCommand(MainForm& form, ExportServices& services);

}  // namespace tg
