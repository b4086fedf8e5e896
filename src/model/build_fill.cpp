#include "model/build_fill.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace tg::building {

bool Filler::PlaceFirst(Layout& layout) {
    int best = -1, bestScore = 0;
    for (int w = 0; w < words_.size(); ++w) {
        const Word& word = words_[w];
        if (!words_.Free(w)) continue;
        meter_.Count();
        const int score = 64 * word.length + random_.Below(64);
        if (best < 0 || word.rank < words_[best].rank ||
            (word.rank == words_[best].rank && score > bestScore)) {
            best = w;
            bestScore = score;
        }
    }
    if (best < 0) return false;
    const int length = words_[best].length;
    // Across in the middle row, or down in the middle column, whichever the random part says;
    // else the first place where it fits.
    const bool downFirst = length <= kRows && random_.Below(2) == 0;
    std::optional<Move> move;
    for (const bool across : {!downFirst, downFirst}) {
        const int start = across ? (kRows / 2) * kColumns + (kColumns - length) / 2
                                 : ((kRows - length) / 2) * kColumns + kColumns / 2;
        if ((across || length <= kRows) && FitsAloneCounted(layout, start, length, across)) {
            move = Move{best, start, across};
            break;
        }
    }
    for (int start = 0; !move && start < kSquares; ++start) {
        for (const bool across : {true, false}) {
            if (FitsAloneCounted(layout, start, length, across)) {
                move = Move{best, start, across};
                break;
            }
        }
    }
    if (!move) return false;
    Stamp(layout, *move, words_[best]);
    words_.SetUsed(best, true);
    return true;
}

void Filler::AddSlots(const Layout& layout, int n, bool across) {
    const int step = across ? 1 : kColumns;
    const int position = across ? n % kColumns : n / kColumns;
    const int place = across ? n / kColumns : n % kColumns;  // the row or column
    if (across ? (place < frame.top || place > frame.bottom)
               : (place < frame.left || place > frame.right))
        return;
    const int low = across ? frame.left : frame.top;
    const int high = across ? frame.right : frame.bottom;
    const int lineLength = across ? kColumns : kRows;
    const int line = n - position * step;  // the line's first square
    const int letter = layout.letters[n] - 'A';
    meter_.Count();
    // Nothing to do when no free word holds the letter anywhere.
    std::uint32_t any = 0;
    for (int k = 0; k < words_.longest(); ++k) any |= words_.LengthsWith(k, letter);
    if (any == 0) return;
    // The squares from n on that a slot may reach, the same for every first square: the
    // crossings up to each, and whether a slot may end there (the square after it is blank).
    std::array<std::int8_t, kLongestWord> crossingsTo{};
    std::uint32_t mayEnd = 0;  // bit i: a slot may end i squares after n
    int reach = 0;
    int crossings = 1;
    bool previousCrossed = true;
    for (int b = position; b <= high && b - position < words_.longest(); ++b, ++reach) {
        if (b > position) {
            const int m = line + b * step;
            if (Open(layout, m, across)) {
                previousCrossed = false;
            } else if (!previousCrossed && Crossable(layout, m, across)) {
                ++crossings;
                previousCrossed = true;
            } else {
                break;
            }
        }
        crossingsTo[reach] = static_cast<std::int8_t>(crossings);
        if (b + 1 >= lineLength || layout.letters[line + (b + 1) * step] == ' ')
            mayEnd |= 1u << reach;
    }
    for (int a = position; a >= low && position - a < words_.longest(); --a) {
        if (a < position && !Open(layout, line + a * step, across)) break;
        if (a > 0 && layout.letters[line + (a - 1) * step] != ' ') continue;
        const int offset = position - a;  // of n in the slot
        // The lengths a slot from a may have: it ends where it may, and a word the fill takes
        // is that long and holds the square's letter at the offset.
        for (std::uint32_t lengths = words_.LengthsWith(offset, letter) & (mayEnd << (offset + 1));
             lengths != 0; lengths &= lengths - 1) {
            const int length = std::countr_zero(lengths);
            const int i = length - offset - 1;
            meter_.Count();
            Slot slot{line + a * step, length, across, crossingsTo[i], random_.Below(24), -1};
            slot.word = Lookup(layout, slot);
            if (slot.word >= 0) slots_.push_back(slot);
        }
    }
}

void Filler::FindAllSlots(const Layout& layout) {
    slots_.clear();
    for (int n = 0; n < kSquares; ++n) {
        for (const bool across : {true, false}) {
            if (Crossable(layout, n, across)) AddSlots(layout, n, across);
        }
    }
}

void Filler::UpdateSlots(const Layout& layout, const Move& move) {
    const int length = words_[move.word].length;
    const int top = move.start / kColumns, left = move.start % kColumns;
    const int bottom = top + (move.across ? 0 : length - 1);
    const int right = left + (move.across ? length - 1 : 0);
    // A slot reads its own squares and their neighbours: the across slots of the rows beside
    // the new word and the down slots of the columns beside it are found again.
    auto touched = [&](int start, bool across) {
        return across ? start / kColumns >= top - 1 && start / kColumns <= bottom + 1
                      : start % kColumns >= left - 1 && start % kColumns <= right + 1;
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot slot = slots_[i];
        if (touched(slot.start, slot.across)) continue;
        if (slot.word == move.word && (slot.word = Lookup(layout, slot)) < 0) continue;
        slots_[kept++] = slot;
    }
    slots_.resize(kept);
    for (int row = std::max(0, top - 1); row <= std::min(kRows - 1, bottom + 1); ++row) {
        for (int n = row * kColumns; n < (row + 1) * kColumns; ++n) {
            if (Crossable(layout, n, true)) AddSlots(layout, n, true);
        }
    }
    for (int column = std::max(0, left - 1); column <= std::min(kColumns - 1, right + 1);
         ++column) {
        for (int n = column; n < kSquares; n += kColumns) {
            if (Crossable(layout, n, false)) AddSlots(layout, n, false);
        }
    }
}

std::int64_t Filler::Score(const Layout& layout, const Slot& slot) const {
    const int last = slot.start + (slot.length - 1) * (slot.across ? 1 : kColumns);
    const int area = (std::max(layout.maxRow, last / kColumns) -
                      std::min(layout.minRow, slot.start / kColumns) + 1) *
                     (std::max(layout.maxColumn, last % kColumns) -
                      std::min(layout.minColumn, slot.start % kColumns) + 1);
    // A crossing saves a square and ties the block together; each new letter takes room, and so
    // does a larger rectangle.
    return 40 * slot.crossings - 10 * (slot.length - slot.crossings) - 2 * (area - layout.Area()) +
           slot.noise;
}

void Filler::Fill(Layout& layout, const std::vector<int>& barred) {
    // The flags hold for this fill only, however it ends.
    struct Clear {
        WordTable& words;
        const Layout& layout;
        const std::vector<int>& barred;
        ~Clear() {
            std::vector<int> used;
            used.reserve(layout.moves.size());
            for (const Move& move : layout.moves) used.push_back(move.word);
            words.EndFill(used, barred);
        }
    } clear{words_, layout, barred};
    for (const Move& move : layout.moves) words_.SetUsed(move.word, true);
    words_.Bar(barred);
    auto endBarring = [&] { words_.EndBarring(barred, [&] { FindAllSlots(layout); }); };
    if (layout.moves.empty() && !base_.hasWords && base_.room > 0) {
        if (!PlaceFirst(layout)) {
            if (words_.barring()) endBarring();
            if (!PlaceFirst(layout)) return;
        }
    }
    FindAllSlots(layout);
    while (static_cast<int>(layout.moves.size()) < base_.room) {
        const Slot* best = nullptr;
        std::int64_t bestScore = 0;
        for (const Slot& slot : slots_) {
            const int rank = words_[slot.word].rank;
            const std::int64_t score = Score(layout, slot);
            if (!best || rank < words_[best->word].rank ||
                (rank == words_[best->word].rank && score > bestScore)) {
                best = &slot;
                bestScore = score;
            }
        }
        if (!best) {
            if (!words_.barring()) return;
            endBarring();
            continue;
        }
        const Move move{best->word, best->start, best->across};
        Stamp(layout, move, words_[move.word]);
        words_.SetUsed(move.word, true);
        UpdateSlots(layout, move);
    }
}

}  // namespace tg::building
