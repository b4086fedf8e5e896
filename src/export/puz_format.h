#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "export/export_grid.h"

namespace tg {

// The checksum of the Across Lite format over bytes, going on from sum: a 16-bit sum that
// rotates right by one bit before each byte is added.
std::uint16_t PuzChecksum(std::string_view bytes, std::uint16_t sum = 0);

// The grid as an Across Lite .puz file, version 1.3: the 52-byte header with its checksums,
// the solution and the empty player grid ('.' for blocks, '-' for empty squares), then title,
// author, an empty copyright, the clues by square in reading order (Across before Down at the
// same square) and empty notes, each ending in NUL. Texts keep their Windows-1252 bytes.
std::string EncodePuz(const ExportGrid& grid);

}  // namespace tg
