#pragma once

#include <functional>

#include "model/main_form.h"
#include "platform/documents.h"
#include "platform/printer.h"
#include "platform/surface.h"
#include "print/printed_pages.h"

namespace tg {

inline constexpr const char* kPrinterErrorMessage = "Printer Error";

// The puzzle's name as UTF-8 text without outer blanks: as the user typed it where the
// puzzle's texts cannot hold it.
std::string PuzzleNameUtf8(const MainForm& form);

// What a printout says of itself: the puzzle's name as its title ("Tessagram" for a puzzle
// without a name) and the designer as its author.
DocumentInfo PrintoutInfo(const MainForm& form);

// Where a document of the puzzle is proposed: the folder of the puzzle's file (the start
// folder for a puzzle without one), and the puzzle's name with each "/" made "-" (empty for a
// puzzle without a name).
struct ProposedFile {
    std::string folder;
    std::string name;
};
ProposedFile ProposedDocumentFile(const MainForm& form);

// The save dialog that names the PDF file when the system has no printer, proposing the
// puzzle's name in its folder.
FileDialogRequest PrintToPdfRequest(const ProposedFile& proposed);

// What the print commands reach outside the model.
struct PrintServices {
    // Shows the printout setup window modally and returns once it is unloaded.
    std::function<void()> showPrintoutSetup;
    Printer& printer;
    // Draws the PDF file that stands in for the printer when the system has none.
    Documents& documents;
    // Measures texts as the main window does; the command sets its font.
    Surface& measure;
    // The worksheet options in force when the pages are drawn; none for every option off.
    const WorksheetOptions* worksheet = nullptr;
    // Shows the worksheet options window from the print preview; true when the options
    // changed. None: the preview offers no such button.
    std::function<bool()> chooseWorksheetOptions = nullptr;
};

// Options, "Printout Setup...": the setup window; a designer's name changed by Ok marks the
// puzzle changed.
void PrintoutSetupCommand(MainForm& form, const std::function<void()>& showPrintoutSetup);

// File, "Print...": the setup window (Cancel ends the command), the puzzle check (Cancel ends
// it), a PDF file name when there is no printer (cancelling ends it), then the pages with the
// worksheet options in force, with the hourglass shown; the PDF file is written as every file is.
// Any failure of the printer restores the pointer and shows "Printer Error".
void PrintCommand(MainForm& form, PrintServices& services);

// File, "Print Preview...": the setup window and the puzzle check as for Print (Cancel in
// either ends it), then the print preview window with the pages that Print prints, drawn
// with the worksheet options in force each time the window draws them; its "Worksheet
// Options..." button changes them and shows the new pages at once. Printing
// from the window prints them, with the hourglass and "Printer Error" as Print has them; a PDF
// file printed from it is written as every file is.
void PrintPreviewCommand(MainForm& form, PrintServices& services);

}  // namespace tg
