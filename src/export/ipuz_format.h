#pragma once

#include <string>

#include "export/export_grid.h"

namespace tg {

// The grid as an ipuz crossword (JSON, UTF-8): version and kind, the dimensions, the puzzle
// grid with the clue numbers (0 for a square without one, "#" for a block), the solution
// ("#" for a block), the Across and Down clues as [number, clue], title and author.
std::string EncodeIpuz(const ExportGrid& grid);

}  // namespace tg
