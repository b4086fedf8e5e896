#include "print/print_command.h"

#include <exception>

#include "model/puzzle_check.h"
#include "print/printed_pages.h"

namespace tg {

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
    form.PrintConfirmed = true;
    PrintoutSetupCommand(form, services.showPrintoutSetup);
    if (!form.PrintConfirmed) return;
    if (!CheckPuzzle(form)) return;
    std::string pdfPath;
    if (!services.printer.HasDefaultPrinter()) {
        const auto chosen = form.dialogs.ChooseFile(PrintToPdfRequest(form.StartDir));
        if (!chosen) return;
        pdfPath = chosen->path;
    }
    form.SetHourglass(true);
    try {
        PrintPages(form, services.printer.StartDocument(pdfPath), services.measure);
    } catch (const std::exception&) {
        form.SetHourglass(false);
        form.dialogs.MessageBox(kPrinterErrorMessage);
        return;
    }
    form.SetHourglass(false);
}

}  // namespace tg
