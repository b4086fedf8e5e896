// The builder's words: their index by letters and the table of the words a fill may still take.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/build_meter.h"
#include "model/build_words.h"

namespace tg::building {
namespace {

Word MakeWord(const std::string& text, bool clued, bool theme = false) {
    Word word;
    word.text = text;
    word.length = static_cast<int>(text.size());
    word.clued = clued;
    word.theme = theme;
    word.rank = RankOf(word.length, clued, theme);
    return word;
}

// A grid with the letters given at squares from 0.
std::array<char, kSquares> Letters(const std::vector<std::pair<int, char>>& at) {
    std::array<char, kSquares> letters;
    letters.fill(' ');
    for (const auto& [n, c] : at) letters[n] = c;
    return letters;
}

class WordTableTest : public ::testing::Test {
  protected:
    Meter meter{nullptr};
    Random random{7};
};

// A place takes only the words with its letters at its squares, free ones only, theme words
// before words with a clue before words without one; a word used is free again afterwards.
TEST_F(WordTableTest, LookupTakesFreeWordsThatFitInRankOrder) {
    WordTable table({MakeWord("CAT", false), MakeWord("DOG", true), MakeWord("COT", true),
                     MakeWord("CUT", true, true), MakeWord("CATS", true)},
                    3, meter);
    EXPECT_EQ(meter.done(), 5);  // a unit a word indexed
    table.TakeUpTo(kRanks - 1);
    // C at square 40 and T at 42: three squares across from 40.
    const auto letters = Letters({{40, 'C'}, {42, 'T'}});
    std::vector<std::string> taken;
    for (int w; (w = table.Lookup(letters, 40, 3, true, random, meter)) >= 0;) {
        taken.push_back(table[w].text);
        table.SetUsed(w, true);
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"CUT", "COT", "CAT"}));
    // Down from 40, the C alone: CAT, COT and CUT fit, as no other letter is fixed.
    EXPECT_LT(table.Lookup(Letters({{40, 'C'}}), 40, 3, false, random, meter), 0);
    table.SetUsed(0, false);
    EXPECT_EQ(table.Lookup(Letters({{40, 'C'}}), 40, 3, false, random, meter), 0);
}

// The table of free words says which lengths hold a letter at a position among the free words
// of the ranks taken; it follows the words as they are used, barred and given back.
TEST_F(WordTableTest, TheTableOfFreeWordsFollowsTheFill) {
    WordTable table({MakeWord("CAT", true), MakeWord("CART", true), MakeWord("COT", false)}, 1,
                    meter);
    const int c = 'C' - 'A', t = 'T' - 'A';
    table.TakeUpTo(RankOf(3, true, false));  // the words with a clue only
    EXPECT_EQ(table.LengthsWith(0, c), (1u << 3) | (1u << 4));
    EXPECT_EQ(table.LengthsWith(2, t), 1u << 3);
    EXPECT_EQ(table.longest(), 4);
    EXPECT_FALSE(table.Free(2));
    table.SetUsed(0, true);
    EXPECT_EQ(table.LengthsWith(2, t), 0u);
    EXPECT_EQ(table.LengthsWith(0, c), 1u << 4);

    table.TakeUpTo(kRanks - 1);  // all: COT counts now, CAT stays used
    EXPECT_EQ(table.LengthsWith(2, t), 1u << 3);
    table.Bar({2});
    EXPECT_TRUE(table.barring());
    EXPECT_FALSE(table.Free(2));
    EXPECT_EQ(table.LengthsWith(2, t), 0u);
    EXPECT_LT(table.Lookup(Letters({{2, 'T'}}), 0, 3, true, random, meter), 0);
    // While the barred words' places are looked for, the table holds them alone.
    std::uint32_t during = 0;
    table.EndBarring({2}, [&] { during = table.LengthsWith(0, c); });
    EXPECT_EQ(during, 1u << 3);
    EXPECT_FALSE(table.barring());
    EXPECT_TRUE(table.Free(2));
    EXPECT_EQ(table.LengthsWith(0, c), (1u << 3) | (1u << 4));
    EXPECT_EQ(table.Lookup(Letters({{2, 'T'}}), 0, 3, true, random, meter), 2);
    // After the fill, every word is free again.
    table.EndFill({0}, {2});
    EXPECT_TRUE(table.Free(0));
    EXPECT_EQ(table.LengthsWith(2, t), 1u << 3);
    EXPECT_EQ(table.TierWords(0), 2);
    EXPECT_EQ(table.TierList(1), std::vector<int>{2});
}

}  // namespace
}  // namespace tg::building
