#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace tg {

inline constexpr int kColumns = 20;
inline constexpr int kRows = 15;
inline constexpr int kSquares = 300;
inline constexpr int kSquareSide = 250;      // twips on screen
inline constexpr int kWordTableSize = 151;   // entries of Words
inline constexpr int kMaxPlacedWords = 149;  // what a puzzle file can hold with its trailer
inline constexpr int kWordWidth = 20;
inline constexpr int kClueWidth = 50;
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

// Fixed-width text fields: cut to the width or padded on the right with blanks.
template <std::size_t N>
void StoreFixed(std::array<char, N>& field, std::string_view text) {
    field.fill(' ');
    const std::size_t n = text.size() < N ? text.size() : N;
    for (std::size_t i = 0; i < n; ++i) field[i] = text[i];
}

// A conversion to a whole number: to the nearest, a half to the even neighbour (332.5 gives 332).
inline int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

// A count and its noun, singular for one: "1 word", "2 words".
std::string Counted(std::size_t count, std::string_view one, std::string_view many);

struct GridCell {
    float X = 0;
    float Y = 0;
    char Letter = ' ';
};

struct PuzzleWord {
    std::int16_t Number = 0;
    std::int16_t Across = 0;  // -1 Across, 0 Down; any value other than 0 reads as Across
    std::array<std::uint8_t, 8> Reserved{};
    std::array<char, kWordWidth> Word{};
    std::array<char, kClueWidth> Clue{};
    std::int16_t StartCell = 0;

    bool IsAcross() const { return Across != 0; }
    // The word without its trailing blanks (and without NUL padding of a never-used entry).
    std::string_view WordText() const;
    std::string_view ClueField() const { return {Clue.data(), Clue.size()}; }
};

// Cell arithmetic on square indexes 1 to 300.
int CellRow(int n);
int CellColumn(int n);
inline int RoomAcross(int n) {
    return CellRow(n) * kColumns - n + 1;
}
inline int RoomDown(int n) {
    return 16 - CellRow(n);
}
inline int SquareAt(int row, int column) {
    return (row - 1) * kColumns + column;
}
// A square holds a letter when its Letter is one of the capitals A to Z.
inline bool HoldsLetter(char letter) {
    return letter >= 'A' && letter <= 'Z';
}
// Upper case of one Latin-1 character.
inline char UpperCase(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Latin-1 small letters with a capital 32 below, except the division sign.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    return c;
}
// Turns every Latin-1 small letter of a text into its capital, as UpperCase does, eight
// bytes at a time: list files of tens of megabytes are changed in a few milliseconds.
void ToCapitals(char* text, std::size_t size);

// The grid, the placed words and the grid state that every command shares.
struct Puzzle {
    std::array<GridCell, kSquares + 1> Cells{};  // index 0 unused
    std::array<PuzzleWord, kWordTableSize> Words{};
    int WordCount = 0;
    int CurCell = 1;
    int PrevCell = 1;
    bool AcrossOn = true;
    bool DownOn = false;
    Colour GridColor = kBlack;
    int AcrossColMin = 0;
    int AcrossColMax = 0;
    int DownRowMin = 0;
    int DownRowMax = 0;

    // The index of the first word of the selected direction that starts at CurCell, or -1.
    int WordAtCursor() const;
};

// Whether square n holds no letter.
inline bool IsEmptySquare(const Puzzle& puzzle, int n) {
    return puzzle.Cells[n].Letter == ' ';
}

// The columns and rows that squares span.
struct SquareSpan {
    int minColumn = kColumns + 1;
    int maxColumn = 0;
    int minRow = kRows + 1;
    int maxRow = 0;
};

// The smallest rectangle that holds the squares of every placed word (a word without letters
// counts as its first square); nothing without words.
std::optional<SquareSpan> UsedSquares(const Puzzle& puzzle);

}  // namespace tg
