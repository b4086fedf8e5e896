#pragma once

#include <QFont>
#include <QIODevice>
#include <QPointF>
#include <QSize>
#include <QXmlStreamWriter>

#include "platform/surface.h"

namespace tg {

// An SVG drawing of one page (a new page changes nothing), written as it is drawn: the same
// shapes on the same whole pixels as a PictureSurface of that size paints, each box one
// element (a Lines fill one more) and each text one element. Its size is stated in millimetres
// and its view box in pixels, so it scales; texts name the printout's font and fall back to
// sans-serif.
class SvgSurface : public Surface {
  public:
    // Begins the drawing, pixels in size at dotsPerInch, on device; the picture is white
    // unless transparent.
    SvgSurface(QIODevice& device, QSize pixels, int dotsPerInch, bool transparent);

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
    void NewPage() override {}
    void EndDoc() override;
    double PageWidth() override;
    double PageHeight() override;
    double PrintableWidth() override { return PageWidth(); }

  private:
    QXmlStreamWriter xml_;
    QSize pixels_;
    double pixelsPerTwip_;
    Colour fore_ = kBlack;
    Colour fill_ = kBlack;
    int fillStyle_ = kFillTransparent;
    int lineWidth_ = 1;
    QPointF position_;
    QFont font_;
};

}  // namespace tg
