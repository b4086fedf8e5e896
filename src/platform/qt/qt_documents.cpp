#include "platform/qt/qt_documents.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "platform/paper.h"

namespace tg {
namespace {

constexpr double kPdfMarginInches = 0.5;
constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

QPageLayout PdfPageLayout() {
    // The default printer's paper; without a printer, the system's.
    QPageSize paper;
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const Paper system = SystemPaper(ProcessEnvironment);
        paper = QPageSize(QSizeF(system.width, system.height),
                          system.inches ? QPageSize::Inch : QPageSize::Millimeter);
    } else {
        paper = QPrinter().pageLayout().pageSize();
    }
    const double m = kPdfMarginInches;
    QPageLayout layout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch);
    layout.setMargins(QMarginsF(m, m, m, m));
    return layout;
}

PdfInMemory::PdfInMemory(const QPageLayout& layout, int dotsPerInch) : writer_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.setPageLayout(layout);
    writer_.setResolution(dotsPerInch);
    writer_.setTitle("Tessagram");
    writer_.setCreator("Tessagram");
}

Surface& PdfInMemory::Start() {
    surface_ = std::make_unique<PrinterSurface>(writer_);
    return *surface_;
}

QtDocuments::QtDocuments() = default;

QtDocuments::~QtDocuments() = default;

void QtDocuments::Reset() {
    picture_.reset();
    pdf_.reset();
    image_.reset();
    svg_.reset();
    svgBuffer_.reset();
}

Surface& QtDocuments::StartPdf() {
    Reset();
    pdf_ = std::make_unique<PdfInMemory>(PdfPageLayout(), kPrintDotsPerInch);
    return pdf_->Start();
}

Surface& QtDocuments::StartPicture(PictureFormat format, double widthTwips, double heightTwips,
                                   int dotsPerInch, bool transparent) {
    Reset();
    const QSize size(PicturePixels(widthTwips, dotsPerInch),
                     PicturePixels(heightTwips, dotsPerInch));
    if (format == PictureFormat::kPng) {
        image_ = std::make_unique<QImage>(size, QImage::Format_ARGB32);
        // A picture too large for memory has no pixels.
        if (image_->isNull()) throw PrinterFailure("the picture is too large");
        const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch * kInchesPerMetre));
        image_->setDotsPerMeterX(dotsPerMetre);
        image_->setDotsPerMeterY(dotsPerMetre);
        image_->fill(Qt::transparent);
        picture_ = std::make_unique<PictureSurface>(*image_, size, dotsPerInch, transparent);
    } else {
        svgBuffer_ = std::make_unique<QBuffer>();
        svgBuffer_->open(QIODevice::WriteOnly);
        svg_ = std::make_unique<QSvgGenerator>();
        svg_->setOutputDevice(svgBuffer_.get());
        svg_->setResolution(dotsPerInch);
        svg_->setSize(size);
        svg_->setViewBox(QRect(QPoint(0, 0), size));
        svg_->setTitle("Tessagram");
        picture_ = std::make_unique<PictureSurface>(*svg_, size, dotsPerInch, transparent);
    }
    return *picture_;
}

std::string QtDocuments::Bytes() {
    if (pdf_) return pdf_->Bytes();
    if (svgBuffer_) return svgBuffer_->data().toStdString();
    if (!image_) return {};
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!image_->save(&png, "PNG")) throw PrinterFailure("the picture cannot be encoded");
    return png.data().toStdString();
}

}  // namespace tg
