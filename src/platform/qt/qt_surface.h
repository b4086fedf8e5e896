#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>

#include "platform/surface.h"

namespace tg {

// A surface that keeps its drawing in an image; 15 twips make one logical pixel. The image
// holds device pixels at the surface's device pixel ratio, so that it stays sharp on high-DPI
// screens: boxes are placed on device pixels, with outlines of the line width in device
// pixels, and text is drawn at the device resolution.
class QtSurface : public Surface {
  public:
    QtSurface(int widthTwips, int heightTwips, QColor background);

    const QImage& image() const { return image_; }
    double devicePixelRatio() const { return ratio_; }
    // Draws at a new ratio from now on; the drawing so far is carried over, resampled.
    void SetDevicePixelRatio(double ratio);

    void Clear() override;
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
    // A picture has one page: a new page clears it; its page is the whole picture.
    void NewPage() override;
    void EndDoc() override {}
    double PageWidth() override;
    double PageHeight() override;
    double PrintableWidth() override;

  private:
    // The image's size in device pixels at the current ratio.
    QSize DeviceSize() const;
    int ToDevice(double twips) const;

    int widthTwips_;
    int heightTwips_;
    double ratio_ = 1.0;
    QImage image_;
    QColor background_;
    QFont font_;
    Colour fore_ = kBlack;
    Colour fill_ = kBlack;
    int fillStyle_ = kFillTransparent;
    int lineWidth_ = 1;
    QPointF position_;
};

QColor ToQColor(Colour colour);

}  // namespace tg
