#include "platform/qt/qt_printer.h"

#include <QAction>
#include <QFile>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>

#include "platform/qt/qt_documents.h"

namespace tg {

QtPrinter::QtPrinter(bool printToPdfOnly, QWidget* parent)
    : pdfOnly_(printToPdfOnly), parent_(parent) {}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::HasDefaultPrinter() {
    return !pdfOnly_ && !QPrinterInfo::defaultPrinter().isNull();
}

std::unique_ptr<QPrinter> QtPrinter::PrintoutPrinter(const DocumentInfo& info,
                                                     const std::string& pdfPath) {
    std::unique_ptr<QPrinter> printer;
    if (HasDefaultPrinter()) {
        printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter());
    } else {
        printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageLayout(PdfPageLayout());
        // The print dialog proposes this file; on a printer a file name would print into it.
        if (!pdfPath.empty()) printer->setOutputFileName(QFile::decodeName(pdfPath.c_str()));
    }
    printer->setResolution(kPrintDotsPerInch);
    printer->setDocName(QString::fromStdString(info.title));
    printer->setCreator("Tessagram");
    return printer;
}

Surface& QtPrinter::StartDocument(const DocumentInfo& info) {
    surface_.reset();
    printer_ = PrintoutPrinter(info);
    surface_ = std::make_unique<PrinterSurface>(*printer_);
    return *surface_;
}

void QtPrinter::ShowPreview(const PreviewPages& pages) {
    const std::unique_ptr<QPrinter> printer = PrintoutPrinter(pages.info, pages.pdfPath);
    QPrintPreviewDialog dialog(printer.get(), parent_);
    dialog.setObjectName("printPreview");
    dialog.setWindowTitle("Print Preview");
    // Large enough to read a whole page.
    dialog.resize(dialog.screen()->availableSize() * 3 / 4);
    if (pages.changeOptions) {
        // The options change the pages at once: the window draws them again.
        auto* toolBar = dialog.findChild<QToolBar*>();
        auto* shown = dialog.findChild<QPrintPreviewWidget*>();
        if (toolBar && shown) {
            toolBar->addSeparator();
            QAction* options = toolBar->addAction(QString::fromStdString(pages.optionsLabel));
            options->setObjectName("previewOptions");
            QObject::connect(options, &QAction::triggered, shown, [&pages, shown] {
                if (pages.changeOptions()) shown->updatePreview();
            });
        }
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        // Printing into a PDF file from the window (its print button without a printer, or the
        // print dialog's file choice): the pages are drawn in memory, on the layout chosen in
        // the window, and written as every file is. The preview itself paints on a picture.
        const bool toPdfFile = target->outputFormat() == QPrinter::PdfFormat &&
                               !target->outputFileName().isEmpty() &&
                               target->paintEngine()->type() != QPaintEngine::Picture;
        if (!toPdfFile) {
            std::unique_ptr<PrinterSurface> surface;
            pages.draw([&]() -> Surface& {
                surface = std::make_unique<PrinterSurface>(*target);
                return *surface;
            });
            return;
        }
        PdfInMemory pdf(target->pageLayout(), target->resolution(), pages.info);
        if (pages.draw([&]() -> Surface& { return pdf.Start(); }))
            pages.writePdf(QFile::encodeName(target->outputFileName()).toStdString(), pdf.Bytes());
    });
    dialog.exec();
}

}  // namespace tg
