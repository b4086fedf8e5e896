/*
 * Writes an SVG picture as XML while drawing, in pixels set by the caller's dots per inch, and
 * states its printed size in millimetres. The constructor writes the root element, a title and,
 * unless the picture is transparent, a white background rectangle. Box and Print each append
 * elements, and EndDoc closes the document and throws if the writer met an error. Boxes take their
 * pixel placement from PlacePixelBox so they fall where a PictureSurface puts them. Positions and
 * font sizes are kept in twips and converted with pixelsPerTwip_ when written.
 */
#include "platform/qt/svg_surface.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/qt/fonts.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/text.h"

namespace tg {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr double kMillimetresPerInch = 25.4;
const QString kSvgNamespace = "http://www.w3.org/2000/svg";
// The printout's font first, then those of the same measures, then any sans-serif one.
const QString kFontFamilies = "'Liberation Sans', Arial, Helvetica, sans-serif";

QString Number(double value) {
    // Numbers get eight significant digits with no trailing zeros, so 0.5 is written as 0.5.
    return QString::number(value, 'g', 8);
}

QString ColourName(Colour colour) {
    return ToQColor(colour).name();
}

}  // namespace

SvgSurface::SvgSurface(QIODevice& device, QSize pixels, int dotsPerInch, bool transparent)
    : xml_(&device), pixels_(pixels), pixelsPerTwip_(dotsPerInch / kTwipsPerInch) {
    const auto millimetres = [dotsPerInch](int side) {
        // A side of 96 pixels at 96 dots per inch is written as 25.4mm.
        return Number(side * kMillimetresPerInch / dotsPerInch) + "mm";
    };
    xml_.setAutoFormatting(true);
    // Each element goes on its own line, without indentation.
    xml_.setAutoFormattingIndent(0);
    xml_.writeStartDocument();
    xml_.writeDefaultNamespace(kSvgNamespace);
    xml_.writeStartElement(kSvgNamespace, "svg");
    xml_.writeAttribute("version", "1.1");
    xml_.writeAttribute("width", millimetres(pixels.width()));
    xml_.writeAttribute("height", millimetres(pixels.height()));
    // One viewBox unit per pixel: drawing coordinates are pixels, while the printed size is in
    // millimetres.
    xml_.writeAttribute("viewBox", QString("0 0 %1 %2").arg(pixels.width()).arg(pixels.height()));
    xml_.writeAttribute("font-family", kFontFamilies);
    xml_.writeTextElement(kSvgNamespace, "title", "Tessagram");
    if (!transparent) {
        xml_.writeEmptyElement(kSvgNamespace, "rect");
        xml_.writeAttribute("width", QString::number(pixels.width()));
        xml_.writeAttribute("height", QString::number(pixels.height()));
        xml_.writeAttribute("fill", ColourName(kWhite));
    }
    // Sets a starting font, used until the first SetFont call.
    SetFont("MS Sans Serif", 8, false);
}

void SvgSurface::Box(double x1, double y1, double x2, double y2) {
    const PixelBox box = PlacePixelBox(x1, y1, x2, y2, pixelsPerTwip_, pixels_, lineWidth_);
    // Hatching that has no lines writes nothing.
    if (fillStyle_ == kFillHorizontalLines && !box.hatch.empty()) {
        // All lines of the fill in one path.
        QString path;
        for (const QRect& line : box.hatch) {
            // Each line is a closed rectangle: move, across, down and back. A line at 10,20 sized
            // 30 by 1 gives M10 20h30v1h-30z.
            path += QString("M%1 %2h%3v%4h-%3z")
                        .arg(line.left())
                        .arg(line.top())
                        .arg(line.width())
                        .arg(line.height());
        }
        xml_.writeEmptyElement(kSvgNamespace, "path");
        xml_.writeAttribute("d", path);
        xml_.writeAttribute("fill", ColourName(fill_));
    }
    // The outline is the stroke of a rectangle through the middle of its bands; a solid fill
    // fills the rectangle, which the stroke then covers to the bands' inner edges, as the
    // pixels of a PictureSurface lie.
    const QRect& o = box.outline;
    // An outline at x 10, width 20, with pen 2 is stroked at x 11 with width 18, so the stroke
    // covers 10 to 12 and 28 to 30.
    const double half = box.pen / 2.0;
    xml_.writeEmptyElement(kSvgNamespace, "rect");
    xml_.writeAttribute("x", Number(o.left() + half));
    xml_.writeAttribute("y", Number(o.top() + half));
    xml_.writeAttribute("width", QString::number(o.width() - box.pen));
    xml_.writeAttribute("height", QString::number(o.height() - box.pen));
    xml_.writeAttribute("fill", fillStyle_ == kFillSolid ? ColourName(fill_) : "none");
    xml_.writeAttribute("stroke", ColourName(fore_));
    xml_.writeAttribute("stroke-width", QString::number(box.pen));
}

void SvgSurface::Print(std::string_view latin1Text) {
    const QString text = TextToQt(latin1Text);
    const QFontMetricsF metrics(font_);
    // Blanks around the text move it and take room, but are not written: a drawing would
    // drop them.
    qsizetype first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    // Trailing blanks are dropped too; a text of blanks only writes nothing but still moves the
    // position.
    const QString shown = text.mid(first).trimmed();
    if (!shown.isEmpty()) {
        // In twips: the width of the leading blanks moves the text right.
        const double x = position_.x() + metrics.horizontalAdvance(text.left(first));
        xml_.writeStartElement(kSvgNamespace, "text");
        xml_.writeAttribute("x", Number(x * pixelsPerTwip_));
        xml_.writeAttribute("y", Number((position_.y() + metrics.ascent()) * pixelsPerTwip_));
        // The pixel size holds twips, so it converts like a position: 160 twips are about 10.67
        // pixels at 96 dots per inch.
        xml_.writeAttribute("font-size", Number(font_.pixelSize() * pixelsPerTwip_));
        if (font_.bold()) xml_.writeAttribute("font-weight", "bold");
        // Black is left to SVG's default fill, so no fill attribute is written for it.
        if (fore_ != kBlack) xml_.writeAttribute("fill", ColourName(fore_));
        xml_.writeCharacters(shown);
        xml_.writeEndElement();
    }
    position_.rx() += metrics.horizontalAdvance(text);
}

double SvgSurface::TextWidth(std::string_view latin1Text) {
    // The width comes out in twips because SetFont sets the font's pixel size in twips.
    return QFontMetricsF(font_).horizontalAdvance(TextToQt(latin1Text));
}

double SvgSurface::TextHeight(std::string_view) {
    return QFontMetricsF(font_).height();
}

void SvgSurface::SetFont(const std::string& name, double points, bool bold) {
    // Font sizes in twips, the surface's unit, as a PictureSurface has them.
    font_ = FontFor(name, points, bold);
    // 8 points give a pixel size of 160, and the size is never below 1.
    font_.setPixelSize(qMax(1, qRound(points * kTwipsPerPoint)));
    // Without hinting, measured widths follow the font's outlines instead of a pixel grid.
    font_.setHintingPreference(QFont::PreferNoHinting);
}

void SvgSurface::EndLine() {
    position_ = {0, position_.y() + TextHeight("")};
}

void SvgSurface::EndDoc() {
    // Closes every open element, including svg, and ends the document.
    xml_.writeEndDocument();
    if (xml_.hasError()) throw PrinterFailure("the picture cannot be finished");
}

double SvgSurface::PageWidth() {
    // The page is given in twips: 960 pixels at 96 dots per inch are 14400 twips.
    return pixels_.width() / pixelsPerTwip_;
}

double SvgSurface::PageHeight() {
    return pixels_.height() / pixelsPerTwip_;
}

}  // namespace tg
