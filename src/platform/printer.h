#pragma once

#include <functional>
#include <string>

#include "platform/documents.h"
#include "platform/surface.h"

namespace tg {

// What the print preview window asks of the document it shows.
struct PreviewPages {
    // Draws the document on the surface that start begins (start throws PrinterFailure when
    // the document cannot begin); true when the pages were drawn. Called each time the window
    // needs the pages: to show them, and to print them from the window.
    std::function<bool(const std::function<Surface&()>& start)> draw;
    // Writes the file of the pages, drawn as a PDF document in memory, when the user prints
    // them into a PDF file from the window.
    std::function<void(const std::string& path, const std::string& bytes)> writePdf;
    // The document's title and author.
    DocumentInfo info;
    // The PDF file proposed when the user prints into a file from the window; empty for none.
    std::string pdfPath;
    // When given, the window has a button that shows the options of the pages (named by
    // optionsLabel) and draws the pages again when it returns true: the options changed.
    std::function<bool()> changeOptions = nullptr;
    std::string optionsLabel = {};
};

// The system's printer.
class Printer {
  public:
    virtual ~Printer() = default;
    // True when the system has a default printer.
    virtual bool HasDefaultPrinter() = 0;
    // Starts a document named by info's title on the default printer and returns its surface,
    // which stays valid until the next document is started. Throws PrinterFailure when the
    // document cannot be started.
    virtual Surface& StartDocument(const DocumentInfo& info) = 0;
    // Shows the print preview window, on the page layout that a document of the default
    // printer has (or that of a PDF document, when the system has no printer), until the user
    // closes it. The window has its zoom, its page setup and its print button.
    virtual void ShowPreview(const PreviewPages& pages) = 0;
};

}  // namespace tg
