#include "model/puzzle.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tg {

std::string_view TrimRight(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string_view Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return TrimRight(text.substr(begin));
}

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string_view PuzzleWord::WordText() const {
    std::string_view text(Word.data(), Word.size());
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    return TrimRight(text);
}

int CellRow(int n) {
    if (n <= kColumns) return 1;
    return n / kColumns + (n % kColumns != 0 ? 1 : 0);
}

int CellColumn(int n) {
    const int c = n % kColumns;
    return c == 0 ? kColumns : c;
}

void ToCapitals(char* text, std::size_t size) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x80 * kOnes;
    constexpr std::uint64_t kLow = 0x7F * kOnes;
    std::size_t k = 0;
    for (; k + 8 <= size; k += 8) {
        std::uint64_t v;
        std::memcpy(&v, text + k, 8);
        // Each byte's low seven bits are at most 0x7F, so adding at most 0x7F to them sets the
        // byte's top bit without carrying into the next byte: a comparison per byte.
        const std::uint64_t low = v & kLow;
        const std::uint64_t high = v & kHigh;
        auto atLeast = [low](unsigned n) { return (low + (0x80 - n) * kOnes) & kHigh; };
        const std::uint64_t notDivision = ((low ^ (0x77 * kOnes)) + kLow) & kHigh;
        // a to z: 0x61 to 0x7A with the top bit clear; the Latin-1 small letters: 0xE0 to
        // 0xFE with the top bit set, except the division sign 0xF7.
        const std::uint64_t ascii = ~high & atLeast(0x61) & ~atLeast(0x7B);
        const std::uint64_t latin = high & atLeast(0x60) & ~atLeast(0x7F) & notDivision;
        v ^= (ascii | latin) >> 2;  // clears bit 5 of each small letter
        std::memcpy(text + k, &v, 8);
    }
    for (; k < size; ++k) text[k] = UpperCase(text[k]);
}

std::optional<SquareSpan> UsedSquares(const Puzzle& puzzle) {
    if (puzzle.WordCount == 0) return std::nullopt;
    SquareSpan span;
    auto add = [&span](int column, int row) {
        span.minColumn = std::min(span.minColumn, column);
        span.maxColumn = std::max(span.maxColumn, column);
        span.minRow = std::min(span.minRow, row);
        span.maxRow = std::max(span.maxRow, row);
    };
    for (int i = 0; i < puzzle.WordCount; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        const int length = std::max<int>(1, static_cast<int>(word.WordText().size()));
        const int column = CellColumn(word.StartCell);
        const int row = CellRow(word.StartCell);
        add(column, row);
        if (word.IsAcross()) {
            add(column + length - 1, row);
        } else {
            add(column, row + length - 1);
        }
    }
    return span;
}

int Puzzle::WordAtCursor() const {
    for (int i = 0; i < WordCount; ++i) {
        const PuzzleWord& w = Words[i];
        if (w.StartCell == CurCell && (AcrossOn ? w.IsAcross() : !w.IsAcross())) return i;
    }
    return -1;
}

}  // namespace tg
