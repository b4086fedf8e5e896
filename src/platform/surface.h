#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tg {

// Colours: red in the low byte, then green, then blue.
using Colour = std::int32_t;
inline constexpr Colour kBlack = 0;
inline constexpr Colour kRed = 255;
inline constexpr Colour kGrey = 12632256;
inline constexpr Colour kWhite = 16777215;
inline constexpr Colour kCyan = 16776960;
inline constexpr Colour kBlue = 16711680;

enum FillStyle : int { kFillSolid = 0, kFillTransparent = 1, kFillHorizontalLines = 2 };

// A drawing surface measured in twips, origin at its top-left corner. It keeps its
// drawing state (colours, fill style, line width, font, print position) between calls.
class Surface {
  public:
    virtual ~Surface() = default;
    virtual void Clear() = 0;
    virtual void SetForeColor(Colour colour) = 0;
    virtual Colour ForeColor() const = 0;
    virtual void SetFillColor(Colour colour) = 0;
    virtual void SetFillStyle(int style) = 0;
    virtual void SetLineWidth(int width) = 0;
    // A box between two corners, outlined in the fore colour and filled by the fill style.
    virtual void Box(double x1, double y1, double x2, double y2) = 0;
    virtual void SetPrintPosition(double x, double y) = 0;
    // Draws the text with its top-left corner at the print position, in the fore colour on a
    // transparent background; the print position moves to the end of the text.
    virtual void Print(std::string_view latin1Text) = 0;
    virtual double TextWidth(std::string_view latin1Text) = 0;
    virtual double TextHeight(std::string_view latin1Text) = 0;
    virtual void SetFont(const std::string& name, double points, bool bold) = 0;
    // Ends the line: the print position goes to x = 0 and down by one line of the current font.
    virtual void EndLine() = 0;

    // Printing: a new page (the print position goes to its top-left corner), the end of the
    // document (the pages go to the printer), the width of the paper and the height and width
    // of the printable area. A printer surface throws PrinterFailure when an operation fails.
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual double PageWidth() = 0;
    virtual double PageHeight() = 0;
    virtual double PrintableWidth() = 0;
};

class PrinterFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace tg
