#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/build_fill.h"
#include "model/build_layout.h"
#include "model/build_meter.h"
#include "model/build_words.h"
#include "model/puzzle.h"

// The search for a good layout. The first layout is filled greedily; then a local search: a few
// words come out of the current layout (a few at random, or all near a random square),
// together with the words that no longer hang together with the rest, and the layout is
// filled again, the words just taken out last; the result replaces the current layout when it
// holds as many theme words and longer words. The best layout is kept. Later the search goes
// on inside the best layout's rectangle less one edge line, to find as good a layout in less
// room. A layout that holds every word is made denser by the search that suits it: with room
// around it, the search of the whole grid goes on, as it moves freely; filling most of the
// grid, it hardly moves, and smaller blocks are tried as soon as it stops finding better ones.
// The words are taken in tiers: the later tiers (the words without a clue, then the two-letter
// words) are left out of all this and fitted in at the end, so that they never take the room
// of a word before them. A search that stalls short of placing every word starts again from
// the puzzle as it stood, with new random draws, and the best layout of all the starts is kept;
// one that holds every word and stops finding better layouts ends early. The work is counted in
// units, never in time, so a seed gives the same puzzle everywhere.

namespace tg::building {

// The words without a clue, and then the two-letter words, each get this part of the work on
// top, to be fitted in where the words before them leave room.
inline constexpr int kLaterSlice = 20;
// The most units Run takes for `work`, the later tiers' parts included.
std::int64_t RunUnits(std::int64_t work);

// For each tier, the most words of it and the tiers before it that one layout can hold: those
// of the largest group of words linked through shared letters (in a puzzle with words, the
// group of the puzzle's letters). A search that places as many has placed every word it can.
std::array<int, kTiers> WordsThatHangTogether(const WordTable& words, std::uint32_t baseLetters,
                                              bool baseHasWords);

class Searcher {
  public:
    Searcher(const Puzzle& puzzle, std::vector<Word> words, std::uint32_t seed, Meter& meter);

    // The best layout found in `work` units, and the later tiers' parts on top; with
    // stopWhenAllPlaced, the search ends soon after every word is placed.
    Layout Run(std::int64_t work, bool stopWhenAllPlaced);

    const WordTable& words() const { return words_; }
    int room() const { return base_.room; }
    // The letters of the puzzle's grid, a bit a capital.
    std::uint32_t BaseLetters() const {
        return LettersOf(std::string_view(base_.layout.letters.data(), kSquares));
    }
    // The moves of a layout in an order in which each crosses a word placed before it.
    std::vector<Move> ConnectedOrder(const Layout& layout) const {
        return building::ConnectedOrder(layout, words_, base_.hasWords);
    }

  private:
    Layout Rebuild(const std::vector<Move>& moves) {
        return building::Rebuild(base_.layout, moves, words_, meter_);
    }
    // Takes some words out of the layout and fills it again.
    Layout Perturb(const Layout& layout);
    // Puts a word the layout lacks (of the theme, or of the tier being filled) across one of its
    // letters, taking out the words in its way, and fills the layout again; nothing when no such
    // place is found.
    std::optional<Layout> Insert(const Layout& layout, bool theme);
    // The layout of the kept words that hang together with the puzzle's own (or, in an empty
    // puzzle, with each other), filled.
    Layout Refill(std::vector<Move> kept, const std::vector<int>& barred);
    // Moves on from the current layout as long as the units last; with `stall`, ends early once
    // the best layout holds every word, is cramped, and no better one came in that many units.
    void Search(Layout& current, Layout& best, std::int64_t until, std::int64_t stall = 0);
    // The layout without the words that leave the frame, filled again.
    Layout Within(const Layout& layout);
    // The search of the whole grid, then of smaller blocks as long as a side may be taken off,
    // then of the whole grid again.
    void Improve(Layout& current, Layout& best, std::int64_t work);
    // The search of a tier from the layout `from`, in `share` units: the first tier that holds
    // words takes out any of its words, a later tier only adds to what `from` holds.
    Layout Tier(int tier, bool first, std::int64_t share, const Layout& from,
                bool stopWhenAllPlaced);
    // Keeps the layout as the best when it is better; whether it was.
    bool Keep(const Layout& layout, Layout& best) {
        if (!Better(layout, best)) return false;
        best = layout;
        lastBetterTry_ = tries_;
        return true;
    }
    // The search of the tier has stalled: no better layout came in a long run of tries, and
    // in as many as it took to find the last better one.
    bool Stalled(const Layout& best) const;
    bool AllPlaced(const Layout& layout) const {
        return static_cast<int>(layout.moves.size()) >= std::min(placeable_, base_.room);
    }
    static bool Cramped(const Layout& layout);

    Meter& meter_;
    Base base_;
    WordTable words_;
    Random random_;
    Filler filler_;
    std::vector<int> theme_;  // the theme's words
    int placeable_ = 0;       // the most words of the tiers the fill takes one layout can hold
    std::array<int, kTiers> together_{};  // for each tier, with the tiers before it
    // A later tier only adds: the search takes out only its words, and keeps as many words of
    // the tiers before it as the layout it started from.
    int perturbFrom_ = 0;
    std::array<int, kTiers> keep_{};
    bool stopWhenAllPlaced_ = false;
    std::int64_t stopAfter_ = 0;      // when all words are placed, the search ends at this unit
    bool stalled_ = false;            // the tier's search stalled
    std::int64_t tries_ = 0;          // layouts the tier's search tried
    std::int64_t lastBetterTry_ = 0;  // the try that gave the best layout of the tier
};

}  // namespace tg::building
