#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/surface.h"

namespace tg {

enum class PictureFormat { kPng, kSvg };

// The pixels a picture's side of this many twips has at dotsPerInch: at least one.
inline int PicturePixels(double twips, int dotsPerInch) {
    return std::max(1, static_cast<int>(std::lround(twips * dotsPerInch / 1440.0)));
}

// What a printed or PDF document says of itself, in UTF-8: its title and its author (none when
// empty).
struct DocumentInfo {
    std::string title = "Tessagram";
    std::string author;
};

// PDF documents and pictures drawn in memory, for files that the program then writes itself
// (through ReplaceFile, so that a failed write leaves the old file).
class Documents {
  public:
    virtual ~Documents() = default;
    // Starts a PDF document with the page layout of a printout (the default printer's paper,
    // or the system's without a printer; half-inch margins) and the title and author of info.
    // EndDoc on its surface ends it; Bytes then gives the file. The surface stays valid until
    // the next document or picture is started. Throws PrinterFailure when the document cannot
    // be started.
    virtual Surface& StartPdf(const DocumentInfo& info) = 0;
    // Starts a picture widthTwips by heightTwips at dotsPerInch: a PNG image whose boxes lie
    // on whole pixels with outlines of at least one pixel, or an SVG drawing of the same
    // shapes that states its size in millimetres and scales. The background is white, or
    // left clear when transparent. EndDoc ends it; Bytes then gives the file. Throws
    // PrinterFailure when the picture cannot be made.
    virtual Surface& StartPicture(PictureFormat format, double widthTwips, double heightTwips,
                                  int dotsPerInch, bool transparent) = 0;
    // The file of the document or picture that EndDoc ended last.
    virtual std::string Bytes() = 0;
};

}  // namespace tg
