#include "platform/qt/qt_surface.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/qt/fonts.h"

namespace tg {
namespace {

constexpr double kTwipsPerPixel = 15.0;

int ToPixel(double twips) {
    return qRound(twips / kTwipsPerPixel);
}

}  // namespace

QColor ToQColor(Colour colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QtSurface::QtSurface(int widthTwips, int heightTwips, QColor background)
    : image_(ToPixel(widthTwips), ToPixel(heightTwips), QImage::Format_RGB32),
      background_(background),
      font_(FontFor("Courier", 12, false)) {
    Clear();
}

void QtSurface::Clear() {
    image_.fill(background_);
}

void QtSurface::Box(double x1, double y1, double x2, double y2) {
    const int left = ToPixel(std::min(x1, x2));
    const int top = ToPixel(std::min(y1, y2));
    const int right = ToPixel(std::max(x1, x2));
    const int bottom = ToPixel(std::max(y1, y2));
    QPainter painter(&image_);
    const QRect inner(left, top, right - left + 1, bottom - top + 1);
    if (fillStyle_ == kFillSolid) {
        painter.fillRect(inner, ToQColor(fill_));
    } else if (fillStyle_ == kFillHorizontalLines) {
        painter.fillRect(inner, QBrush(ToQColor(fill_), Qt::HorPattern));
    }
    QPen pen(ToQColor(fore_));
    pen.setWidth(lineWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(left, top, right - left, bottom - top);
}

void QtSurface::Print(std::string_view latin1Text) {
    const QString text =
        QString::fromLatin1(latin1Text.data(), static_cast<qsizetype>(latin1Text.size()));
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(ToQColor(fore_));
    const QFontMetricsF metrics(font_);
    const QPointF origin(position_.x() / kTwipsPerPixel,
                         position_.y() / kTwipsPerPixel + metrics.ascent());
    painter.drawText(origin, text);
    position_.rx() += metrics.horizontalAdvance(text) * kTwipsPerPixel;
}

double QtSurface::TextWidth(std::string_view latin1Text) {
    const QString text =
        QString::fromLatin1(latin1Text.data(), static_cast<qsizetype>(latin1Text.size()));
    return QFontMetricsF(font_).horizontalAdvance(text) * kTwipsPerPixel;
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
    return image_.deviceIndependentSize().width() * kTwipsPerPixel;
}

double QtSurface::PageHeight() {
    return image_.deviceIndependentSize().height() * kTwipsPerPixel;
}

}  // namespace tg
