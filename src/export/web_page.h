#pragma once

#include <string>

#include "export/export_grid.h"

namespace tg {

// The grid as one self-contained web page (HTML5, UTF-8) on which the puzzle is solved in a
// browser: its styles and script inline, nothing fetched from anywhere. The texts become UTF-8
// characters and are escaped; the answers are stored scrambled with a key made from the page's
// own puzzle data, so that no word can be read in the page's source.
std::string EncodeWebPage(const ExportGrid& grid);

}  // namespace tg
