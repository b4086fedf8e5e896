#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/build_meter.h"
#include "model/build_words.h"
#include "model/puzzle.h"

// A layout of a build: the grid with the puzzle's words and some of the builder's, each placed
// by a move; the order in which layouts are kept, and the checks that say where a word may go.
// Squares are numbered from 0 here: square n of the puzzle is n - 1.

namespace tg::building {

inline constexpr std::int16_t kFree = -1;   // no word covers the square in that direction
inline constexpr std::int16_t kFixed = -2;  // a word of the puzzle as it stood covers it

struct Move {
    int word;   // index of the word
    int start;  // first square
    bool across;
    bool operator==(const Move&) const = default;
};

// The grid with the words of the puzzle as it stood and the builder's words on it.
struct Layout {
    std::array<char, kSquares> letters{};
    // The word covering each square in each direction: the index of a move, kFixed or kFree.
    std::array<std::int16_t, kSquares> across{};
    std::array<std::int16_t, kSquares> down{};
    std::vector<Move> moves;
    int covered = 0;      // squares covered by a word
    int themeWords = 0;   // builder's words of the theme
    int longWords = 0;    // builder's words of three letters or more
    int wordLetters = 0;  // the letters of the builder's words, a crossing counted in both
    std::array<int, kTiers> tierWords{};  // builder's words of each tier
    int minRow = kRows, maxRow = -1, minColumn = kColumns, maxColumn = -1;

    void Extend(int first, int last) {
        minRow = std::min(minRow, first / kColumns);
        maxRow = std::max(maxRow, last / kColumns);
        minColumn = std::min(minColumn, first % kColumns);
        maxColumn = std::max(maxColumn, last % kColumns);
    }
    int Area() const {
        return maxRow < 0 ? 0 : (maxRow - minRow + 1) * (maxColumn - minColumn + 1);
    }
    int ShortWords() const { return static_cast<int>(moves.size()) - longWords; }
};

// The order of layouts: more words of the theme, then more words of three letters or more,
// then more letters in their words (longer words), then fewer two-letter words, then more of
// the used rectangle covered.
bool Better(const Layout& a, const Layout& b);

// The puzzle as a layout of fixed words, how many more words it can take, and whether it holds
// any.
struct Base {
    Layout layout;
    int room = 0;
    bool hasWords = false;
};
Base ReadBase(const Puzzle& puzzle);

// The rectangle of rows and columns new words must keep to.
struct Frame {
    int top = 0, left = 0, bottom = kRows - 1, right = kColumns - 1;
    // Whether the word of that length from `start` stays inside the frame and the grid.
    bool Holds(int start, int length, bool across) const;
};

// A blank square a word of the direction may take: its neighbours across it are blank.
inline bool Open(const Layout& layout, int n, bool across) {
    if (layout.letters[n] != ' ') return false;
    if (across) {
        const int row = n / kColumns;
        return (row == 0 || layout.letters[n - kColumns] == ' ') &&
               (row == kRows - 1 || layout.letters[n + kColumns] == ' ');
    }
    const int column = n % kColumns;
    return (column == 0 || layout.letters[n - 1] == ' ') &&
           (column == kColumns - 1 || layout.letters[n + 1] == ' ');
}
// A capital that a word of the direction may cross: a word of the other direction covers it
// and none of this direction.
inline bool Crossable(const Layout& layout, int n, bool across) {
    const auto& same = across ? layout.across : layout.down;
    const auto& other = across ? layout.down : layout.across;
    return HoldsLetter(layout.letters[n]) && other[n] != kFree && same[n] == kFree;
}
// Whether a word of that length may go on blank squares only, crossing nothing.
bool FitsAlone(const Layout& layout, const Frame& frame, int start, int length, bool across);
// Whether the word may go at the place, crossing at least one letter.
bool Fits(const Layout& layout, const Frame& frame, const Word& word, int start, bool across);

// Writes the word of the move into the layout.
void Stamp(Layout& layout, const Move& move, const Word& word);
// The base with the moves written in turn, a unit each.
Layout Rebuild(const Layout& base, const std::vector<Move>& moves, const WordTable& words,
               Meter& meter);
// The moves of a layout in an order in which each crosses a word placed before it: from the
// words that cross the puzzle's own or, in an empty puzzle, the largest block alone.
std::vector<Move> ConnectedOrder(const Layout& layout, const WordTable& words, bool baseHasWords);
// Taking a word out leaves the letters of the words that cross it; two of them side by side
// along its line make a run that is no word. The index of a builder's move on such a pair (the
// one placed last), or -1 when there is none; pairs the base held already are left alone.
int SideBySide(const Layout& layout, const Layout& base);

}  // namespace tg::building
