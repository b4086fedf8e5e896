#pragma once

#include <cstdint>
#include <vector>

#include "model/build_layout.h"
#include "model/build_meter.h"
#include "model/build_words.h"

// The greedy fill of a layout. A slot is a first square, a direction and a length where a word
// may go: its empty squares have empty squares beside them, it crosses at least one letter of
// a word of the other direction, never two in a row, and the squares before and after it are
// empty. Whether a word fits a slot then depends only on its letters at the crossings; the
// table of free words passes over the slots no free word can take, so that a fill of a short
// list looks only where its few words may go. The first word of an empty puzzle goes near the
// middle; then each step takes the slot that scores best (more crossings, fewer new letters,
// less growth of the used rectangle, and a small random part) with a word that fits it, of the
// lowest rank the fill takes.

namespace tg::building {

// A place where a word may go, with the first word of the index that fits it.
struct Slot {
    int start;
    int length;
    bool across;
    int crossings;
    int noise;  // the random part of its score
    int word;
};

class Filler {
  public:
    Filler(WordTable& words, const Base& base, Random& random, Meter& meter)
        : words_(words), base_(base), random_(random), meter_(meter) {}

    // Adds words not in the layout, best slot first, until none fits or the puzzle is full:
    // first the words not barred, then all. The words of the layout count as used during the
    // fill only.
    void Fill(Layout& layout, const std::vector<int>& barred);

    // New words keep to this rectangle.
    Frame frame;

  private:
    // The first word of an empty puzzle: of the first rank, a long word, near the middle.
    bool PlaceFirst(Layout& layout);
    // FitsAlone, a unit.
    bool FitsAloneCounted(const Layout& layout, int start, int length, bool across) {
        meter_.Count();
        return FitsAlone(layout, frame, start, length, across);
    }
    int Lookup(const Layout& layout, const Slot& slot) {
        return words_.Lookup(layout.letters, slot.start, slot.length, slot.across, random_, meter_);
    }
    // Adds the slots whose first crossing is square n.
    void AddSlots(const Layout& layout, int n, bool across);
    void FindAllSlots(const Layout& layout);
    // Brings the slots up to date after `move` was stamped.
    void UpdateSlots(const Layout& layout, const Move& move);
    std::int64_t Score(const Layout& layout, const Slot& slot) const;

    WordTable& words_;
    const Base& base_;
    Random& random_;
    Meter& meter_;
    std::vector<Slot> slots_;
};

}  // namespace tg::building
