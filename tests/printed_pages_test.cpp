#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes.h"
#include "form_fixture.h"
#include "print/printed_pages.h"
#include "print/printout_setup.h"

namespace tg::test {
namespace {

// A surface that measures every character at one width.
class EvenWidths : public RecordingSurface {
  public:
    explicit EvenWidths(double width) : width_(width) {}
    double TextWidth(std::string_view text) override {
        return width_ * static_cast<double>(text.size());
    }

  private:
    double width_;
};

std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width - text.size(), ' ');
}

// A list line: the number (after two blanks when it has one digit), a blank and the clue (50
// characters) or the answer (20).
std::string ListLine(int number, const std::string& text, std::size_t field) {
    return (number < 10 ? "  " : "") + std::to_string(number) + " " + Padded(text, field);
}

// Pages printed on a recording surface; texts are measured on another one (120 twips a
// character) and printed lines are 240 twips apart.
class PrintedPages : public FormTest {
  protected:
    PrintedPages() {
        form.PuzzleName = "P7";
        form.DesignerName = "Ann Lee";
    }
    // Adds a word to the table directly; the pages read nothing else.
    void Word(const std::string& text, const std::string& clue, int start, bool across) {
        PuzzleWord& word = form.puzzle.Words[form.puzzle.WordCount++];
        StoreFixed(word.Word, text);
        StoreFixed(word.Clue, clue);
        word.StartCell = static_cast<std::int16_t>(start);
        word.Across = across ? kTrue : kFalse;
    }
    void Print() { PrintPages(form, printer, measure); }

    // The one text printed with exactly these characters.
    const RecordingSurface::TextCall* Text(const std::string& text) const {
        const RecordingSurface::TextCall* found = nullptr;
        for (const auto& call : printer.texts) {
            if (call.text != text) continue;
            EXPECT_EQ(found, nullptr) << "printed twice: " << text;
            found = &call;
        }
        EXPECT_NE(found, nullptr) << "not printed: " << text;
        return found;
    }
    void ExpectText(const std::string& text, double x, double y, int page = 0, bool bold = false) {
        SCOPED_TRACE(text);
        const auto* call = Text(text);
        if (!call) return;
        EXPECT_EQ(call->x, x);
        EXPECT_EQ(call->y, y);
        EXPECT_EQ(call->page, page);
        EXPECT_EQ(call->bold, bold);
    }
    static void ExpectBox(const RecordingSurface::BoxCall& box, double x1, double y1, double x2,
                          double y2) {
        EXPECT_EQ(box.x1, x1);
        EXPECT_EQ(box.y1, y1);
        EXPECT_EQ(box.x2, x2);
        EXPECT_EQ(box.y2, y2);
    }

    RecordingSurface printer;
    RecordingSurface measure;
};

TEST_F(PrintedPages, SquaresAndNumbersAtAWholeGridSize) {
    form.GridSize = 350;
    form.BackgroundStyle = kFillSolid;
    Word("ARM", "Limb", 24, false);  // sorted after CAT
    Word("CAT", "Pet", 23, true);    // column 3, row 2
    Print();
    ASSERT_EQ(printer.boxes.size(), 7u);
    // The background from column 3 to 5 and row 2 to 4.
    ExpectBox(printer.boxes[0], 700, 850, 1750, 1900);
    EXPECT_EQ(printer.boxes[0].fillStyle, kFillSolid);
    EXPECT_EQ(printer.boxes[0].fill, kBlack);
    ExpectBox(printer.boxes[1], 700, 850, 1050, 1200);
    ExpectBox(printer.boxes[2], 1050, 850, 1400, 1200);
    ExpectBox(printer.boxes[3], 1400, 850, 1750, 1200);
    ExpectBox(printer.boxes[4], 1050, 850, 1400, 1200);
    ExpectBox(printer.boxes[5], 1050, 1200, 1400, 1550);
    ExpectBox(printer.boxes[6], 1050, 1550, 1400, 1900);
    for (std::size_t i = 1; i < printer.boxes.size(); ++i) {
        EXPECT_EQ(printer.boxes[i].fill, kWhite);
        EXPECT_EQ(printer.boxes[i].fillStyle, kFillSolid);
        EXPECT_EQ(printer.boxes[i].fore, kBlack);
    }
    ExpectText(" 1 ", 715, 860);
    ExpectText(" 2 ", 1065, 860);
    EXPECT_EQ(form.puzzle.Words[0].WordText(), "CAT");
}

TEST_F(PrintedPages, SquaresAtAFractionalGridSizeRoundHalfToEven) {
    form.GridSize = 356.25f;
    Word("CAT", "Pet", 23, true);
    Word("OX", "Ox", 1, true);
    Print();
    ASSERT_EQ(printer.boxes.size(), 6u);
    // Column 1, row 1: the top-left corner of the grid.
    ExpectBox(printer.boxes[1], 0, 500, 356.25, 856.25);
    ExpectBox(printer.boxes[2], 356, 500, 712.25, 856.25);
    // 3 x 356.25 = 1068.75 gives 1069, less 356.25 gives 713; 2 x 356.25 = 712.5 gives 712,
    // less 356.25 gives 356, and 500 below the top.
    ExpectBox(printer.boxes[3], 713, 856, 1069.25, 1212.25);
    ExpectBox(printer.boxes[4], 1069, 856, 1425.25, 1212.25);
    ExpectBox(printer.boxes[5], 1425, 856, 1781.25, 1212.25);
    ExpectText(" 2 ", 728, 866);
}

TEST_F(PrintedPages, HeadingListsAndAnswersStandInTwoColumns) {
    form.GridSize = 350;
    Word("CAT", "Pet", 23, true);
    Word("ARM", "Limb", 24, false);
    Print();
    EXPECT_EQ(printer.fontName, "MS Sans Serif");
    for (const auto& text : printer.texts) EXPECT_EQ(text.fontSize, 8) << text.text;
    EXPECT_EQ(measure.fontName, "MS Sans Serif");
    EXPECT_EQ(measure.fontSize, 12);
    EXPECT_TRUE(measure.bold);
    ExpectText("PUZZLE ..... P7" + std::string(20, ' ') + "DESIGNED BY..... Ann Lee", 0, 0);
    // Row 4 is the lowest: 4 x 350 + 501 = 1901, then an empty line. ClueColumnX is
    // 12240 / 2 - 200 = 5920.
    ExpectText("            ACROSS", 0, 2141, 0, true);
    ExpectText("            DOWN", 5920, 2141, 0, true);
    ExpectText(ListLine(1, "Pet", 50), 0, 2621);
    ExpectText(ListLine(2, "Limb", 50), 5920, 2621);
    // The answers page: an empty line, its head, three empty lines.
    ExpectText("ANSWERS TO PUZZLE No.. P7", 0, 240, 1);
    ExpectText("   ACROSS", 0, 1200, 1, true);
    ExpectText("   DOWN", 5920, 1200, 1, true);
    ExpectText(ListLine(1, "CAT", 20), 0, 1680, 1);
    ExpectText(ListLine(2, "ARM", 20), 5920, 1680, 1);
    EXPECT_EQ(printer.page, 1);
    EXPECT_EQ(printer.documentsEnded, 1);
    EXPECT_EQ(printer.texts.size(), 12u);
}

TEST_F(PrintedPages, WordsOnOneSquareShareItsNumber) {
    Word("CAT", "Pet", 23, true);
    Word("COW", "Milk giver", 23, false);
    Word("TOE", "Foot part", 25, false);
    Print();
    int ones = 0;
    for (const auto& text : printer.texts) ones += text.text == " 1 " && text.x == 715;
    EXPECT_EQ(ones, 2);
    ExpectText(" 2 ", 1415, 860);
    Text(ListLine(1, "Pet", 50));
    Text(ListLine(1, "Milk giver", 50));
    Text(ListLine(2, "Foot part", 50));
}

TEST_F(PrintedPages, OneDigitNumbersAreIndentedByTwoBlanks) {
    for (int i = 0; i < 12; ++i) {
        Word(std::string(1, static_cast<char>('A' + i)) + "Z", "Clue " + std::to_string(i + 1),
             1 + 20 * i, true);
    }
    Print();
    const auto* seven = Text(ListLine(7, "Clue 7", 50));
    const auto* twelve = Text(ListLine(12, "Clue 12", 50));
    ASSERT_TRUE(seven && twelve);
    EXPECT_EQ(seven->x, 0);
    EXPECT_EQ(twelve->y - seven->y, 5 * 240);
    Text(ListLine(12, "LZ", 20));
}

TEST_F(PrintedPages, LongCluesSplitAtTheLastBlankBeforeTheLimit) {
    printer.pageWidth = 2800;  // ClueColumnX 1200: ten characters of the main window's font
    printer.charWidth = 50;    // the printed font is narrower: the second parts fit
    form.GridSize = 100;
    Word("ONE", "THE BIG CAT SAT", 1, true);
    Word("TWO", "ABCDEFGHIJKLMNOP", 21, true);
    Word("TEN", "ABCDEFGHIJ", 41, true);
    Word("SIX", "A LONG DOWN CLUE", 5, false);
    Print();
    // First line 2 x 100 + 501, one empty line, the head, another empty line.
    const double y = 3 * 100 + 501 + 3 * 240;
    ExpectText("  1 THE BIG", 0, y);
    ExpectText(Padded("     CAT SAT", 47), 0, y + 240);  // the rest of the 50
    ExpectText("  3 ", 0, y + 480);  // no blank before the limit: an empty first part
    ExpectText("    " + Padded("ABCDEFGHIJKLMNOP", 50), 0, y + 720);
    ExpectText(ListLine(4, "ABCDEFGHIJ", 50), 0, y + 960);  // as wide as the limit: one line
    ExpectText("  2 A LONG", 1200, y);
    ExpectText(Padded("     DOWN CLUE", 48), 1200, y + 240);
}

// The printable areas of a PDF printout (half-inch margins) on A4 and on Letter, in twips.
struct PrintablePaper {
    const char* name;
    double pageWidth, printableWidth, printableHeight;
};
constexpr PrintablePaper kA4{"A4", 11905.5, 10465.5, 15397.8};
constexpr PrintablePaper kLetter{"Letter", 12240, 10800, 14400};

void UsePaper(RecordingSurface& surface, const PrintablePaper& paper) {
    surface.pageWidth = paper.pageWidth;
    surface.printableWidth = paper.printableWidth;
    surface.pageHeight = paper.printableHeight;
}

// The largest square size that + reaches in the setup window from the default.
float LargestSetupSize(MainForm& form) {
    RecordingSurface window, preview, sample;
    PrintoutSetup setup(form, window, preview, sample);
    setup.Load();
    for (int i = 0; i < 20; ++i) setup.ClickIncrease();
    setup.ClickOk();
    return form.GridSize;
}

// A grid out to column 20 and row 15: the frame of the grid, four words round its edge.
class GridOnPaper : public PrintedPages {
  protected:
    GridOnPaper() {
        Word("ABCDEFGHIJKLMNOPQRST", "Top", 1, true);
        Word("TBCDEFGHIJKLMNO", "Right", 20, false);
        Word("AFGHIJKLMNOPQRS", "Left", 1, false);
        Word("SBCDEFGHIJKLMNOPQRSO", "Bottom", 281, true);
    }
};

// At the setup's largest square size 20 columns run past the paper: the grid is drawn at the
// largest whole number of twips at which its last column and row stay inside the printable
// area, and its numbers and the lists follow that size.
TEST_F(GridOnPaper, AGridTooWideForThePaperShrinksToFit) {
    EXPECT_EQ(LargestSetupSize(form), 570);
    struct Case {
        const PrintablePaper& paper;
        float gridSize;
        double printed;
    };
    const Case cases[] = {
        {kA4, 570, 523},      // 10465.5 / 20 = 523.3
        {kA4, 589, 523},      // + from a size of 595 twips reaches 124 x 4.75
        {kLetter, 570, 540},  // 10800 / 20
        {kA4, 574.75f, 523},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper.name) + " " + std::to_string(c.gridSize));
        printer = RecordingSurface();
        UsePaper(printer, c.paper);
        form.GridSize = c.gridSize;
        Print();
        ASSERT_FALSE(printer.boxes.empty());
        for (const auto& box : printer.boxes) {
            EXPECT_GE(std::min(box.x1, box.x2), 0);
            EXPECT_LE(std::max(box.x1, box.x2), c.paper.printableWidth);
            EXPECT_LE(std::max(box.y1, box.y2), c.paper.printableHeight);
        }
        const double s = c.printed;
        ExpectBox(printer.boxes[0], 0, 500, 20 * s, 500 + 15 * s);
        // The last square of the Down word in column 20 and the numbers of row 1 and row 15.
        const auto last = std::find_if(printer.boxes.begin(), printer.boxes.end(), [&](auto& b) {
            return b.x1 == 19 * s && b.y1 == 500 + 14 * s;
        });
        ASSERT_NE(last, printer.boxes.end());
        EXPECT_EQ(last->x2, 20 * s);
        ExpectText(" 2 ", 19 * s + 15, 510);
        ExpectText(" 3 ", 15, 500 + 14 * s + 10);
        ExpectText("            ACROSS", 0, 15 * s + 501 + 240, 0, true);
        EXPECT_EQ(form.GridSize, c.gridSize);  // the setting stays
    }
}

// A grid that fits is drawn at the setup's size, at its real columns: what counts is its last
// used column and row, not its width.
TEST_F(PrintedPages, AGridThatFitsKeepsTheSetupsSize) {
    struct Case {
        const char* what;
        float gridSize;
        int lastColumnStart;  // the Down word's square in row 1
    };
    const Case cases[] = {
        {"20 columns at exactly the width", 523, 20},
        {"18 columns at the largest size", 570, 18},
        {"a fractional size", 498.75f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.puzzle.WordCount = 0;
        printer = RecordingSurface();
        UsePaper(printer, kA4);
        form.GridSize = c.gridSize;
        Word("OWL", "Bird", c.lastColumnStart, false);
        Word("LO", "See", c.lastColumnStart + 39, true);  // row 3, ending in that column
        Print();
        ASSERT_FALSE(printer.boxes.empty());
        const float s = c.gridSize;
        EXPECT_EQ(printer.boxes[0].x2, c.lastColumnStart * s);
        EXPECT_EQ(printer.boxes[0].y2, 500 + 3 * s);
        EXPECT_EQ(printer.boxes[1].x2 - printer.boxes[1].x1, s);
    }
}

// Widths of a font in which W is wider than the other characters.
class WideW : public RecordingSurface {
  public:
    WideW(double w, double other) : w_(w), other_(other) {}
    double TextWidth(std::string_view text) override {
        double width = 0;
        for (const char c : text) width += c == 'W' ? w_ : other_;
        return width;
    }

  private:
    double w_, other_;
};

// A second part that would reach the right edge of its column is split again, at its last
// blank before the edge, or between two letters where it has none; every line of the ACROSS
// list ends left of ClueColumnX and every DOWN line inside the printable area. A part that
// fits prints as one line, as stored. The printer's font is narrower than the main window's,
// as on paper.
TEST_F(PrintedPages, SecondPartsTooWideForTheirColumnAreSplitAgain) {
    WideW paper(150, 80);
    WideW window(225, 120);
    UsePaper(paper, kA4);
    form.GridSize = 350;
    const std::string ws(50, 'W');
    Word("CAT", ws, 1, true);
    Word("EMU", ws, 10, false);
    Word("ASP", "A short clue", 12, false);
    Word("OX", std::string(30, 'W') + " " + std::string(19, 'W'), 41, true);
    Word("DOG", "THE LAST WORDS OF A LONG CLUE THAT FITS WHEN SPLIT", 81, true);
    PrintPages(form, paper, window);
    const int clueColumnX = 11906 / 2 - 200;  // 5753
    std::vector<std::string> acrossLines, downLines;
    for (const auto& text : paper.texts) {
        // The lists, below the grid's five rows.
        if (text.bold || text.page != 0 || text.y < 500 + 5 * 350) continue;
        const double end = text.x + paper.TextWidth(TrimRight(text.text));
        if (text.x == 0) {
            EXPECT_LT(end, clueColumnX) << text.text;
            acrossLines.push_back(text.text);
        } else {
            EXPECT_EQ(text.x, clueColumnX) << text.text;
            EXPECT_LT(end, kA4.printableWidth) << text.text;
            downLines.push_back(text.text);
        }
    }
    const std::vector<std::string> across = {
        // No blank before the limit: an empty first part, then the 50 W cut between letters,
        // 36 to a line (5400 twips after the indent's 320, 5720 in all).
        "  1 ",
        "    " + std::string(36, 'W'),
        "    " + std::string(14, 'W'),
        // The rest is cut at its blank, which begins the next part.
        "  4 ",
        "    " + std::string(30, 'W'),
        "     " + std::string(19, 'W'),
        "  5 THE LAST WORDS OF A LONG CLUE THAT FITS WHEN",
        "     SPLIT",
    };
    EXPECT_EQ(acrossLines, across);
    // The DOWN column is 10465.5 - 5753 = 4712.5 twips wide: 29 W after the indent.
    const std::vector<std::string> down = {
        "  2 ",
        "    " + std::string(29, 'W'),
        "    " + std::string(21, 'W'),
        ListLine(3, "A short clue", 50),
    };
    EXPECT_EQ(downLines, down);
}

TEST(SplitAtWidth, SplitsAtTheLastBlankUpToTheCharacterThatReachesTheLimit) {
    struct Case {
        double charWidth;
        int limit;
        std::string text, first, rest;
    };
    const Case cases[] = {
        {120, 1200, "THE BIG CAT SAT", "THE BIG", " CAT SAT"},
        {120, 1200, "ABCDEFGHIJKLMNOP", "", "ABCDEFGHIJKLMNOP"},
        {120, 1200, " ABCDEFGHIJKL", "", " ABCDEFGHIJKL"},
        {120, 1200, "ABCDEFGHI JKL", "ABCDEFGHI", " JKL"},  // the blank reaches the limit
        // The running sum is rounded at each character: 99.6 counts as 100, so the tenth
        // character reaches 1000 and the blank after it is not looked at.
        {99.6, 1000, "ABCDEFGHIJ KLM", "", "ABCDEFGHIJ KLM"},
        // Halves round to even: 100.5 counts as 100 each time, so 1005 is reached only by
        // the eleventh character, the blank.
        {100.5, 1005, "ABCDEFGHIJ KLM", "ABCDEFGHIJ", " KLM"},
        // Rounding that never reaches the limit splits at the last blank.
        {100, 5000, "AB CD  ", "AB CD ", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EvenWidths measure(c.charWidth);
        std::string text = c.text;
        std::string rest = "old";
        SplitAtWidth(text, rest, c.limit, measure);
        EXPECT_EQ(text, c.first);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST_F(PrintedPages, AWordOneOfCapitalXLeavesOutTheAnswersPage) {
    struct Case {
        const char* first;
        int firstStart;
        bool answers;
    };
    const Case cases[] = {
        {"XXX", 1, false}, {"X", 1, false},   {"XXY", 1, true},
        {"xxx", 1, true},  {"XXX", 50, true},  // XXX is not number 1 there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " at " + std::to_string(c.firstStart));
        form.puzzle.WordCount = 0;
        printer = RecordingSurface();
        Word(c.first, "Filler", c.firstStart, true);
        Word("CAT", "Pet", 3, false);
        Print();
        EXPECT_EQ(printer.page, c.answers ? 1 : 0);
        EXPECT_EQ(printer.documentsEnded, 1);
        const bool head = std::any_of(printer.texts.begin(), printer.texts.end(), [](auto& t) {
            return t.text.rfind("ANSWERS TO PUZZLE", 0) == 0;
        });
        EXPECT_EQ(head, c.answers);
    }
}

TEST_F(PrintedPages, AnEmptyPuzzleNumberPrintsUnderscores) {
    form.PuzzleName.clear();
    form.DesignerName.clear();
    Word("CAT", "Pet", 1, true);
    Print();
    Text("PUZZLE ..... __________" + std::string(20, ' ') + "DESIGNED BY..... ");
    Text("ANSWERS TO PUZZLE No.. __________");
}

TEST_F(PrintedPages, WordsThatCrossNothingKeepTheBackgroundOnTheirSquares) {
    struct Case {
        const char* name;
        std::vector<std::tuple<const char*, int, bool>> words;
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        // Across words only: rows 2 to 4, columns 3 to 7.
        {"across only", {{"CAT", 23, true}, {"DOG", 65, true}}, 700, 850, 2450, 1900},
        {"down only", {{"EMU", 10, false}}, 3150, 500, 3500, 1550},
        // The Down word stands apart from the Across word, in column 10.
        {"apart", {{"CAT", 23, true}, {"EMU", 10, false}}, 700, 500, 3500, 1550},
        // A one-letter Across word in column 20 on a Down word there.
        {"column 20", {{"OAK", 20, false}, {"A", 40, true}}, 6650, 500, 7000, 1550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.puzzle.WordCount = 0;
        printer = RecordingSurface();
        for (const auto& [text, start, across] : c.words) Word(text, "Clue", start, across);
        Print();
        ASSERT_FALSE(printer.boxes.empty());
        ExpectBox(printer.boxes[0], c.x1, c.y1, c.x2, c.y2);
        // The lists start below the lowest used square.
        const auto* head = Text("            ACROSS");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->y, c.y2 + 1 + 240);
    }
}

// 149 words, all in the grid: Across pairs in rows 1 to 8 (80), Down pairs in rows 9 to 14
// (60) and Across pairs in row 15 (9).
TEST_F(PrintedPages, ListsOfAFullPuzzleGoOnAtTheTopOfFurtherPages) {
    std::vector<std::pair<int, bool>> starts;
    for (int row = 1; row <= 8; ++row) {
        for (int c = 1; c < 20; c += 2) starts.emplace_back(SquareAt(row, c), true);
    }
    for (int row = 9; row <= 13; row += 2) {
        for (int c = 1; c <= 20; ++c) starts.emplace_back(SquareAt(row, c), false);
    }
    for (int c = 1; c < 18; c += 2) starts.emplace_back(SquareAt(15, c), true);
    ASSERT_EQ(starts.size(), 149u);
    // Two letters each, different for every number.
    auto answer = [](int n) {
        return std::string{static_cast<char>('A' + n / 26), static_cast<char>('A' + n % 26)};
    };
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        Word(answer(n), "Clue " + std::to_string(n), starts[i].first, starts[i].second);
    }
    Print();
    // Every clue and every answer is printed once, wholly inside the printable area.
    for (int n = 1; n <= 149; ++n) {
        Text(ListLine(n, "Clue " + std::to_string(n), 50));
        Text(ListLine(n, answer(n), 20));
    }
    for (const auto& text : printer.texts) EXPECT_LE(text.y + 240, 15120) << text.text;
    // Across words are numbered 1 to 80 and 141 to 149, Down words 81 to 140. The puzzle page
    // has room below the grid (15 x 350 + 501, three lines) for 36 lines in each column; the
    // next page holds 63 from its top.
    ExpectText(ListLine(36, "Clue 36", 50), 0, 6471 + 35 * 240, 0);
    ExpectText(ListLine(37, "Clue 37", 50), 0, 0, 1);
    ExpectText(ListLine(149, "Clue 149", 50), 0, (88 - 36) * 240, 1);
    ExpectText(ListLine(116, "Clue 116", 50), 5920, 6471 + 35 * 240, 0);
    ExpectText(ListLine(117, "Clue 117", 50), 5920, 0, 1);
    ExpectText(ListLine(140, "Clue 140", 50), 5920, (59 - 36) * 240, 1);
    // The answers start on the third page: 56 lines fit below the heads, the rest go on.
    ExpectText("ANSWERS TO PUZZLE No.. P7", 0, 240, 2);
    ExpectText(ListLine(56, answer(56), 20), 0, 1680 + 55 * 240, 2);
    ExpectText(ListLine(57, answer(57), 20), 0, 0, 3);
    ExpectText(ListLine(136, answer(136), 20), 5920, 1680 + 55 * 240, 2);
    ExpectText(ListLine(137, answer(137), 20), 5920, 0, 3);
    EXPECT_EQ(printer.page, 3);
    EXPECT_EQ(printer.documentsEnded, 1);
}

// A clue's lines: the line with its number and the lines of its rest, as printed.
struct PrintedClue {
    std::vector<RecordingSurface::TextCall> lines;
};

// The clues of the lists of one section (the puzzle pages' or the answers pages'), each with
// its lines, in the order printed column by column: a line that begins with four blanks goes
// on the clue before it in its column.
std::vector<PrintedClue> CluesOf(const RecordingSurface& printer, int firstPage, int lastPage,
                                 double listTop) {
    std::vector<RecordingSurface::TextCall> lines;
    for (const auto& text : printer.texts) {
        if (text.bold || text.page < firstPage || text.page > lastPage) continue;
        if (text.page == firstPage && text.y < listTop) continue;
        lines.push_back(text);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return std::tie(a.x, a.page, a.y) < std::tie(b.x, b.page, b.y);
    });
    std::vector<PrintedClue> clues;
    for (const auto& line : lines) {
        if (line.text.rfind("    ", 0) == 0 && !clues.empty()) {
            clues.back().lines.push_back(line);
        } else {
            clues.push_back({{line}});
        }
    }
    return clues;
}

// Long clues at the largest square size, on A4 and on Letter: every clue's lines stand on one
// page, in one column, one below the other, also where they meet a page break; a clue that
// would not fit below the others starts at the top of the next page, leaving room behind it.
TEST_F(GridOnPaper, EveryClueStaysWholeAcrossPageBreaks) {
    const std::string wednesday = "What the WWWWWWW said to the MMMMMMM on Wednesday";
    // Words in rows 2 to 14 (the frame holds rows 1 and 15): two clues in three are long and
    // split in two, one in seven has no blank and runs to three lines.
    int n = 0;
    for (int row = 2; row <= 14; ++row) {
        for (int column = 2; column <= 18; column += 4) {
            const bool across = (row + column / 4) % 2 == 0;
            const std::string clue = n % 7 == 0   ? std::string(50, 'W')
                                     : n % 3 != 0 ? wednesday
                                                  : "Short " + std::to_string(n);
            Word(across ? "ABC" : "AB", clue, SquareAt(row, column), across);
            ++n;
        }
    }
    form.GridSize = LargestSetupSize(form);
    measure.charWidth = 130;  // the long clues are wider than the limit on either paper
    for (const PrintablePaper* paper : {&kA4, &kLetter}) {
        SCOPED_TRACE(paper->name);
        printer = RecordingSurface();
        UsePaper(printer, *paper);
        printer.charWidth = 100;  // the printed font, narrower than the main window's
        Print();
        const auto head = std::find_if(printer.texts.begin(), printer.texts.end(),
                                       [](auto& t) { return t.text == "   ACROSS"; });
        ASSERT_NE(head, printer.texts.end());
        ASSERT_FALSE(printer.boxes.empty());
        // Below the background, which ends with the grid's last row.
        const auto clues = CluesOf(printer, 0, head->page - 1, printer.boxes[0].y2);
        ASSERT_EQ(clues.size(), static_cast<std::size_t>(n + 4));
        int moved = 0;  // clues that start a page although the page before had room for a line
        int split = 0;  // clues of more than one line
        for (std::size_t i = 0; i < clues.size(); ++i) {
            const auto& lines = clues[i].lines;
            SCOPED_TRACE(lines[0].text);
            split += lines.size() > 1;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                EXPECT_EQ(lines[k].page, lines[0].page);
                EXPECT_EQ(lines[k].x, lines[0].x);
                EXPECT_EQ(lines[k].y, lines[0].y + 240.0 * static_cast<double>(k));
                EXPECT_LE(lines[k].y + 240, paper->printableHeight);
            }
            const auto& before = clues[std::max<std::size_t>(i, 1) - 1].lines.back();
            if (i > 0 && lines[0].y == 0 && before.x == lines[0].x &&
                before.page == lines[0].page - 1 && before.y + 2 * 240 <= paper->printableHeight)
                ++moved;
        }
        EXPECT_GT(split, n / 2);
        EXPECT_GT(moved, 0);
    }
}

// Surfaces whose line height follows the font's size (30 twips to the point: 240 at 8
// points), as a printer's does.
class FontHeights : public RecordingSurface {
  public:
    double TextHeight(std::string_view) override { return 30 * fontSize; }
};

// Pages with the worksheet options, on a surface whose lines follow the font.
class Worksheet : public PrintedPages {
  protected:
    Worksheet() {
        form.GridSize = 350;
        // Rows 2 to 4, so the lists start at 4 x 350 + 501 = 1901.
        Word("CAT", "Small pet", 23, true);
        Word("ARM", "Limb", 24, false);
        Word("OWL", "", 63, true);
    }
    void Print(const WorksheetOptions& options) {
        pages = FontHeights();
        PrintPages(form, pages, measure, options);
    }
    std::vector<std::string> TextsOn(int page) const {
        std::vector<std::string> texts;
        for (const auto& text : pages.texts)
            if (text.page == page) texts.push_back(text.text);
        return texts;
    }
    const RecordingSurface::TextCall* Find(const std::string& text) const {
        for (const auto& call : pages.texts)
            if (call.text == text) return &call;
        return nullptr;
    }

    FontHeights pages;
};

// Each clue is followed by its answer's length in brackets; an empty clue shows the length
// alone. The answers page lists the answers as before.
TEST_F(Worksheet, LengthsFollowTheClues) {
    Print({.lengths = true});
    const double first = 1901 + 3 * 240;
    for (const auto& [text, x, y] :
         std::vector<std::tuple<std::string, double, double>>{{"  1 Small pet (3)", 0, first},
                                                              {"  3 (3)", 0, first + 240},
                                                              {"  2 Limb (3)", 5920, first}}) {
        SCOPED_TRACE(text);
        const auto* call = Find(text);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->x, x);
        EXPECT_EQ(call->y, y);
        EXPECT_EQ(call->page, 0);
    }
    EXPECT_NE(Find(ListLine(1, "CAT", 20)), nullptr);
    EXPECT_EQ(Find(ListLine(1, "Small pet", 50)), nullptr);
}

// A clue with its length that is too wide for the limit is split as any clue is.
TEST_F(Worksheet, ALengthCanSplitAClue) {
    pages = FontHeights();
    form.puzzle.WordCount = 0;
    Word("ICECREAM", std::string(44, 'A') + " BCDE", 23, true);  // 49 characters, 53 with (8)
    PrintPages(form, pages, measure, {.lengths = true});         // the limit is 5920 / 120 = 49.3
    const auto texts = TextsOn(0);
    const auto at = std::find(texts.begin(), texts.end(), "  1 " + std::string(44, 'A') + " BCDE");
    ASSERT_NE(at, texts.end());
    ASSERT_NE(at + 1, texts.end());
    EXPECT_EQ(*(at + 1), "     (8)");
}

// The name line stands on the line below the heading; the grid stays where it is while the
// two lines leave it room, and moves down below them when they do not.
TEST_F(Worksheet, TheNameLineStandsBelowTheHeading) {
    struct Case {
        double points;  // of the heading, in which the line is printed
        double gridTop;
    };
    for (const Case c : {Case{8, 500}, Case{10, 600}}) {
        SCOPED_TRACE(c.points);
        // A printer whose smallest font is larger: its lines are higher.
        struct Bigger : FontHeights {
            double points;
            double TextHeight(std::string_view) override { return 30 * std::max(fontSize, points); }
        } bigger;
        bigger.points = c.points;
        PrintPages(form, bigger, measure, {.nameLine = true});
        const double line = 30 * c.points;
        const auto name = std::find_if(bigger.texts.begin(), bigger.texts.end(),
                                       [](auto& t) { return t.text == kNameLine; });
        ASSERT_NE(name, bigger.texts.end());
        EXPECT_EQ(name->x, 0);
        EXPECT_EQ(name->y, line);
        EXPECT_EQ(name->page, 0);
        EXPECT_EQ(name->fontSize, 8);
        EXPECT_EQ(std::string(kNameLine), "Name ________________  Date __________");
        ASSERT_FALSE(bigger.boxes.empty());
        // The background from row 2: one square below the grid's top.
        EXPECT_EQ(bigger.boxes[0].y1, c.gridTop + 350);
        EXPECT_EQ(bigger.boxes[1].y1, c.gridTop + 350);  // CAT's first square
        const auto across = std::find_if(bigger.texts.begin(), bigger.texts.end(),
                                         [](auto& t) { return t.text == "            ACROSS"; });
        ASSERT_NE(across, bigger.texts.end());
        EXPECT_EQ(across->y, c.gridTop + 4 * 350 + 1 + line);
    }
}

// The answers in alphabetical order, in up to five columns of equal width across the page,
// read down each column, under the bold head "WORD BANK", below the lower of the two lists.
TEST_F(Worksheet, TheWordBankListsTheAnswersInOrderBelowTheLists) {
    form.puzzle.WordCount = 0;
    Word("ZEBRA", "Striped", 23, true);
    Word("APE", "Primate", 24, false);
    Word("MOOSE", "Antlers", 30, false);
    Word("CAT", "Pet", 64, true);
    Word("EMU", "Bird", 35, false);
    Word("OWL", "Hoots", SquareAt(10, 1), true);
    Word("YAK", "Ox", SquareAt(9, 18), false);  // down to row 11, the lowest
    Print({.wordBank = true});
    const double listTop = 11 * 350 + 501;
    // Three clues ACROSS and four DOWN: the DOWN list ends lower, after its head and four clues.
    const double downEnd = listTop + 3 * 240 + 4 * 240;
    const auto* head = Find(kWordBankHead);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->bold);
    EXPECT_EQ(head->x, 0);
    EXPECT_EQ(head->y, downEnd + 240);
    EXPECT_EQ(head->page, 0);
    // Seven answers in five columns: two rows, 11520 / 5 = 2304 twips a column.
    struct Entry {
        const char* word;
        double x, y;
    };
    const double row = downEnd + 3 * 240;
    for (const Entry& e :
         {Entry{"APE", 0, row}, Entry{"CAT", 0, row + 240}, Entry{"EMU", 2304, row},
          Entry{"MOOSE", 2304, row + 240}, Entry{"OWL", 4608, row}, Entry{"YAK", 4608, row + 240},
          Entry{"ZEBRA", 6912, row}}) {
        SCOPED_TRACE(e.word);
        const auto* call = Find(e.word);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->x, e.x);
        EXPECT_EQ(call->y, e.y);
        EXPECT_EQ(call->page, 0);
        EXPECT_FALSE(call->bold);
    }
    // The answers page holds no bank.
    for (const auto& text : pages.texts) {
        if (text.page != 1) continue;
        EXPECT_NE(text.text, kWordBankHead);
    }
}

// Long answers take fewer columns; a bank that does not fit below the lists starts at the top
// of the next page, and the answers page follows it.
TEST_F(Worksheet, AWordBankThatDoesNotFitGoesToTheNextPage) {
    form.puzzle.WordCount = 0;
    // Twenty Across words of 20 letters in rows 1 to 15 and beyond: 2400 twips each, with the
    // gap of four blanks 2880: four columns of 2880.
    for (int i = 0; i < 15; ++i)
        Word(std::string(19, static_cast<char>('T' - i)) + "X", "Clue", SquareAt(i + 1, 1), true);
    pages = FontHeights();
    // Fifteen clues below the grid, their head and its empty lines, and room for two lines.
    pages.pageHeight = 15 * 350 + 501 + 3 * 240 + 15 * 240 + 2 * 240;
    PrintPages(form, pages, measure, {.wordBank = true});
    const auto* head = Find(kWordBankHead);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->page, 1);
    EXPECT_EQ(head->y, 240);
    const auto* first = Find(std::string(19, 'F') + "X");  // the first in order
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->page, 1);
    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(first->y, 3 * 240);
    // Four columns of four rows: the fifth answer heads the second column.
    const auto* fifth = Find(std::string(19, 'J') + "X");
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->x, 2880);
    EXPECT_EQ(fifth->y, 3 * 240);
    const auto* answers = Find("ANSWERS TO PUZZLE No.. P7");
    ASSERT_NE(answers, nullptr);
    EXPECT_EQ(answers->page, 2);
}

// Large print: the lists' heads, clues and numbers and the whole answers page 1.4 times the
// size, with lines as much higher and split where the main window's font 1.4 times the size
// would split them; the heading, the grid and its numbers as they were.
TEST_F(Worksheet, LargePrintEnlargesTheListsOnly) {
    Print({});
    const auto normalBoxes = pages.boxes;
    Print({.largePrint = true});
    EXPECT_DOUBLE_EQ(measure.fontSize, 12 * 1.4);
    ASSERT_EQ(pages.boxes.size(), normalBoxes.size());
    for (std::size_t i = 0; i < normalBoxes.size(); ++i) {
        EXPECT_EQ(pages.boxes[i].x1, normalBoxes[i].x1);
        EXPECT_EQ(pages.boxes[i].y2, normalBoxes[i].y2);
    }
    const double large = 8 * 1.4;
    const double line = 30 * large;
    for (const auto& text : pages.texts) {
        SCOPED_TRACE(text.text);
        const bool heading = text.page == 0 && text.y < 1901;  // the heading and the numbers
        EXPECT_DOUBLE_EQ(text.fontSize, heading ? 8 : large);
    }
    const auto* across = Find("            ACROSS");
    const auto* clue = Find(ListLine(1, "Small pet", 50));
    ASSERT_TRUE(across && clue);
    EXPECT_TRUE(across->bold);
    EXPECT_DOUBLE_EQ(across->y, 1901 + line);
    EXPECT_DOUBLE_EQ(clue->y, 1901 + 3 * line);
    const auto* answers = Find("ANSWERS TO PUZZLE No.. P7");
    const auto* cat = Find(ListLine(1, "CAT", 20));
    ASSERT_TRUE(answers && cat);
    EXPECT_DOUBLE_EQ(answers->y, line);
    EXPECT_DOUBLE_EQ(cat->y, 7 * line);
}

// Puzzle and answers as before; the puzzle page alone; the answers page alone, even where
// word number 1 made of X asks for none.
TEST_F(Worksheet, ThePagesChoiceChoosesThePages) {
    struct Case {
        WorksheetPages pages;
        const char* first;
        bool puzzlePage, answersPage;
    };
    const Case cases[] = {
        {WorksheetPages::kBoth, "CAT", true, true},
        {WorksheetPages::kBoth, "XXX", true, false},
        {WorksheetPages::kPuzzleOnly, "CAT", true, false},
        {WorksheetPages::kAnswersOnly, "CAT", false, true},
        {WorksheetPages::kAnswersOnly, "XXX", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + std::to_string(static_cast<int>(c.pages)));
        StoreFixed(form.puzzle.Words[0].Word, c.first);
        Print({.pages = c.pages});
        EXPECT_EQ(pages.documentsEnded, 1);
        EXPECT_EQ(pages.page, c.puzzlePage && c.answersPage ? 1 : 0);
        EXPECT_EQ(pages.boxes.empty(), !c.puzzlePage);
        const auto* heading =
            Find("PUZZLE ..... P7" + std::string(20, ' ') + "DESIGNED BY..... Ann Lee");
        EXPECT_EQ(heading != nullptr, c.puzzlePage);
        const auto* answers = Find("ANSWERS TO PUZZLE No.. P7");
        ASSERT_EQ(answers != nullptr, c.answersPage);
        if (answers) {
            EXPECT_EQ(answers->page, c.puzzlePage ? 1 : 0);
            EXPECT_EQ(answers->y, 240);
            EXPECT_NE(Find(ListLine(1, c.first, 20)), nullptr);
        }
    }
}

// Each option adds to the pages and changes nothing else: the squares stay where they are,
// and every text of the pages without options is printed where it was and as it was, but for
// the clue lines that lengths change and the page that Puzzle only leaves out.
TEST_F(Worksheet, EachOptionChangesOnlyWhatItAdds) {
    Print({});
    const auto plainBoxes = pages.boxes;
    const auto plainTexts = pages.texts;
    const std::vector<std::string> clueLines = {ListLine(1, "Small pet", 50),
                                                ListLine(2, "Limb", 50), ListLine(3, "", 50)};
    struct Case {
        const char* name;
        WorksheetOptions options;
        std::size_t added;  // texts printed beside those kept
    };
    const Case cases[] = {
        {"word bank", {.wordBank = true}, 4},  // the head and three answers
        {"name line", {.nameLine = true}, 1},
        {"lengths", {.lengths = true}, 3},  // the clue lines with their lengths
        {"puzzle only", {.pages = WorksheetPages::kPuzzleOnly}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Print(c.options);
        ASSERT_EQ(pages.boxes.size(), plainBoxes.size());
        for (std::size_t i = 0; i < plainBoxes.size(); ++i) {
            EXPECT_EQ(pages.boxes[i].x1, plainBoxes[i].x1);
            EXPECT_EQ(pages.boxes[i].y1, plainBoxes[i].y1);
            EXPECT_EQ(pages.boxes[i].x2, plainBoxes[i].x2);
            EXPECT_EQ(pages.boxes[i].y2, plainBoxes[i].y2);
        }
        std::size_t kept = 0;
        for (const auto& plain : plainTexts) {
            const bool clueLine =
                std::find(clueLines.begin(), clueLines.end(), plain.text) != clueLines.end();
            if ((c.options.lengths && clueLine) ||
                (c.options.pages == WorksheetPages::kPuzzleOnly && plain.page == 1))
                continue;
            ++kept;
            EXPECT_TRUE(std::any_of(pages.texts.begin(), pages.texts.end(), [&](auto& t) {
                return t.text == plain.text && t.x == plain.x && t.y == plain.y &&
                       t.page == plain.page && t.bold == plain.bold && t.fontSize == plain.fontSize;
            })) << plain.text;
        }
        EXPECT_EQ(pages.texts.size(), kept + c.added);
    }
}

}  // namespace
}  // namespace tg::test
