#include "previous_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

// How the words are arranged. A layout is the grid with the puzzle's words and some words of
// the list. The first layout is filled greedily: the first word of an empty puzzle goes near the
// middle, then each step takes, among all places where a word not yet in crosses the grid
// legally, the one that scores best (more crossings, fewer new letters, less growth of the used
// rectangle, and a small random part). Then a local search: a few words come out of the current
// layout (a few at random, or all near a random square), together with the words that no longer
// hang together with the rest, and the layout is filled again, the words just taken out last;
// the result replaces the current layout when it holds as many words. The best layout (more
// words, then a larger share of its rectangle covered) is kept. Later the search goes on inside
// the best layout's rectangle less one edge line, to find as good a layout in less room. The
// work is counted in placements evaluated, never in time, so a seed gives the same puzzle
// everywhere.

namespace tg::previous {
namespace {

// Squares are numbered from 0 here: square n of the puzzle is n - 1.
constexpr std::int16_t kFree = -1;   // no word covers the square in that direction
constexpr std::int16_t kFixed = -2;  // a word of the puzzle as it stood covers it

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
    // Bit k of at[c] is set when the word's character k is the capital 'A' + c: where it may
    // cross a letter of the grid.
    std::array<std::uint32_t, 26> at{};
    std::uint32_t letters = 0;  // bit c: the word holds the capital 'A' + c
};

struct Move {
    int word;   // index of the word
    int start;  // first square
    bool across;
};

// The grid with the words of the puzzle as it stood and the builder's words on it.
struct Layout {
    std::array<char, kSquares> letters{};
    // The word covering each square in each direction: the index of a builder's word, kFixed
    // or kFree.
    std::array<std::int16_t, kSquares> across{};
    std::array<std::int16_t, kSquares> down{};
    std::vector<Move> moves;
    int covered = 0;  // squares covered by a word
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
};

// A layout is better with more words, then with more of its used rectangle covered.
bool Better(const Layout& a, const Layout& b) {
    if (a.moves.size() != b.moves.size()) return a.moves.size() > b.moves.size();
    return a.covered * b.Area() > b.covered * a.Area();
}

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A place found for a word, with the number of words it crosses there and the random part of
// its score.
struct Candidate {
    Move move;
    int crossings;
    int noise;
};

// The share of the work, in percent, spent on the whole grid before the block is made smaller,
// and the part of the work each try at a smaller block gets.
constexpr int kFreeShare = 60;
constexpr int kShrinkSlice = 10;

class Builder {
  public:
    Builder(const Puzzle& puzzle, std::vector<Word> words, std::uint32_t seed,
            const BuildOptions& options)
        : words_(std::move(words)), random_(seed), options_(options) {
        ReadPuzzle(puzzle);
    }

    // The best layout found, or nothing when cancelled.
    std::optional<Layout> Run();

    const std::vector<Word>& words() const { return words_; }
    int room() const { return room_; }
    // The moves of a layout in an order in which each crosses a word placed before it.
    std::vector<Move> ConnectedOrder(const Layout& layout) const;

  private:
    void ReadPuzzle(const Puzzle& puzzle);
    int Test(const Layout& layout, const Word& word, int start, bool across, int first);
    // Writes the word into the layout; `added` receives the squares that were empty.
    void Stamp(Layout& layout, const Move& move, std::vector<int>* added = nullptr) const;
    Layout Rebuild(const std::vector<Move>& moves);
    bool PlaceFirst(Layout& layout, std::vector<char>& used, const std::vector<char>* barred);
    // Adds the places where word w crosses the letter of square n in a direction; with once,
    // a place that crosses an earlier square of the word too is left to that square.
    void AddPlaces(const Layout& layout, int w, bool across, int n, bool once);
    void FindAllPlaces(const Layout& layout, const std::vector<char>& used);
    // Brings the places up to date after `move` filled the squares `added`.
    void UpdatePlaces(const Layout& layout, const Move& move, const std::vector<int>& added,
                      const std::vector<char>& used);
    std::int64_t Score(const Layout& layout, const Candidate& candidate) const;
    // Adds words not in the layout, best place first, until none fits: first the words not
    // barred, then all.
    void Fill(Layout& layout, std::vector<char>& used, const std::vector<char>& barred);
    // Takes some words out of the layout and fills it again.
    Layout Perturb(const Layout& layout);
    // Taking a word out leaves the letters of the words that cross it; two of them side by side
    // along its line make a run that is no word. The index of a builder's word on such a pair
    // (the one placed last), or -1 when there is none.
    int SideBySide(const Layout& layout) const;
    // The layout of the kept words that hang together with the puzzle's own (or, in an empty
    // puzzle, with each other), filled.
    Layout Refill(std::vector<Move> kept, const std::vector<char>& barred);
    // Moves on from the current layout until the work done reaches `until`.
    void Search(Layout& current, Layout& best, std::int64_t until);
    // The layout without the words that leave the frame, filled again.
    Layout Within(const Layout& layout);
    void Report();

    std::vector<Word> words_;
    Random random_;
    const BuildOptions& options_;
    Layout base_;
    bool baseHasWords_ = false;
    int room_ = 0;  // words the puzzle can still take
    // The rectangle of rows and columns new words must keep to.
    int frameTop_ = 0, frameLeft_ = 0, frameBottom_ = kRows - 1, frameRight_ = kColumns - 1;
    std::vector<Candidate> candidates_;
    // The squares an across word (0) or a down word (1) may cross, by letter.
    std::array<std::array<std::vector<int>, 26>, 2> spots_;
    std::int64_t evaluations_ = 0;
    std::int64_t reported_ = -1;  // thousands of evaluations last reported
    bool cancelled_ = false;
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

// Tests the word at a first square in a direction. `first` is the position in the word of the
// crossing that led here: a place that also crosses at an earlier position is left to that
// crossing, so that each place is found once. Returns the number of words crossed, or -1.
int Builder::Test(const Layout& layout, const Word& word, int start, bool across, int first) {
    ++evaluations_;
    const auto& letters = layout.letters;
    const int row = start / kColumns;
    const int column = start % kColumns;
    const int step = across ? 1 : kColumns;
    const int side = across ? kColumns : 1;
    const int position = across ? column : row;
    const int lineLength = across ? kColumns : kRows;
    const bool sideBefore = across ? row > 0 : column > 0;
    const bool sideAfter = across ? row < kRows - 1 : column < kColumns - 1;
    const int lastRow = across ? row : row + word.length - 1;
    const int lastColumn = across ? column + word.length - 1 : column;
    if (row < frameTop_ || lastRow > frameBottom_ || column < frameLeft_ ||
        lastColumn > frameRight_)
        return -1;
    // The squares just before and after the word stay empty: it must not run on into letters.
    if (position > 0 && letters[start - step] != ' ') return -1;
    if (position + word.length < lineLength && letters[start + word.length * step] != ' ')
        return -1;
    const auto& same = across ? layout.across : layout.down;
    const auto& other = across ? layout.down : layout.across;
    int crossings = 0;
    bool previousCrossed = false;
    for (int k = 0, n = start; k < word.length; ++k, n += step) {
        const char letter = letters[n];
        if (letter == ' ') {
            // A new letter needs empty squares on both sides across it.
            if ((sideBefore && letters[n - side] != ' ') || (sideAfter && letters[n + side] != ' '))
                return -1;
            previousCrossed = false;
            continue;
        }
        // A filled square is crossed only where a word of the other direction covers it and
        // holds the same capital; two in a row would swallow a run of this direction.
        if (previousCrossed || k < first || !HoldsLetter(letter) || letter != word.text[k] ||
            other[n] == kFree || same[n] != kFree)
            return -1;
        ++crossings;
        previousCrossed = true;
    }
    return crossings;
}

void Builder::Stamp(Layout& layout, const Move& move, std::vector<int>* added) const {
    const Word& word = words_[move.word];
    const int step = move.across ? 1 : kColumns;
    auto& owners = move.across ? layout.across : layout.down;
    const auto& other = move.across ? layout.down : layout.across;
    const auto index = static_cast<std::int16_t>(layout.moves.size());
    if (added) added->clear();
    for (int k = 0, n = move.start; k < word.length; ++k, n += step) {
        if (owners[n] == kFree && other[n] == kFree) ++layout.covered;
        if (added && layout.letters[n] == ' ') added->push_back(n);
        layout.letters[n] = UpperCase(word.text[k]);
        owners[n] = index;
    }
    layout.Extend(move.start, move.start + (word.length - 1) * step);
    layout.moves.push_back(move);
}

Layout Builder::Rebuild(const std::vector<Move>& moves) {
    // Each word written again counts as a placement evaluated.
    evaluations_ += static_cast<std::int64_t>(moves.size());
    Layout layout = base_;
    for (const Move& move : moves) Stamp(layout, move);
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

void Builder::Report() {
    if (!options_.progress || cancelled_) return;
    const std::int64_t thousands = evaluations_ / 1000;
    if (thousands == reported_) return;
    reported_ = thousands;
    const std::int64_t total = std::max<std::int64_t>(1, options_.work / 1000);
    if (!options_.progress(static_cast<int>(std::min(thousands, total)), static_cast<int>(total)))
        cancelled_ = true;
}

// The first word of an empty puzzle: a long word near the middle of the grid.
bool Builder::PlaceFirst(Layout& layout, std::vector<char>& used, const std::vector<char>* barred) {
    int bestScore = 0;
    std::optional<Move> best;
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
        if (used[w] || (barred != nullptr && (*barred)[w])) continue;
        const Word& word = words_[w];
        for (const bool across : {true, false}) {
            const int columns = across ? kColumns - word.length + 1 : kColumns;
            const int rows = across ? kRows : kRows - word.length + 1;
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    const int start = row * kColumns + column;
                    if (Test(layout, word, start, across, 0) != 0) continue;
                    // Twice the distance of the word's middle from the grid's middle.
                    const int dx = 2 * column + (across ? word.length - 1 : 0) - (kColumns - 1);
                    const int dy = 2 * row + (across ? 0 : word.length - 1) - (kRows - 1);
                    const int score =
                        64 * word.length - 8 * (std::abs(dx) + std::abs(dy)) + random_.Below(64);
                    if (!best || score > bestScore) {
                        bestScore = score;
                        best = Move{w, start, across};
                    }
                }
            }
        }
    }
    if (!best) return false;
    Stamp(layout, *best);
    used[best->word] = 1;
    return true;
}

void Builder::AddPlaces(const Layout& layout, int w, bool across, int n, bool once) {
    const Word& word = words_[w];
    const int position = across ? n % kColumns : n / kColumns;
    const int lineLength = across ? kColumns : kRows;
    const int step = across ? 1 : kColumns;
    for (std::uint32_t mask = word.at[layout.letters[n] - 'A']; mask != 0; mask &= mask - 1) {
        const int k = std::countr_zero(mask);
        if (k > position || position - k + word.length > lineLength) continue;
        const int start = n - k * step;
        const int crossings = Test(layout, word, start, across, once ? k : 0);
        if (crossings > 0)
            candidates_.push_back({{w, start, across}, crossings, random_.Below(24)});
    }
}

void Builder::FindAllPlaces(const Layout& layout, const std::vector<char>& used) {
    candidates_.clear();
    for (auto& byLetter : spots_) {
        for (auto& squares : byLetter) squares.clear();
    }
    for (int n = 0; n < kSquares; ++n) {
        if (!HoldsLetter(layout.letters[n])) continue;
        const int c = layout.letters[n] - 'A';
        const bool acrossFree = layout.across[n] == kFree;
        const bool downFree = layout.down[n] == kFree;
        if (acrossFree && !downFree) spots_[0][c].push_back(n);
        if (downFree && !acrossFree) spots_[1][c].push_back(n);
    }
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
        if (used[w]) continue;
        for (int d = 0; d < 2; ++d) {
            for (std::uint32_t letters = words_[w].letters; letters != 0; letters &= letters - 1) {
                for (const int n : spots_[d][std::countr_zero(letters)])
                    AddPlaces(layout, w, d == 0, n, true);
            }
        }
    }
}

void Builder::UpdatePlaces(const Layout& layout, const Move& move, const std::vector<int>& added,
                           const std::vector<char>& used) {
    auto extent = [this](const Move& m, int& top, int& left, int& bottom, int& right) {
        const int length = words_[m.word].length;
        top = m.start / kColumns;
        left = m.start % kColumns;
        bottom = top + (m.across ? 0 : length - 1);
        right = left + (m.across ? length - 1 : 0);
    };
    int top, left, bottom, right;
    extent(move, top, left, bottom, right);
    std::size_t kept = 0;
    for (const Candidate& candidate : candidates_) {
        if (candidate.move.word == move.word) continue;
        int t, l, b, r;
        extent(candidate.move, t, l, b, r);
        // Its test reads its own squares and their neighbours: a place away from the new word
        // is as it was; one on its squares is found again below if it crosses it.
        const bool near = t - 1 <= bottom && b + 1 >= top && l - 1 <= right && r + 1 >= left;
        const bool overlaps = t <= bottom && b >= top && l <= right && r >= left;
        if (overlaps) continue;
        if (near && Test(layout, words_[candidate.move.word], candidate.move.start,
                         candidate.move.across, 0) < 0)
            continue;
        candidates_[kept++] = candidate;
    }
    candidates_.resize(kept);
    for (const int n : added) {
        if (!HoldsLetter(layout.letters[n])) continue;
        const std::uint32_t letter = 1u << (layout.letters[n] - 'A');
        for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
            if (words_[w].letters & letter && !used[w])
                AddPlaces(layout, w, !move.across, n, false);
        }
    }
}

std::int64_t Builder::Score(const Layout& layout, const Candidate& candidate) const {
    const Move& move = candidate.move;
    const int length = words_[move.word].length;
    const int last = move.start + (length - 1) * (move.across ? 1 : kColumns);
    const int area = (std::max(layout.maxRow, last / kColumns) -
                      std::min(layout.minRow, move.start / kColumns) + 1) *
                     (std::max(layout.maxColumn, last % kColumns) -
                      std::min(layout.minColumn, move.start % kColumns) + 1);
    // A crossing saves a square and ties the block together; each new letter takes room, and so
    // does a larger rectangle.
    return 40 * candidate.crossings - 10 * (length - candidate.crossings) -
           2 * (area - layout.Area()) + candidate.noise;
}

void Builder::Fill(Layout& layout, std::vector<char>& used, const std::vector<char>& barred) {
    if (layout.moves.empty() && !baseHasWords_ && room_ > 0) {
        if (!PlaceFirst(layout, used, &barred) && !PlaceFirst(layout, used, nullptr)) return;
    }
    FindAllPlaces(layout, used);
    bool barring = true;
    std::vector<int> added;
    while (static_cast<int>(layout.moves.size()) < room_ && !cancelled_) {
        const Candidate* best = nullptr;
        std::int64_t bestScore = 0;
        for (const Candidate& candidate : candidates_) {
            if (barring && barred[candidate.move.word]) continue;
            const std::int64_t score = Score(layout, candidate);
            if (!best || score > bestScore) {
                best = &candidate;
                bestScore = score;
            }
        }
        if (!best) {
            if (!barring) return;
            barring = false;
            continue;
        }
        const Move move = best->move;
        Stamp(layout, move, &added);
        used[move.word] = 1;
        UpdatePlaces(layout, move, added, used);
        Report();
    }
}

Layout Builder::Perturb(const Layout& layout) {
    std::vector<char> removed(words_.size(), 0);
    std::vector<Move> kept;
    if (random_.Below(2) == 0) {
        // The words near a square of a word chosen at random.
        const Move& centre = layout.moves[random_.Below(static_cast<int>(layout.moves.size()))];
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
                right >= column - width) {
                removed[move.word] = 1;
            } else {
                kept.push_back(move);
            }
        }
    } else {
        // A few words chosen at random.
        kept = layout.moves;
        const int take = 1 + random_.Below(std::min(static_cast<int>(kept.size()), 4));
        for (int i = 0; i < take; ++i) {
            const int j = random_.Below(static_cast<int>(kept.size()));
            removed[kept[j].word] = 1;
            kept.erase(kept.begin() + j);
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

Layout Builder::Refill(std::vector<Move> kept, const std::vector<char>& barred) {
    Layout next = Rebuild(kept);
    for (int drop; (drop = SideBySide(next)) >= 0;) {
        kept.erase(kept.begin() + drop);
        next = Rebuild(kept);
    }
    const std::vector<Move> connected = ConnectedOrder(next);
    if (connected.size() != kept.size()) next = Rebuild(connected);
    std::vector<char> used(words_.size(), 0);
    for (const Move& move : next.moves) used[move.word] = 1;
    Fill(next, used, barred);
    return next;
}

void Builder::Search(Layout& current, Layout& best, std::int64_t until) {
    // Layouts with as many words as the current one replace it, so that the search moves on
    // across equal layouts; the best is kept apart.
    while (!cancelled_ && evaluations_ < until && !current.moves.empty()) {
        Layout next = Perturb(current);
        if (next.moves.size() >= current.moves.size()) current = std::move(next);
        if (Better(current, best)) best = current;
        Report();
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
    return Refill(kept, std::vector<char>(words_.size(), 0));
}

std::optional<Layout> Builder::Run() {
    Report();
    Layout current = base_;
    std::vector<char> used(words_.size(), 0);
    Fill(current, used, std::vector<char>(words_.size(), 0));
    Layout best = current;
    Search(current, best, options_.work * kFreeShare / 100);
    // Then a smaller block: the search goes on in the used rectangle less one of its edge
    // lines (the one with the fewest letters), and each time it finds a better layout there,
    // tries to take off one more.
    std::array<bool, 4> failed{};  // top, bottom, left, right, for the best layout's rectangle
    while (!cancelled_ && evaluations_ < options_.work && !best.moves.empty()) {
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
        if (side < 0) break;
        frameTop_ = best.minRow + (side == 0 ? 1 : 0);
        frameBottom_ = best.maxRow - (side == 1 ? 1 : 0);
        frameLeft_ = best.minColumn + (side == 2 ? 1 : 0);
        frameRight_ = best.maxColumn - (side == 3 ? 1 : 0);
        const Layout before = best;
        current = Within(best);
        if (Better(current, best)) best = current;
        Search(current, best, std::min(options_.work, evaluations_ + options_.work / kShrinkSlice));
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
    Search(current, best, options_.work);
    if (cancelled_) return std::nullopt;
    return best;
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
    std::set<std::string_view> placed;
    for (int i = 0; i < std::clamp(puzzle.WordCount, 0, kWordTableSize); ++i)
        placed.insert(puzzle.Words[i].WordText());
    // Each distinct word once: the ones that may go in, and the ones that may not, in list
    // order.
    std::set<std::string_view> seen;
    std::vector<Word> words;
    std::vector<std::pair<std::string_view, std::optional<LeftOutReason>>> order;
    for (const BuildCandidate& candidate : candidates) {
        const std::string_view text = TrimRight(candidate.word);
        if (!seen.insert(text).second) continue;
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
            for (int k = 0; k < word.length; ++k) {
                if (!HoldsLetter(text[k])) continue;
                word.at[text[k] - 'A'] |= 1u << k;
                word.letters |= 1u << (text[k] - 'A');
            }
            words.push_back(std::move(word));
        }
        order.emplace_back(text, reason);
    }

    Builder builder(puzzle, std::move(words), seed, options);
    const std::optional<Layout> best = builder.Run();
    if (!best) {
        result.cancelled = true;
        return result;
    }
    std::vector<char> used(builder.words().size(), 0);
    for (const Move& move : builder.ConnectedOrder(*best)) {
        const Word& word = builder.words()[move.word];
        used[move.word] = 1;
        result.placements.push_back({word.text, word.clue, move.start + 1, move.across});
    }
    const bool full = static_cast<int>(result.placements.size()) >= builder.room();
    std::size_t next = 0;  // the next word of the builder, in list order
    for (const auto& [text, reason] : order) {
        if (reason) {
            result.leftOut.push_back({std::string(text), *reason});
        } else if (!used[next++]) {
            result.leftOut.push_back(
                {std::string(text), full ? LeftOutReason::kPuzzleFull : LeftOutReason::kNoPlace});
        }
    }
    return result;
}

}  // namespace tg::previous
