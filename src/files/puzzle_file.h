#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle.h"

namespace tg {

// A puzzle file is a run of fixed 84-byte records, little-endian, no header: one record per
// placed word, then a trailer record that carries the puzzle and designer names.
inline constexpr int kRecordSize = 84;
inline constexpr std::int16_t kTrailerNumber = 1944;
inline constexpr std::int16_t kTrailerStartCell = -1944;

// The largest file a puzzle can be: 151 whole records (the word table's size) and the bytes
// of an incomplete record, which are ignored. Larger files are refused unread.
inline constexpr std::size_t kMaxPuzzleFileBytes = kRecordSize * (kWordTableSize + 1) - 1;

// Offsets of the fields inside a record.
inline constexpr int kNumberOffset = 0;
inline constexpr int kAcrossOffset = 2;
inline constexpr int kReservedOffset = 4;
inline constexpr int kWordOffset = 12;
inline constexpr int kClueOffset = 32;
inline constexpr int kStartCellOffset = 82;

// Exactly kRecordSize bytes; every field is written as held, Reserved included.
std::string EncodeRecord(const PuzzleWord& word);

// The reverse of EncodeRecord. record should hold kRecordSize bytes; missing bytes read as 0.
// Text fields keep all their characters, padding blanks included.
PuzzleWord DecodeRecord(std::string_view record);

// The records of words[0..count) followed by the trailer.
std::string EncodePuzzle(const PuzzleWord* words, int count, const PuzzleWord& trailer);

// The trailer record: the markers in Number and StartCell, the names in Word and Clue (cut or
// padded to their widths); Across and Reserved stay as base held them.
PuzzleWord MakeTrailer(PuzzleWord base, std::string_view puzzleName, std::string_view designer);

struct ParsedPuzzle {
    enum class Status {
        kOk,       // words and trailer hold the file's records
        kEmpty,    // not one whole record
        kRefused,  // not a puzzle file, or records that would not fit the grid
    };
    Status status = Status::kEmpty;
    std::vector<PuzzleWord> words;
    PuzzleWord trailer;
};

// Reads the whole records of bytes (an incomplete last record is ignored). The last record
// must carry at least one trailer marker unless skipMarkerCheck is set. Whatever the flag,
// files with more records than the word table holds, and word records that start outside
// the grid or run past its edge, are refused.
ParsedPuzzle ParsePuzzle(std::string_view bytes, bool skipMarkerCheck);

}  // namespace tg
