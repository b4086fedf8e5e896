#include "previous_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

// How the words are arranged. A layout is the grid with the puzzle's words and some words of
// the list. The words are indexed by length and by letter at each position, one bit a word, so
// that the words that fit a place are found by AND-ing a few bit rows rather than by trying
// every word: a list of hundreds of thousands of words costs little more than one of forty.
//
// A slot is a first square, a direction and a length where a word may go: its empty squares
// have empty squares beside them, it crosses at least one letter of a word of the other
// direction, never two in a row, and the squares before and after it are empty. Whether a word
// fits a slot then depends only on its letters at the crossings. A table of the lengths that
// hold each letter at each position, among the words not yet in the layout, passes over the
// slots no free word can take, so that a fill of a short list looks only where its few words
// may go. The first layout is filled greedily: the first word of an empty puzzle goes near the
// middle, then each step takes the slot that scores best (more crossings, fewer new letters,
// less growth of the used rectangle, and a small random part) with a word that fits it, the
// first from a random place in the index. Words are taken in ranks: words with a clue before
// words without one, and two-letter words only where no longer word fits.
// Then a local search: a few words come out of the current layout (a few at random, or all near
// a random square), together with the words that no longer hang together with the rest, and the
// layout is filled again, the words just taken out last; the result replaces the current layout
// when it holds as many longer words. The best layout is kept. Later the search goes on inside
// the best layout's rectangle less one edge line, to find as good a layout in less room. A
// layout that holds every word is made denser by the search that suits it: with room around
// it, the search of the whole grid goes on to the end, as it moves freely; filling most of the
// grid, it hardly moves, and smaller blocks are tried as soon as it stops finding better ones.
// The two-letter words are left out of all this and fitted in at the end, so that they never
// take the room of a longer word. The work is counted in units, never in time, so a seed gives
// the same puzzle everywhere.

namespace tg::previous {
namespace {

// Squares are numbered from 0 here: square n of the puzzle is n - 1.
constexpr std::int16_t kFree = -1;   // no word covers the square in that direction
constexpr std::int16_t kFixed = -2;  // a word of the puzzle as it stood covers it
constexpr int kLongestWord = kColumns;

// Thrown by the meter: the user cancelled, or the arrangement's units are used up.
struct Cancelled {};
struct Spent {};

// Counts the units of a build, reports progress and ends the arrangement when its units are
// used up.
class Meter {
  public:
    explicit Meter(const BuildOptions& options) : progress_(options.progress) {}

    void SetTotal(std::int64_t total) { total_ = total; }
    // The arrangement may go on for `work` units from here.
    void Allow(std::int64_t work) { end_ = done_ + work; }
    void AllowAll() { end_ = -1; }
    std::int64_t done() const { return done_; }
    std::int64_t left() const { return end_ < 0 ? 0 : end_ - done_; }

    void Count() {
        ++done_;
        if (progress_ && done_ >= next_) {
            next_ = done_ + kProgressEvery;
            if (!progress_(std::min(done_, total_), total_)) throw Cancelled{};
        }
        if (end_ >= 0 && done_ >= end_) throw Spent{};
    }
    void Finish() {
        if (progress_ && !progress_(total_, total_)) throw Cancelled{};
    }

  private:
    std::function<bool(std::int64_t, std::int64_t)> progress_;
    std::int64_t done_ = 0;
    std::int64_t next_ = 1;  // the first unit is reported
    std::int64_t total_ = 1;
    std::int64_t end_ = -1;
};

// A small generator of our own (splitmix64): the standard distributions differ between
// libraries, and the same seed must give the same puzzle everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // 0 to n - 1, for n > 0.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// A word the builder may place.
struct Word {
    std::string text;
    std::string clue;
    int length = 0;
    // Words of a lower rank go first: 0 with a clue, 1 without; two-letter words 2 and 3.
    int rank = 0;
    int position = 0;  // its place among the words of its length, in the index
};

// The words of one length: in order of rank, and at random within a rank; for each position
// and capital, one bit a word that holds the capital there.
struct LengthIndex {
    std::vector<int> words;
    std::array<int, 4> rankEnd{};                  // the end of each rank among the words
    std::vector<std::vector<std::uint64_t>> bits;  // [position * 26 + letter][block]
    // [position * 26 + letter]: the first word that holds the letter there, or the word count.
    std::vector<int> first;
};

// The ranks of the words are taken in three tiers: words of three letters or more with a clue,
// then those without one, then the two-letter words.
constexpr int kTiers = 3;
int TierOf(int rank) {
    return std::min(rank, 2);
}

struct Move {
    int word;   // index of the word
    int start;  // first square
    bool across;
};

// The grid with the words of the puzzle as it stood and the builder's words on it.
struct Layout {
    std::array<char, kSquares> letters{};
    // The word covering each square in each direction: the index of a move, kFixed or kFree.
    std::array<std::int16_t, kSquares> across{};
    std::array<std::int16_t, kSquares> down{};
    std::vector<Move> moves;
    int covered = 0;      // squares covered by a word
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

// The order of layouts: more words of three letters or more, then more letters in their words
// (longer words), then fewer two-letter words, then more of the used rectangle covered.
bool Better(const Layout& a, const Layout& b) {
    if (a.longWords != b.longWords) return a.longWords > b.longWords;
    if (a.wordLetters != b.wordLetters) return a.wordLetters > b.wordLetters;
    if (a.ShortWords() != b.ShortWords()) return a.ShortWords() < b.ShortWords();
    return a.covered * b.Area() > b.covered * a.Area();
}

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A place where a word may go, with the first word of the index that fits it.
struct Slot {
    int start;
    int length;
    bool across;
    int crossings;
    int noise;  // the random part of its score
    int word;
};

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
// The words without a clue, and then the two-letter words, each get this part of the work on
// top, to be fitted in where the words before them leave room.
constexpr int kLaterSlice = 20;
// A theme whose words are all placed gets this part of the work to make its block smaller.
constexpr int kThemeSlice = 10;

// Flags of a word during a fill.
constexpr std::uint8_t kUsed = 1;
constexpr std::uint8_t kBarred = 2;

class Builder {
  public:
    Builder(const Puzzle& puzzle, std::vector<Word> words, std::uint32_t seed, Meter& meter)
        : words_(std::move(words)), random_(seed), meter_(meter), flags_(words_.size(), 0) {
        ReadPuzzle(puzzle);
        Index(seed);
    }

    // The best layout found in `work` units, and the later tiers' parts on top; with
    // stopWhenAllPlaced, the search ends soon after every word is placed.
    Layout Run(std::int64_t work, bool stopWhenAllPlaced);

    const std::vector<Word>& words() const { return words_; }
    int room() const { return room_; }
    // The moves of a layout in an order in which each crosses a word placed before it.
    std::vector<Move> ConnectedOrder(const Layout& layout) const;

  private:
    void ReadPuzzle(const Puzzle& puzzle);
    void Index(std::uint32_t seed);
    // The words the fill takes, up to maxRank: which lengths hold a letter at a position among
    // those not used.
    void CountFree();
    // Adds `change` to the count of free words for each letter of the word.
    void CountWord(int w, int change);
    // Marks the word used or not, and keeps the count of free words up to date.
    void SetUsed(int w, bool used);
    // Lets the fill take the barred words, which are not counted free while they are barred.
    void EndBarring(const Layout& layout, const std::vector<int>& barred);
    // Writes the word into the layout.
    void Stamp(Layout& layout, const Move& move) const;
    Layout Rebuild(const std::vector<Move>& moves);
    // A blank square a word of the direction may take: its neighbours across it are blank.
    bool Open(const Layout& layout, int n, bool across) const;
    // A capital that a word of the direction may cross: a word of the other direction covers
    // it and none of this direction.
    bool Crossable(const Layout& layout, int n, bool across) const;
    bool InFrame(int start, int length, bool across) const;
    // Whether the word may go on blank squares only, crossing nothing.
    bool FitsAlone(const Layout& layout, int start, int length, bool across);
    bool PlaceFirst(Layout& layout, bool barring);
    // The first word, in index order, that fits the slot and is neither used nor barred
    // (while barring); -1 when none.
    int Lookup(const Layout& layout, const Slot& slot);
    // Adds the slots whose first crossing is square n.
    void AddSlots(const Layout& layout, int n, bool across);
    void FindAllSlots(const Layout& layout);
    // Brings the slots up to date after `move` was stamped.
    void UpdateSlots(const Layout& layout, const Move& move);
    std::int64_t Score(const Layout& layout, const Slot& slot) const;
    // Adds words not in the layout, best slot first, until none fits: first the words not
    // barred, then all.
    void Fill(Layout& layout, const std::vector<int>& barred);
    // Takes some words out of the layout and fills it again.
    Layout Perturb(const Layout& layout);
    // Whether the word may go at the place, crossing at least one letter.
    bool Fits(const Layout& layout, const Word& word, int start, bool across);
    // Puts a word the layout lacks across one of its letters, taking out the words in its way,
    // and fills the layout again; nothing when no such place is found.
    std::optional<Layout> Insert(const Layout& layout);
    // Taking a word out leaves the letters of the words that cross it; two of them side by side
    // along its line make a run that is no word. The index of a builder's word on such a pair
    // (the one placed last), or -1 when there is none.
    int SideBySide(const Layout& layout) const;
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
    bool AllPlaced(const Layout& layout) const {
        return static_cast<int>(layout.moves.size()) >= std::min(placeable_, room_);
    }
    static bool Cramped(const Layout& layout) {
        return layout.Area() * kCrampedOf >= kSquares * kCramped;
    }

    std::vector<Word> words_;
    std::array<LengthIndex, kLongestWord + 1> index_;
    Random random_;
    Meter& meter_;
    std::vector<std::uint8_t> flags_;
    Layout base_;
    bool baseHasWords_ = false;
    int room_ = 0;                                   // words the puzzle can still take
    std::array<int, kTiers> tierWords_{};            // words of each tier
    std::array<std::vector<int>, kTiers> tierList_;  // the words of each tier, in list order
    int placeable_ = 0;                              // words of the tiers the fill takes
    int maxRank_ = 3;                                // the fill takes words up to this rank
    int longest_ = kLongestWord;                     // the longest word of those ranks
    // [position * 26 + letter]: bit l when a word of length l of those ranks not used in the
    // fill holds the letter at the position; freeWords_ counts those words,
    // [(length * kLongestWord + position) * 26 + letter].
    std::array<std::uint32_t, kLongestWord * 26> lengthsWith_{};
    std::vector<int> freeWords_;
    // A later tier only adds: the search takes out only its words, and keeps as many words of
    // the tiers before it as the layout it started from.
    int perturbFrom_ = 0;
    std::array<int, kTiers> keep_{};
    bool barring_ = false;
    bool stopWhenAllPlaced_ = false;
    std::int64_t stopAfter_ = 0;  // when all words are placed, the search ends at this unit
    // The rectangle of rows and columns new words must keep to.
    int frameTop_ = 0, frameLeft_ = 0, frameBottom_ = kRows - 1, frameRight_ = kColumns - 1;
    std::vector<Slot> slots_;
};

void Builder::ReadPuzzle(const Puzzle& puzzle) {
    for (int n = 0; n < kSquares; ++n) {
        base_.letters[n] = puzzle.Cells[n + 1].Letter;
        base_.across[n] = kFree;
        base_.down[n] = kFree;
    }
    const int count = std::clamp(puzzle.WordCount, 0, kWordTableSize);
    for (int i = 0; i < count; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        const int start = word.StartCell - 1;
        if (start < 0 || start >= kSquares) continue;
        const bool across = word.IsAcross();
        // The squares the word covers, cut at the edge of the grid.
        const int room = across ? kColumns - start % kColumns : kRows - start / kColumns;
        const int length = std::clamp(static_cast<int>(word.WordText().size()), 1, room);
        const int step = across ? 1 : kColumns;
        auto& owners = across ? base_.across : base_.down;
        for (int k = 0; k < length; ++k) owners[start + k * step] = kFixed;
        base_.Extend(start, start + (length - 1) * step);
    }
    for (int n = 0; n < kSquares; ++n) {
        if (base_.across[n] != kFree || base_.down[n] != kFree) ++base_.covered;
    }
    baseHasWords_ = count > 0;
    room_ = std::max(0, kMaxPlacedWords - count);
}

void Builder::Index(std::uint32_t seed) {
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
        index_[words_[w].length].words.push_back(w);
        ++tierWords_[TierOf(words_[w].rank)];
        tierList_[TierOf(words_[w].rank)].push_back(w);
    }
    for (int length = 2; length <= kLongestWord; ++length) {
        LengthIndex& group = index_[length];
        // In rank order, and within a rank in an order drawn from the seed and each word's own
        // text, so that a word's place among the others of its rank is the same whatever other
        // words the list holds.
        std::vector<std::pair<std::uint64_t, int>> keys;
        keys.reserve(group.words.size());
        for (const int w : group.words) {
            std::uint64_t hash = 0xCBF29CE484222325ull ^ seed;
            for (const char c : words_[w].text)
                hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
            keys.emplace_back(
                (static_cast<std::uint64_t>(words_[w].rank) << 62) | (Random(hash).Next() >> 2), w);
        }
        std::sort(keys.begin(), keys.end());
        for (std::size_t i = 0; i < keys.size(); ++i) group.words[i] = keys[i].second;
        const std::size_t blocks = (group.words.size() + 63) / 64;
        group.bits.assign(static_cast<std::size_t>(length) * 26,
                          std::vector<std::uint64_t>(group.words.empty() ? 0 : blocks, 0));
        group.first.assign(static_cast<std::size_t>(length) * 26,
                           static_cast<int>(group.words.size()));
        for (int i = static_cast<int>(group.words.size()) - 1; i >= 0; --i) {
            const std::string& text = words_[group.words[i]].text;
            for (int k = 0; k < length; ++k) {
                if (HoldsLetter(text[k])) group.first[k * 26 + (text[k] - 'A')] = i;
            }
        }
        for (int i = 0; i < static_cast<int>(group.words.size()); ++i) {
            Word& word = words_[group.words[i]];
            word.position = i;
            for (int r = word.rank; r < 4; ++r) group.rankEnd[r] = i + 1;
            for (int k = 0; k < length; ++k) {
                if (HoldsLetter(word.text[k]))
                    group.bits[k * 26 + (word.text[k] - 'A')][i / 64] |= 1ull << (i % 64);
            }
            meter_.Count();
        }
    }
}

void Builder::CountFree() {
    longest_ = 0;
    lengthsWith_ = {};
    freeWords_.assign(static_cast<std::size_t>(kLongestWord + 1) * kLongestWord * 26, 0);
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
        const Word& word = words_[w];
        if (word.rank > maxRank_) continue;
        longest_ = std::max(longest_, word.length);
        if (!(flags_[w] & kUsed)) CountWord(w, 1);
    }
}

void Builder::CountWord(int w, int change) {
    const Word& word = words_[w];
    if (word.rank > maxRank_) return;
    for (int k = 0; k < word.length; ++k) {
        if (!HoldsLetter(word.text[k])) continue;
        const int at = k * 26 + (word.text[k] - 'A');
        int& free = freeWords_[word.length * kLongestWord * 26 + at];
        free += change;
        if (free == 0) lengthsWith_[at] &= ~(1u << word.length);
        if (free == 1 && change > 0) lengthsWith_[at] |= 1u << word.length;
    }
}

void Builder::SetUsed(int w, bool used) {
    if (static_cast<bool>(flags_[w] & kUsed) == used) return;
    flags_[w] = used ? flags_[w] | kUsed : flags_[w] & ~kUsed;
    CountWord(w, used ? -1 : 1);
}

void Builder::EndBarring(const Layout& layout, const std::vector<int>& barred) {
    barring_ = false;
    for (const int w : barred) CountWord(w, 1);
    // The slots the barred words may take are the only ones left, as no other word fits any
    // more: they are looked for with a table of the barred words alone, and the table of all
    // free words stands again afterwards, however the search ends.
    struct Restore {
        std::array<std::uint32_t, kLongestWord * 26>& table;
        const std::array<std::uint32_t, kLongestWord * 26> all;
        ~Restore() { table = all; }
    } restore{lengthsWith_, lengthsWith_};
    lengthsWith_ = {};
    for (const int w : barred) {
        const Word& word = words_[w];
        if (word.rank > maxRank_) continue;
        for (int k = 0; k < word.length; ++k) {
            if (HoldsLetter(word.text[k]))
                lengthsWith_[k * 26 + (word.text[k] - 'A')] |= 1u << word.length;
        }
    }
    FindAllSlots(layout);
}

void Builder::Stamp(Layout& layout, const Move& move) const {
    const Word& word = words_[move.word];
    const int step = move.across ? 1 : kColumns;
    auto& owners = move.across ? layout.across : layout.down;
    const auto& other = move.across ? layout.down : layout.across;
    const auto index = static_cast<std::int16_t>(layout.moves.size());
    for (int k = 0, n = move.start; k < word.length; ++k, n += step) {
        if (owners[n] == kFree && other[n] == kFree) ++layout.covered;
        layout.letters[n] = UpperCase(word.text[k]);
        owners[n] = index;
    }
    layout.Extend(move.start, move.start + (word.length - 1) * step);
    layout.moves.push_back(move);
    if (word.length >= 3) ++layout.longWords;
    ++layout.tierWords[TierOf(word.rank)];
    layout.wordLetters += word.length;
}

Layout Builder::Rebuild(const std::vector<Move>& moves) {
    // Each word written again counts as a unit.
    Layout layout = base_;
    for (const Move& move : moves) {
        meter_.Count();
        Stamp(layout, move);
    }
    return layout;
}

std::vector<Move> Builder::ConnectedOrder(const Layout& layout) const {
    const int count = static_cast<int>(layout.moves.size());
    // Breadth first over the words crossing each other, from `order[begin]` on.
    std::vector<char> seen(static_cast<std::size_t>(count), 0);
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(count));
    auto visit = [&](std::size_t head) {
        for (; head < order.size(); ++head) {
            const Move& move = layout.moves[order[head]];
            const int step = move.across ? 1 : kColumns;
            const auto& other = move.across ? layout.down : layout.across;
            for (int k = 0, n = move.start; k < words_[move.word].length; ++k, n += step) {
                if (other[n] >= 0 && !seen[other[n]]) {
                    seen[other[n]] = 1;
                    order.push_back(other[n]);
                }
            }
        }
    };
    if (baseHasWords_) {
        // From the words that cross the puzzle's own.
        for (int i = 0; i < count; ++i) {
            const Move& move = layout.moves[i];
            const int step = move.across ? 1 : kColumns;
            const auto& other = move.across ? layout.down : layout.across;
            for (int k = 0, n = move.start; k < words_[move.word].length; ++k, n += step) {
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
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(bestBegin + bestSize), order.end());
        order.erase(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(bestBegin));
    }
    std::vector<Move> moves;
    moves.reserve(order.size());
    for (int i : order) moves.push_back(layout.moves[i]);
    return moves;
}

bool Builder::Open(const Layout& layout, int n, bool across) const {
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

bool Builder::Crossable(const Layout& layout, int n, bool across) const {
    const auto& same = across ? layout.across : layout.down;
    const auto& other = across ? layout.down : layout.across;
    return HoldsLetter(layout.letters[n]) && other[n] != kFree && same[n] == kFree;
}

bool Builder::InFrame(int start, int length, bool across) const {
    const int row = start / kColumns, column = start % kColumns;
    const int lastRow = across ? row : row + length - 1;
    const int lastColumn = across ? column + length - 1 : column;
    return row >= frameTop_ && lastRow <= frameBottom_ && column >= frameLeft_ &&
           lastColumn <= frameRight_ && (across ? lastColumn < kColumns : lastRow < kRows);
}

bool Builder::FitsAlone(const Layout& layout, int start, int length, bool across) {
    meter_.Count();
    if (!InFrame(start, length, across)) return false;
    const int step = across ? 1 : kColumns;
    const int position = across ? start % kColumns : start / kColumns;
    const int lineLength = across ? kColumns : kRows;
    if (position > 0 && layout.letters[start - step] != ' ') return false;
    if (position + length < lineLength && layout.letters[start + length * step] != ' ')
        return false;
    for (int k = 0; k < length; ++k) {
        if (!Open(layout, start + k * step, across)) return false;
    }
    return true;
}

// The first word of an empty puzzle: of the first rank, a long word, near the middle.
bool Builder::PlaceFirst(Layout& layout, bool barring) {
    int best = -1, bestScore = 0;
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
        const Word& word = words_[w];
        if (word.rank > maxRank_ || flags_[w] & kUsed || (barring && flags_[w] & kBarred)) continue;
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
        if ((across || length <= kRows) && FitsAlone(layout, start, length, across)) {
            move = Move{best, start, across};
            break;
        }
    }
    for (int start = 0; !move && start < kSquares; ++start) {
        for (const bool across : {true, false}) {
            if (FitsAlone(layout, start, length, across)) {
                move = Move{best, start, across};
                break;
            }
        }
    }
    if (!move) return false;
    Stamp(layout, *move);
    SetUsed(best, true);
    return true;
}

int Builder::Lookup(const Layout& layout, const Slot& slot) {
    const LengthIndex& group = index_[slot.length];
    const int step = slot.across ? 1 : kColumns;
    std::array<const std::vector<std::uint64_t>*, kLongestWord> rows{};
    int count = 0;
    // A slot with a letter no word the fill takes holds there is passed over at once.
    const int taken = group.rankEnd[maxRank_];
    for (int k = 0, n = slot.start; k < slot.length; ++k, n += step) {
        if (layout.letters[n] == ' ') continue;
        const int row = k * 26 + (layout.letters[n] - 'A');
        if (group.first[row] >= taken) return -1;
        rows[count++] = &group.bits[row];
    }
    const std::uint8_t blocked = barring_ ? (kUsed | kBarred) : kUsed;
    // The first word that fits among positions [from, to), or -1.
    auto scan = [&](int from, int to) {
        for (int b = from / 64; b * 64 < to; ++b) {
            meter_.Count();
            std::uint64_t bits = (*rows[0])[b];
            for (int i = 1; i < count && bits != 0; ++i) bits &= (*rows[i])[b];
            if (b == from / 64) bits &= ~0ull << (from % 64);
            for (; bits != 0; bits &= bits - 1) {
                const int position = b * 64 + std::countr_zero(bits);
                if (position >= to) return -1;
                const int w = group.words[position];
                if (!(flags_[w] & blocked)) return w;
            }
        }
        return -1;
    };
    // The ranks the fill takes in turn; within a rank the scan starts at a random word and goes
    // round, so that the same slot gets different words in different fills.
    for (int rank = 0, begin = 0; rank <= maxRank_; begin = group.rankEnd[rank++]) {
        const int end = group.rankEnd[rank];
        if (end <= begin) continue;
        const int from = begin + random_.Below(end - begin);
        int w = scan(from, end);
        if (w < 0 && from > begin) w = scan(begin, from);
        if (w >= 0) return w;
    }
    return -1;
}

void Builder::AddSlots(const Layout& layout, int n, bool across) {
    const int step = across ? 1 : kColumns;
    const int position = across ? n % kColumns : n / kColumns;
    const int place = across ? n / kColumns : n % kColumns;  // the row or column
    if (across ? (place < frameTop_ || place > frameBottom_)
               : (place < frameLeft_ || place > frameRight_))
        return;
    const int low = across ? frameLeft_ : frameTop_;
    const int high = across ? frameRight_ : frameBottom_;
    const int lineLength = across ? kColumns : kRows;
    const int line = n - position * step;  // the line's first square
    const int letter = layout.letters[n] - 'A';
    meter_.Count();
    // Nothing to do when no free word holds the letter anywhere.
    std::uint32_t any = 0;
    for (int k = 0; k < longest_; ++k) any |= lengthsWith_[k * 26 + letter];
    if (any == 0) return;
    // The squares from n on that a slot may reach, the same for every first square: the
    // crossings up to each, and whether a slot may end there (the square after it is blank).
    std::array<std::int8_t, kLongestWord> crossingsTo{};
    std::uint32_t mayEnd = 0;  // bit i: a slot may end i squares after n
    int reach = 0;
    int crossings = 1;
    bool previousCrossed = true;
    for (int b = position; b <= high && b - position < longest_; ++b, ++reach) {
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
    for (int a = position; a >= low && position - a < longest_; --a) {
        if (a < position && !Open(layout, line + a * step, across)) break;
        if (a > 0 && layout.letters[line + (a - 1) * step] != ' ') continue;
        const int offset = position - a;  // of n in the slot
        // The lengths a slot from a may have: it ends where it may, and a word the fill takes
        // is that long and holds the square's letter at the offset.
        for (std::uint32_t lengths = lengthsWith_[offset * 26 + letter] & (mayEnd << (offset + 1));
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

void Builder::FindAllSlots(const Layout& layout) {
    slots_.clear();
    for (int n = 0; n < kSquares; ++n) {
        for (const bool across : {true, false}) {
            if (Crossable(layout, n, across)) AddSlots(layout, n, across);
        }
    }
}

void Builder::UpdateSlots(const Layout& layout, const Move& move) {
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

std::int64_t Builder::Score(const Layout& layout, const Slot& slot) const {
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

void Builder::Fill(Layout& layout, const std::vector<int>& barred) {
    // The flags hold for this fill only, however it ends.
    struct Clear {
        Builder& builder;
        const Layout& layout;
        const std::vector<int>& barred;
        ~Clear() {
            for (const Move& move : layout.moves) builder.SetUsed(move.word, false);
            for (const int w : barred) {
                if (builder.barring_) builder.CountWord(w, 1);
                builder.flags_[w] = 0;
            }
            builder.barring_ = false;
        }
    } clear{*this, layout, barred};
    for (const Move& move : layout.moves) SetUsed(move.word, true);
    barring_ = !barred.empty();
    for (const int w : barred) {
        flags_[w] |= kBarred;
        CountWord(w, -1);
    }
    if (layout.moves.empty() && !baseHasWords_ && room_ > 0) {
        if (!PlaceFirst(layout, true)) {
            if (barring_) EndBarring(layout, barred);
            if (!PlaceFirst(layout, false)) return;
        }
    }
    FindAllSlots(layout);
    while (static_cast<int>(layout.moves.size()) < room_) {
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
            if (!barring_) return;
            EndBarring(layout, barred);
            continue;
        }
        const Move move{best->word, best->start, best->across};
        Stamp(layout, move);
        SetUsed(move.word, true);
        UpdateSlots(layout, move);
    }
}

bool Builder::Fits(const Layout& layout, const Word& word, int start, bool across) {
    meter_.Count();
    if (!InFrame(start, word.length, across)) return false;
    const int step = across ? 1 : kColumns;
    const int position = across ? start % kColumns : start / kColumns;
    const int lineLength = across ? kColumns : kRows;
    if (position > 0 && layout.letters[start - step] != ' ') return false;
    if (position + word.length < lineLength && layout.letters[start + word.length * step] != ' ')
        return false;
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
            return false;
        }
    }
    return crossings > 0;
}

std::optional<Layout> Builder::Insert(const Layout& layout) {
    if (static_cast<int>(layout.moves.size()) >= room_) return std::nullopt;
    // A word of the tier being filled that the layout lacks, among a few drawn at random.
    const std::vector<int>& tier = tierList_[TierOf(maxRank_)];
    if (tier.empty()) return std::nullopt;
    std::vector<char> inLayout(words_.size(), 0);
    for (const Move& move : layout.moves) inLayout[move.word] = 1;
    int w = -1;
    for (int tries = 0; tries < 8 && w < 0; ++tries) {
        const int drawn = tier[random_.Below(static_cast<int>(tier.size()))];
        if (!inLayout[drawn]) w = drawn;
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
    if (!Fits(cleared, word, place.start, place.across)) return std::nullopt;
    kept.push_back(place);
    return Refill(kept, removed);
}

Layout Builder::Perturb(const Layout& layout) {
    // For a list the puzzle could hold most of, a missing word is now and then put in by force.
    if (placeable_ <= 4 * room_ && random_.Below(3) == 0) {
        if (std::optional<Layout> inserted = Insert(layout)) return *inserted;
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

int Builder::SideBySide(const Layout& layout) const {
    for (int n = 0; n < kSquares; ++n) {
        if (layout.letters[n] == ' ') continue;
        for (const bool across : {true, false}) {
            const int next = n + (across ? 1 : kColumns);
            if (across ? n % kColumns == kColumns - 1 : next >= kSquares) continue;
            // A pair the puzzle held already is left as it is.
            if (layout.letters[next] == ' ' ||
                (base_.letters[n] != ' ' && base_.letters[next] != ' '))
                continue;
            const auto& same = across ? layout.across : layout.down;
            if (same[n] != kFree && same[n] == same[next]) continue;
            const int owner = std::max(
                {layout.across[n], layout.down[n], layout.across[next], layout.down[next]});
            if (owner >= 0) return owner;
        }
    }
    return -1;
}

Layout Builder::Refill(std::vector<Move> kept, const std::vector<int>& barred) {
    Layout next = Rebuild(kept);
    for (int drop; (drop = SideBySide(next)) >= 0;) {
        kept.erase(kept.begin() + drop);
        next = Rebuild(kept);
    }
    const std::vector<Move> connected = ConnectedOrder(next);
    if (connected.size() != kept.size()) next = Rebuild(connected);
    Fill(next, barred);
    return next;
}

void Builder::Search(Layout& current, Layout& best, std::int64_t until, std::int64_t stall) {
    // Layouts with as many longer words as the current one replace it, so that the search moves
    // on across equal layouts; the best is kept apart.
    std::int64_t lastBetter = meter_.done();
    while (meter_.done() < until && !current.moves.empty()) {
        meter_.Count();
        if (stopWhenAllPlaced_ && AllPlaced(best) && meter_.done() >= stopAfter_) return;
        if (stall > 0 && meter_.done() - lastBetter > stall && AllPlaced(best) && Cramped(best))
            return;
        Layout next = Perturb(current);
        bool keeps = true;
        for (int t = 0; t < perturbFrom_; ++t) keeps = keeps && next.tierWords[t] >= keep_[t];
        if (keeps && next.longWords >= current.longWords) current = std::move(next);
        if (Better(current, best)) {
            best = current;
            lastBetter = meter_.done();
        }
    }
}

Layout Builder::Within(const Layout& layout) {
    std::vector<Move> kept;
    for (const Move& move : layout.moves) {
        const int length = words_[move.word].length;
        const int top = move.start / kColumns, left = move.start % kColumns;
        const int bottom = top + (move.across ? 0 : length - 1);
        const int right = left + (move.across ? length - 1 : 0);
        if (top >= frameTop_ && bottom <= frameBottom_ && left >= frameLeft_ &&
            right <= frameRight_)
            kept.push_back(move);
    }
    return Refill(kept, {});
}

void Builder::Improve(Layout& current, Layout& best, std::int64_t work) {
    const std::int64_t start = meter_.done();
    const std::int64_t end = start + work;
    Search(current, best, start + work * kFreeShare / 100, work / kStallSlice);
    // Every word placed with room around: a smaller block only holds the search back.
    if (AllPlaced(best) && !Cramped(best)) Search(current, best, end);
    // Then a smaller block: the search goes on in the used rectangle less one of its edge
    // lines (the one with the fewest letters), and each time it finds a better layout there,
    // tries to take off one more. When every side has failed, they are tried again in turn.
    std::array<bool, 4> failed{};  // top, bottom, left, right, for the best layout's rectangle
    while (meter_.done() < end && !best.moves.empty()) {
        meter_.Count();  // each try counts, so that trying again in turn always ends
        if (stopWhenAllPlaced_ && AllPlaced(best) && meter_.done() >= stopAfter_) return;
        int side = -1, fewest = kSquares + 1;
        for (int s = 0; s < 4; ++s) {
            const int line = s == 0 ? best.minRow : s == 1 ? best.maxRow : -1;
            const int column = s == 2 ? best.minColumn : s == 3 ? best.maxColumn : -1;
            // The rectangle keeps a line, and the puzzle's own words stay inside it.
            const bool allowed = s == 0   ? line < std::min(best.maxRow, base_.minRow)
                                 : s == 1 ? line > std::max(best.minRow, base_.maxRow)
                                 : s == 2 ? column < std::min(best.maxColumn, base_.minColumn)
                                          : column > std::max(best.minColumn, base_.maxColumn);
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
        frameTop_ = best.minRow + (side == 0 ? 1 : 0);
        frameBottom_ = best.maxRow - (side == 1 ? 1 : 0);
        frameLeft_ = best.minColumn + (side == 2 ? 1 : 0);
        frameRight_ = best.maxColumn - (side == 3 ? 1 : 0);
        const Layout before = best;
        current = Within(best);
        if (Better(current, best)) best = current;
        Search(current, best, std::min(end, meter_.done() + work / kShrinkSlice));
        if (Better(best, before)) {
            failed = {};
        } else {
            failed[side] = true;
        }
    }
    // What is left of the work goes to the whole grid again.
    frameTop_ = 0;
    frameLeft_ = 0;
    frameBottom_ = kRows - 1;
    frameRight_ = kColumns - 1;
    current = best;
    Search(current, best, end);
}

Layout Builder::Run(std::int64_t work, bool stopWhenAllPlaced) {
    Layout current = base_;
    Layout best = base_;
    // The tiers in turn: the first that holds words gets the work, each later one a part on
    // top, starting from the best layout so far and only adding to what it holds. The units
    // may be used up anywhere in a fill or the search: the best layout so far stands, the
    // current one included, which is complete after each word it took.
    bool first = true;
    for (int tier = 0; tier < kTiers; ++tier) {
        if (tierWords_[tier] == 0) continue;
        maxRank_ = tier == kTiers - 1 ? 3 : tier;
        CountFree();
        placeable_ = 0;
        for (int t = 0; t <= tier; ++t) placeable_ += tierWords_[t];
        bool later = false;
        for (int t = tier + 1; t < kTiers; ++t) later = later || tierWords_[t] > 0;
        const std::int64_t share = first ? work : std::max<std::int64_t>(1, work / kLaterSlice);
        stopWhenAllPlaced_ = stopWhenAllPlaced || later;
        stopAfter_ = meter_.done() + share / kThemeSlice;
        frameTop_ = 0;
        frameLeft_ = 0;
        frameBottom_ = kRows - 1;
        frameRight_ = kColumns - 1;
        current = best;
        perturbFrom_ = first ? 0 : tier;
        keep_ = best.tierWords;
        meter_.Allow(share);
        try {
            Fill(current, {});
            if (first || Better(current, best)) best = current;
            if (first) {
                Improve(current, best, share);
            } else {
                Search(current, best, meter_.done() + meter_.left());
            }
        } catch (const Spent&) {
            if (Better(current, best)) best = current;
        }
        first = false;
    }
    meter_.AllowAll();
    return best;
}

// The words of one list, each distinct word once: those the builder may place, and every one
// in list order with the reason it may not be placed, if any.
struct ReadList {
    std::vector<Word> words;
    std::vector<std::pair<std::string_view, std::optional<LeftOutReason>>> order;
};

// The distinct texts met: an open-addressed table, allocated and freed at once, so that a list
// of hundreds of thousands of words never stalls the reports of progress.
class TextSet {
  public:
    explicit TextSet(std::size_t count)
        : table_(std::bit_ceil(2 * count + 2)), full_(table_.size(), 0) {}
    // Whether the text is new; it is in the set afterwards.
    bool Insert(std::string_view text) {
        std::uint64_t hash = 0xCBF29CE484222325ull;
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        const std::size_t mask = table_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            if (!full_[i]) {
                full_[i] = 1;
                table_[i] = text;
                return true;
            }
            if (table_[i] == text) return false;
        }
    }

  private:
    std::vector<std::string_view> table_;
    std::vector<char> full_;
};

// Words in `skip` are passed over without a word: another list accounts for them.
ReadList Read(const std::vector<BuildCandidate>& candidates,
              const std::unordered_set<std::string_view>& placed,
              const std::unordered_set<std::string_view>& skip, Meter& meter) {
    ReadList list;
    // Room for all at once: growing a vector of hundreds of thousands of words would stall
    // between two reports of progress.
    list.words.reserve(candidates.size());
    list.order.reserve(candidates.size());
    TextSet seen(candidates.size());
    for (const BuildCandidate& candidate : candidates) {
        meter.Count();
        const std::string_view text = TrimRight(candidate.word);
        if (skip.contains(text) || !seen.Insert(text)) continue;
        std::optional<LeftOutReason> reason;
        if (!std::all_of(text.begin(), text.end(), IsWordCharacter)) {
            reason = LeftOutReason::kNotLettersOrDigits;
        } else if (std::any_of(text.begin(), text.end(),
                               [](char c) { return c >= 'a' && c <= 'z'; })) {
            reason = LeftOutReason::kSmallLetters;
        } else if (text.size() < 2) {
            reason = LeftOutReason::kTooShort;
        } else if (text.size() > static_cast<std::size_t>(kColumns)) {
            reason = LeftOutReason::kTooLong;
        } else if (placed.contains(text)) {
            reason = LeftOutReason::kAlreadyPlaced;
        } else {
            Word word;
            word.text = std::string(text);
            word.clue = candidate.clue;
            word.length = static_cast<int>(text.size());
            word.rank = (word.length == 2 ? 2 : 0) + (Trim(candidate.clue).empty() ? 1 : 0);
            list.words.push_back(std::move(word));
        }
        list.order.emplace_back(text, reason);
    }
    return list;
}

// Adds the build's placements of the best layout to the result, and the list's words left out.
void Emit(const Builder& builder, const Layout& best, const ReadList& list, BuildResult& result,
          Meter& meter) {
    std::vector<char> used(builder.words().size(), 0);
    const std::vector<Move> moves = builder.ConnectedOrder(best);
    for (const Move& move : moves) {
        const Word& word = builder.words()[move.word];
        used[move.word] = 1;
        result.placements.push_back({word.text, word.clue, move.start + 1, move.across});
    }
    const bool full = static_cast<int>(moves.size()) >= builder.room();
    result.leftOut.reserve(result.leftOut.size() + list.order.size());
    std::size_t next = 0;  // the next word of the builder, in list order
    for (const auto& [text, reason] : list.order) {
        meter.Count();
        if (reason) {
            result.leftOut.push_back({std::string(text), *reason});
        } else if (!used[next++]) {
            result.leftOut.push_back(
                {std::string(text), full ? LeftOutReason::kPuzzleFull : LeftOutReason::kNoPlace});
        }
    }
}

// Writes a placement into the puzzle as placing would, without its checks.
void AddToPuzzle(Puzzle& puzzle, const BuildPlacement& p) {
    PuzzleWord& word = puzzle.Words[puzzle.WordCount++];
    word.Across = p.across ? kTrue : kFalse;
    StoreFixed(word.Word, p.word);
    StoreFixed(word.Clue, p.clue);
    word.StartCell = static_cast<std::int16_t>(p.start);
    for (std::size_t k = 0; k < p.word.size(); ++k)
        puzzle.Cells[p.start + static_cast<int>(k) * (p.across ? 1 : kColumns)].Letter =
            UpperCase(p.word[k]);
}

}  // namespace

std::string_view LeftOutText(LeftOutReason reason) {
    switch (reason) {
        case LeftOutReason::kNotLettersOrDigits:
            return " holds a character other than a letter or a digit.";
        case LeftOutReason::kSmallLetters:
            return " has small letters, which the grid shows as capitals: the puzzle check "
                   "would not know the word.";
        case LeftOutReason::kTooShort:
            return " has fewer than two letters.";
        case LeftOutReason::kTooLong:
            return " is longer than a row of the grid.";
        case LeftOutReason::kAlreadyPlaced:
            return " is in the puzzle already.";
        case LeftOutReason::kNoPlace:
            return " found no place among the other words.";
        case LeftOutReason::kPuzzleFull:
            return " did not go in: the puzzle holds 149 words.";
    }
    return {};
}

BuildResult BuildPuzzle(const Puzzle& puzzle, const std::vector<BuildCandidate>& candidates,
                        std::uint32_t seed, const BuildOptions& options) {
    BuildResult result;
    Meter meter(options);
    const std::int64_t work = std::max<std::int64_t>(1, options.work);
    const std::int64_t phase = work + 2 * std::max<std::int64_t>(1, work / kLaterSlice);
    const auto entries = static_cast<std::int64_t>(options.theme.size() + candidates.size());
    meter.SetTotal(3 * entries + phase + (options.theme.empty() ? 0 : phase));
    try {
        std::unordered_set<std::string_view> placed;
        for (int i = 0; i < std::clamp(puzzle.WordCount, 0, kWordTableSize); ++i)
            placed.insert(puzzle.Words[i].WordText());
        // The theme first, built alone; its words then stand in the puzzle the list fills.
        Puzzle start = puzzle;
        std::unordered_set<std::string_view> theme;
        if (!options.theme.empty()) {
            ReadList themeList = Read(options.theme, placed, {}, meter);
            for (const auto& [text, reason] : themeList.order) theme.insert(text);
            Builder builder(puzzle, std::move(themeList.words), seed, meter);
            Emit(builder, builder.Run(work, true), themeList, result, meter);
            for (const BuildPlacement& p : result.placements) AddToPuzzle(start, p);
        }
        ReadList list = Read(candidates, placed, theme, meter);
        Builder builder(start, std::move(list.words), seed, meter);
        Emit(builder, builder.Run(work, false), list, result, meter);
        meter.Finish();
    } catch (const Cancelled&) {
        result = BuildResult{};
        result.cancelled = true;
    }
    result.workDone = meter.done();
    return result;
}

}  // namespace tg::previous
