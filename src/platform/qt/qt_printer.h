#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <memory>

#include "platform/printer.h"
#include "platform/surface.h"

class QPrinter;

namespace tg {

// A QPainter on a QPrinter, measured in twips from the top-left corner of the printable area.
// Operations that fail throw PrinterFailure.
class PrinterSurface : public Surface {
  public:
    // Begins the document.
    explicit PrinterSurface(QPrinter& printer);

    void Clear() override {}
    void SetForeColor(Colour colour) override { fore_ = colour; }
    Colour ForeColor() const override { return fore_; }
    void SetFillColor(Colour colour) override { fill_ = colour; }
    void SetFillStyle(int style) override { fillStyle_ = style; }
    void SetLineWidth(int width) override { lineWidth_ = width < 1 ? 1 : width; }
    void Box(double x1, double y1, double x2, double y2) override;
    void SetPrintPosition(double x, double y) override { position_ = {x, y}; }
    void Print(std::string_view latin1Text) override;
    double TextWidth(std::string_view latin1Text) override;
    double TextHeight(std::string_view latin1Text) override;
    void SetFont(const std::string& name, double points, bool bold) override;
    void EndLine() override;
    void NewPage() override;
    void EndDoc() override;
    double PageWidth() override;
    double PageHeight() override;

  private:
    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    Colour fore_ = kBlack;
    Colour fill_ = kBlack;
    int fillStyle_ = kFillTransparent;
    int lineWidth_ = 1;
    QPointF position_;
};

// The system's default printer; with printToPdfOnly, or when the system has none, documents
// go to PDF files.
class QtPrinter : public Printer {
  public:
    explicit QtPrinter(bool printToPdfOnly = false);
    ~QtPrinter() override;

    bool HasDefaultPrinter() override;
    Surface& StartDocument(const std::string& pdfPath) override;

  private:
    bool pdfOnly_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PrinterSurface> surface_;  // ends its painting before the printer goes
};

}  // namespace tg
