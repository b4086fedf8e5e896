#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "export/export_grid.h"

namespace tg {

// The grid as one self-contained web page (HTML5, UTF-8) on which the puzzle is solved in a
// browser: its styles and script inline, nothing fetched from anywhere. The texts become UTF-8
// characters and are escaped; the answers are stored scrambled with a key made from the page's
// own puzzle data, so that no word can be read in the page's source.
std::string EncodeWebPage(const ExportGrid& grid);

// The hash that the page's script computes over its puzzle data (FNV-1a, 32 bits, over the
// UTF-8 bytes): the key of the answers' scramble and of what the browser keeps for the page.
std::uint32_t WebPageHash(std::string_view data);

}  // namespace tg
