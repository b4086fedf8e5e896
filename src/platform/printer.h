#pragma once

#include <string>

#include "platform/surface.h"

namespace tg {

// The system's printer.
class Printer {
  public:
    virtual ~Printer() = default;
    // True when the system has a default printer.
    virtual bool HasDefaultPrinter() = 0;
    // Starts a document on the default printer, or in the PDF file pdfPath when it is not
    // empty, and returns its surface, which stays valid until the next document is started.
    // Throws PrinterFailure when the document cannot be started.
    virtual Surface& StartDocument(const std::string& pdfPath) = 0;
};

}  // namespace tg
