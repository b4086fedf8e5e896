// Feeds arbitrary bytes to the puzzle file reader with and without the trailer check. What
// it accepts must encode back to the very bytes read and decode again to the same fields,
// lie inside the grid, and survive being drawn and having every word deleted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "files/puzzle_file.h"
#include "model/grid.h"
#include "model/main_form.h"
#include "platform/dialogs.h"
#include "platform/null_surface.h"

namespace {

bool SameFields(const tg::PuzzleWord& a, const tg::PuzzleWord& b) {
    return a.Number == b.Number && a.Across == b.Across && a.Reserved == b.Reserved &&
           a.Word == b.Word && a.Clue == b.Clue && a.StartCell == b.StartCell;
}

// Draws nothing, but aborts on a box or text outside the grid's 20 x 15 squares.
class GridBoundsSurface : public tg::NullSurface {
  public:
    void Box(double x1, double y1, double x2, double y2) override {
        if (x1 < 0 || y1 < 0 || x2 > tg::kColumns * tg::kSquareSide ||
            y2 > tg::kRows * tg::kSquareSide)
            std::abort();
    }
    void SetPrintPosition(double x, double y) override {
        if (x < 0 || y < 0 || x > tg::kColumns * tg::kSquareSide || y > tg::kRows * tg::kSquareSide)
            std::abort();
    }
    // Letters are centred by their measured size, so measure them as a real font would.
    double TextWidth(std::string_view) override { return 100; }
    double TextHeight(std::string_view) override { return 200; }
};

class SilentDialogs : public tg::Dialogs {
  public:
    int MessageBox(const std::string&, int, const std::string&) override { return tg::kAnswerOk; }
    int Choose(const std::string&, const std::vector<std::string>&, int, int escapeButton, int,
               const std::string&) override {
        return escapeButton;
    }
    std::optional<tg::FileChoice> ChooseFile(const tg::FileDialogRequest&) override {
        return std::nullopt;
    }
};

// Every square of an accepted word, up to the end of its field's text, lies in the grid.
void CheckInsideGrid(const tg::PuzzleWord& w) {
    const auto length =
        static_cast<int>(tg::TrimRight(std::string_view(w.Word.data(), w.Word.size())).size());
    if (w.StartCell < 1 || w.StartCell > tg::kSquares) std::abort();
    if (length == 0) return;
    const int last = w.IsAcross() ? w.StartCell + length - 1 : w.StartCell + (length - 1) * 20;
    if (last > tg::kSquares) std::abort();
    if (w.IsAcross() && tg::CellRow(last) != tg::CellRow(w.StartCell)) std::abort();
}

// Draws the accepted puzzle as reading it does, then deletes its words one by one as
// Delete Word does, each time at the first word's square and direction.
void DrawAndDeleteEveryWord(const tg::ParsedPuzzle& p) {
    SilentDialogs dialogs;
    GridBoundsSurface surface;
    tg::MainForm form(dialogs, surface);
    tg::Puzzle& puzzle = form.puzzle;
    puzzle.WordCount = static_cast<int>(p.words.size());
    std::copy(p.words.begin(), p.words.end(), puzzle.Words.begin());
    puzzle.Words[p.words.size()] = p.trailer;
    tg::InitGrid(puzzle, surface);
    tg::RedrawWords(puzzle, surface);
    while (puzzle.WordCount > 0) {
        const int before = puzzle.WordCount;
        puzzle.CurCell = puzzle.Words[0].StartCell;
        puzzle.PrevCell = puzzle.CurCell;
        puzzle.AcrossOn = puzzle.Words[0].IsAcross();
        puzzle.DownOn = !puzzle.AcrossOn;
        form.DeleteWord();
        if (puzzle.WordCount != before - 1) std::abort();
    }
    for (int n = 1; n <= tg::kSquares; ++n)
        if (puzzle.Cells[n].Letter != ' ') std::abort();
}

void Check(std::string_view bytes, bool skipMarkerCheck) {
    using Status = tg::ParsedPuzzle::Status;
    const tg::ParsedPuzzle p = tg::ParsePuzzle(bytes, skipMarkerCheck);
    const std::size_t records = bytes.size() / tg::kRecordSize;
    if (records == 0) {
        if (p.status != Status::kEmpty) std::abort();
        return;
    }
    if (p.status == Status::kEmpty) std::abort();
    if (p.status != Status::kOk) {
        if (!p.words.empty()) std::abort();
        return;
    }
    if (p.words.size() + 1 != records || records > static_cast<std::size_t>(tg::kWordTableSize))
        std::abort();
    if (!skipMarkerCheck && p.trailer.Number != tg::kTrailerNumber &&
        p.trailer.StartCell != tg::kTrailerStartCell)
        std::abort();
    for (const tg::PuzzleWord& w : p.words) CheckInsideGrid(w);
    DrawAndDeleteEveryWord(p);

    const std::string encoded =
        tg::EncodePuzzle(p.words.data(), static_cast<int>(p.words.size()), p.trailer);
    if (encoded != bytes.substr(0, records * tg::kRecordSize)) std::abort();

    const tg::ParsedPuzzle again = tg::ParsePuzzle(encoded, skipMarkerCheck);
    if (again.status != Status::kOk || again.words.size() != p.words.size()) std::abort();
    for (std::size_t i = 0; i < p.words.size(); ++i)
        if (!SameFields(again.words[i], p.words[i])) std::abort();
    if (!SameFields(again.trailer, p.trailer)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes, false);
    Check(bytes, true);
    // Whatever passes the marker check passes without it.
    if (tg::ParsePuzzle(bytes, false).status == tg::ParsedPuzzle::Status::kOk &&
        tg::ParsePuzzle(bytes, true).status != tg::ParsedPuzzle::Status::kOk)
        std::abort();
    return 0;
}
