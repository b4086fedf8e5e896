#pragma once

#include <functional>

#include "model/main_form.h"
#include "platform/documents.h"
#include "platform/printer.h"
#include "platform/surface.h"

namespace tg {

inline constexpr const char* kPrinterErrorMessage = "Printer Error";

// The save dialog that names the PDF file when the system has no printer.
FileDialogRequest PrintToPdfRequest(const std::string& startDir);

// What the print commands reach outside the model.
struct PrintServices {
    // Shows the printout setup window modally and returns once it is unloaded.
    std::function<void()> showPrintoutSetup;
    Printer& printer;
    // Draws the PDF file that stands in for the printer when the system has none.
    Documents& documents;
    // Measures texts as the main window does; the command sets its font.
    Surface& measure;
};

// Options, "Printout Setup...": the setup window; a designer's name changed by Ok marks the
// puzzle changed.
void PrintoutSetupCommand(MainForm& form, const std::function<void()>& showPrintoutSetup);

// File, "Print...": the setup window (Cancel ends the command), the puzzle check (Cancel ends
// it), a PDF file name when there is no printer (cancelling ends it), then the pages with the
// hourglass shown; the PDF file is written as every file is. Any failure of the printer
// restores the pointer and shows "Printer Error".
void PrintCommand(MainForm& form, PrintServices& services);

// File, "Print Preview...": the setup window and the puzzle check as for Print (Cancel in
// either ends it), then the print preview window with the pages that Print prints. Printing
// from the window prints them, with the hourglass and "Printer Error" as Print has them; a PDF
// file printed from it is written as every file is.
void PrintPreviewCommand(MainForm& form, PrintServices& services);

}  // namespace tg
