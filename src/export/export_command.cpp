/*
 * Carries out Export Puzzle and writes each of its formats. ExportPuzzleCommand refuses a puzzle
 * without words, asks for a file, and refuses the puzzle's own file. It then turns the chosen
 * filter's index into an ExportFormat. A PDF document is printed straight from the form, but ipuz,
 * .puz, the web page and the pictures first need GridToExport to accept the puzzle. The writers
 * report failures in the form's dialogs and return false instead of throwing.
 */
#include "export/export_command.h"

#include <exception>
#include <utility>

#include "export/ipuz_format.h"
#include "export/puz_format.h"
#include "export/web_page.h"
#include "files/file_errors.h"
#include "files/file_names.h"
#include "platform/file_io.h"
#include "platform/windows1252.h"
#include "print/printed_pages.h"

namespace tg {
namespace {

// Every format needs words: a puzzle without any is refused with the export's message.
bool HasWordsToExport(MainForm& form) {
    if (form.puzzle.WordCount > 0) return true;
    form.dialogs.MessageBox(kExportNoWords);
    return false;
}

}  // namespace

// The filters must stay in the order of ExportFormat, because ExportPuzzleCommand casts the chosen
// filter's index to that enum.
FileDialogRequest ExportDialogRequest(const ProposedFile& proposed) {
    return FileDialogRequest{.save = true,
                             .title = "Export Puzzle",
                             .filters = {{"ipuz puzzle (*.ipuz)", "*.ipuz"},
                                         {"Across Lite puzzle (*.puz)", "*.puz"},
                                         {"PDF document (*.pdf)", "*.pdf"},
                                         {"PNG image (*.png)", "*.png"},
                                         {"SVG image (*.svg)", "*.svg"},
                                         {"Web page (*.html)", "*.html"}},
                             .startDir = proposed.folder,
                             .fileName = proposed.name,
                             .mustExist = false,
                             .confirmOverwrite = true,
                             .defaultExt = "ipuz"};
}

std::string ExportOverPuzzleMessage(const std::string& path) {
    return "Cannot export into " + path +
           ": it is the puzzle's own file, which the export would replace.";
}

bool WriteExport(Dialogs& dialogs, const ExportGrid& grid, ExportFormat format,
                 const std::string& path, const WebPageOptions& web) {
    // Any format other than kPuz and kHtml is encoded as ipuz, and the web page options are used
    // only for kHtml.
    return WriteFileShowingFailure(dialogs, path,
                                   format == ExportFormat::kPuz    ? EncodePuz(grid)
                                   : format == ExportFormat::kHtml ? EncodeWebPage(grid, web)
                                                                   : EncodeIpuz(grid));
}

std::optional<ExportGrid> GridToExport(MainForm& form) {
    ExportBuild built = BuildExportGrid(form.puzzle, form.PuzzleName, form.DesignerName);
    if (!built.refusal.empty()) {
        form.dialogs.MessageBox(built.refusal);
        return std::nullopt;
    }
    // The Unicode name is used only when converting it to Windows-1252 gives exactly the stored
    // name, so both name the same title; it is stored trimmed.
    if (!form.PuzzleNameUnicode.empty() &&
        Utf8ToWindows1252(form.PuzzleNameUnicode) == form.PuzzleName)
        built.grid.unicodeTitle = std::string(Trim(form.PuzzleNameUnicode));
    return std::move(built.grid);
}

bool WritePdfExport(MainForm& form, Documents& documents, Surface& measure, const std::string& path,
                    const WorksheetOptions& worksheet) {
    if (!HasWordsToExport(form)) return false;
    try {
        // A failure while printing throws, is shown as a write failure, and leaves the file
        // untouched.
        PrintPages(form, documents.StartPdf(PrintoutInfo(form)), measure, worksheet);
    } catch (const std::exception& failure) {
        ShowWriteFailure(form.dialogs, path, failure.what());
        return false;
    }
    // Bytes holds the finished document only once PrintPages has returned.
    return WriteFileShowingFailure(form.dialogs, path, documents.Bytes());
}

std::string GridPictureBytes(const MainForm& form, Documents& documents, PictureFormat format,
                             const PictureOptions& options) {
    const auto size = GridPictureSize(form);
    // When there is no size, the picture is refused with PrinterFailure, which both WritePicture
    // and the preview catch.
    if (!size) throw PrinterFailure("the puzzle has no words");
    DrawGridPicture(form,
                    documents.StartPicture(format, size->width, size->height, options.dotsPerInch,
                                           options.transparent),
                    options.answers);
    return documents.Bytes();
}

bool WritePicture(MainForm& form, Documents& documents, PictureFormat format,
                  const PictureOptions& options, const std::string& path) {
    std::string bytes;
    try {
        // The picture is drawn completely before anything is written, so a drawing failure leaves
        // the file as it was.
        bytes = GridPictureBytes(form, documents, format, options);
    } catch (const std::exception& failure) {
        ShowWriteFailure(form.dialogs, path, failure.what());
        return false;
    }
    return WriteFileShowingFailure(form.dialogs, path, bytes);
}

void ExportPuzzleCommand(MainForm& form, ExportServices& services) {
    if (!HasWordsToExport(form)) return;
    const auto chosen = ChooseFileWithFilterExtension(
        form.dialogs, ExportDialogRequest(ProposedDocumentFile(form)));
    if (!chosen) return;
    // A puzzle that has never been saved has an empty path and no file to protect, so the check is
    // skipped.
    if (!form.PuzzlePath.empty() && IsSameFile(chosen->path, form.PuzzlePath)) {
        form.dialogs.MessageBox(ExportOverPuzzleMessage(chosen->path));
        return;
    }
    const auto format = static_cast<ExportFormat>(chosen->filter);
    // PDF does not go through GridToExport, so a puzzle that the other formats refuse can still be
    // exported as PDF.
    if (format == ExportFormat::kPdf) {
        WritePdfExport(form, services.documents, services.measure, chosen->path,
                       services.worksheet ? *services.worksheet : WorksheetOptions{});
        return;
    }
    const auto grid = GridToExport(form);
    if (!grid) return;
    if (format == ExportFormat::kIpuz || format == ExportFormat::kPuz) {
        WriteExport(form.dialogs, *grid, format, chosen->path);
        return;
    }
    if (format == ExportFormat::kHtml) {
        // The web page options are asked for only after the grid is accepted; cancelling writes
        // nothing.
        const auto web = services.chooseWebPageOptions();
        if (web) WriteExport(form.dialogs, *grid, format, chosen->path, *web);
        return;
    }
    const PictureFormat pictureFormat =
        format == ExportFormat::kSvg ? PictureFormat::kSvg : PictureFormat::kPng;
    Documents& documents = services.documents;
    const auto options = services.choosePictureOptions(
        {.format = pictureFormat,
         .size = GridPictureSize(form).value(),
         .backgroundStyle = form.BackgroundStyle,
         .preview = [&form, &documents](const PictureOptions& shown) {
             try {
                 return GridPictureBytes(form, documents, PictureFormat::kPng, shown);
             } catch (const std::exception&) {
                 return std::string();
             }
         }});
    // Cancelling the picture options window writes nothing.
    if (!options) return;
    WritePicture(form, documents, pictureFormat, *options, chosen->path);
}

}  // namespace tg
