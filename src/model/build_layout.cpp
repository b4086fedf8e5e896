/*
 * Reads a puzzle into a layout of fixed words, checks where a builder's word may go, stamps words
 * in, ranks layouts and orders their moves. Each square keeps, per direction, the index of the
 * move covering it, kFixed for a puzzle word or kFree. Stamp writes these owners along with the
 * counts that Better compares. A move's index is therefore its place in moves, and moves must be
 * stamped in order on a copy of the base, as Rebuild does. ConnectedOrder and SideBySide read the
 * owner arrays back.
 */
#include "model/build_layout.h"

#include <algorithm>

namespace tg::building {

// Each key only breaks a tie of the ones before it. The last key compares the covered share of the
// rectangle without division: 30 of 40 against 20 of 25 gives 30*25=750 against 20*40=800, so a is
// not better. Two empty layouts compare 0 against 0.
bool Better(const Layout& a, const Layout& b) {
    if (a.themeWords != b.themeWords) return a.themeWords > b.themeWords;
    if (a.longWords != b.longWords) return a.longWords > b.longWords;
    if (a.wordLetters != b.wordLetters) return a.wordLetters > b.wordLetters;
    if (a.ShortWords() != b.ShortWords()) return a.ShortWords() < b.ShortWords();
    return a.covered * b.Area() > b.covered * a.Area();
}

Base ReadBase(const Puzzle& puzzle) {
    Base base;
    Layout& layout = base.layout;
    for (int n = 0; n < kSquares; ++n) {
        // Puzzle cells count from 1, so square n reads cell n + 1.
        layout.letters[n] = puzzle.Cells[n + 1].Letter;
        layout.across[n] = kFree;
        layout.down[n] = kFree;
    }
    // The count is clamped to 0 to kWordTableSize.
    const int count = std::clamp(puzzle.WordCount, 0, kWordTableSize);
    for (int i = 0; i < count; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        const int start = word.StartCell - 1;
        // A word starting outside the grid is skipped, yet it still counts against room below.
        if (start < 0 || start >= kSquares) continue;
        const bool across = word.IsAcross();
        // The squares the word covers, cut at the edge of the grid.
        const int room = across ? kColumns - start % kColumns : kRows - start / kColumns;
        // An across word of 7 letters starting kColumns - 3 columns from the left gets room 3 and
        // marks 3 squares. An empty text still marks its first square.
        const int length = std::clamp(static_cast<int>(word.WordText().size()), 1, room);
        const int step = across ? 1 : kColumns;
        auto& owners = across ? layout.across : layout.down;
        for (int k = 0; k < length; ++k) owners[start + k * step] = kFixed;
        layout.Extend(start, start + (length - 1) * step);
    }
    // Counted only after every word is marked, so a square two fixed words share counts once.
    for (int n = 0; n < kSquares; ++n) {
        if (layout.across[n] != kFree || layout.down[n] != kFree) ++layout.covered;
    }
    base.hasWords = count > 0;
    // The number of words the builder may still add, never below 0.
    base.room = std::max(0, kMaxPlacedWords - count);
    return base;
}

bool Frame::Holds(int start, int length, bool across) const {
    const int row = start / kColumns, column = start % kColumns;
    const int lastRow = across ? row : row + length - 1;
    const int lastColumn = across ? column + length - 1 : column;
    return row >= top && lastRow <= bottom && column >= left && lastColumn <= right &&
           (across ? lastColumn < kColumns : lastRow < kRows);
}

namespace {

// Whether the squares before and after a word of that length from `start` are blank.
bool EndsFree(const Layout& layout, int start, int length, bool across) {
    const int step = across ? 1 : kColumns;
    const int position = across ? start % kColumns : start / kColumns;
    const int lineLength = across ? kColumns : kRows;
    // The square before must be blank unless the word starts its line. The square after must be
    // blank unless the word reaches the line's end.
    if (position > 0 && layout.letters[start - step] != ' ') return false;
    return position + length >= lineLength || layout.letters[start + length * step] == ' ';
}

}  // namespace

bool FitsAlone(const Layout& layout, const Frame& frame, int start, int length, bool across) {
    if (!frame.Holds(start, length, across) || !EndsFree(layout, start, length, across))
        return false;
    const int step = across ? 1 : kColumns;
    for (int k = 0; k < length; ++k) {
        // Every square must be Open, so the new word touches no letter beside it.
        if (!Open(layout, start + k * step, across)) return false;
    }
    return true;
}

bool Fits(const Layout& layout, const Frame& frame, const Word& word, int start, bool across) {
    if (!frame.Holds(start, word.length, across) || !EndsFree(layout, start, word.length, across))
        return false;
    const int step = across ? 1 : kColumns;
    int crossings = 0;
    bool previousCrossed = false;
    for (int k = 0, n = start; k < word.length; ++k, n += step) {
        if (Open(layout, n, across)) {
            previousCrossed = false;
        } else if (!previousCrossed && Crossable(layout, n, across) &&
                   layout.letters[n] == word.text[k]) {
            ++crossings;
            previousCrossed = true;
        } else {
            // A letter square is taken only when it is Crossable, its letter matches, and the
            // square before it was not also crossed. Two crossings in a row would put two words of
            // the other direction side by side.
            return false;
        }
    }
    // A word lying on blank squares only is refused here; FitsAlone covers that case.
    return crossings > 0;
}

void Stamp(Layout& layout, const Move& move, const Word& word) {
    const int step = move.across ? 1 : kColumns;
    auto& owners = move.across ? layout.across : layout.down;
    const auto& other = move.across ? layout.down : layout.across;
    // Taken before push_back, so the owners point at this move's place in moves.
    const auto index = static_cast<std::int16_t>(layout.moves.size());
    for (int k = 0, n = move.start; k < word.length; ++k, n += step) {
        // A square counts as newly covered only if no word in either direction covered it.
        if (owners[n] == kFree && other[n] == kFree) ++layout.covered;
        layout.letters[n] = UpperCase(word.text[k]);
        owners[n] = index;
    }
    layout.Extend(move.start, move.start + (word.length - 1) * step);
    layout.moves.push_back(move);
    if (word.theme) ++layout.themeWords;
    // Two-letter words stay out of longWords, which is how ShortWords counts them.
    if (word.length >= 3) ++layout.longWords;
    ++layout.tierWords[TierOf(word.rank)];
    layout.wordLetters += word.length;
}

Layout Rebuild(const Layout& base, const std::vector<Move>& moves, const WordTable& words,
               Meter& meter) {
    Layout layout = base;
    for (const Move& move : moves) {
        meter.Count();
        Stamp(layout, move, words[move.word]);
    }
    return layout;
}

std::vector<Move> ConnectedOrder(const Layout& layout, const WordTable& words, bool baseHasWords) {
    const int count = static_cast<int>(layout.moves.size());
    // Breadth first over the words crossing each other, from `order[begin]` on.
    std::vector<char> seen(static_cast<std::size_t>(count), 0);
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(count));
    // Uses order from head as a queue. It appends each unseen move whose square is owned in the
    // other direction; kFixed and kFree are negative and are skipped.
    auto visit = [&](std::size_t head) {
        for (; head < order.size(); ++head) {
            const Move& move = layout.moves[order[head]];
            const int step = move.across ? 1 : kColumns;
            const auto& other = move.across ? layout.down : layout.across;
            for (int k = 0, n = move.start; k < words[move.word].length; ++k, n += step) {
                if (other[n] >= 0 && !seen[other[n]]) {
                    seen[other[n]] = 1;
                    order.push_back(other[n]);
                }
            }
        }
    };
    if (baseHasWords) {
        // From the words that cross the puzzle's own.
        for (int i = 0; i < count; ++i) {
            const Move& move = layout.moves[i];
            const int step = move.across ? 1 : kColumns;
            const auto& other = move.across ? layout.down : layout.across;
            for (int k = 0, n = move.start; k < words[move.word].length; ++k, n += step) {
                // Seeds are the moves that touch a kFixed square, in move order. Moves that no
                // puzzle word reaches are left out.
                if (other[n] == kFixed) {
                    seen[i] = 1;
                    order.push_back(i);
                    break;
                }
            }
        }
        visit(0);
    } else {
        // In an empty puzzle, each block in turn; the largest is kept.
        std::size_t bestBegin = 0, bestSize = 0;
        for (int i = 0; i < count; ++i) {
            if (seen[i]) continue;
            const std::size_t begin = order.size();
            seen[i] = 1;
            order.push_back(i);
            visit(begin);
            if (order.size() - begin > bestSize) {
                bestBegin = begin;
                bestSize = order.size() - begin;
            }
        }
        // The tail goes first so that bestBegin still indexes the block's start.
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(bestBegin + bestSize), order.end());
        order.erase(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(bestBegin));
    }
    std::vector<Move> moves;
    moves.reserve(order.size());
    for (int i : order) moves.push_back(layout.moves[i]);
    return moves;
}

int SideBySide(const Layout& layout, const Layout& base) {
    for (int n = 0; n < kSquares; ++n) {
        if (layout.letters[n] == ' ') continue;
        for (const bool across : {true, false}) {
            // Only the right and lower neighbour are checked, so each pair is seen once.
            const int next = n + (across ? 1 : kColumns);
            if (across ? n % kColumns == kColumns - 1 : next >= kSquares) continue;
            if (layout.letters[next] == ' ' ||
                (base.letters[n] != ' ' && base.letters[next] != ' '))
                continue;
            const auto& same = across ? layout.across : layout.down;
            // A pair inside one word of that direction is a real run, not a side-by-side pair.
            if (same[n] != kFree && same[n] == same[next]) continue;
            // The largest index among the four owners is the move stamped last. Negative owners
            // mean only fixed words or none, and the scan goes on.
            const int owner = std::max(
                {layout.across[n], layout.down[n], layout.across[next], layout.down[next]});
            if (owner >= 0) return owner;
        }
    }
    return -1;
}

}  // namespace tg::building
