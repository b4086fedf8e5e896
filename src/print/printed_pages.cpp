#include "print/printed_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/grid.h"

namespace tg {
namespace {

constexpr int kTopOffset = 500;  // from the top of the printable area to grid row 1
constexpr const char* kHeadingGap = "                    ";  // 20 blanks
constexpr const char* kRestIndent = "    ";

// One line of a list, placed on a page of its section (0 first).
struct PlacedLine {
    int page;
    double x;
    double y;
    std::string text;
    bool bold;
};

// Places the lines of one column downwards; a line that would pass the bottom of the
// printable area goes to the top of the next page, in the same column.
class Column {
  public:
    Column(std::vector<PlacedLine>& lines, double y, double lineHeight, double bottom)
        : lines_(lines), y_(y), lineHeight_(lineHeight), bottom_(bottom) {}

    void Line(double x, std::string text, bool bold = false) {
        if (y_ > 0 && y_ + lineHeight_ > bottom_) {
            ++page_;
            y_ = 0;
        }
        lines_.push_back({page_, x, y_, std::move(text), bold});
        y_ += lineHeight_;
    }
    void EmptyLine() { y_ += lineHeight_; }
    double y() const { return y_; }

  private:
    std::vector<PlacedLine>& lines_;
    int page_ = 0;
    double y_;
    double lineHeight_;
    double bottom_;
};

// One list on a page: its lines, their left edge and the right edge of their column.
struct List {
    Column& column;
    double x;
    double right;
};

// The rest of a split text, on lines indented by four blanks. A rest whose printed text would
// reach the right edge of its column is split again, at its last blank before the edge (the
// next part begins with that blank), or between two characters when it has no blank there;
// each part goes on a line of its own.
void AddRestLines(const List& list, std::string rest, Surface& printer) {
    const auto printedEnd = [&](std::string_view text) {
        return list.x + printer.TextWidth(kRestIndent + std::string(TrimRight(text)));
    };
    while (printedEnd(rest) >= list.right) {
        std::size_t fits = 0;  // the most characters that stay left of the edge
        while (fits < rest.size() && printedEnd(rest.substr(0, fits + 1)) < list.right) ++fits;
        const std::size_t blank = fits == 0 ? std::string::npos : rest.rfind(' ', fits);
        // A part holds a character at least, so that the rest gets shorter.
        const std::size_t at =
            blank != std::string::npos && blank > 0 ? blank : std::max<std::size_t>(fits, 1);
        list.column.Line(list.x, kRestIndent + rest.substr(0, at));
        rest.erase(0, at);
    }
    list.column.Line(list.x, kRestIndent + rest);
}

// The lines of one word: its number (two blanks before a one-digit number) and text, split
// in two at a blank when the text is wider than limit; a second part too wide for the column
// is split further.
void AddListLines(const List& list, std::string_view stored, int number, int limit,
                  Surface& measure, Surface& printer) {
    std::string lead = number < 10 ? "  " : "";
    lead += std::to_string(number) + " ";
    std::string text(stored);
    if (measure.TextWidth(Trim(text)) > limit) {
        std::string rest;
        SplitAtWidth(text, rest, limit, measure);
        list.column.Line(list.x, lead + text);
        AddRestLines(list, rest, printer);
    } else {
        list.column.Line(list.x, lead + text);
    }
}

std::string_view WordField(const PuzzleWord& word) {
    return {word.Word.data(), word.Word.size()};
}

// The two lists of one page, each word's lines with the clue or the answer: the ACROSS list
// at the left edge up to ClueColumnX, the DOWN list from there to the edge of the printable
// area.
void AddLists(const Puzzle& puzzle, Column& across, Column& down, int clueColumnX, bool answers,
              Surface& measure, Surface& printer) {
    const List acrossList{across, 0, static_cast<double>(clueColumnX)};
    const List downList{down, static_cast<double>(clueColumnX), printer.PrintableWidth()};
    for (int i = 0; i < puzzle.WordCount; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        const std::string_view text = answers ? WordField(word) : word.ClueField();
        AddListLines(word.IsAcross() ? acrossList : downList, text, word.Number, clueColumnX,
                     measure, printer);
    }
}

void SetPrintFont(Surface& printer, bool bold) {
    printer.SetFont(kPrintFont, kPrintPoints, bold);
}

// Prints the lines of a section page by page; the first page is the one being drawn.
void PrintLines(Surface& printer, std::vector<PlacedLine>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PlacedLine& a, const PlacedLine& b) { return a.page < b.page; });
    int page = 0;
    for (const PlacedLine& line : lines) {
        for (; page < line.page; ++page) printer.NewPage();
        if (line.bold) SetPrintFont(printer, true);
        printer.SetPrintPosition(line.x, line.y);
        printer.Print(line.text);
        if (line.bold) SetPrintFont(printer, false);
    }
}

// Half the paper's width less 200 twips: the left edge of the DOWN lists and the widest a
// line of a list may be.
int ClueColumnX(Surface& printer) {
    return RoundHalfEven(printer.PageWidth()) / 2 - 200;
}

// The square size of the puzzle page: the setup's, when the used squares at that size lie
// within the printable area below the top offset; else the largest whole number of twips at
// which they do.
float SquareSizeOnPage(float size, const SquareSpan& span, Surface& printer) {
    const double width = printer.PrintableWidth();
    const double height = printer.PageHeight() - kTopOffset;
    if (span.maxColumn * static_cast<double>(size) <= width &&
        span.maxRow * static_cast<double>(size) <= height)
        return size;
    const double fits = std::floor(std::min(width / span.maxColumn, height / span.maxRow));
    return static_cast<float>(std::max(1.0, fits));
}

// Word number 1 made of capital X alone (or of nothing) asks for no answers page.
bool AnswersWanted(const Puzzle& puzzle) {
    const std::string_view first = Trim(WordField(puzzle.Words[0]));
    return !std::all_of(first.begin(), first.end(), [](char c) { return c == 'X'; });
}

}  // namespace

void ForEachWordSquare(const Puzzle& puzzle, float size,
                       const std::function<void(const PuzzleWord&, int, int, int)>& square) {
    for (int j = 0; j < puzzle.WordCount; ++j) {
        const PuzzleWord& word = puzzle.Words[j];
        // Positions are whole twips, each square's rounded from the one before.
        int c = CellColumn(word.StartCell);
        if (c == 1) c = 0;
        int x = RoundHalfEven(static_cast<float>(c) * size);
        if (c > 0) x = RoundHalfEven(static_cast<float>(x) - size);
        int r = CellRow(word.StartCell);
        if (r == 1) r = 0;
        int y = RoundHalfEven(static_cast<float>(r) * size);
        if (r > 0) y = RoundHalfEven(static_cast<float>(y) - size);
        square(word, 0, x, y);
        const int length = static_cast<int>(word.WordText().size());
        for (int k = 1; k < length; ++k) {
            if (word.IsAcross()) {
                x = RoundHalfEven(static_cast<float>(x) + size);
            } else {
                y = RoundHalfEven(static_cast<float>(y) + size);
            }
            square(word, k, x, y);
        }
    }
}

void DrawGrid(const Puzzle& puzzle, Surface& surface, const SquareSpan& span, float size,
              int backgroundStyle, double left, double top, bool eachSquareOnce) {
    surface.SetForeColor(kBlack);
    surface.SetFillStyle(backgroundStyle);
    surface.SetFillColor(kBlack);
    surface.Box(left + (span.minColumn - 1) * size, top + (span.minRow - 1) * size,
                left + span.maxColumn * size, top + span.maxRow * size);
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(kWhite);
    // Squares drawn, and squares numbered, so far.
    std::array<bool, kSquares + 1> drawn{};
    std::array<bool, kSquares + 1> numbered{};
    // Whether the square was marked in seen before; marks it.
    const auto seenBefore = [eachSquareOnce](std::array<bool, kSquares + 1>& seen, int square) {
        if (!eachSquareOnce || square < 1 || square > kSquares) return false;
        return std::exchange(seen[square], true);
    };
    ForEachWordSquare(puzzle, size, [&](const PuzzleWord& word, int k, int x, int y) {
        const int square = word.StartCell + k * (word.IsAcross() ? 1 : kColumns);
        const double squareLeft = left + x;
        const double squareTop = top + y;
        if (!seenBefore(drawn, square))
            surface.Box(squareLeft, squareTop, squareLeft + size, squareTop + size);
        if (k > 0 || seenBefore(numbered, square)) return;
        surface.SetPrintPosition(squareLeft + 15, squareTop + 10);
        surface.Print(" " + std::to_string(word.Number) + " ");
        surface.EndLine();
    });
}

void SplitAtWidth(std::string& text, std::string& rest, int limit, Surface& measure) {
    // The first character at which the rounded running sum of widths reaches the limit; the
    // last one when rounding keeps the sum below it.
    std::size_t at = text.empty() ? 0 : text.size() - 1;
    int sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        sum = RoundHalfEven(sum + measure.TextWidth(std::string_view(&text[i], 1)));
        if (sum >= limit) {
            at = i;
            break;
        }
    }
    const std::size_t blank = text.empty() ? std::string::npos : text.rfind(' ', at);
    if (blank == std::string::npos) {
        rest = text;
        text.clear();
    } else {
        rest = text.substr(blank);
        text.resize(blank);
    }
}

void PrintPages(MainForm& form, Surface& printer, Surface& measure) {
    Puzzle& puzzle = form.puzzle;
    const std::string number = form.PuzzleName.empty() ? kNoPuzzleNumber : form.PuzzleName;
    measure.SetFont(kPrintFont, 12, true);
    SetPrintFont(printer, false);
    const double lineHeight = printer.TextHeight("");
    const double bottom = printer.PageHeight();
    SortAndNumberWords(puzzle);

    printer.SetPrintPosition(0, 0);
    printer.Print("PUZZLE ..... " + number + kHeadingGap + "DESIGNED BY..... " + form.DesignerName);
    printer.EndLine();
    // In a puzzle whose words all cross, the used squares span the Across columns and the
    // Down rows.
    const auto span = UsedSquares(puzzle);
    const float size = span ? SquareSizeOnPage(form.GridSize, *span, printer) : form.GridSize;
    if (span) DrawGrid(puzzle, printer, *span, size, form.BackgroundStyle, 0, kTopOffset);

    const double listTop = (span ? span->maxRow : 0) * size + kTopOffset + 1;
    int clueColumnX = ClueColumnX(printer);
    std::vector<PlacedLine> lines;
    Column across(lines, listTop, lineHeight, bottom);
    across.EmptyLine();
    across.Line(0, "            ACROSS", true);
    across.EmptyLine();
    Column down(lines, listTop, lineHeight, bottom);
    down.EmptyLine();
    down.Line(clueColumnX, "            DOWN", true);
    down.EmptyLine();
    AddLists(puzzle, across, down, clueColumnX, false, measure, printer);
    PrintLines(printer, lines);

    if (!AnswersWanted(puzzle)) {
        printer.EndDoc();
        return;
    }
    printer.NewPage();
    clueColumnX = ClueColumnX(printer);
    lines.clear();
    Column answers(lines, 0, lineHeight, bottom);
    answers.EmptyLine();
    answers.Line(0, "ANSWERS TO PUZZLE No.. " + number);
    answers.EmptyLine();
    answers.EmptyLine();
    answers.EmptyLine();
    const int y0 = RoundHalfEven(answers.y());
    answers.Line(0, "   ACROSS", true);
    answers.EmptyLine();
    Column downAnswers(lines, y0, lineHeight, bottom);
    downAnswers.Line(clueColumnX, "   DOWN", true);
    downAnswers.EmptyLine();
    AddLists(puzzle, answers, downAnswers, clueColumnX, true, measure, printer);
    PrintLines(printer, lines);
    printer.EndDoc();
}

}  // namespace tg
