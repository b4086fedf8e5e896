#include "platform/qt/painter_surface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <algorithm>
#include <cmath>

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
// The Lines fill as the printer draws it at 96 dots to the inch: a one-dot line every eight
// dots.
constexpr double kHatchSpacing = 120.0;
constexpr double kHatchLine = 15.0;
constexpr double kHatchPhase = 60.0;  // the first line halfway down the first space

}  // namespace

PainterSurface::PainterSurface(QPaintDevice& device) {
    if (!painter_.begin(&device)) throw PrinterFailure("the document cannot be started");
    painter_.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
    SetFont("MS Sans Serif", 8, false);
}

void PainterSurface::Print(std::string_view latin1Text) {
    const QString text = TextToQt(latin1Text);
    const QFontMetricsF metrics(font_);
    painter_.setFont(font_);
    painter_.setPen(ToQColor(fore_));
    painter_.drawText(QPointF(position_.x(), position_.y() + metrics.ascent()), text);
    position_.rx() += metrics.horizontalAdvance(text);
}

double PainterSurface::TextWidth(std::string_view latin1Text) {
    return QFontMetricsF(font_).horizontalAdvance(TextToQt(latin1Text));
}

double PainterSurface::TextHeight(std::string_view) {
    return QFontMetricsF(font_).height();
}

void PainterSurface::SetFont(const std::string& name, double points, bool bold) {
    // Font sizes in twips, the surface's unit.
    font_ = FontFor(name, points, bold);
    font_.setPixelSize(qMax(1, qRound(points * kTwipsPerPoint)));
    font_.setHintingPreference(QFont::PreferNoHinting);
}

void PainterSurface::EndLine() {
    position_ = {0, position_.y() + TextHeight("")};
}

PrinterSurface::PrinterSurface(QPagedPaintDevice& device)
    : PainterSurface(device), device_(device) {}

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

void PrinterSurface::NewPage() {
    if (!device_.newPage()) throw PrinterFailure("the printer cannot start a new page");
    position_ = {0, 0};
}

void PrinterSurface::EndDoc() {
    if (!painter_.end()) throw PrinterFailure("the printer cannot end the document");
}

// Millimetres keep both A4 and Letter exact.
double PrinterSurface::PageWidth() {
    return device_.pageLayout().fullRect(QPageLayout::Millimeter).width() * kTwipsPerMillimetre;
}

double PrinterSurface::PageHeight() {
    return device_.pageLayout().paintRect(QPageLayout::Millimeter).height() * kTwipsPerMillimetre;
}

double PrinterSurface::PrintableWidth() {
    return device_.pageLayout().paintRect(QPageLayout::Millimeter).width() * kTwipsPerMillimetre;
}

PictureSurface::PictureSurface(QPaintDevice& device, QSize pixels, int dotsPerInch,
                               bool transparent)
    : PainterSurface(device), pixels_(pixels), pixelsPerTwip_(dotsPerInch / kTwipsPerInch) {
    if (transparent) return;
    painter_.save();
    painter_.resetTransform();
    FillPixels(QRect(QPoint(0, 0), pixels_), kWhite);
    painter_.restore();
}

int PictureSurface::Pixels(double twips) const {
    return static_cast<int>(std::lround(twips * pixelsPerTwip_));
}

void PictureSurface::FillPixels(QRect rect, Colour colour) {
    rect &= QRect(QPoint(0, 0), pixels_);
    if (!rect.isEmpty()) painter_.fillRect(rect, ToQColor(colour));
}

void PictureSurface::Box(double x1, double y1, double x2, double y2) {
    const double topTwips = std::min(y1, y2);
    const double bottomTwips = std::max(y1, y2);
    const int left = Pixels(std::min(x1, x2));
    const int right = Pixels(std::max(x1, x2));
    const int top = Pixels(topTwips);
    const int bottom = Pixels(bottomTwips);
    const QRect inside(left, top, right - left, bottom - top);
    // Boxes are placed on device pixels: the painter works unscaled meanwhile.
    painter_.save();
    painter_.resetTransform();
    if (fillStyle_ == kFillSolid) {
        FillPixels(inside, fill_);
    } else if (fillStyle_ == kFillHorizontalLines) {
        const int thickness = std::max(1, Pixels(kHatchLine));
        for (double y =
                 std::ceil((topTwips - kHatchPhase) / kHatchSpacing) * kHatchSpacing + kHatchPhase;
             y < bottomTwips; y += kHatchSpacing) {
            FillPixels(QRect(left, Pixels(y), right - left, thickness) & inside, fill_);
        }
    }
    // Each edge is a band of the pen's width across it; a band that would stick out of the
    // picture is moved inside, so the outer lines are as wide as the inner ones.
    const int pen = std::max(1, Pixels(lineWidth_ * kPenTwips));
    const auto band = [pen](int edge, int size) {
        return std::clamp(edge - pen / 2, 0, std::max(0, size - pen));
    };
    const int bandLeft = band(left, pixels_.width());
    const int bandRight = band(right, pixels_.width());
    const int bandTop = band(top, pixels_.height());
    const int bandBottom = band(bottom, pixels_.height());
    const int width = bandRight + pen - bandLeft;
    const int height = bandBottom + pen - bandTop;
    FillPixels(QRect(bandLeft, bandTop, width, pen), fore_);
    FillPixels(QRect(bandLeft, bandBottom, width, pen), fore_);
    FillPixels(QRect(bandLeft, bandTop, pen, height), fore_);
    FillPixels(QRect(bandRight, bandTop, pen, height), fore_);
    painter_.restore();
}

void PictureSurface::EndDoc() {
    if (!painter_.end()) throw PrinterFailure("the picture cannot be finished");
}

double PictureSurface::PageWidth() {
    return pixels_.width() / pixelsPerTwip_;
}

double PictureSurface::PageHeight() {
    return pixels_.height() / pixelsPerTwip_;
}

double PictureSurface::PrintableWidth() {
    return PageWidth();
}

}  // namespace tg
