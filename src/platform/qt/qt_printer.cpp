#include "platform/qt/qt_printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/fonts.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/text.h"

namespace tg {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;
// Outlines: half a point for each unit of line width.
constexpr double kPenTwips = 10.0;
// Printing happens at the screen's 96 dots to the inch: Qt draws its hatch patterns in device
// pixels, so the printed Lines background has the spacing the screen shows. Text and boxes
// are vectors and lose nothing.
constexpr int kDotsPerInch = 96;
// A PDF page gets the margins of a usual printer's printable area.
constexpr double kPdfMarginInches = 0.5;

}  // namespace

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {
    if (!painter_.begin(&printer_)) throw PrinterFailure("the printer cannot start a document");
    painter_.scale(printer_.logicalDpiX() / kTwipsPerInch, printer_.logicalDpiY() / kTwipsPerInch);
    SetFont("MS Sans Serif", 8, false);
}

void PrinterSurface::Box(double x1, double y1, double x2, double y2) {
    const QRectF box(QPointF(std::min(x1, x2), std::min(y1, y2)),
                     QPointF(std::max(x1, x2), std::max(y1, y2)));
    if (fillStyle_ == kFillSolid) {
        painter_.fillRect(box, ToQColor(fill_));
    } else if (fillStyle_ == kFillHorizontalLines) {
        painter_.fillRect(box, QBrush(ToQColor(fill_), Qt::HorPattern));
    }
    QPen pen(ToQColor(fore_));
    pen.setWidthF(lineWidth_ * kPenTwips);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
}

void PrinterSurface::Print(std::string_view latin1Text) {
    const QString text = TextToQt(latin1Text);
    const QFontMetricsF metrics(font_);
    painter_.setFont(font_);
    painter_.setPen(ToQColor(fore_));
    painter_.drawText(QPointF(position_.x(), position_.y() + metrics.ascent()), text);
    position_.rx() += metrics.horizontalAdvance(text);
}

double PrinterSurface::TextWidth(std::string_view latin1Text) {
    return QFontMetricsF(font_).horizontalAdvance(TextToQt(latin1Text));
}

double PrinterSurface::TextHeight(std::string_view) {
    return QFontMetricsF(font_).height();
}

void PrinterSurface::SetFont(const std::string& name, double points, bool bold) {
    // Font sizes in twips, the surface's unit.
    font_ = FontFor(name, points, bold);
    font_.setPixelSize(qMax(1, qRound(points * kTwipsPerPoint)));
    font_.setHintingPreference(QFont::PreferNoHinting);
}

void PrinterSurface::EndLine() {
    position_ = {0, position_.y() + TextHeight("")};
}

void PrinterSurface::NewPage() {
    if (!printer_.newPage()) throw PrinterFailure("the printer cannot start a new page");
    position_ = {0, 0};
}

void PrinterSurface::EndDoc() {
    if (!painter_.end()) throw PrinterFailure("the printer cannot end the document");
}

// Millimetres keep both A4 and Letter exact.
double PrinterSurface::PageWidth() {
    return printer_.pageLayout().fullRect(QPageLayout::Millimeter).width() * kTwipsPerMillimetre;
}

double PrinterSurface::PageHeight() {
    return printer_.pageLayout().paintRect(QPageLayout::Millimeter).height() * kTwipsPerMillimetre;
}

QtPrinter::QtPrinter(bool printToPdfOnly) : pdfOnly_(printToPdfOnly) {}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::HasDefaultPrinter() {
    return !pdfOnly_ && !QPrinterInfo::defaultPrinter().isNull();
}

Surface& QtPrinter::StartDocument(const std::string& pdfPath) {
    surface_.reset();
    if (pdfPath.empty()) {
        printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter());
    } else {
        printer_ = std::make_unique<QPrinter>();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QFile::decodeName(pdfPath.c_str()));
        const double m = kPdfMarginInches;
        printer_->setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Inch);
    }
    printer_->setResolution(kDotsPerInch);
    printer_->setDocName("Tessagram");
    surface_ = std::make_unique<PrinterSurface>(*printer_);
    return *surface_;
}

}  // namespace tg
