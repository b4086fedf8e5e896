/*
 * Builds PDF documents and PNG or SVG pictures in memory and returns their bytes. QtDocuments
 * keeps at most one output at a time. Each Start call first resets everything, then makes the
 * device and the surface that draws on it. Bytes reads whichever output exists, checking the PDF
 * first, then the SVG buffer, then the PNG image. PdfInMemory ties a PDF writer to a memory buffer
 * and gives it the page layout from PdfPageLayout and the metadata packet from DocumentXmp.
 */
#include "platform/qt/qt_documents.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QXmlStreamWriter>
#include <cmath>

#include "platform/paper.h"

namespace tg {
namespace {

constexpr double kPdfMarginInches = 0.5;
// Inches per metre, about 39.37: 96 dots per inch become lround(96 × 39.37…) = 3780 dots per
// metre.
constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

QPageLayout PdfPageLayout() {
    // The default printer's paper; without a printer, the system's.
    QPageSize paper;
    // Without a default printer, the system paper is used in its own unit, inches or millimetres
    // as it reports.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const Paper system = SystemPaper(ProcessEnvironment);
        paper = QPageSize(QSizeF(system.width, system.height),
                          system.inches ? QPageSize::Inch : QPageSize::Millimeter);
    } else {
        paper = QPrinter().pageLayout().pageSize();
    }
    const double m = kPdfMarginInches;
    // The margins are read in the layout's unit, inches, so each side gets kPdfMarginInches.
    QPageLayout layout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch);
    layout.setMargins(QMarginsF(m, m, m, m));
    return layout;
}

QByteArray DocumentXmp(const DocumentInfo& info) {
    const QString rdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
    const QString dc = "http://purl.org/dc/elements/1.1/";
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    // The packet's header names its encoding by a byte order mark.
    xml.writeProcessingInstruction(
        "xpacket", QString("begin='%1' id='W5M0MpCehiHzreSzNTczkc9d'").arg(QChar(0xFEFF)));
    // Namespaces declared before the first start element all land on xmpmeta, so every later
    // element uses these prefixes.
    xml.writeNamespace("adobe:ns:meta/", "x");
    xml.writeNamespace(rdf, "rdf");
    xml.writeNamespace(dc, "dc");
    xml.writeNamespace("http://ns.adobe.com/xap/1.0/", "xmp");
    xml.writeStartElement("adobe:ns:meta/", "xmpmeta");
    xml.writeStartElement(rdf, "RDF");
    xml.writeStartElement(rdf, "Description");
    // An empty about makes the description apply to the document that carries the packet.
    xml.writeAttribute(rdf, "about", "");
    xml.writeStartElement(dc, "title");
    xml.writeStartElement(rdf, "Alt");
    xml.writeStartElement(rdf, "li");
    xml.writeAttribute("xml:lang", "x-default");
    xml.writeCharacters(QString::fromStdString(info.title));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    // The title is always written, even when empty; an author is written only when there is one.
    if (!info.author.empty()) {
        xml.writeStartElement(dc, "creator");
        xml.writeStartElement(rdf, "Seq");
        xml.writeTextElement(rdf, "li", QString::fromStdString(info.author));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeTextElement("http://ns.adobe.com/xap/1.0/", "CreatorTool", "Tessagram");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    // The closing instruction marks the packet as writable in place.
    xml.writeProcessingInstruction("xpacket", "end='w'");
    return bytes;
}

// writer_ is built on buffer_, so buffer_ must be constructed first, as its earlier declaration
// ensures.
PdfInMemory::PdfInMemory(const QPageLayout& layout, int dotsPerInch, const DocumentInfo& info)
    : writer_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.setPageLayout(layout);
    writer_.setResolution(dotsPerInch);
    writer_.setTitle(QString::fromStdString(info.title));
    writer_.setCreator("Tessagram");
    writer_.setDocumentXmpMetadata(DocumentXmp(info));
}

// Making a PrinterSurface begins painting on the writer; each call makes a new surface on the same
// writer.
Surface& PdfInMemory::Start() {
    surface_ = std::make_unique<PrinterSurface>(writer_);
    return *surface_;
}

QtDocuments::QtDocuments() = default;

QtDocuments::~QtDocuments() = default;

// Surfaces go before the devices they paint on: picture_ before image_, and svg_ before
// svgBuffer_.
void QtDocuments::Reset() {
    picture_.reset();
    pdf_.reset();
    image_.reset();
    svg_.reset();
    svgBuffer_.reset();
}

Surface& QtDocuments::StartPdf(const DocumentInfo& info) {
    Reset();
    pdf_ = std::make_unique<PdfInMemory>(PdfPageLayout(), kPrintDotsPerInch, info);
    return pdf_->Start();
}

Surface& QtDocuments::StartPicture(PictureFormat format, double widthTwips, double heightTwips,
                                   int dotsPerInch, bool transparent) {
    Reset();
    const QSize size(PicturePixels(widthTwips, dotsPerInch),
                     PicturePixels(heightTwips, dotsPerInch));
    // Any format other than PNG is drawn as SVG into a memory buffer.
    if (format == PictureFormat::kPng) {
        image_ = std::make_unique<QImage>(size, QImage::Format_ARGB32);
        // A picture too large for memory has no pixels.
        if (image_->isNull()) throw PrinterFailure("the picture is too large");
        const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch * kInchesPerMetre));
        image_->setDotsPerMeterX(dotsPerMetre);
        image_->setDotsPerMeterY(dotsPerMetre);
        // The image starts fully transparent; what becomes of the transparent flag is left to
        // PictureSurface.
        image_->fill(Qt::transparent);
        picture_ = std::make_unique<PictureSurface>(*image_, size, dotsPerInch, transparent);
    } else {
        svgBuffer_ = std::make_unique<QBuffer>();
        svgBuffer_->open(QIODevice::WriteOnly);
        svg_ = std::make_unique<SvgSurface>(*svgBuffer_, size, dotsPerInch, transparent);
        return *svg_;
    }
    return *picture_;
}

// Only one output is set after a Start, so the order of the checks decides nothing; before any
// Start this returns an empty string.
std::string QtDocuments::Bytes() {
    if (pdf_) return pdf_->Bytes();
    if (svgBuffer_) return svgBuffer_->data().toStdString();
    if (!image_) return {};
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // The PNG is encoded again on each call, from the image as it stands at that moment.
    if (!image_->save(&png, "PNG")) throw PrinterFailure("the picture cannot be encoded");
    return png.data().toStdString();
}

}  // namespace tg
