// The builder's layouts: the order it keeps them in and the checks that say where a word goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/build_layout.h"
#include "model/build_meter.h"
#include "model/build_words.h"

namespace tg::building {
namespace {

Word MakeWord(const std::string& text, bool theme = false) {
    Word word;
    word.text = text;
    word.length = static_cast<int>(text.size());
    word.clued = true;
    word.theme = theme;
    word.rank = RankOf(word.length, true, theme);
    return word;
}

// Squares from 0: row r, column c.
constexpr int At(int row, int column) {
    return row * kColumns + column;
}

class LayoutTest : public ::testing::Test {
  protected:
    LayoutTest()
        : table({MakeWord("HORSE"), MakeWord("HAT"), MakeWord("EGG"), MakeWord("SO"),
                 MakeWord("QUIZ", true), MakeWord("ROT"), MakeWord("TOE")},
                1, meter) {}
    // An empty base with the moves stamped in turn.
    Layout With(const std::vector<Move>& moves) {
        return Rebuild(ReadBase(Puzzle()).layout, moves, table, meter);
    }
    Meter meter{nullptr};
    WordTable table;
};

constexpr int kHorse = 0, kHat = 1, kEgg = 2, kSo = 3, kQuiz = 4, kRot = 5, kToe = 6;

// HORSE across at row 5 from column 5, HAT down through its H, EGG down through its E.
const Move horse{kHorse, At(5, 5), true};
const Move hat{kHat, At(5, 5), false};
const Move egg{kEgg, At(5, 9), false};

// Layouts are kept by theme words, then words of three letters or more, then letters, then
// fewer two-letter words, then the share of their rectangle covered.
TEST_F(LayoutTest, TheOrderOfLayouts) {
    struct Case {
        const char* name;
        std::vector<Move> better;
        std::vector<Move> worse;
    };
    const Case cases[] = {
        {"more theme words", {{kQuiz, At(2, 2), true}}, {horse, hat}},
        {"more longer words", {horse, hat, egg}, {horse, hat}},
        {"more letters", {horse, hat}, {{kRot, At(5, 5), true}, {kToe, At(5, 6), false}}},
        {"fewer two-letter words", {horse}, {{kHat, At(5, 5), false}, {kSo, At(5, 8), false}}},
        {"a denser rectangle", {horse, hat}, {horse, {kHat, At(9, 2), true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout a = With(c.better), b = With(c.worse);
        EXPECT_TRUE(Better(a, b));
        EXPECT_FALSE(Better(b, a));
        EXPECT_FALSE(Better(a, a));
    }
}

// Stamping writes the word's capitals, covers its squares, grows the rectangle and counts it.
TEST_F(LayoutTest, StampingAWord) {
    const Layout layout = With({horse, hat});
    EXPECT_EQ(std::string(layout.letters.begin() + At(5, 5), layout.letters.begin() + At(5, 10)),
              "HORSE");
    EXPECT_EQ(layout.letters[At(6, 5)], 'A');
    EXPECT_EQ(layout.letters[At(7, 5)], 'T');
    EXPECT_EQ(layout.covered, 7);
    EXPECT_EQ(layout.Area(), 3 * 5);
    EXPECT_EQ(layout.longWords, 2);
    EXPECT_EQ(layout.wordLetters, 8);
    EXPECT_EQ(layout.across[At(5, 5)], 0);
    EXPECT_EQ(layout.down[At(5, 5)], 1);
    EXPECT_EQ(layout.down[At(5, 6)], kFree);
}

// Where a word may go beside HORSE and HAT: across a letter of a word of the other direction,
// letter for letter, never beside another word, inside the frame.
TEST_F(LayoutTest, WhereAWordFits) {
    const Layout layout = With({horse, hat});
    struct Case {
        const char* name;
        int word;
        int start;
        bool across;
        Frame frame;
        bool fits;
    };
    const Case cases[] = {
        {"down through the E", kEgg, At(5, 9), false, {}, true},
        {"down ending on the E", kToe, At(3, 9), false, {}, true},
        {"a letter that clashes", kRot, At(5, 9), false, {}, false},
        {"across the A of HAT", kHat, At(6, 4), true, {}, false},  // A then T beside HORSE's O
        {"crossing nothing", kRot, At(12, 2), true, {}, false},
        {"touching HORSE's end", kRot, At(5, 10), true, {}, false},
        {"beside HAT", kToe, At(6, 6), false, {}, false},
        {"outside the frame", kEgg, At(5, 9), false, {0, 0, 6, kColumns - 1}, false},
        {"off the grid's bottom", kHorse, At(12, 9), false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fits(layout, c.frame, table[c.word], c.start, c.across), c.fits);
    }
    EXPECT_TRUE(FitsAlone(layout, {}, At(12, 2), 5, true));
    EXPECT_FALSE(FitsAlone(layout, {}, At(4, 2), 5, true));  // beside HORSE's row
    EXPECT_FALSE(FitsAlone(layout, {0, 0, 11, kColumns - 1}, At(12, 2), 5, true));
}

// The connected order places each word across one before it; in an empty puzzle a word apart
// from the block is dropped, around the puzzle's words the order starts from those crossing it.
TEST_F(LayoutTest, TheConnectedOrder) {
    const Move quiz{kQuiz, At(12, 2), true};
    const Layout apart = With({egg, quiz, horse, hat});
    EXPECT_EQ(ConnectedOrder(apart, table, false), (std::vector<Move>{egg, horse, hat}));

    Puzzle puzzle;
    puzzle.WordCount = 1;
    StoreFixed(puzzle.Words[0].Word, "HORSE");
    puzzle.Words[0].Across = kTrue;
    puzzle.Words[0].StartCell = static_cast<std::int16_t>(At(5, 5) + 1);
    for (int k = 0; k < 5; ++k) puzzle.Cells[At(5, 5) + k + 1].Letter = "HORSE"[k];
    const Base base = ReadBase(puzzle);
    EXPECT_TRUE(base.hasWords);
    EXPECT_EQ(base.room, kMaxPlacedWords - 1);
    EXPECT_EQ(base.layout.across[At(5, 7)], kFixed);
    // TOE across through HAT's T, then HAT down through the puzzle's H.
    const Move toe{kToe, At(7, 5), true};
    const Layout around = Rebuild(base.layout, {toe, hat}, table, meter);
    EXPECT_EQ(ConnectedOrder(around, table, true), (std::vector<Move>{hat, toe}));
}

// Taking a word out may leave the letters of the words crossing it side by side: the later of
// the builder's words on such a pair is named; the puzzle's own pairs are left alone.
TEST_F(LayoutTest, LettersLeftSideBySide) {
    // HAT, SO and EGG down from HORSE's H, S and E, without HORSE: S and E stand side by side.
    const Move so{kSo, At(5, 8), false};
    const Layout empty = ReadBase(Puzzle()).layout;
    EXPECT_EQ(SideBySide(With({horse, hat, egg}), empty), -1);
    EXPECT_EQ(SideBySide(With({hat, so, egg}), empty), 2);
}

}  // namespace
}  // namespace tg::building
