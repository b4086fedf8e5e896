// Feeds arbitrary bytes to the puzzle file reader with and without the trailer check. What
// it accepts must encode back to the very bytes read and decode again to the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/puzzle_file.h"

namespace {

bool SameFields(const tg::PuzzleWord& a, const tg::PuzzleWord& b) {
    return a.Number == b.Number && a.Across == b.Across && a.Reserved == b.Reserved &&
           a.Word == b.Word && a.Clue == b.Clue && a.StartCell == b.StartCell;
}

void Check(std::string_view bytes, bool skipMarkerCheck) {
    using Status = tg::ParsedPuzzle::Status;
    const tg::ParsedPuzzle p = tg::ParsePuzzle(bytes, skipMarkerCheck);
    const std::size_t records = bytes.size() / tg::kRecordSize;
    if (records == 0) {
        if (p.status != Status::kEmpty) std::abort();
        return;
    }
    if (p.status == Status::kEmpty) std::abort();
    if (p.status != Status::kOk) {
        if (!p.words.empty()) std::abort();
        return;
    }
    if (p.words.size() + 1 != records || records > static_cast<std::size_t>(tg::kWordTableSize))
        std::abort();
    if (!skipMarkerCheck && p.trailer.Number != tg::kTrailerNumber &&
        p.trailer.StartCell != tg::kTrailerStartCell)
        std::abort();
    for (const tg::PuzzleWord& w : p.words)
        if (w.StartCell < 1 || w.StartCell > tg::kSquares) std::abort();

    const std::string encoded =
        tg::EncodePuzzle(p.words.data(), static_cast<int>(p.words.size()), p.trailer);
    if (encoded != bytes.substr(0, records * tg::kRecordSize)) std::abort();

    const tg::ParsedPuzzle again = tg::ParsePuzzle(encoded, skipMarkerCheck);
    if (again.status != Status::kOk || again.words.size() != p.words.size()) std::abort();
    for (std::size_t i = 0; i < p.words.size(); ++i)
        if (!SameFields(again.words[i], p.words[i])) std::abort();
    if (!SameFields(again.trailer, p.trailer)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes, false);
    Check(bytes, true);
    // Whatever passes the marker check passes without it.
    if (tg::ParsePuzzle(bytes, false).status == tg::ParsedPuzzle::Status::kOk &&
        tg::ParsePuzzle(bytes, true).status != tg::ParsedPuzzle::Status::kOk)
        std::abort();
    return 0;
}
