#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "commands/session.h"
#include "export/export_grid.h"
#include "fakes.h"
#include "model/main_form.h"
#include "model/puzzle_builder.h"
#include "model/puzzle_check.h"
#include "platform/null_surface.h"

namespace tg {

// Failures show the words and where they go.
static void PrintTo(const LeftOutWord& left, std::ostream* out) {
    *out << '"' << left.word << "\" " << LeftOutText(left.reason, left.detail);
}
static void PrintTo(const BuildPlacement& p, std::ostream* out) {
    *out << p.word << (p.across ? " across from " : " down from ") << p.start;
}

namespace test {
namespace {

// Little work: the first arrangement and a few dozen changes to it.
constexpr std::int64_t kSmallWork = 30'000;

// A word placed before the build: its text, first square and direction.
struct Put {
    std::string word;
    int square;
    bool across;
};

// A main form started as the window starts, with recording dialogs.
struct Board {
    FakeDialogs dialogs;
    NullSurface surface;
    MainForm form{dialogs, surface};

    Board() { Startup(form, "/nonexistent-start-dir"); }

    // Places the word with the form's own placing, as a double-click does.
    bool Place(const std::string& word, const std::string& clue, int square, bool across) {
        form.puzzle.CurCell = square;
        form.puzzle.AcrossOn = across;
        form.puzzle.DownOn = !across;
        return form.PlaceWordAtCursor(word, clue);
    }
    void PlaceAll(const std::vector<Put>& puts) {
        for (const Put& put : puts) ASSERT_TRUE(Place(put.word, "", put.square, put.across));
    }
};

std::string Capitals(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperCase(c);
    return out;
}

// The squares of a placed word.
std::vector<int> SquaresOf(const PuzzleWord& word) {
    std::vector<int> squares;
    const int step = word.IsAcross() ? 1 : kColumns;
    for (std::size_t k = 0; k < word.WordText().size(); ++k)
        squares.push_back(word.StartCell + static_cast<int>(k) * step);
    return squares;
}

// Places each placement in turn through the form. Each is accepted without a message box,
// changes no square that held anything but a blank, and, unless the puzzle was empty, crosses
// a word placed before it.
::testing::AssertionResult PlaceEach(Board& board, const std::vector<BuildPlacement>& placements) {
    for (const BuildPlacement& p : placements) {
        const Puzzle before = board.form.puzzle;
        if (!board.Place(p.word, p.clue, p.start, p.across))
            return ::testing::AssertionFailure() << p.word << " was refused at " << p.start;
        if (!board.dialogs.boxes.empty())
            return ::testing::AssertionFailure()
                   << p.word << " showed \"" << board.dialogs.boxes[0].text << "\"";
        for (int n = 1; n <= kSquares; ++n) {
            const char was = before.Cells[n].Letter;
            if (was != ' ' && board.form.puzzle.Cells[n].Letter != was)
                return ::testing::AssertionFailure() << p.word << " wrote over square " << n;
        }
        const PuzzleWord& placed = board.form.puzzle.Words[board.form.puzzle.WordCount - 1];
        const std::vector<int> squares = SquaresOf(placed);
        const bool crosses = std::any_of(squares.begin(), squares.end(),
                                         [&](int n) { return before.Cells[n].Letter != ' '; });
        if (before.WordCount > 0 && !crosses)
            return ::testing::AssertionFailure() << p.word << " crosses no word placed before it";
    }
    return ::testing::AssertionSuccess();
}

// The grid as solvers take it: every run of two or more filled squares is exactly one word of
// its direction at its place and every word is such a run; the export accepts the puzzle; the
// words form one block; the puzzle holds at most 149 words.
::testing::AssertionResult CleanConnectedGrid(const Puzzle& puzzle) {
    const std::vector<LetterRun> runs = FindLetterRuns(puzzle);
    for (const LetterRun& run : runs) {
        int words = 0;
        for (int i = 0; i < puzzle.WordCount; ++i) {
            const PuzzleWord& w = puzzle.Words[i];
            if (w.StartCell == run.start && w.IsAcross() == run.across &&
                Capitals(w.WordText()) == run.text)
                ++words;
        }
        if (words != 1)
            return ::testing::AssertionFailure()
                   << "the run " << run.text << " at " << run.start << " is " << words << " words";
    }
    if (static_cast<int>(runs.size()) != puzzle.WordCount)
        return ::testing::AssertionFailure()
               << runs.size() << " runs for " << puzzle.WordCount << " words";
    if (puzzle.WordCount == 0) return ::testing::AssertionSuccess();
    const std::string refusal = BuildExportGrid(puzzle, "Title", "Author").refusal;
    if (!refusal.empty()) return ::testing::AssertionFailure() << refusal;
    // Words sharing a square cross; the block of the first word must hold them all.
    std::vector<char> reached(static_cast<std::size_t>(puzzle.WordCount), 0);
    std::vector<int> queue = {0};
    reached[0] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::vector<int> squares = SquaresOf(puzzle.Words[queue[head]]);
        for (int j = 0; j < puzzle.WordCount; ++j) {
            if (reached[j]) continue;
            const std::vector<int> other = SquaresOf(puzzle.Words[j]);
            if (std::find_first_of(squares.begin(), squares.end(), other.begin(), other.end()) !=
                squares.end()) {
                reached[j] = 1;
                queue.push_back(j);
            }
        }
    }
    if (std::count(reached.begin(), reached.end(), 1) != puzzle.WordCount)
        return ::testing::AssertionFailure() << "the words form more than one block";
    if (puzzle.WordCount > kMaxPlacedWords)
        return ::testing::AssertionFailure() << puzzle.WordCount << " words";
    return ::testing::AssertionSuccess();
}

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A list of `size` words of capitals from a small alphabet, so that they cross often, among
// them now and then a word of small letters, a word with a digit, a word with a blank or a
// Latin-1 letter, a word of one letter, a word longer than a row, a word with trailing blanks,
// a word repeated with another clue, a word of the puzzle.
std::vector<BuildCandidate> RandomList(std::mt19937& random, int size,
                                       const std::vector<std::string>& inPuzzle) {
    const std::string alphabet = "AEIOURSTNLCDPMH";
    auto letters = [&](int length) {
        std::string word;
        for (int k = 0; k < length; ++k) word += alphabet[random() % alphabet.size()];
        return word;
    };
    std::vector<BuildCandidate> list;
    for (int i = 0; i < size; ++i) {
        const int roll = static_cast<int>(random() % 100);
        std::string word;
        if (roll < 4 && !list.empty()) {
            word = list[random() % list.size()].word;
        } else if (roll < 8 && !inPuzzle.empty()) {
            word = inPuzzle[random() % inPuzzle.size()];
        } else if (roll < 10) {
            word = letters(4);
            word.insert(1 + random() % 3, 1, roll % 2 == 0 ? ' ' : '\xD1');
        } else if (roll < 12) {
            word = letters(static_cast<int>(random() % 2));
        } else if (roll < 14) {
            word = letters(21 + static_cast<int>(random() % 3));
        } else {
            word = letters(2 + static_cast<int>(random() % (roll < 30 ? 14 : 8)));
            if (roll < 20) {
                for (char& c : word) c = static_cast<char>(c + 32);
            } else if (roll < 26) {
                word[random() % word.size()] = static_cast<char>('0' + random() % 10);
            } else if (roll < 30) {
                word += "  ";
            }
        }
        list.push_back({word, "Clue " + std::to_string(i) + " of " + word});
    }
    return list;
}

// What the build must say of each distinct word of the list, worked out from the rules: the
// reason it is left out, or nothing when it may be placed.
std::vector<std::pair<std::string, std::optional<LeftOutWord>>> Fates(
    const std::vector<BuildCandidate>& list, const Puzzle& puzzle) {
    std::vector<std::pair<std::string, std::optional<LeftOutWord>>> fates;
    std::set<std::string> seen;
    for (const BuildCandidate& candidate : list) {
        const std::string word(TrimRight(candidate.word));
        if (!seen.insert(word).second) continue;
        std::optional<LeftOutReason> reason;
        int detail = 0;
        bool inPuzzle = false;
        for (int i = 0; i < puzzle.WordCount; ++i) inPuzzle |= puzzle.Words[i].WordText() == word;
        const auto odd = std::find_if_not(word.begin(), word.end(), IsWordCharacter);
        if (odd != word.end() && *odd == '\xD1') {
            reason = LeftOutReason::kForeignLetter;
            detail = 0xD1;
        } else if (odd != word.end()) {
            reason = LeftOutReason::kNotLettersOrDigits;
        } else if (std::any_of(word.begin(), word.end(),
                               [](char c) { return c >= 'a' && c <= 'z'; })) {
            reason = LeftOutReason::kSmallLetters;
        } else if (word.size() < 2) {
            reason = LeftOutReason::kTooShort;
        } else if (word.size() > 20) {
            reason = LeftOutReason::kTooLong;
        } else if (inPuzzle) {
            reason = LeftOutReason::kAlreadyPlaced;
        }
        fates.emplace_back(
            word, reason ? std::optional<LeftOutWord>({word, *reason, detail}) : std::nullopt);
    }
    return fates;
}

// Whether the word holds a capital that the grid or another word that may be placed holds.
bool SharesALetter(const std::string& word,
                   const std::vector<std::pair<std::string, std::optional<LeftOutWord>>>& fates,
                   const Puzzle& puzzle) {
    for (const char c : word) {
        if (c < 'A' || c > 'Z') continue;
        for (int n = 1; n <= kSquares; ++n) {
            if (puzzle.Cells[n].Letter == c) return true;
        }
        for (const auto& [other, fate] : fates) {
            if (!fate && other != word && other.find(c) != std::string::npos) return true;
        }
    }
    return false;
}

// Builds on the board's puzzle, places the result and checks it: the placements and the words
// left out account for each distinct word of the list once, with the reasons the rules give;
// each clue is the first clue given for its word; the grid is clean and in one block; the same
// seed builds the same again.
void BuildAndCheck(Board& board, const std::vector<BuildCandidate>& list, std::uint32_t seed,
                   std::int64_t work = kSmallWork) {
    const Puzzle before = board.form.puzzle;
    const BuildResult result = BuildPuzzle(before, list, seed, {work, {}, {}});
    ASSERT_FALSE(result.cancelled);
    const BuildResult again = BuildPuzzle(before, list, seed, {work, {}, {}});
    EXPECT_EQ(again.placements, result.placements);
    EXPECT_EQ(again.leftOut, result.leftOut);

    std::map<std::string, std::string> firstClue;
    for (const BuildCandidate& c : list) firstClue.emplace(TrimRight(c.word), c.clue);
    const auto fates = Fates(list, before);
    std::set<std::string> placed;
    for (const BuildPlacement& p : result.placements) {
        EXPECT_TRUE(placed.insert(p.word).second) << p.word << " placed twice";
        EXPECT_EQ(p.clue, firstClue[p.word]) << p.word;
        const auto fate = std::find_if(fates.begin(), fates.end(),
                                       [&](const auto& f) { return f.first == p.word; });
        EXPECT_TRUE(fate != fates.end() && !fate->second) << p.word << " may not be placed";
    }
    std::vector<LeftOutWord> expectedLeftOut;
    for (const auto& [word, fate] : fates) {
        if (fate) {
            expectedLeftOut.push_back(*fate);
        } else if (!placed.contains(word)) {
            expectedLeftOut.push_back({word, SharesALetter(word, fates, before)
                                                 ? LeftOutReason::kNoPlace
                                                 : LeftOutReason::kSharesNoLetter});
        }
    }
    EXPECT_EQ(result.leftOut, expectedLeftOut);

    ASSERT_TRUE(PlaceEach(board, result.placements));
    const Puzzle& puzzle = board.form.puzzle;
    EXPECT_TRUE(CleanConnectedGrid(puzzle));
    for (int i = before.WordCount; i < puzzle.WordCount; ++i) {
        std::array<char, kClueWidth> clue;
        StoreFixed(clue, firstClue[std::string(puzzle.Words[i].WordText())]);
        EXPECT_EQ(puzzle.Words[i].Clue, clue);
    }
    // The puzzle check finds every run a word of the puzzle.
    EXPECT_TRUE(CheckPuzzle(board.form));
    EXPECT_TRUE(board.dialogs.boxes.empty());
}

// Random lists on an empty grid, on a grid made by an earlier build, and on a grid holding a
// word with digits and a word crossing it.
TEST(PuzzleBuilder, RandomListsGiveCleanConnectedPuzzles) {
    for (std::uint32_t seed = 1; seed <= 36; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        Board board;
        std::vector<std::string> inPuzzle;
        if (seed % 3 == 1) {
            ASSERT_NO_FATAL_FAILURE(BuildAndCheck(board, RandomList(random, 12, {}), seed + 100));
        } else if (seed % 3 == 2) {
            ASSERT_NO_FATAL_FAILURE(board.PlaceAll({{"R2D2", 125, true}, {"DROID", 127, false}}));
        }
        for (int i = 0; i < board.form.puzzle.WordCount; ++i)
            inPuzzle.emplace_back(board.form.puzzle.Words[i].WordText());
        const int size = 2 + static_cast<int>(random() % 30);
        ASSERT_NO_FATAL_FAILURE(BuildAndCheck(board, RandomList(random, size, inPuzzle), seed));
    }
}

// Big lists at the default work: one on an empty grid, one around words with digits.
TEST(PuzzleBuilder, BigListsAtTheDefaultWork) {
    for (const int size : {250, 500}) {
        SCOPED_TRACE(size);
        std::mt19937 random(static_cast<unsigned>(size));
        Board board;
        if (size == 500) {
            ASSERT_NO_FATAL_FAILURE(board.PlaceAll({{"R2D2", 125, true}, {"DROID", 127, false}}));
        }
        ASSERT_NO_FATAL_FAILURE(
            BuildAndCheck(board, RandomList(random, size, {"DROID"}), 11, kDefaultBuildWork));
        EXPECT_GE(board.form.puzzle.WordCount, 40);
    }
}

// 149 words of digits, or 147 and a word of capitals to cross, in the top rows.
std::vector<Put> CrowdedTop(int digitWords, bool withCrossing) {
    std::vector<Put> puts;
    for (int n = 1, i = 0; i < digitWords; ++n) {
        if (CellColumn(n) <= kColumns - 2) puts.push_back({std::to_string(100 + i++), n, true});
    }
    if (withCrossing) puts.push_back({"CROSSING", SquareAt(13, 3), true});
    return puts;
}

// Fifteen rows of twenty letters each: no square is left.
std::vector<Put> FullGrid() {
    std::vector<Put> puts;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int row = 1; row <= kRows; ++row)
        puts.push_back(
            {letters.substr(static_cast<std::size_t>(row) - 1, 20), SquareAt(row, 1), true});
    return puts;
}

struct Case {
    const char* name;
    std::vector<Put> before;
    std::vector<std::string> words;
    std::set<std::string> placed;
    std::vector<LeftOutWord> leftOut;
};

TEST(PuzzleBuilder, HandBuiltLists) {
    using R = LeftOutReason;
    const Case cases[] = {
        {"one word", {}, {"CROSSWORD"}, {"CROSSWORD"}, {}},
        {"a list that fits whole",
         {},
         {"HORSE", "HAT", "ROT", "EGG"},
         {"HORSE", "HAT", "ROT", "EGG"},
         {}},
        {"a row's length fits, one more does not",
         {},
         {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST"},
         {"ABCDEFGHIJKLMNOPQRST"},
         {{"ABCDEFGHIJKLMNOPQRSTU", R::kTooLong}}},
        {"characters other than letters and digits",
         {},
         {"ICE CREAM", "NI\xD1O", "NI\xC3\x91O", "TAXI", "CAT-", " AXE"},
         {"TAXI"},
         {{"ICE CREAM", R::kNotLettersOrDigits},
          {"NI\xD1O", R::kForeignLetter, 0xD1},
          {"NI\xC3\x91O", R::kForeignLetter, 0xC3},
          {"CAT-", R::kNotLettersOrDigits},
          {" AXE", R::kNotLettersOrDigits}}},
        {"fewer than two characters",
         {},
         {"", "A", "   ", "TAXI"},
         {"TAXI"},
         {{"", R::kTooShort}, {"A", R::kTooShort}}},
        {"trailing blanks and repeats", {}, {"TAXI  ", "TAXI", "AXE", "AXE "}, {"TAXI", "AXE"}, {}},
        {"compared case for case",
         {{"CAT", SquareAt(5, 5), true}},
         {"cat", "CAT", "ACT"},
         {"ACT"},
         {{"cat", R::kSmallLetters}, {"CAT", R::kAlreadyPlaced}}},
        {"digits are never crossed",
         {{"R2D2", SquareAt(5, 5), true}},
         {"R2D2", "K9", "22", "DROID"},
         {"DROID"},
         {{"R2D2", R::kAlreadyPlaced}, {"K9", R::kSharesNoLetter}, {"22", R::kSharesNoLetter}}},
        {"no room left",
         FullGrid(),
         {"AB", "ABC", "BA"},
         {},
         {{"AB", R::kNoPlace}, {"ABC", R::kNoPlace}, {"BA", R::kNoPlace}}},
        {"the puzzle holds 149 words",
         CrowdedTop(149, false),
         {"CAT", "DOG"},
         {},
         {{"CAT", R::kPuzzleFull}, {"DOG", R::kPuzzleFull}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        ASSERT_NO_FATAL_FAILURE(board.PlaceAll(c.before));
        std::vector<BuildCandidate> list;
        for (const std::string& word : c.words) list.push_back({word, "About " + word});
        const Puzzle before = board.form.puzzle;
        const BuildResult result = BuildPuzzle(before, list, 7, {kSmallWork, {}, {}});
        std::set<std::string> placed;
        for (const BuildPlacement& p : result.placements) placed.insert(p.word);
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(result.leftOut, c.leftOut);
        EXPECT_FALSE(result.cancelled);
        ASSERT_TRUE(PlaceEach(board, result.placements));
        if (CleanConnectedGrid(before)) {
            EXPECT_TRUE(CleanConnectedGrid(board.form.puzzle));
        }
    }
}

// Only one word goes in when the words share no letter, or when the puzzle has room for one
// more; which one is the builder's choice.
TEST(PuzzleBuilder, OneWordGoesInWhenNoMoreCan) {
    struct OneCase {
        const char* name;
        std::vector<Put> before;
        std::vector<std::string> words;
        LeftOutReason others;
    };
    const OneCase cases[] = {
        {"no shared letter", {}, {"ABC", "DEF", "GHI", "JKL"}, LeftOutReason::kSharesNoLetter},
        {"room for one word",
         CrowdedTop(147, true),
         {"SIN", "GIN", "CAR", "ION"},
         LeftOutReason::kPuzzleFull},
    };
    for (const OneCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        ASSERT_NO_FATAL_FAILURE(board.PlaceAll(c.before));
        std::vector<BuildCandidate> list;
        for (const std::string& word : c.words) list.push_back({word, ""});
        const BuildResult result = BuildPuzzle(board.form.puzzle, list, 3, {kSmallWork, {}, {}});
        ASSERT_EQ(result.placements.size(), 1u);
        std::vector<LeftOutWord> others;
        for (const std::string& word : c.words) {
            if (word != result.placements[0].word) others.push_back({word, c.others});
        }
        EXPECT_EQ(result.leftOut, others);
        ASSERT_TRUE(PlaceEach(board, result.placements));
        EXPECT_EQ(board.form.puzzle.WordCount, static_cast<int>(c.before.size()) + 1);
    }
}

// A list of `size` different words of 3 to 12 capitals, the same for the same seed.
std::vector<BuildCandidate> MadeUpWords(std::uint32_t seed, int size) {
    std::mt19937 random(seed);
    std::set<std::string> seen;
    std::vector<BuildCandidate> list;
    while (static_cast<int>(list.size()) < size) {
        std::string word(3 + random() % 10, 'A');
        for (char& c : word) c = static_cast<char>('A' + random() % 26);
        if (seen.insert(word).second) list.push_back({word, "Clue of " + word});
    }
    return list;
}

// A fixture list of the tests' own: lines of "WORD","CLUE".
std::vector<BuildCandidate> FixtureList(const std::string& name) {
    std::ifstream in(std::string(TESSAGRAM_FIXTURES) + "/" + name);
    std::vector<BuildCandidate> list;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t close = line.find("\",\"");
        if (line.size() < 4 || line.front() != '"' || close == std::string::npos) continue;
        list.push_back(
            {line.substr(1, close - 1), line.substr(close + 3, line.size() - close - 4)});
    }
    return list;
}

// The order the builder keeps: words of three letters or more, then their letters, then fewer
// two-letter words.
struct Standing {
    int longWords = 0;
    int letters = 0;
    int shortWords = 0;
    auto operator<=>(const Standing&) const = default;
};

Standing StandingOf(const BuildResult& result) {
    Standing standing;
    for (const BuildPlacement& p : result.placements) {
        if (p.word.size() >= 3) {
            ++standing.longWords;
        } else {
            --standing.shortWords;  // fewer is better: counted down
        }
        standing.letters += static_cast<int>(p.word.size());
    }
    return standing;
}

// Progress comes from the first unit on, at most kProgressEvery units apart, up to the whole;
// a cancel at any report returns at once, placing nothing and leaving nothing out.
TEST(PuzzleBuilder, ProgressReportsAndCancels) {
    struct ProgressCase {
        const char* name;
        std::vector<BuildCandidate> list;
        std::int64_t work;
    };
    std::vector<BuildCandidate> small;
    for (const char* word : {"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO"})
        small.push_back({word, ""});
    const ProgressCase cases[] = {
        {"eight words", small, 50'000},
        {"100,000 words", MadeUpWords(9, 100'000), 300'000},
    };
    const Puzzle empty;
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::int64_t, std::int64_t>> reports;
        BuildOptions options;
        options.work = c.work;
        options.progress = [&](std::int64_t done, std::int64_t total) {
            reports.emplace_back(done, total);
            return true;
        };
        const BuildResult whole = BuildPuzzle(empty, c.list, 5, options);
        EXPECT_FALSE(whole.cancelled);
        EXPECT_FALSE(whole.placements.empty());
        ASSERT_GE(reports.size(), 10u);
        EXPECT_LE(reports[0].first, kProgressEvery);
        const std::int64_t total = reports[0].second;
        EXPECT_GE(total, c.work);
        // The last report says the whole is done, when the work ends before its budget.
        for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
            EXPECT_EQ(reports[i].second, total);
            EXPECT_LT(reports[i].first, total);
            EXPECT_GT(reports[i].first, reports[i - 1].first);
            EXPECT_LE(reports[i].first - reports[i - 1].first, kProgressEvery) << "report " << i;
        }
        EXPECT_EQ(reports.back(), std::make_pair(total, total));
        EXPECT_LE(whole.workDone, total);

        for (const std::size_t stopAt : {std::size_t{1}, std::size_t{5}, reports.size() / 2}) {
            std::vector<std::int64_t> seen;
            options.progress = [&](std::int64_t done, std::int64_t) {
                seen.push_back(done);
                return seen.size() < stopAt;
            };
            const BuildResult stopped = BuildPuzzle(empty, c.list, 5, options);
            EXPECT_TRUE(stopped.cancelled);
            EXPECT_TRUE(stopped.placements.empty());
            EXPECT_TRUE(stopped.leftOut.empty());
            ASSERT_EQ(seen.size(), stopAt);
            EXPECT_LE(stopped.workDone - seen.back(), kProgressEvery);
        }
    }
}

// The arrangement ends when its units are used up, the first arrangement too: the build
// returns the best complete layout found by then.
TEST(PuzzleBuilder, TheWorkIsBoundedFromTheFirstWordOn) {
    const std::vector<BuildCandidate> list = MadeUpWords(4, 100'000);
    Board board;
    for (const std::int64_t work : {std::int64_t{120'000}, std::int64_t{400'000}}) {
        SCOPED_TRACE(work);
        const BuildResult result = BuildPuzzle(board.form.puzzle, list, 2, {work, {}, {}});
        // Reading the list counts a unit a word three times; the list has no two-letter words.
        EXPECT_LE(result.workDone, 3 * 100'000 + work);
        EXPECT_FALSE(result.placements.empty());
        Board placed;
        ASSERT_TRUE(PlaceEach(placed, result.placements));
        EXPECT_TRUE(CleanConnectedGrid(placed.form.puzzle));
    }
}

// Words that span most of the grid: once all are in, no smaller block can hold them, and the
// tries at one go on in turn until the work ends; the build still ends within its units.
TEST(PuzzleBuilder, ACrampedLayoutEndsWithinItsWork) {
    const std::vector<BuildCandidate> list = {
        {"KXKXKXKXKXKXKXK", "Across"}, {"ZZZZZZZKZZZZZZZ", "Down"}, {"YYYYYYYKYYYYYYY", "Down"}};
    Board board;
    for (const std::int64_t work : {std::int64_t{1}, std::int64_t{5}, std::int64_t{100},
                                    std::int64_t{5'000}, std::int64_t{200'000}}) {
        SCOPED_TRACE(work);
        const BuildResult result = BuildPuzzle(board.form.puzzle, list, 3, {work, {}, {}});
        EXPECT_LE(result.workDone, static_cast<std::int64_t>(3 * list.size()) + work);
        if (work >= 100) {
            EXPECT_EQ(result.placements.size(), list.size());
        }
        Board placed;
        ASSERT_TRUE(PlaceEach(placed, result.placements));
        EXPECT_TRUE(CleanConnectedGrid(placed.form.puzzle));
    }
}

// A search that holds every word of a handful ends once it stops finding better layouts, long
// before its units are used up; so does one beside a word that nothing can cross, which holds
// every word that can go in together.
TEST(PuzzleBuilder, AFewWordsEndEarlyEvenWithAWordNothingCrosses) {
    const std::vector<BuildCandidate> common = FixtureList("common.tgl");
    ASSERT_GE(common.size(), 5u);
    const Puzzle empty;
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}}) {
        SCOPED_TRACE(size);
        const std::vector<BuildCandidate> few(common.begin(), common.begin() + size);
        const BuildResult result = BuildPuzzle(empty, few, 1);
        EXPECT_EQ(result.placements.size(), size);
        EXPECT_LT(result.workDone, kDefaultBuildWork / 4);
        // A word nothing can cross stays out, and the build ends as early.
        std::vector<BuildCandidate> withOut = few;
        withOut.push_back({"1234", "Digits"});
        const BuildResult full = BuildPuzzle(empty, withOut, 1);
        EXPECT_EQ(full.placements.size(), size);
        EXPECT_LT(full.workDone, kDefaultBuildWork / 4);
        EXPECT_EQ(full.leftOut,
                  (std::vector<LeftOutWord>{{"1234", LeftOutReason::kSharesNoLetter}}));
        Board board;
        ASSERT_TRUE(PlaceEach(board, full.placements));
        EXPECT_TRUE(CleanConnectedGrid(board.form.puzzle));
    }
}

// More words never give a worse puzzle: a list does as well as random halves of it, within two
// words of three letters or more, and the two-letter entries added to a list of common words
// never make its puzzle worse.
TEST(PuzzleBuilder, MoreWordsNeverGiveAWorsePuzzle) {
    const std::vector<BuildCandidate> common = FixtureList("common.tgl");
    const std::vector<BuildCandidate> withTwo = FixtureList("common-and-two-letter.tgl");
    ASSERT_EQ(common.size(), 250u);
    ASSERT_EQ(withTwo.size(), 500u);
    const Puzzle empty;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const BuildResult whole = BuildPuzzle(empty, withTwo, seed);
        std::vector<BuildCandidate> half = withTwo;
        std::shuffle(half.begin(), half.end(), std::mt19937(seed));
        half.resize(half.size() / 2);
        const BuildResult fromHalf = BuildPuzzle(empty, half, seed);
        Standing margin = StandingOf(whole);
        margin.longWords += 2;
        EXPECT_GE(margin, StandingOf(fromHalf));

        const BuildResult commonOnly = BuildPuzzle(empty, common, seed);
        EXPECT_GE(StandingOf(whole), StandingOf(commonOnly));
        EXPECT_GE(whole.placements.size(), commonOnly.placements.size());
        // Two-letter words go in only where no longer word fits: the longer words are placed
        // as without them.
        Board board;
        ASSERT_TRUE(PlaceEach(board, whole.placements));
        EXPECT_TRUE(CleanConnectedGrid(board.form.puzzle));
    }
}

// Theme words are placed first: those that cross each other come first, and every other theme
// word that a word of the list can cross is joined to them through the fill; the list fills the
// grid around them; a theme word in the list is the theme's. A theme word nothing can cross
// says so.
TEST(PuzzleBuilder, EveryThemeWordGoesInThroughTheFill) {
    const std::vector<BuildCandidate> common = FixtureList("common.tgl");
    ASSERT_FALSE(common.empty());
    std::vector<std::vector<BuildCandidate>> themes;
    for (int t = 0; t < 3; ++t) {
        std::vector<BuildCandidate> theme;
        for (int k = 0; k < 5; ++k)
            theme.push_back(common[static_cast<std::size_t>(37 * t + 11 * k)]);
        themes.push_back(theme);
    }
    // Words that share no letter with each other; one without a clue, one of small letters,
    // one of digits that nothing can cross.
    themes.push_back({{"JAZZ", "Music"}, {"SWING", ""}, {"BEBOP", "Style"}});
    themes.push_back({{"LYMPH", "Fluid"},
                      {"JAZZ", "Music"},
                      {"QUICK", "Fast"},
                      {"FROWN", "Scowl"},
                      {"VEST", "Garment"}});
    themes.push_back(
        {{"HORSE", "Steed"}, {"HATS", ""}, {"QUIZ", "Test"}, {"goat", ""}, {"1999", ""}});
    const Puzzle empty;
    for (const std::vector<BuildCandidate>& theme : themes) {
        SCOPED_TRACE(theme[0].word);
        for (const std::uint32_t seed : {1u, 3u}) {
            SCOPED_TRACE(seed);
            BuildOptions options;
            options.theme = theme;
            options.work = 400'000;
            const BuildResult result = BuildPuzzle(empty, common, seed, options);
            std::set<std::string> themeWords, placed;
            for (const BuildCandidate& c : theme) themeWords.insert(c.word);
            for (const BuildPlacement& p : result.placements) placed.insert(p.word);
            // The theme's own block comes first.
            ASSERT_FALSE(result.placements.empty());
            EXPECT_TRUE(themeWords.contains(result.placements[0].word));
            // Every theme word of capitals that a word of the list shares a letter with is in.
            for (const BuildCandidate& c : theme) {
                const bool crossable =
                    std::all_of(c.word.begin(), c.word.end(),
                                [](char ch) { return ch >= 'A' && ch <= 'Z'; }) &&
                    std::any_of(common.begin(), common.end(), [&](const BuildCandidate& d) {
                        return d.word.find_first_of(c.word) != std::string::npos;
                    });
                EXPECT_EQ(placed.contains(c.word), crossable) << c.word;
            }
            EXPECT_GT(result.placements.size(), themeWords.size() + 10);
            // The theme's words left out, then the list's; none twice.
            std::set<std::string> leftOut;
            for (const LeftOutWord& left : result.leftOut)
                EXPECT_TRUE(leftOut.insert(left.word).second) << left.word;
            EXPECT_EQ(placed.size() + leftOut.size(),
                      themeWords.size() + common.size() -
                          std::count_if(theme.begin(), theme.end(), [&](const BuildCandidate& c) {
                              return std::any_of(
                                  common.begin(), common.end(),
                                  [&](const BuildCandidate& d) { return d.word == c.word; });
                          }));
            Board board;
            ASSERT_TRUE(PlaceEach(board, result.placements));
            EXPECT_TRUE(CleanConnectedGrid(board.form.puzzle));
        }
    }
    // In the last theme, goat has small letters and nothing crosses 1999.
    BuildOptions options;
    options.theme = themes.back();
    options.work = 400'000;
    const BuildResult last = BuildPuzzle(empty, common, 3, options);
    EXPECT_EQ(last.leftOut[0], (LeftOutWord{"goat", LeftOutReason::kSmallLetters}));
    EXPECT_EQ(last.leftOut[1], (LeftOutWord{"1999", LeftOutReason::kSharesNoLetter}));
}

// Without the fill, words that cross none of the others stay out, and say so.
TEST(PuzzleBuilder, WithoutTheFillWordsApartStayOut) {
    const Puzzle empty;
    const BuildResult result =
        BuildPuzzle(empty, {{"JAZZ", "Music"}, {"SWING", ""}, {"BEBOP", "Style"}, {"BOP", ""}}, 2,
                    {kSmallWork, {}, {}});
    std::set<std::string> placed;
    for (const BuildPlacement& p : result.placements) placed.insert(p.word);
    EXPECT_EQ(placed, (std::set<std::string>{"BEBOP", "BOP"}));
    EXPECT_EQ(result.leftOut,
              (std::vector<LeftOutWord>{{"JAZZ", LeftOutReason::kSharesNoLetter},
                                        {"SWING", LeftOutReason::kSharesNoLetter}}));
}

// Words with a clue go in before words without one: the clued words are placed as without the
// others, which only fill in around them.
TEST(PuzzleBuilder, WordsWithoutAClueComeLast) {
    const std::vector<BuildCandidate> clued = FixtureList("common.tgl");
    std::vector<BuildCandidate> list = clued;
    for (const BuildCandidate& c : MadeUpWords(12, 250)) list.push_back({c.word, ""});
    const Puzzle empty;
    for (const std::uint32_t seed : {4u, 5u}) {
        SCOPED_TRACE(seed);
        const BuildResult result = BuildPuzzle(empty, list, seed, {200'000, {}, {}});
        const BuildResult cluedOnly = BuildPuzzle(empty, clued, seed, {200'000, {}, {}});
        std::size_t withClue = 0;
        for (const BuildPlacement& p : result.placements) withClue += !p.clue.empty();
        EXPECT_GE(withClue, cluedOnly.placements.size());
        EXPECT_GT(result.placements.size(), withClue);
    }
}

// Each reason reads on its own after the word, and names what it must.
TEST(PuzzleBuilder, EachReasonHasItsOwnText) {
    using R = LeftOutReason;
    const std::pair<LeftOutWord, std::string> cases[] = {
        {{"moose", R::kNotInList}, "is not in the word list"},
        {{"HORSE", R::kNamedAgain, 3}, "is named 3 times"},
        {{"ICE CREAM", R::kNotLettersOrDigits}, "holds a character other than a letter or a digit"},
        {{"CAF\xC9", R::kForeignLetter, 0xC9}, "holds \xC9, which the grid cannot hold"},
        {{"lamb", R::kSmallLetters},
         "has small letters, which the grid shows as capitals: the puzzle check would not know "
         "the word"},
        {{"A", R::kTooShort}, "has fewer than two letters"},
        {{"ABCDEFGHIJKLMNOPQRSTU", R::kTooLong}, "is longer than a row of the grid"},
        {{"CAT", R::kAlreadyPlaced}, "is in the puzzle already"},
        {{"HEN", R::kNoClue}, "has no clue, and the words with a clue went in first"},
        {{"JAZZ", R::kSharesNoLetter}, "shares no letter with the other words"},
        {{"OWL", R::kNoPlace}, "found no place among the other words"},
        {{"DOG", R::kPuzzleFull}, "did not go in: the puzzle holds 149 words"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(LeftOutText(left.reason, left.detail), text);
}

}  // namespace
}  // namespace test
}  // namespace tg
