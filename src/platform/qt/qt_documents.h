#pragma once

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "platform/documents.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/svg_surface.h"

namespace tg {

// Printouts are drawn at the screen's 96 dots to the inch: Qt draws its hatch patterns in
// device pixels, so the printed Lines background has the spacing the screen shows. Text and
// boxes are vectors and lose nothing.
inline constexpr int kPrintDotsPerInch = 96;

// The page layout of a PDF printout: the system's default paper, with the half-inch margins
// of a usual printer's printable area.
QPageLayout PdfPageLayout();

// The document's metadata as XMP: its title, and its author as the creator of its content.
QByteArray DocumentXmp(const DocumentInfo& info);

// A PDF document drawn into memory.
class PdfInMemory {
  public:
    PdfInMemory(const QPageLayout& layout, int dotsPerInch, const DocumentInfo& info);
    // Begins the document; throws PrinterFailure when it cannot.
    Surface& Start();
    // The file, once the surface's EndDoc has ended the document.
    std::string Bytes() const { return buffer_.data().toStdString(); }

  private:
    QBuffer buffer_;
    QPdfWriter writer_;
    std::unique_ptr<PrinterSurface> surface_;  // ends its painting before the writer goes
};

// PDF documents and PNG and SVG pictures drawn in memory with Qt's painters.
class QtDocuments : public Documents {
  public:
    QtDocuments();
    ~QtDocuments() override;

    Surface& StartPdf(const DocumentInfo& info) override;
    Surface& StartPicture(PictureFormat format, double widthTwips, double heightTwips,
                          int dotsPerInch, bool transparent) override;
    std::string Bytes() override;

  private:
    // Ends the last document or picture and lets its device go.
    void Reset();

    std::unique_ptr<PdfInMemory> pdf_;
    std::unique_ptr<QImage> image_;
    std::unique_ptr<QBuffer> svgBuffer_;
    std::unique_ptr<SvgSurface> svg_;
    std::unique_ptr<PictureSurface> picture_;  // ends its painting before its device goes
};

}  // namespace tg
