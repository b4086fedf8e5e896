#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// A recovery copy is a folder of its own: the puzzle in a puzzle file, the word list in a word
// list file, and this header, which says what the two files hold and what the program knew
// of them. It is text, a line to a field, so that a copy can be understood and opened by hand.
inline constexpr const char* kRecoveryHeaderName = "recovery.txt";
inline constexpr std::size_t kMaxRecoveryHeaderBytes = 64 * 1024;

struct RecoveryHeader {
    std::int64_t changed = 0;  // the last change the copy holds, in seconds since 1970 (UTC)
    // The puzzle, when the copy holds it: the name of its file in the copy's folder, and
    // what its file does not keep whole.
    std::string puzzleFile;  // empty when the copy holds no puzzle
    std::string puzzlePath;
    std::string puzzleName;         // Windows-1252, as the name box holds it
    std::string puzzleNameUnicode;  // UTF-8, see MainForm::PuzzleNameUnicode
    std::string designerName;
    int puzzleWords = 0;
    bool puzzleChanged = false;
    // The word list, when the copy holds it.
    std::string listFile;  // empty when the copy holds no word list
    std::string listPath;
    std::string listTitle;
    std::int64_t listWords = 0;

    bool operator==(const RecoveryHeader&) const = default;
};

// The names of a copy's files: "puzzle-7.tgp", "list-7.tgl". Each write of a copy takes a new
// number, so that the files the header names stay whole until a new header names others.
std::string RecoveryPuzzleFileName(std::uint64_t number);
std::string RecoveryListFileName(std::uint64_t number);

std::string FormatRecoveryHeader(const RecoveryHeader& header);
// Nothing when the text is no header, a field is not acceptable, a file name is not one that
// FormatRecoveryHeader could have written, or the copy holds neither a puzzle nor a list.
std::optional<RecoveryHeader> ParseRecoveryHeader(std::string_view bytes);

}  // namespace tg
