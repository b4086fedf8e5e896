/*
 * Draws text and boxes through a QPainter whose coordinates are twips, 1440 to the inch.
 * PainterSurface holds the shared drawing state and prints text at a position that Print moves
 * right and EndLine moves down. PrinterSurface draws boxes with painter brushes and pens, and
 * takes page sizes and new pages from the paged device. PictureSurface first places each box on
 * whole device pixels with PlacePixelBox, then fills those rectangles with the painter's transform
 * reset. Painting begins in the constructor and ends with EndDoc.
 */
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
// There are 25.4 millimetres to the inch, so about 56.69 twips to the millimetre; a 210 mm width
// is 11905.5 twips.
constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;
// Outlines: half a point for each unit of line width.
constexpr double kPenTwips = 10.0;
// The Lines fill as the printer draws it at 96 dots to the inch: a one-dot line every eight
// dots.
constexpr double kHatchSpacing = 120.0;
// One dot at 96 dots per inch is 1440 / 96 = 15 twips, and eight dots make the 120-twip spacing.
constexpr double kHatchLine = 15.0;
constexpr double kHatchPhase = 60.0;  // the first line halfway down the first space

}  // namespace

PainterSurface::PainterSurface(QPaintDevice& device) {
    if (!painter_.begin(&device)) throw PrinterFailure("the document cannot be started");
    // The scale turns twips into device units. At 600 dots per inch, 1440 twips become 600 dots.
    painter_.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
    // A starting font is set so Print and the text measurements work before any SetFont call.
    SetFont("MS Sans Serif", 8, false);
}

void PainterSurface::Print(std::string_view latin1Text) {
    const QString text = TextToQt(latin1Text);
    const QFontMetricsF metrics(font_);
    painter_.setFont(font_);
    painter_.setPen(ToQColor(fore_));
    // drawText places text by its baseline, so the ascent is added to put the text's top at the
    // print position. The position then moves right by the text's width, ready for the next Print
    // on the same line.
    painter_.drawText(QPointF(position_.x(), position_.y() + metrics.ascent()), text);
    position_.rx() += metrics.horizontalAdvance(text);
}

double PainterSurface::TextWidth(std::string_view latin1Text) {
    return QFontMetricsF(font_).horizontalAdvance(TextToQt(latin1Text));
}

// Returns the line height of the current font, whatever the text.
double PainterSurface::TextHeight(std::string_view) {
    return QFontMetricsF(font_).height();
}

void PainterSurface::SetFont(const std::string& name, double points, bool bold) {
    // Font sizes in twips, the surface's unit.
    font_ = FontFor(name, points, bold);
    // FontFor sized the font in screen pixels. Here a device unit is a twip, so the size is set
    // again: 8 points gives 160.
    font_.setPixelSize(qMax(1, qRound(points * kTwipsPerPoint)));
    font_.setHintingPreference(QFont::PreferNoHinting);
}

void PainterSurface::EndLine() {
    // Moves back to the left edge, one line height down.
    position_ = {0, position_.y() + TextHeight("")};
}

PrinterSurface::PrinterSurface(QPagedPaintDevice& device)
    : PainterSurface(device), device_(device) {}

void PrinterSurface::Box(double x1, double y1, double x2, double y2) {
    // The corners may come in any order; (10,10)-(0,0) and (0,0)-(10,10) give the same rectangle.
    const QRectF box(QPointF(std::min(x1, x2), std::min(y1, y2)),
                     QPointF(std::max(x1, x2), std::max(y1, y2)));
    // Only the solid and horizontal-lines styles paint a fill; other styles leave the inside as it
    // is.
    if (fillStyle_ == kFillSolid) {
        painter_.fillRect(box, ToQColor(fill_));
    } else if (fillStyle_ == kFillHorizontalLines) {
        painter_.fillRect(box, QBrush(ToQColor(fill_), Qt::HorPattern));
    }
    QPen pen(ToQColor(fore_));
    // A line width of 2 gives a 20-twip pen, one point.
    pen.setWidthF(lineWidth_ * kPenTwips);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    // With no brush set, drawRect draws only the outline, over the fill.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
}

void PrinterSurface::NewPage() {
    if (!device_.newPage()) throw PrinterFailure("the printer cannot start a new page");
    // Each new page starts printing at its top-left corner.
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

// Every twip value goes through px, which rounds to the nearest pixel, and every rectangle is cut
// to the picture. Example at 96 dots per inch (1/15 pixel per twip): corners (150,300)-(1500,600)
// give left 10, right 100, top 20 and bottom 40.
PixelBox PlacePixelBox(double x1, double y1, double x2, double y2, double pixelsPerTwip,
                       QSize pixels, int lineWidth) {
    const auto px = [pixelsPerTwip](double twips) {
        return static_cast<int>(std::lround(twips * pixelsPerTwip));
    };
    const QRect picture(QPoint(0, 0), pixels);
    const double topTwips = std::min(y1, y2);
    const double bottomTwips = std::max(y1, y2);
    const int left = px(std::min(x1, x2));
    const int right = px(std::max(x1, x2));
    const int top = px(topTwips);
    const int bottom = px(bottomTwips);
    PixelBox box;
    const QRect inside(left, top, right - left, bottom - top);
    box.inside = inside & picture;
    // A 15-twip line is one pixel at 96 dots per inch, and never thinner than one pixel at lower
    // resolutions.
    const int thickness = std::max(1, px(kHatchLine));
    // The first hatch line is the first 60 + k * 120 at or below the top. With top 300, ceil(240 /
    // 120) = 2 gives y = 300, and the lines at 300, 420 and 540 fall on pixels 20, 28 and 36, all
    // before the bottom at 600.
    for (double y =
             std::ceil((topTwips - kHatchPhase) / kHatchSpacing) * kHatchSpacing + kHatchPhase;
         y < bottomTwips; y += kHatchSpacing) {
        // Each hatch line spans the box's width and is cut to the box and the picture; a line that
        // ends up empty is skipped.
        const QRect line = QRect(left, px(y), right - left, thickness) & inside & picture;
        if (!line.isEmpty()) box.hatch.push_back(line);
    }
    // A line width of 1 is 10 twips, under one pixel at 96 dots per inch, so the pen is raised to
    // 1 pixel.
    box.pen = std::max(1, px(lineWidth * kPenTwips));
    const int pen = box.pen;
    // Centres a pen-wide band on an edge, then clamps its start to 0..size-pen so the band lies
    // wholly inside the picture. With pen 3, an edge at pixel 0 starts at 0 instead of -1, and an
    // edge at the picture's width w starts at w - 3.
    const auto band = [pen](int edge, int size) {
        return std::clamp(edge - pen / 2, 0, std::max(0, size - pen));
    };
    const int bandLeft = band(left, pixels.width());
    const int bandTop = band(top, pixels.height());
    // The outline's right and bottom are the last pixels of the right and bottom bands, so all
    // four bands drawn by Box fit within it.
    box.outline = QRect(QPoint(bandLeft, bandTop), QPoint(band(right, pixels.width()) + pen - 1,
                                                          band(bottom, pixels.height()) + pen - 1));
    return box;
}

PictureSurface::PictureSurface(QPaintDevice& device, QSize pixels, int dotsPerInch,
                               bool transparent)
    : PainterSurface(device), pixels_(pixels), pixelsPerTwip_(dotsPerInch / kTwipsPerInch) {
    if (transparent) return;
    // The white background is painted in device pixels; the twip scale is set aside and then
    // restored.
    painter_.save();
    painter_.resetTransform();
    FillPixels(QRect(QPoint(0, 0), pixels_), kWhite);
    painter_.restore();
}

void PictureSurface::FillPixels(QRect rect, Colour colour) {
    // A rectangle wholly outside the picture draws nothing.
    rect &= QRect(QPoint(0, 0), pixels_);
    if (!rect.isEmpty()) painter_.fillRect(rect, ToQColor(colour));
}

void PictureSurface::Box(double x1, double y1, double x2, double y2) {
    const PixelBox box = PlacePixelBox(x1, y1, x2, y2, pixelsPerTwip_, pixels_, lineWidth_);
    // Boxes are placed on device pixels: the painter works unscaled meanwhile.
    painter_.save();
    painter_.resetTransform();
    // The fill comes first, so the outline is drawn over it.
    if (fillStyle_ == kFillSolid) {
        FillPixels(box.inside, fill_);
    } else if (fillStyle_ == kFillHorizontalLines) {
        for (const QRect& line : box.hatch) FillPixels(line, fill_);
    }
    const QRect& o = box.outline;
    const int pen = box.pen;
    // Draws four pen-wide bands along the outline's top, bottom, left and right; the bottom and
    // right bands end on the outline's last row and column.
    FillPixels(QRect(o.left(), o.top(), o.width(), pen), fore_);
    FillPixels(QRect(o.left(), o.bottom() - pen + 1, o.width(), pen), fore_);
    FillPixels(QRect(o.left(), o.top(), pen, o.height()), fore_);
    FillPixels(QRect(o.right() - pen + 1, o.top(), pen, o.height()), fore_);
    painter_.restore();
}

void PictureSurface::EndDoc() {
    if (!painter_.end()) throw PrinterFailure("the picture cannot be finished");
}

double PictureSurface::PageWidth() {
    // Converts pixels back to twips through the scale: 960 pixels at 96 dots per inch are 14400
    // twips, ten inches.
    return pixels_.width() / pixelsPerTwip_;
}

double PictureSurface::PageHeight() {
    return pixels_.height() / pixelsPerTwip_;
}

double PictureSurface::PrintableWidth() {
    // A picture has no margins, so its whole width is printable.
    return PageWidth();
}

}  // namespace tg
