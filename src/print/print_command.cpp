#include "print/print_command.h"

#include <exception>

#include "files/file_errors.h"
#include "model/puzzle_check.h"
#include "print/printed_pages.h"

namespace tg {
namespace {

// The setup window and the puzzle check that come before printing; false when either was
// cancelled.
bool SetUpAndCheck(MainForm& form, PrintServices& services) {
    form.PrintConfirmed = true;
    PrintoutSetupCommand(form, services.showPrintoutSetup);
    return form.PrintConfirmed && CheckPuzzle(form);
}

// Draws the pages on the document that start begins, with the hourglass shown; a failure
// restores the pointer and shows "Printer Error". True when the pages were drawn.
bool DrawPages(MainForm& form, PrintServices& services, const std::function<Surface&()>& start) {
    form.SetHourglass(true);
    try {
        PrintPages(form, start(), services.measure);
    } catch (const std::exception&) {
        form.SetHourglass(false);
        form.dialogs.MessageBox(kPrinterErrorMessage);
        return false;
    }
    form.SetHourglass(false);
    return true;
}

}  // namespace

FileDialogRequest PrintToPdfRequest(const std::string& startDir) {
    return FileDialogRequest{.save = true,
                             .title = "Print to PDF",
                             .filters = {{"PDF (*.pdf)", "*.pdf"}},
                             .startDir = startDir,
                             .mustExist = false,
                             .confirmOverwrite = true,
                             .defaultExt = "pdf"};
}

void PrintoutSetupCommand(MainForm& form, const std::function<void()>& showPrintoutSetup) {
    const std::string before = form.DesignerName;
    showPrintoutSetup();
    if (Trim(form.DesignerName) != Trim(before)) form.PuzzleChanged = true;
}

void PrintCommand(MainForm& form, PrintServices& services) {
    if (!SetUpAndCheck(form, services)) return;
    if (services.printer.HasDefaultPrinter()) {
        DrawPages(form, services, [&]() -> Surface& { return services.printer.StartDocument(); });
        return;
    }
    const auto chosen = form.dialogs.ChooseFile(PrintToPdfRequest(form.StartDir));
    if (!chosen) return;
    if (DrawPages(form, services, [&]() -> Surface& { return services.documents.StartPdf(); }))
        WriteFileShowingFailure(form.dialogs, chosen->path, services.documents.Bytes());
}

void PrintPreviewCommand(MainForm& form, PrintServices& services) {
    if (!SetUpAndCheck(form, services)) return;
    services.printer.ShowPreview({.draw =
                                      [&](const std::function<Surface&()>& start) {
                                          return DrawPages(form, services, start);
                                      },
                                  .writePdf =
                                      [&](const std::string& path, const std::string& bytes) {
                                          WriteFileShowingFailure(form.dialogs, path, bytes);
                                      }});
}

}  // namespace tg
