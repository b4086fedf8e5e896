#include "model/build_search.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace tg::building {
namespace {

// The share of the work, in percent, spent on the whole grid before the block is made smaller,
// and the part of the work each try at a smaller block gets.
constexpr int kFreeShare = 60;
constexpr int kShrinkSlice = 10;
// A layout is cramped when its rectangle covers at least kCramped / kCrampedOf of the grid.
// Holding every word, it leaves the search of the whole grid for smaller blocks when no better
// layout came in this part of the work.
constexpr int kCramped = 3;
constexpr int kCrampedOf = 4;
constexpr int kStallSlice = 6;
// A theme whose words are all placed gets this part of the work to make its block smaller.
constexpr int kThemeSlice = 10;
// Short of placing every word, the search has stalled when no better layout came in
// kRestartTries tries, nor in as many as it took to find the last better one: another start
// takes the rest of the work, if at least kStartSlice of it is left.
constexpr int kRestartTries = 500;
constexpr int kStartSlice = 32;
// The first tier's layouts as good as the best but for their density that the later tiers try.
constexpr std::size_t kCandidates = 8;
// Holding every word, it has stalled when no better layout came in kStallTries tries, doubled
// for each word (the layouts a list can take grow about twofold with each word), nor in as many
// tries as it took to find the last better one: the build ends there.
constexpr int kStallTries = 100;

// The order of layouts but for their density: 1 when a is better, -1 when b is, else 0.
int Compare(const Layout& a, const Layout& b) {
    const auto key = [](const Layout& l) {
        return std::make_tuple(l.themeWords, l.longWords, l.wordLetters, -l.ShortWords());
    };
    return key(a) > key(b) ? 1 : key(a) < key(b) ? -1 : 0;
}

}  // namespace

std::array<int, kTiers> WordsThatHangTogether(const WordTable& words, std::uint32_t baseLetters,
                                              bool baseHasWords) {
    // The words of a layout hang together, each crossing another (or, in a puzzle with words,
    // the puzzle's own) at a letter they share: they all come from one group of words linked
    // through shared letters. The groups are those of the letters, joined by each word.
    std::vector<std::uint32_t> letters(static_cast<std::size_t>(words.size()));
    for (int w = 0; w < words.size(); ++w)
        letters[static_cast<std::size_t>(w)] = LettersOf(words[w].text);
    std::array<int, kTiers> most{};
    for (int tier = 0; tier < kTiers; ++tier) {
        std::array<int, 26> group{};
        for (int c = 0; c < 26; ++c) group[c] = c;
        const auto root = [&](int c) {
            while (group[c] != c) c = group[c] = group[group[c]];
            return c;
        };
        const auto join = [&](std::uint32_t set) {
            if (set == 0) return;
            const int first = root(std::countr_zero(set));
            for (int c = 0; c < 26; ++c) {
                if (set >> c & 1) group[root(c)] = first;
            }
        };
        join(baseLetters);
        for (int w = 0; w < words.size(); ++w) {
            if (TierOf(words[w].rank) <= tier) join(letters[static_cast<std::size_t>(w)]);
        }
        std::array<int, 26> count{};
        int alone = 0;  // a word that holds no letter goes in only by itself
        for (int w = 0; w < words.size(); ++w) {
            if (TierOf(words[w].rank) > tier) continue;
            const std::uint32_t set = letters[static_cast<std::size_t>(w)];
            if (set == 0) {
                alone = 1;
            } else {
                ++count[root(std::countr_zero(set))];
            }
        }
        if (baseHasWords) {
            most[tier] = baseLetters == 0 ? 0 : count[root(std::countr_zero(baseLetters))];
        } else {
            most[tier] = std::max(alone, *std::max_element(count.begin(), count.end()));
        }
    }
    return most;
}

std::int64_t RunUnits(std::int64_t work) {
    return work + 2 * std::max<std::int64_t>(1, work / kLaterSlice);
}

Searcher::Searcher(const Puzzle& puzzle, std::vector<Word> words, std::uint32_t seed, Meter& meter)
    : meter_(meter),
      base_(ReadBase(puzzle)),
      words_(std::move(words), seed, meter),
      random_(seed),
      filler_(words_, base_, random_, meter_),
      together_(WordsThatHangTogether(words_, BaseLetters(), base_.hasWords)) {
    for (int w = 0; w < words_.size(); ++w) {
        if (words_[w].theme) theme_.push_back(w);
    }
}

bool Searcher::Cramped(const Layout& layout) {
    return layout.Area() * kCrampedOf >= kSquares * kCramped;
}

std::optional<Layout> Searcher::Insert(const Layout& layout, bool theme) {
    if (static_cast<int>(layout.moves.size()) >= base_.room) return std::nullopt;
    // A word of the theme, or of the tier being filled, that the layout lacks, among a few
    // drawn at random.
    const std::vector<int>& tier = theme ? theme_ : words_.TierList(TierOf(words_.maxRank()));
    if (tier.empty()) return std::nullopt;
    int w = -1;
    for (int tries = 0; tries < 8 && w < 0; ++tries) {
        const int drawn = tier[random_.Below(static_cast<int>(tier.size()))];
        if (std::none_of(layout.moves.begin(), layout.moves.end(),
                         [drawn](const Move& move) { return move.word == drawn; }))
            w = drawn;
    }
    if (w < 0) return std::nullopt;
    const Word& word = words_[w];
    // The places where one of its letters lies on a letter a word of the other direction holds.
    std::vector<Move> places;
    for (int n = 0; n < kSquares; ++n) {
        if (!HoldsLetter(layout.letters[n])) continue;
        for (const bool across : {true, false}) {
            if (!Crossable(layout, n, across)) continue;
            const int step = across ? 1 : kColumns;
            const int position = across ? n % kColumns : n / kColumns;
            const int lineLength = across ? kColumns : kRows;
            for (int k = 0; k < word.length; ++k) {
                if (word.text[k] == layout.letters[n] && k <= position &&
                    position - k + word.length <= lineLength)
                    places.push_back({w, n - k * step, across});
            }
        }
    }
    if (places.empty()) return std::nullopt;
    const Move place = places[random_.Below(static_cast<int>(places.size()))];
    // Out go the words of this tier on its squares and beside them, but the one it crosses at
    // the chosen letter's square is kept.
    const int step = place.across ? 1 : kColumns;
    const int top = place.start / kColumns - 1, left = place.start % kColumns - 1;
    const int bottom = top + 2 + (place.across ? 0 : word.length - 1);
    const int right = left + 2 + (place.across ? word.length - 1 : 0);
    std::vector<Move> kept;
    std::vector<int> removed;
    for (const Move& move : layout.moves) {
        const int length = words_[move.word].length;
        const int t = move.start / kColumns, l = move.start % kColumns;
        const int b = t + (move.across ? 0 : length - 1);
        const int r = l + (move.across ? length - 1 : 0);
        const bool inWay = t <= bottom && b >= top && l <= right && r >= left;
        bool crossesThere = false;
        for (int k = 0; k < word.length && !crossesThere && move.across != place.across; ++k) {
            const int n = place.start + k * step;
            crossesThere =
                (move.across ? layout.across[n] : layout.down[n]) >= 0 &&
                layout.moves[move.across ? layout.across[n] : layout.down[n]].word == move.word &&
                layout.letters[n] == word.text[k];
        }
        if (inWay && !crossesThere && TierOf(words_[move.word].rank) >= perturbFrom_) {
            removed.push_back(move.word);
        } else {
            kept.push_back(move);
        }
    }
    Layout cleared = Rebuild(kept);
    meter_.Count();
    if (!Fits(cleared, filler_.frame, word, place.start, place.across)) return std::nullopt;
    kept.push_back(place);
    return Refill(kept, removed);
}

Layout Searcher::Perturb(const Layout& layout) {
    // A theme word the layout lacks is put in by force every other time.
    if (layout.themeWords < static_cast<int>(theme_.size()) && random_.Below(2) == 0) {
        if (std::optional<Layout> inserted = Insert(layout, true)) return *inserted;
    }
    // For a list the puzzle could hold most of, a missing word is now and then put in by force.
    if (placeable_ <= 4 * base_.room && random_.Below(3) == 0) {
        if (std::optional<Layout> inserted = Insert(layout, false)) return *inserted;
    }
    std::vector<int> removed;
    std::vector<Move> kept;
    std::vector<int> movable;  // the moves the search may take out
    for (int i = 0; i < static_cast<int>(layout.moves.size()); ++i) {
        if (TierOf(words_[layout.moves[i].word].rank) >= perturbFrom_) movable.push_back(i);
    }
    if (movable.empty()) return layout;
    if (random_.Below(2) == 0) {
        // The words near a square of a word chosen at random.
        const Move& centre = layout.moves[movable[random_.Below(static_cast<int>(movable.size()))]];
        const int n = centre.start +
                      random_.Below(words_[centre.word].length) * (centre.across ? 1 : kColumns);
        const int row = n / kColumns, column = n % kColumns;
        const int height = random_.Below(3), width = random_.Below(4);
        for (const Move& move : layout.moves) {
            const int length = words_[move.word].length;
            const int top = move.start / kColumns, left = move.start % kColumns;
            const int bottom = top + (move.across ? 0 : length - 1);
            const int right = left + (move.across ? length - 1 : 0);
            if (top <= row + height && bottom >= row - height && left <= column + width &&
                right >= column - width && TierOf(words_[move.word].rank) >= perturbFrom_) {
                removed.push_back(move.word);
            } else {
                kept.push_back(move);
            }
        }
    } else {
        // A few words chosen at random.
        const int take = 1 + random_.Below(std::min(static_cast<int>(movable.size()), 4));
        std::vector<char> out(layout.moves.size(), 0);
        for (int i = 0; i < take; ++i) {
            const int j = random_.Below(static_cast<int>(movable.size()));
            out[movable[j]] = 1;
            removed.push_back(layout.moves[movable[j]].word);
            movable.erase(movable.begin() + j);
        }
        for (std::size_t i = 0; i < layout.moves.size(); ++i) {
            if (!out[i]) kept.push_back(layout.moves[i]);
        }
    }
    return Refill(kept, removed);
}

Layout Searcher::Refill(std::vector<Move> kept, const std::vector<int>& barred) {
    Layout next = Rebuild(kept);
    for (int drop; (drop = SideBySide(next, base_.layout)) >= 0;) {
        kept.erase(kept.begin() + drop);
        next = Rebuild(kept);
    }
    const std::vector<Move> connected = ConnectedOrder(next);
    if (connected.size() != kept.size()) next = Rebuild(connected);
    filler_.Fill(next, barred);
    return next;
}

void Searcher::Search(Layout& current, Layout& best, std::int64_t until, std::int64_t stall) {
    // Layouts with as many theme words and longer words as the current one replace it, so that
    // the search moves on across equal layouts; the best is kept apart.
    std::int64_t lastBetter = meter_.done();
    while (meter_.done() < until && !current.moves.empty() && !stalled_) {
        meter_.Count();
        if (stopWhenAllPlaced_ && AllPlaced(best) && meter_.done() >= stopAfter_) return;
        if (stall > 0 && meter_.done() - lastBetter > stall && AllPlaced(best) && Cramped(best))
            return;
        ++tries_;
        if (Stalled(best)) {
            stalled_ = true;
            return;
        }
        Layout next = Perturb(current);
        bool keeps = true;
        for (int t = 0; t < perturbFrom_; ++t) keeps = keeps && next.tierWords[t] >= keep_[t];
        keeps = keeps &&
                (next.themeWords > current.themeWords ||
                 (next.themeWords == current.themeWords && next.longWords >= current.longWords));
        if (keeps) current = std::move(next);
        if (Keep(current, best)) lastBetter = meter_.done();
    }
}

bool Searcher::Stalled(const Layout& best) const {
    if (AllPlaced(best))
        return tries_ - lastBetterTry_ >
               std::max<std::int64_t>(std::int64_t{kStallTries} << std::min(placeable_, 40),
                                      lastBetterTry_);
    return tries_ - lastBetterTry_ > std::max<std::int64_t>(kRestartTries, lastBetterTry_);
}

Layout Searcher::Within(const Layout& layout) {
    std::vector<Move> kept;
    for (const Move& move : layout.moves) {
        const int length = words_[move.word].length;
        const int top = move.start / kColumns, left = move.start % kColumns;
        const int bottom = top + (move.across ? 0 : length - 1);
        const int right = left + (move.across ? length - 1 : 0);
        const Frame& frame = filler_.frame;
        if (top >= frame.top && bottom <= frame.bottom && left >= frame.left &&
            right <= frame.right)
            kept.push_back(move);
    }
    return Refill(kept, {});
}

void Searcher::Improve(Layout& current, Layout& best, std::int64_t work) {
    const std::int64_t start = meter_.done();
    const std::int64_t end = start + work;
    Search(current, best, start + work * kFreeShare / 100, work / kStallSlice);
    // Every word placed with room around: a smaller block only holds the search back.
    if (AllPlaced(best) && !Cramped(best)) Search(current, best, end);
    if (stalled_) return;
    // Then a smaller block: the search goes on in the used rectangle less one of its edge
    // lines (the one with the fewest letters), and each time it finds a better layout there,
    // tries to take off one more. When every side has failed, they are tried again in turn.
    std::array<bool, 4> failed{};  // top, bottom, left, right, for the best layout's rectangle
    while (meter_.done() < end && !best.moves.empty() && !stalled_) {
        meter_.Count();  // each try counts, so that trying again in turn always ends
        if (stopWhenAllPlaced_ && AllPlaced(best) && meter_.done() >= stopAfter_) return;
        int side = -1, fewest = kSquares + 1;
        for (int s = 0; s < 4; ++s) {
            const int line = s == 0 ? best.minRow : s == 1 ? best.maxRow : -1;
            const int column = s == 2 ? best.minColumn : s == 3 ? best.maxColumn : -1;
            // The rectangle keeps a line, and the puzzle's own words stay inside it.
            const Layout& puzzle = base_.layout;
            const bool allowed = s == 0   ? line < std::min(best.maxRow, puzzle.minRow)
                                 : s == 1 ? line > std::max(best.minRow, puzzle.maxRow)
                                 : s == 2 ? column < std::min(best.maxColumn, puzzle.minColumn)
                                          : column > std::max(best.minColumn, puzzle.maxColumn);
            if (failed[s] || !allowed) continue;
            int letters = 0;
            for (int n = 0; n < kSquares; ++n) {
                if ((n / kColumns == line || n % kColumns == column) && best.letters[n] != ' ')
                    ++letters;
            }
            if (letters < fewest) {
                fewest = letters;
                side = s;
            }
        }
        if (side < 0 && std::find(failed.begin(), failed.end(), true) != failed.end()) {
            failed = {};
            continue;
        }
        if (side < 0) break;
        filler_.frame = {best.minRow + (side == 0 ? 1 : 0), best.minColumn + (side == 2 ? 1 : 0),
                         best.maxRow - (side == 1 ? 1 : 0), best.maxColumn - (side == 3 ? 1 : 0)};
        const Layout before = best;
        current = Within(best);
        Keep(current, best);
        Search(current, best, std::min(end, meter_.done() + work / kShrinkSlice));
        if (Better(best, before)) {
            failed = {};
        } else {
            failed[side] = true;
        }
    }
    // What is left of the work goes to the whole grid again.
    filler_.frame = {};
    current = best;
    Search(current, best, end);
}

Layout Searcher::Tier(int tier, bool first, std::int64_t share, const Layout& from,
                      bool stopWhenAllPlaced) {
    words_.TakeUpTo(LastRankOf(tier));
    placeable_ = together_[tier];
    bool later = false;
    for (int t = tier + 1; t < kTiers; ++t) later = later || words_.TierWords(t) > 0;
    stopWhenAllPlaced_ = stopWhenAllPlaced || later;
    stopAfter_ = meter_.done() + share / kThemeSlice;
    filler_.frame = {};
    perturbFrom_ = first ? 0 : tier;
    keep_ = from.tierWords;
    stalled_ = false;
    tries_ = lastBetterTry_ = 0;
    Layout current = from;
    Layout best = from;
    // The units may be used up anywhere in a fill or the search: the best layout so far stands,
    // the current one included, which is complete after each word it took.
    meter_.Allow(share);
    try {
        filler_.Fill(current, {});
        if (first || Better(current, best)) best = current;
        if (first) {
            Improve(current, best, share);
        } else {
            Search(current, best, meter_.done() + meter_.left());
        }
    } catch (const Spent&) {
        if (Better(current, best)) best = current;
    }
    return best;
}

Layout Searcher::Run(std::int64_t work, bool stopWhenAllPlaced) {
    int firstTier = 0;
    while (firstTier < kTiers && words_.TierWords(firstTier) == 0) ++firstTier;
    if (firstTier == kTiers) return base_.layout;
    bool later = false;
    for (int t = firstTier + 1; t < kTiers; ++t) later = later || words_.TierWords(t) > 0;
    // The first tier that holds words gets the work: a start from the puzzle as it stood, and
    // others, each with the random draws where the last one left them, as long as the search
    // stalls short of placing every word (of every tier) and enough work is left. The best
    // layouts of the starts, as good as each other but for their density, are kept.
    const std::int64_t firstEnd = meter_.done() + work;
    std::vector<Layout> candidates;
    while (true) {
        const Layout layout =
            Tier(firstTier, true, std::max<std::int64_t>(1, firstEnd - meter_.done()), base_.layout,
                 stopWhenAllPlaced);
        const int order = candidates.empty() ? 1 : Compare(layout, candidates.front());
        if (order > 0) candidates.clear();
        if (order >= 0 && candidates.size() < kCandidates) candidates.push_back(layout);
        const bool restart = stalled_ && (later || !AllPlaced(layout));
        if (!restart || firstEnd - meter_.done() < work / kStartSlice) break;
    }
    // Each later tier gets a part on top, starting from each kept layout in turn and only adding
    // to what it holds; the best layout of all stands.
    const std::int64_t end = firstEnd + (RunUnits(work) - work);
    Layout best = candidates.front();
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        Layout layout = candidates[c];
        for (int tier = firstTier + 1; tier < kTiers; ++tier) {
            if (words_.TierWords(tier) == 0) continue;
            const std::int64_t share = std::min(work / kLaterSlice, end - meter_.done());
            layout = Tier(tier, false, std::max<std::int64_t>(1, share), layout, stopWhenAllPlaced);
        }
        if (c == 0 || Better(layout, best)) best = layout;
    }
    meter_.AllowAll();
    return best;
}

}  // namespace tg::building
