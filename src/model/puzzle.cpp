#include "model/puzzle.h"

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

std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

int Puzzle::WordAtCursor() const {
    for (int i = 0; i < WordCount; ++i) {
        const PuzzleWord& w = Words[i];
        if (w.StartCell == CurCell && (AcrossOn ? w.IsAcross() : !w.IsAcross())) return i;
    }
    return -1;
}

}  // namespace tg
