#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>

#include "platform/surface.h"

namespace tg {

// A surface that keeps its drawing in an image; 15 twips make one logical pixel.
class QtSurface : public Surface {
  public:
    QtSurface(int widthTwips, int heightTwips, QColor background);

    const QImage& image() const { return image_; }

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

  private:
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
