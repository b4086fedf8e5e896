#pragma once

#include <functional>

#include "model/main_form.h"
#include "platform/printer.h"
#include "platform/surface.h"

namespace tg {

inline constexpr const char* kPrinterErrorMessage = "Printer Error";

// The save dialog that names the PDF file when the system has no printer.
FileDialogRequest PrintToPdfRequest(const std::string& startDir);

// What the print command reaches outside the model.
struct PrintServices {
    // Shows the printout setup window modally and returns once it is unloaded.
    std::function<void()> showPrintoutSetup;
    Printer& printer;
    // Measures texts as the main window does; the command sets its font.
    Surface& measure;
};

// Options, "Printout Setup...": the setup window; a designer's name changed by Ok marks the
// puzzle changed.
void PrintoutSetupCommand(MainForm& form, const std::function<void()>& showPrintoutSetup);

// File, "Print...": the setup window (Cancel ends the command), the puzzle check (Cancel ends
// it), a PDF file name when there is no printer (cancelling ends it), then the pages with the
// hourglass shown. Any failure of the printer restores the pointer and shows "Printer Error".
void PrintCommand(MainForm& form, PrintServices& services);

}  // namespace tg
