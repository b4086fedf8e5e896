#include "model/puzzle_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "model/build_layout.h"
#include "model/build_meter.h"
#include "model/build_search.h"
#include "model/build_words.h"

// Build Puzzle from the words of a list: each distinct word read once with the reason it may
// not be placed, if any; the theme's words laid out first and standing in the puzzle that the
// list then fills, the theme's words that crossed none of the others first, so that words of
// the list join them; the placements of the best layouts in an order that places each word
// across one before it, and every word left out with its reason.

namespace tg {
namespace {

using building::Cancelled;
using building::Layout;
using building::LettersOf;
using building::Meter;
using building::Move;
using building::Searcher;
using building::Word;

// The words of one list, each distinct word once: those the builder may place, and every one
// in list order with the reason it may not be placed, if any.
struct ReadList {
    struct Entry {
        std::string_view text;
        std::optional<LeftOutReason> reason;
        int detail = 0;
    };
    std::vector<Word> words;
    std::vector<Entry> order;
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

// Words in `skip` are passed over without a word: another list accounts for them. The theme's
// words all come first, with a clue or without. The words read go after those of `list`.
ReadList Read(const std::vector<BuildCandidate>& candidates,
              const std::unordered_set<std::string_view>& placed,
              const std::unordered_set<std::string_view>& skip, bool theme, Meter& meter,
              ReadList list = {}) {
    // Room for all at once: growing a vector of hundreds of thousands of words would stall
    // between two reports of progress.
    list.words.reserve(list.words.size() + candidates.size());
    list.order.reserve(list.order.size() + candidates.size());
    TextSet seen(candidates.size());
    for (const BuildCandidate& candidate : candidates) {
        meter.Count();
        const std::string_view text = TrimRight(candidate.word);
        if (skip.contains(text) || !seen.Insert(text)) continue;
        std::optional<LeftOutReason> reason;
        LeftOutReason unplaceable{};
        int detail = 0;
        if (UnplaceableReason(text, unplaceable, detail)) {
            reason = unplaceable;
        } else if (placed.contains(text)) {
            reason = LeftOutReason::kAlreadyPlaced;
        } else {
            Word word;
            word.text = std::string(text);
            word.clue = candidate.clue;
            word.length = static_cast<int>(text.size());
            word.clued = !Trim(candidate.clue).empty();
            word.theme = theme;
            word.rank = building::RankOf(word.length, word.clued, word.theme);
            list.words.push_back(std::move(word));
        }
        list.order.push_back({text, reason, detail});
    }
    return list;
}

// Adds the build's placements of the best layout to the result, and the list's words left out.
// With `carry`, the words that found no place go there instead, with their entries, to be
// placed through the fill.
void Emit(const Searcher& builder, const Layout& best, const ReadList& list, BuildResult& result,
          Meter& meter, ReadList* carry = nullptr) {
    std::vector<char> used(static_cast<std::size_t>(builder.words().size()), 0);
    const std::vector<Move> moves = builder.ConnectedOrder(best);
    for (const Move& move : moves) {
        const Word& word = builder.words()[move.word];
        used[move.word] = 1;
        result.placements.push_back({word.text, word.clue, move.start + 1, move.across});
    }
    const bool full = static_cast<int>(moves.size()) >= builder.room();
    // Which letters the words hold, to tell a word that nothing could cross from one that found
    // no place; and whether words with a clue went in.
    std::array<int, 26> holding{};
    for (const Word& word : builder.words().words()) {
        const std::uint32_t letters = LettersOf(word.text);
        for (int c = 0; c < 26; ++c) holding[c] += (letters >> c) & 1;
    }
    const std::uint32_t inGrid = builder.BaseLetters();
    const bool cluedPlaced = std::any_of(moves.begin(), moves.end(), [&](const Move& move) {
        return builder.words()[move.word].clued;
    });
    result.leftOut.reserve(result.leftOut.size() + list.order.size());
    std::size_t next = 0;  // the next word of the builder, in list order
    for (const auto& entry : list.order) {
        meter.Count();
        if (entry.reason) {
            result.leftOut.push_back({std::string(entry.text), *entry.reason, entry.detail});
            continue;
        }
        const Word& word = builder.words()[static_cast<int>(next)];
        if (used[next++]) continue;
        if (carry) {
            carry->words.push_back(word);
            carry->order.push_back(entry);
            continue;
        }
        const std::uint32_t letters = LettersOf(word.text);
        bool shares = (letters & inGrid) != 0;
        for (int c = 0; c < 26 && !shares; ++c) shares = (letters >> c & 1) && holding[c] > 1;
        LeftOutReason reason = LeftOutReason::kNoPlace;
        if (full) {
            reason = LeftOutReason::kPuzzleFull;
        } else if (!shares) {
            reason = LeftOutReason::kSharesNoLetter;
        } else if (!word.theme && !word.clued && cluedPlaced) {
            reason = LeftOutReason::kNoClue;
        }
        result.leftOut.push_back({std::string(entry.text), reason});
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

BuildResult BuildPuzzle(const Puzzle& puzzle, const std::vector<BuildCandidate>& candidates,
                        std::uint32_t seed, const BuildOptions& options) {
    BuildResult result;
    Meter meter(options.progress);
    const std::int64_t work = std::max<std::int64_t>(1, options.work);
    const std::int64_t phase = building::RunUnits(work);
    const auto entries = static_cast<std::int64_t>(options.theme.size() + candidates.size());
    meter.SetTotal(3 * entries + phase + (options.theme.empty() ? 0 : phase));
    try {
        std::unordered_set<std::string_view> placed;
        for (int i = 0; i < std::clamp(puzzle.WordCount, 0, kWordTableSize); ++i)
            placed.insert(puzzle.Words[i].WordText());
        // The theme first, built alone; its words then stand in the puzzle the list fills. Its
        // words that found no place among the others come first in the fill, which joins them.
        Puzzle start = puzzle;
        std::unordered_set<std::string_view> theme;
        ReadList apart;
        if (!options.theme.empty()) {
            ReadList themeList = Read(options.theme, placed, {}, true, meter);
            for (const auto& entry : themeList.order) theme.insert(entry.text);
            Searcher builder(puzzle, std::move(themeList.words), seed, meter);
            Emit(builder, builder.Run(work, true), themeList, result, meter, &apart);
            for (const BuildPlacement& p : result.placements) AddToPuzzle(start, p);
        }
        ReadList list = Read(candidates, placed, theme, false, meter, std::move(apart));
        Searcher builder(start, std::move(list.words), seed, meter);
        Emit(builder, builder.Run(work, false), list, result, meter);
        meter.Finish();
    } catch (const Cancelled&) {
        result = BuildResult{};
        result.cancelled = true;
    }
    result.workDone = meter.done();
    return result;
}

}  // namespace tg
