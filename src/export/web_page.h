#pragma once

#include <string>

#include "export/export_grid.h"

namespace tg {

// What a web page offers beyond the puzzle itself.
struct WebPageOptions {
    // The page holds no answer at all (for a test): it cannot check, reveal or say when the
    // puzzle is solved, and says so.
    bool noReveal = false;
    // The answers in alphabetical order under the clues.
    bool wordBank = false;
    // Each clue followed by its answer's length in brackets.
    bool lengths = false;
    bool operator==(const WebPageOptions&) const = default;
};

// The grid as one self-contained web page (HTML5, UTF-8) on which the puzzle is solved in a
// browser: its styles and script inline, nothing fetched from anywhere. The texts become UTF-8
// characters and are escaped; the answers are stored scrambled with a key made from the page's
// own puzzle data, so that no word can be read in the page's source, or left out entirely.
// What the solver types is kept by the browser under a key made from the answers and the
// shape, which the page holds.
std::string EncodeWebPage(const ExportGrid& grid, const WebPageOptions& options = {});

}  // namespace tg
