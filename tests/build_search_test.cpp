// The builder's fill and search, on layouts of their own: every layout they keep obeys the
// rules of placing, and the search keeps to its order of layouts.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "model/build_fill.h"
#include "model/build_layout.h"
#include "model/build_meter.h"
#include "model/build_search.h"
#include "model/build_words.h"

namespace tg::building {
namespace {

std::vector<Word> Words(const std::vector<std::string>& texts, bool clued = true) {
    std::vector<Word> words;
    for (const std::string& text : texts) {
        Word word;
        word.text = text;
        word.length = static_cast<int>(text.size());
        word.clued = clued;
        word.rank = RankOf(word.length, clued, false);
        words.push_back(word);
    }
    return words;
}

// Whether each move, in the connected order, fits the layout of the moves before it (the first
// of an empty grid on blank squares), so that placing them in turn passes every check.
::testing::AssertionResult Legal(const Layout& layout, const WordTable& words) {
    const std::vector<Move> order = ConnectedOrder(layout, words, false);
    if (order.size() != layout.moves.size())
        return ::testing::AssertionFailure() << "the words form more than one block";
    Meter meter(nullptr);
    Layout built = ReadBase(Puzzle()).layout;
    for (const Move& move : order) {
        const Word& word = words[move.word];
        const bool fits = built.moves.empty()
                              ? FitsAlone(built, {}, move.start, word.length, move.across)
                              : Fits(built, {}, word, move.start, move.across);
        if (!fits) return ::testing::AssertionFailure() << word.text << " does not fit";
        Stamp(built, move, word);
    }
    if (built.letters != layout.letters) return ::testing::AssertionFailure() << "other letters";
    return ::testing::AssertionSuccess();
}

const std::vector<std::string> kAnimals = {"HORSE", "ZEBRA", "TIGER", "OTTER", "CAMEL",
                                           "RAVEN", "EAGLE", "SNAKE", "GOOSE", "MOOSE"};

// A fill of an empty grid places words in one legal block, until no free word fits.
TEST(BuildFill, FillsAnEmptyGridWithALegalBlock) {
    Meter meter(nullptr);
    const Base base = ReadBase(Puzzle());
    WordTable words(Words(kAnimals), 4, meter);
    words.TakeUpTo(kRanks - 1);
    Random random(4);
    Filler filler(words, base, random, meter);
    Layout layout = base.layout;
    filler.Fill(layout, {0});
    EXPECT_GE(layout.moves.size(), 6u);
    EXPECT_TRUE(Legal(layout, words));
    // The fill leaves every word free again.
    for (int w = 0; w < words.size(); ++w) EXPECT_TRUE(words.Free(w)) << w;
    // Filling the full layout again adds nothing.
    Layout again = layout;
    filler.Fill(again, {});
    EXPECT_EQ(again.moves, layout.moves);
}

// Words barred from a fill go in only where no other word fits.
TEST(BuildFill, BarredWordsComeLast) {
    Meter meter(nullptr);
    const Base base = ReadBase(Puzzle());
    WordTable words(Words({"HORSE", "HOSE", "HERO"}), 2, meter);
    words.TakeUpTo(kRanks - 1);
    Random random(2);
    Filler filler(words, base, random, meter);
    Layout layout = base.layout;
    // HORSE, the longest, would go first; barred, it comes after the others.
    filler.Fill(layout, {0});
    ASSERT_GE(layout.moves.size(), 2u);
    EXPECT_NE(layout.moves[0].word, 0);
    EXPECT_NE(layout.moves[1].word, 0);
    EXPECT_TRUE(Legal(layout, words));
}

// The search returns a legal layout, the same for the same seed, and as good by its order as
// the first fill.
TEST(BuildSearch, TheSearchKeepsALegalLayoutAtLeastAsGoodAsTheFirst) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Meter meter(nullptr);
        Searcher searcher(Puzzle(), Words(kAnimals), seed, meter);
        const Layout best = searcher.Run(200'000, false);
        EXPECT_TRUE(Legal(best, searcher.words()));

        Meter again(nullptr);
        Searcher same(Puzzle(), Words(kAnimals), seed, again);
        EXPECT_EQ(same.Run(200'000, false).moves, best.moves);

        Meter first(nullptr);
        Searcher once(Puzzle(), Words(kAnimals), seed, first);
        EXPECT_FALSE(Better(once.Run(1, false), best));
    }
}

// The most words one layout can hold is the largest group of words linked through shared
// letters, tier by tier; in a puzzle with words, the group of the puzzle's letters. A search of
// words that cannot all hang together ends as soon as it holds that many, well within its work.
TEST(BuildSearch, TheWordsThatCanHangTogether) {
    struct Case {
        const char* name;
        std::vector<Word> words;
        std::string inGrid;  // letters of the puzzle's words
        std::array<int, kTiers> most;
    };
    std::vector<Word> tiers = Words({"HORSE", "HAT"});
    for (const Word& word : Words({"BUZZ", "ZIG", "FIZZ"}, false)) tiers.push_back(word);
    tiers.push_back(Words({"UT"})[0]);  // joins the groups of U and of T
    const Case cases[] = {
        {"no letter shared", Words({"JAZZ", "SWING", "BEBOP"}), "", {1, 1, 1}},
        {"two of four linked", Words({"JAZZ", "SWING", "BEBOP", "BOP"}), "", {2, 2, 2}},
        {"each tier with those before it", tiers, "", {2, 3, 6}},
        {"nothing crosses the puzzle", Words({"HORSE", "JUMP", "DOG"}), "CAT", {0, 0, 0}},
        {"linked to the puzzle", Words({"HORSE", "JUMP", "DOG", "TOE"}), "CAT", {3, 3, 3}},
        {"digits cross nothing", Words({"1999", "2000"}), "", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Meter meter(nullptr);
        const WordTable table(c.words, 1, meter);
        EXPECT_EQ(WordsThatHangTogether(table, LettersOf(c.inGrid), !c.inGrid.empty()), c.most);
    }
    Meter meter(nullptr);
    Searcher searcher(Puzzle(), Words({"JAZZ", "SWING", "BEBOP", "BOP"}), 1, meter);
    const Layout best = searcher.Run(2'000'000, false);
    EXPECT_EQ(best.moves.size(), 2u);
    EXPECT_LT(meter.done(), 200'000);
}

}  // namespace
}  // namespace tg::building
