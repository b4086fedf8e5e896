#pragma once

#include "platform/surface.h"

namespace tg {

// A surface that draws nothing and measures every text as empty, for running the program's
// rules where nothing is shown: the command line, benchmarks, fuzz targets.
class NullSurface : public Surface {
  public:
    void Clear() override {}
    void SetForeColor(Colour colour) override { fore_ = colour; }
    Colour ForeColor() const override { return fore_; }
    void SetFillColor(Colour) override {}
    void SetFillStyle(int) override {}
    void SetLineWidth(int) override {}
    void Box(double, double, double, double) override {}
    void SetPrintPosition(double, double) override {}
    void Print(std::string_view) override {}
    double TextWidth(std::string_view) override { return 0; }
    double TextHeight(std::string_view) override { return 0; }
    void SetFont(const std::string&, double, bool) override {}
    void EndLine() override {}
    void NewPage() override {}
    void EndDoc() override {}
    double PageWidth() override { return 0; }
    double PageHeight() override { return 0; }
    double PrintableWidth() override { return 0; }

  private:
    Colour fore_ = kBlack;
};

}  // namespace tg
