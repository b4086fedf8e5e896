#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/surface.h"

class QPagedPaintDevice;

namespace tg {

// A QPainter on a paint device, measured in twips from the device's top-left corner (for a
// page, that of its printable area): the drawing state and the texts of the surfaces below.
class PainterSurface : public Surface {
  public:
    void Clear() override {}
    void SetForeColor(Colour colour) override { fore_ = colour; }
    Colour ForeColor() const override { return fore_; }
    void SetFillColor(Colour colour) override { fill_ = colour; }
    void SetFillStyle(int style) override { fillStyle_ = style; }
    void SetLineWidth(int width) override { lineWidth_ = width < 1 ? 1 : width; }
    void SetPrintPosition(double x, double y) override { position_ = {x, y}; }
    void Print(std::string_view latin1Text) override;
    double TextWidth(std::string_view latin1Text) override;
    double TextHeight(std::string_view latin1Text) override;
    void SetFont(const std::string& name, double points, bool bold) override;
    void EndLine() override;

  protected:
    // Begins painting on the device, scaled to twips at its logical resolution; throws
    // PrinterFailure when the device cannot be painted on.
    explicit PainterSurface(QPaintDevice& device);

    QPainter painter_;
    Colour fore_ = kBlack;
    Colour fill_ = kBlack;
    int fillStyle_ = kFillTransparent;
    int lineWidth_ = 1;
    QPointF position_;

  private:
    QFont font_;
};

// Pages of a printer or a PDF writer. Operations that fail throw PrinterFailure.
class PrinterSurface : public PainterSurface {
  public:
    // Begins the document.
    explicit PrinterSurface(QPagedPaintDevice& device);

    void Box(double x1, double y1, double x2, double y2) override;
    void NewPage() override;
    void EndDoc() override;
    double PageWidth() override;
    double PageHeight() override;
    double PrintableWidth() override;

  private:
    QPagedPaintDevice& device_;
};

// A box of a picture placed on whole pixels, cut to the picture: the inside that a solid fill
// fills, the lines of the Lines fill (a line of 15 twips every 120 twips), and the outline, a
// band of pen pixels along each edge within outline. A band that would stick out of the
// picture is moved inside, so the outer lines are as wide as the inner ones.
struct PixelBox {
    QRect inside;
    std::vector<QRect> hatch;
    QRect outline;
    int pen = 1;
};
PixelBox PlacePixelBox(double x1, double y1, double x2, double y2, double pixelsPerTwip,
                       QSize pixels, int lineWidth);

// A picture of one page (a new page changes nothing) whose boxes lie on whole device pixels:
// fills and outlines are pixel rectangles, outlines at least one pixel wide, so that lines
// stay sharp and black. An outline on the picture's edge is moved inside it whole. The
// hatching of the Lines fill keeps the printed spacing: a line of 15 twips every 120 twips.
class PictureSurface : public PainterSurface {
  public:
    // device is pixels in size, at dotsPerInch; it is painted white unless transparent.
    PictureSurface(QPaintDevice& device, QSize pixels, int dotsPerInch, bool transparent);

    void Box(double x1, double y1, double x2, double y2) override;
    void NewPage() override {}
    void EndDoc() override;
    double PageWidth() override;
    double PageHeight() override;
    double PrintableWidth() override;

  private:
    // Fills a rectangle of device pixels, cut to the picture.
    void FillPixels(QRect rect, Colour colour);

    QSize pixels_;
    double pixelsPerTwip_;
};

}  // namespace tg
