/*
 * Turns PuzzleWord values into fixed-width records and back, each field at its byte offset and
 * two-byte numbers stored low byte first. EncodePuzzle writes the word records and then the
 * trailer that MakeTrailer builds. ParsePuzzle cuts the bytes into whole records and takes the
 * last one as the trailer. It checks the trailer's markers and each word's place in the grid
 * before returning any words.
 */
#include "files/puzzle_file.h"

#include <algorithm>

namespace tg {
namespace {

// Writes the low byte first through the unsigned value, so -2 (0xFFFE) is written FE then FF. out
// must already hold offset + 2 bytes.
void PutInt16(std::string& out, std::size_t offset, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    out[offset] = static_cast<char>(u & 0xFF);
    out[offset + 1] = static_cast<char>(u >> 8);
}

// Each byte goes through unsigned char so that 0xFF does not widen to a negative int before the
// shift.
std::int16_t GetInt16(const char* bytes) {
    const auto lo = static_cast<unsigned char>(bytes[0]);
    const auto hi = static_cast<unsigned char>(bytes[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// A word record describes a word that lies wholly inside the grid. The Word field counts
// as its full fixed width here, so any byte before the trailing blanks is a letter square.
bool FitsGrid(const PuzzleWord& w) {
    // Start cells count from 1, so 0, a negative number or a cell past kSquares is off the grid.
    if (w.StartCell < 1 || w.StartCell > kSquares) return false;
    const auto length =
        static_cast<int>(TrimRight(std::string_view(w.Word.data(), w.Word.size())).size());
    if (length == 0) return true;
    // The last letter sits at start + length - 1: five letters from column 11 end in column 15,
    // which must not pass kColumns. Down words check rows the same way.
    if (w.IsAcross()) return CellColumn(w.StartCell) + length - 1 <= kColumns;
    return CellRow(w.StartCell) + length - 1 <= kRows;
}

}  // namespace

std::string EncodeRecord(const PuzzleWord& word) {
    std::string out(kRecordSize, '\0');
    PutInt16(out, kNumberOffset, word.Number);
    PutInt16(out, kAcrossOffset, word.Across);
    std::copy(word.Reserved.begin(), word.Reserved.end(), out.begin() + kReservedOffset);
    std::copy(word.Word.begin(), word.Word.end(), out.begin() + kWordOffset);
    std::copy(word.Clue.begin(), word.Clue.end(), out.begin() + kClueOffset);
    PutInt16(out, kStartCellOffset, word.StartCell);
    return out;
}

PuzzleWord DecodeRecord(std::string_view record) {
    // Zero-filled so the missing bytes of a short record read as 0; bytes past kRecordSize are not
    // copied.
    char buffer[kRecordSize] = {};
    std::copy_n(record.begin(), std::min<std::size_t>(record.size(), kRecordSize), buffer);
    PuzzleWord w;
    w.Number = GetInt16(buffer + kNumberOffset);
    w.Across = GetInt16(buffer + kAcrossOffset);
    for (std::size_t i = 0; i < w.Reserved.size(); ++i)
        w.Reserved[i] = static_cast<std::uint8_t>(buffer[kReservedOffset + i]);
    std::copy_n(buffer + kWordOffset, w.Word.size(), w.Word.begin());
    std::copy_n(buffer + kClueOffset, w.Clue.size(), w.Clue.begin());
    w.StartCell = GetInt16(buffer + kStartCellOffset);
    return w;
}

std::string EncodePuzzle(const PuzzleWord* words, int count, const PuzzleWord& trailer) {
    std::string out;
    // Clamped so a negative count reserves room for the trailer alone; the loop then encodes no
    // words.
    out.reserve(static_cast<std::size_t>(std::max(count, 0) + 1) * kRecordSize);
    for (int i = 0; i < count; ++i) out += EncodeRecord(words[i]);
    out += EncodeRecord(trailer);
    return out;
}

PuzzleWord MakeTrailer(PuzzleWord base, std::string_view puzzleName, std::string_view designer) {
    base.Number = kTrailerNumber;
    base.StartCell = kTrailerStartCell;
    StoreFixed(base.Word, puzzleName);
    StoreFixed(base.Clue, designer);
    return base;
}

ParsedPuzzle ParsePuzzle(std::string_view bytes, bool skipMarkerCheck) {
    ParsedPuzzle result;
    // Integer division drops an incomplete record: 170 bytes give two records, and the last two
    // bytes are ignored.
    const std::size_t records = bytes.size() / kRecordSize;
    if (records == 0) {
        result.status = ParsedPuzzle::Status::kEmpty;
        return result;
    }
    // Set before the checks so each early return reports a refusal. The count checked below
    // includes the trailer.
    result.status = ParsedPuzzle::Status::kRefused;
    if (records > static_cast<std::size_t>(kWordTableSize)) return result;

    auto record = [&](std::size_t i) { return bytes.substr(i * kRecordSize, kRecordSize); };
    PuzzleWord trailer = DecodeRecord(record(records - 1));
    // Refused only when neither marker matches; one of the two is enough.
    if (!skipMarkerCheck && trailer.Number != kTrailerNumber &&
        trailer.StartCell != kTrailerStartCell)
        return result;

    std::vector<PuzzleWord> words;
    words.reserve(records - 1);
    // Stops at the first word off the grid. Words reach result only after all of them pass, so a
    // refused result holds none.
    for (std::size_t i = 0; i + 1 < records; ++i) {
        words.push_back(DecodeRecord(record(i)));
        if (!FitsGrid(words.back())) return result;
    }
    result.status = ParsedPuzzle::Status::kOk;
    result.words = std::move(words);
    result.trailer = trailer;
    return result;
}

}  // namespace tg
