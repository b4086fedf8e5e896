/*
 * Carries out the Print, Print Preview and Printout Setup commands. Both print commands first run
 * the setup window and the puzzle check, then draw through PrintPages inside DrawPages, which
 * turns any exception into the Printer Error message. Print draws on the default printer, or
 * without one into a PDF document written to a chosen file. The preview hands DrawPages and the
 * file writer to the printer's preview window. Helpers derive the document's title, author and
 * proposed file from the form.
 */
#include "print/print_command.h"

#include <exception>

#include "files/file_errors.h"
#include "model/puzzle_check.h"
#include "platform/file_io.h"
#include "platform/windows1252.h"
#include "print/printed_pages.h"

namespace tg {
namespace {

// The setup window and the puzzle check that come before printing; false when either was
// cancelled.
bool SetUpAndCheck(MainForm& form, PrintServices& services) {
    // Set before the window, so that only the window clearing it counts as Cancel; the check runs
    // only while it stays true.
    form.PrintConfirmed = true;
    PrintoutSetupCommand(form, services.showPrintoutSetup);
    return form.PrintConfirmed && CheckPuzzle(form);
}

// Draws the pages on the document that start begins, with the hourglass shown; a failure
// restores the pointer and shows "Printer Error". True when the pages were drawn.
bool DrawPages(MainForm& form, PrintServices& services, const std::function<Surface&()>& start) {
    form.SetHourglass(true);
    try {
        // start runs inside the try, so a failure while starting the document is caught as well as
        // one while drawing; without worksheet options, a default WorksheetOptions is used.
        PrintPages(form, start(), services.measure,
                   services.worksheet ? *services.worksheet : WorksheetOptions{});
    } catch (const std::exception&) {
        form.SetHourglass(false);
        form.dialogs.MessageBox(kPrinterErrorMessage);
        return false;
    }
    form.SetHourglass(false);
    return true;
}

}  // namespace

std::string PuzzleNameUtf8(const MainForm& form) {
    // The Unicode name is used only while it still converts to exactly the stored name, for
    // example Café for the stored bytes Caf and E9; otherwise the stored bytes are converted.
    if (!form.PuzzleNameUnicode.empty() &&
        Utf8ToWindows1252(form.PuzzleNameUnicode) == form.PuzzleName)
        return std::string(Trim(form.PuzzleNameUnicode));
    return Windows1252ToUtf8(Trim(form.PuzzleName));
}

DocumentInfo PrintoutInfo(const MainForm& form) {
    DocumentInfo info{.author = Windows1252ToUtf8(Trim(form.DesignerName))};
    // The title is set only for a non-empty name; otherwise DocumentInfo keeps its own title.
    if (std::string name = PuzzleNameUtf8(form); !name.empty()) info.title = std::move(name);
    return info;
}

ProposedFile ProposedDocumentFile(const MainForm& form) {
    const auto slash = form.PuzzlePath.rfind('/');
    // The folder keeps at least one character, so /x.tgm gives / and not an empty folder.
    ProposedFile proposed{
        .folder = slash == std::string::npos
                      ? form.StartDir
                      : form.PuzzlePath.substr(0, std::max<std::size_t>(slash, 1)),
        .name = PuzzleNameUtf8(form)};
    // A file name holds no folder.
    for (char& c : proposed.name) c = c == '/' ? '-' : c;
    return proposed;
}

FileDialogRequest PrintToPdfRequest(const ProposedFile& proposed) {
    // An empty name proposes no file name, not a bare .pdf.
    return FileDialogRequest{.save = true,
                             .title = "Print to PDF",
                             .filters = {{"PDF (*.pdf)", "*.pdf"}},
                             .startDir = proposed.folder,
                             .fileName = proposed.name.empty() ? "" : proposed.name + ".pdf",
                             .mustExist = false,
                             .confirmOverwrite = true,
                             .defaultExt = "pdf"};
}

void PrintoutSetupCommand(MainForm& form, const std::function<void()>& showPrintoutSetup) {
    const std::string before = form.DesignerName;
    showPrintoutSetup();
    // Compared trimmed, so a change only in outer blanks does not mark the puzzle changed.
    if (Trim(form.DesignerName) != Trim(before)) form.PuzzleChanged = true;
}

void PrintCommand(MainForm& form, PrintServices& services) {
    if (!SetUpAndCheck(form, services)) return;
    // The result of DrawPages is not needed on a printer: PrintPages ends the document itself.
    if (services.printer.HasDefaultPrinter()) {
        DrawPages(form, services,
                  [&]() -> Surface& { return services.printer.StartDocument(PrintoutInfo(form)); });
        return;
    }
    // Without a default printer the PDF file is named first; cancelling ends the command before
    // anything is drawn.
    const auto chosen = form.dialogs.ChooseFile(PrintToPdfRequest(ProposedDocumentFile(form)));
    if (!chosen) return;
    // The bytes are written only when every page was drawn, so a failed drawing writes no file.
    if (DrawPages(form, services,
                  [&]() -> Surface& { return services.documents.StartPdf(PrintoutInfo(form)); }))
        WriteFileShowingFailure(form.dialogs, chosen->path, services.documents.Bytes());
}

void PrintPreviewCommand(MainForm& form, PrintServices& services) {
    if (!SetUpAndCheck(form, services)) return;
    const ProposedFile proposed = ProposedDocumentFile(form);
    // The callbacks hold form and services by reference; draw gets the preview's own document
    // start each time. pdfPath stays empty for a puzzle without a name.
    services.printer.ShowPreview(
        {.draw =
             [&](const std::function<Surface&()>& start) {
                 return DrawPages(form, services, start);
             },
         .writePdf =
             [&](const std::string& path, const std::string& bytes) {
                 WriteFileShowingFailure(form.dialogs, path, bytes);
             },
         .info = PrintoutInfo(form),
         .pdfPath = proposed.name.empty() ? "" : JoinPath(proposed.folder, proposed.name + ".pdf"),
         .changeOptions = services.chooseWorksheetOptions,
         .optionsLabel = "Worksheet Options..."});
}

}  // namespace tg
