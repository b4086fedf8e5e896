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
constexpr const char* kWordBankGap = "    ";  // the least room between two columns of the bank
constexpr int kWordBankMostColumns = 5;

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
    Column(std::vector<PlacedLine>& lines, double y, double lineHeight, double bottom, int page = 0)
        : lines_(lines), page_(page), y_(y), lineHeight_(lineHeight), bottom_(bottom) {}

    // Lines that stay together: when the next count lines would pass the bottom, they start
    // at the top of the next page instead (unless the column stands at a page's top already,
    // where a block taller than the page is broken as it must be).
    void KeepTogether(std::size_t count) {
        if (y_ > 0 && y_ + static_cast<double>(count) * lineHeight_ > bottom_) {
            ++page_;
            y_ = 0;
        }
    }
    void Line(double x, std::string text, bool bold = false) {
        KeepTogether(1);
        lines_.push_back({page_, x, y_, std::move(text), bold});
        y_ += lineHeight_;
    }
    // One line of several texts, each at its own x.
    void Row(const std::vector<std::pair<double, std::string>>& texts) {
        KeepTogether(1);
        for (const auto& [x, text] : texts) lines_.push_back({page_, x, y_, text, false});
        y_ += lineHeight_;
    }
    void EmptyLine() { y_ += lineHeight_; }
    double y() const { return y_; }
    int page() const { return page_; }
    double lineHeight() const { return lineHeight_; }
    double bottom() const { return bottom_; }

  private:
    std::vector<PlacedLine>& lines_;
    int page_;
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
void AddRestLines(const List& list, std::string rest, Surface& printer,
                  std::vector<std::string>& lines) {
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
        lines.push_back(kRestIndent + rest.substr(0, at));
        rest.erase(0, at);
    }
    lines.push_back(kRestIndent + rest);
}

// The lines of one word: its number (two blanks before a one-digit number) and text, split
// in two at a blank when the text is wider than limit; a second part too wide for the column
// is split further. The lines of one word stay together in their column.
void AddListLines(const List& list, std::string_view stored, int number, int limit,
                  Surface& measure, Surface& printer) {
    std::string lead = number < 10 ? "  " : "";
    lead += std::to_string(number) + " ";
    std::string text(stored);
    std::vector<std::string> lines;
    if (measure.TextWidth(Trim(text)) > limit) {
        std::string rest;
        SplitAtWidth(text, rest, limit, measure);
        lines.push_back(lead + text);
        AddRestLines(list, rest, printer, lines);
    } else {
        lines.push_back(lead + text);
    }
    list.column.KeepTogether(lines.size());
    for (std::string& line : lines) list.column.Line(list.x, std::move(line));
}

std::string_view WordField(const PuzzleWord& word) {
    return {word.Word.data(), word.Word.size()};
}

// A clue followed by its answer's length in brackets: "Cold dessert (8)".
std::string ClueWithLength(const PuzzleWord& word) {
    const std::string_view clue = TrimRight(word.ClueField());
    const std::string length = "(" + std::to_string(word.WordText().size()) + ")";
    return clue.empty() ? length : std::string(clue) + " " + length;
}

// The two lists of one page, each word's lines with the clue (and its length, with lengths)
// or the answer: the ACROSS list at the left edge up to ClueColumnX, the DOWN list from there
// to the edge of the printable area.
void AddLists(const Puzzle& puzzle, Column& across, Column& down, int clueColumnX, bool answers,
              bool lengths, Surface& measure, Surface& printer) {
    const List acrossList{across, 0, static_cast<double>(clueColumnX)};
    const List downList{down, static_cast<double>(clueColumnX), printer.PrintableWidth()};
    for (int i = 0; i < puzzle.WordCount; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        const std::string text = answers   ? std::string(WordField(word))
                                 : lengths ? ClueWithLength(word)
                                           : std::string(word.ClueField());
        AddListLines(word.IsAcross() ? acrossList : downList, text, word.Number, clueColumnX,
                     measure, printer);
    }
}

// The answers in alphabetical order, each once for each word, without blanks.
std::vector<std::string> SortedAnswers(const Puzzle& puzzle) {
    std::vector<std::string> answers;
    for (int i = 0; i < puzzle.WordCount; ++i)
        answers.emplace_back(Trim(WordField(puzzle.Words[i])));
    std::sort(answers.begin(), answers.end());
    return answers;
}

// The word bank below the lower of the two lists: an empty line, the bold head "WORD BANK",
// an empty line, then the answers in columns of equal width across the printable area, read
// down each column. The bank starts on the next page when it does not fit below the lists;
// a bank longer than a page goes on at the top of the following pages, each page's share
// read down its columns.
void AddWordBank(const Puzzle& puzzle, Column& across, Column& down, Surface& printer) {
    const std::vector<std::string> answers = SortedAnswers(puzzle);
    // A copy of the lower column places its lines among the lists' lines.
    Column bank =
        std::pair(across.page(), across.y()) > std::pair(down.page(), down.y()) ? across : down;
    double widest = 0;
    for (const std::string& answer : answers) widest = std::max(widest, printer.TextWidth(answer));
    const double gap = printer.TextWidth(kWordBankGap);
    const double width = printer.PrintableWidth();
    const auto columns = static_cast<std::size_t>(
        std::clamp(std::floor(width / (widest + gap)), 1.0, double{kWordBankMostColumns}));
    const double columnWidth = width / static_cast<double>(columns);
    const std::size_t rows = (answers.size() + columns - 1) / columns;
    // The head, its two empty lines and the rows, together where a page can hold them; else
    // the head with the first row.
    const std::size_t height = rows + 3;
    const bool fitsAPage = static_cast<double>(height) * bank.lineHeight() <= bank.bottom();
    bank.KeepTogether(fitsAPage ? height : 4);
    bank.EmptyLine();
    bank.Line(0, kWordBankHead, true);
    bank.EmptyLine();
    for (std::size_t first = 0; first < answers.size();) {
        bank.KeepTogether(1);
        // The rows left on this page, and the answers they take.
        const auto room = static_cast<std::size_t>(
            std::max(1.0, std::floor((bank.bottom() - bank.y()) / bank.lineHeight())));
        const std::size_t left = answers.size() - first;
        const std::size_t pageRows = std::min(room, (left + columns - 1) / columns);
        const std::size_t taken = std::min(left, pageRows * columns);
        for (std::size_t r = 0; r < pageRows; ++r) {
            std::vector<std::pair<double, std::string>> row;
            for (std::size_t c = 0; c < columns; ++c) {
                const std::size_t k = c * pageRows + r;
                if (k < taken) row.emplace_back(c * columnWidth, answers[first + k]);
            }
            bank.Row(row);
        }
        first += taken;
    }
}

void SetPrintFont(Surface& printer, bool bold, double points = kPrintPoints) {
    printer.SetFont(kPrintFont, points, bold);
}

// Prints the lines of a section page by page in the lists' font, at points; the first page is
// the one being drawn, and the regular font of that size is set.
void PrintLines(Surface& printer, std::vector<PlacedLine>& lines, double points) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PlacedLine& a, const PlacedLine& b) { return a.page < b.page; });
    int page = 0;
    for (const PlacedLine& line : lines) {
        for (; page < line.page; ++page) printer.NewPage();
        if (line.bold) SetPrintFont(printer, true, points);
        printer.SetPrintPosition(line.x, line.y);
        printer.Print(line.text);
        if (line.bold) SetPrintFont(printer, false, points);
    }
}

// Half the paper's width less 200 twips: the left edge of the DOWN lists and the widest a
// line of a list may be.
int ClueColumnX(Surface& printer) {
    return RoundHalfEven(printer.PageWidth()) / 2 - 200;
}

// The square size of the puzzle page: the setup's, when the used squares at that size lie
// within the printable area below top; else the largest whole number of twips at
// which they do.
float SquareSizeOnPage(float size, const SquareSpan& span, double top, Surface& printer) {
    const double width = printer.PrintableWidth();
    const double height = printer.PageHeight() - top;
    if (span.maxColumn * static_cast<double>(size) <= width &&
        span.maxRow * static_cast<double>(size) <= height)
        return size;
    const double fits = std::floor(std::min(width / span.maxColumn, height / span.maxRow));
    return static_cast<float>(std::max(1.0, fits));
}

// The size of the lists' text: 1.4 times the printout's in large print.
double ListPoints(const WorksheetOptions& options) {
    return options.largePrint ? kPrintPoints * kLargePrintScale : kPrintPoints;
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

namespace {

// The puzzle page: the heading (with the name line below it), the grid, the two lists and the
// word bank.
void PrintPuzzlePage(MainForm& form, const std::string& number, Surface& printer, Surface& measure,
                     const WorksheetOptions& options) {
    const Puzzle& puzzle = form.puzzle;
    printer.SetPrintPosition(0, 0);
    printer.Print("PUZZLE ..... " + number + kHeadingGap + "DESIGNED BY..... " + form.DesignerName);
    printer.EndLine();
    double top = kTopOffset;
    if (options.nameLine) {
        printer.Print(kNameLine);
        printer.EndLine();
        // The grid moves down only when the two lines reach it.
        top = std::max(top, std::ceil(2 * printer.TextHeight("")));
    }
    // In a puzzle whose words all cross, the used squares span the Across columns and the
    // Down rows.
    const auto span = UsedSquares(puzzle);
    const float size = span ? SquareSizeOnPage(form.GridSize, *span, top, printer) : form.GridSize;
    if (span) DrawGrid(puzzle, printer, *span, size, form.BackgroundStyle, 0, top);

    const double points = ListPoints(options);
    if (points != kPrintPoints) SetPrintFont(printer, false, points);
    const double lineHeight = printer.TextHeight("");
    const double bottom = printer.PageHeight();
    const double listTop = (span ? span->maxRow : 0) * size + top + 1;
    const int clueColumnX = ClueColumnX(printer);
    std::vector<PlacedLine> lines;
    Column across(lines, listTop, lineHeight, bottom);
    across.EmptyLine();
    across.Line(0, "            ACROSS", true);
    across.EmptyLine();
    Column down(lines, listTop, lineHeight, bottom);
    down.EmptyLine();
    down.Line(clueColumnX, "            DOWN", true);
    down.EmptyLine();
    AddLists(puzzle, across, down, clueColumnX, false, options.lengths, measure, printer);
    if (options.wordBank) AddWordBank(puzzle, across, down, printer);
    PrintLines(printer, lines, points);
}

// The answers page, from the top of the page being drawn.
void PrintAnswersPage(const Puzzle& puzzle, const std::string& number, Surface& printer,
                      Surface& measure, const WorksheetOptions& options) {
    const double points = ListPoints(options);
    if (points != kPrintPoints) SetPrintFont(printer, false, points);
    const int clueColumnX = ClueColumnX(printer);
    const double lineHeight = printer.TextHeight("");
    std::vector<PlacedLine> lines;
    Column answers(lines, 0, lineHeight, printer.PageHeight());
    answers.EmptyLine();
    answers.Line(0, "ANSWERS TO PUZZLE No.. " + number);
    answers.EmptyLine();
    answers.EmptyLine();
    answers.EmptyLine();
    const int y0 = RoundHalfEven(answers.y());
    answers.Line(0, "   ACROSS", true);
    answers.EmptyLine();
    Column downAnswers(lines, y0, lineHeight, printer.PageHeight());
    downAnswers.Line(clueColumnX, "   DOWN", true);
    downAnswers.EmptyLine();
    AddLists(puzzle, answers, downAnswers, clueColumnX, true, false, measure, printer);
    PrintLines(printer, lines, points);
}

}  // namespace

void PrintPages(MainForm& form, Surface& printer, Surface& measure,
                const WorksheetOptions& options) {
    Puzzle& puzzle = form.puzzle;
    const std::string number = form.PuzzleName.empty() ? kNoPuzzleNumber : form.PuzzleName;
    const double points = ListPoints(options);
    // Lists in large print are split where the main window's font of that size would split
    // them, so that they keep today's share of their column.
    measure.SetFont(kPrintFont, 12 * points / kPrintPoints, true);
    SetPrintFont(printer, false);
    SortAndNumberWords(puzzle);

    const bool puzzlePage = options.pages != WorksheetPages::kAnswersOnly;
    const bool answersPage = options.pages == WorksheetPages::kAnswersOnly ||
                             (options.pages == WorksheetPages::kBoth && AnswersWanted(puzzle));
    if (puzzlePage) PrintPuzzlePage(form, number, printer, measure, options);
    if (answersPage) {
        if (puzzlePage) printer.NewPage();
        PrintAnswersPage(puzzle, number, printer, measure, options);
    }
    printer.EndDoc();
}

}  // namespace tg
