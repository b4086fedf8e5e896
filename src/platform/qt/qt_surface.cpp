/*
 * Draws onto an in-memory RGB image measured in twips, 15 to a logical pixel, scaled by a device
 * pixel ratio so that the image holds device pixels. Boxes are painted with the ratio set to 1 so
 * they land on whole device pixels; text is painted in logical pixels and scaled by the painter. A
 * print position in twips moves along the line with Print and down by one line height with
 * EndLine. The constructor clears the image to its background, and NewPage does the same.
 */
#include "platform/qt/qt_surface.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/qt/fonts.h"
#include "platform/qt/text.h"

namespace tg {
namespace {

constexpr double kTwipsPerPixel = 15.0;

}  // namespace

QColor ToQColor(Colour colour) {
    // Colour keeps red in the low byte, then green, then blue: 0x0000FF is red.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QtSurface::QtSurface(int widthTwips, int heightTwips, QColor background)
    : widthTwips_(widthTwips),
      heightTwips_(heightTwips),
      image_(DeviceSize(), QImage::Format_RGB32),
      background_(background),
      font_(FontFor("Courier", 12, false)) {
    Clear();
}

QSize QtSurface::DeviceSize() const {
    return QSize(ToDevice(widthTwips_), ToDevice(heightTwips_));
}

int QtSurface::ToDevice(double twips) const {
    // 1500 twips at ratio 2 become 1500 / 15 × 2 = 200 device pixels.
    return qRound(twips / kTwipsPerPixel * ratio_);
}

void QtSurface::SetDevicePixelRatio(double ratio) {
    // A ratio of zero or below, or the current ratio, changes nothing.
    if (ratio <= 0 || ratio == ratio_) return;
    ratio_ = ratio;
    image_ = image_.scaled(DeviceSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Scaling may return another pixel format, so the image is converted back to RGB32 and then
    // given the new ratio.
    image_.convertTo(QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
}

void QtSurface::Clear() {
    image_.fill(background_);
}

void QtSurface::Box(double x1, double y1, double x2, double y2) {
    const int left = ToDevice(std::min(x1, x2));
    const int top = ToDevice(std::min(y1, y2));
    const int right = ToDevice(std::max(x1, x2));
    const int bottom = ToDevice(std::max(y1, y2));
    // Boxes are placed on device pixels: the painter works unscaled meanwhile.
    image_.setDevicePixelRatio(1.0);
    {
        QPainter painter(&image_);
        // The fill includes the right and bottom pixels: left 10 and right 20 fill 11 pixels, the
        // same pixels drawRect then outlines.
        const QRect inner(left, top, right - left + 1, bottom - top + 1);
        if (fillStyle_ == kFillSolid) {
            painter.fillRect(inner, ToQColor(fill_));
        } else if (fillStyle_ == kFillHorizontalLines) {
            // The hatching keeps its spacing in logical pixels.
            QBrush hatching(ToQColor(fill_), Qt::HorPattern);
            // Scaling the pattern by the ratio keeps its line spacing in logical pixels while the
            // painter works in device pixels.
            hatching.setTransform(QTransform::fromScale(ratio_, ratio_));
            painter.fillRect(inner, hatching);
        }
        QPen pen(ToQColor(fore_));
        pen.setWidth(lineWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(left, top, right - left, bottom - top);
    }
    // The ratio is restored so that text and the page sizes stay in logical pixels.
    image_.setDevicePixelRatio(ratio_);
}

void QtSurface::Print(std::string_view latin1Text) {
    const QString text = TextToQt(latin1Text);
    // Text is placed in logical pixels; the painter scales it to the image's resolution.
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(ToQColor(fore_));
    const QFontMetricsF metrics(font_);
    // The position's y is the top of the line; adding the ascent moves down to the baseline.
    const QPointF origin(position_.x() / kTwipsPerPixel,
                         position_.y() / kTwipsPerPixel + metrics.ascent());
    painter.drawText(origin, text);
    // The position moves by the text's width in twips, so the next Print continues on the same
    // line.
    position_.rx() += metrics.horizontalAdvance(text) * kTwipsPerPixel;
}

double QtSurface::TextWidth(std::string_view latin1Text) {
    return QFontMetricsF(font_).horizontalAdvance(TextToQt(latin1Text)) * kTwipsPerPixel;
}

double QtSurface::TextHeight(std::string_view) {
    return QFontMetricsF(font_).height() * kTwipsPerPixel;
}

void QtSurface::SetFont(const std::string& name, double points, bool bold) {
    font_ = FontFor(name, points, bold);
}

void QtSurface::EndLine() {
    position_ = {0, position_.y() + TextHeight("")};
}

void QtSurface::NewPage() {
    Clear();
    position_ = {0, 0};
}

double QtSurface::PageWidth() {
    // The page is the whole image in logical pixels, given in twips: a 200-pixel image at ratio 2
    // is 100 × 15 = 1500 twips wide.
    return image_.deviceIndependentSize().width() * kTwipsPerPixel;
}

double QtSurface::PageHeight() {
    return image_.deviceIndependentSize().height() * kTwipsPerPixel;
}

// There are no margins, so the whole width can be printed.
double QtSurface::PrintableWidth() {
    return PageWidth();
}

}  // namespace tg
