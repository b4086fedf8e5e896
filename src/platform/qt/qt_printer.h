#pragma once

#include <QPointer>
#include <memory>

#include "platform/printer.h"
#include "platform/qt/painter_surface.h"

class QPrinter;
class QWidget;

namespace tg {

// The system's default printer; with printToPdfOnly the system counts as having none. The
// print preview window stands over parent.
class QtPrinter : public Printer {
  public:
    explicit QtPrinter(bool printToPdfOnly = false, QWidget* parent = nullptr);
    ~QtPrinter() override;

    bool HasDefaultPrinter() override;
    Surface& StartDocument(const DocumentInfo& info) override;
    void ShowPreview(const PreviewPages& pages) override;

  private:
    // A printer with the page layout of a printout (the default printer's, or that of a PDF
    // document without one) and a document named by info's title. Without a printer it
    // proposes pdfPath for the file it prints into.
    std::unique_ptr<QPrinter> PrintoutPrinter(const DocumentInfo& info,
                                              const std::string& pdfPath = {});

    bool pdfOnly_;
    QPointer<QWidget> parent_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PrinterSurface> surface_;  // ends its painting before the printer goes
};

}  // namespace tg
