// Build Puzzle on lists of 10, 20 and 40 words drawn from Debian's wamerican dictionary (words
// of 3 to 12 small letters, turned into capitals; 15 lists of each size, always the same), on
// an empty grid, beside a baseline: a plain greedy that takes the longest word first and puts
// each next word at the first place where it crosses the grid legally. Each arrangement is
// placed through the main form, as the window places it, and its runs of letters are checked.
// The counters give the words placed (median and least), the median share of the used
// rectangle that holds letters, and the mean and longest time of a build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fakes.h"
#include "model/main_form.h"
#include "model/puzzle_builder.h"
#include "model/puzzle_check.h"
#include "platform/null_surface.h"

namespace {

constexpr const char* kDictionary = "/usr/share/dict/american-english";
constexpr int kListsPerSize = 15;

// The dictionary's words of 3 to 12 letters a to z, in capitals; empty when it is missing.
const std::vector<std::string>& DictionaryWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> out;
        std::ifstream in(kDictionary);
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() < 3 || line.size() > 12) continue;
            if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                continue;
            for (char& c : line) c = static_cast<char>(c - 32);
            out.push_back(line);
        }
        return out;
    }();
    return words;
}

using List = std::vector<tg::BuildCandidate>;

// Fifteen lists of `size` different words, drawn with a fixed seed.
std::vector<List> Lists(int size) {
    const std::vector<std::string>& words = DictionaryWords();
    std::mt19937 random(1000 + static_cast<unsigned>(size));
    std::vector<List> lists(kListsPerSize);
    for (List& list : lists) {
        while (static_cast<int>(list.size()) < size) {
            const std::string& word = words[random() % words.size()];
            if (std::none_of(list.begin(), list.end(),
                             [&](const tg::BuildCandidate& c) { return c.word == word; }))
                list.push_back({word, "Clue of " + word});
        }
    }
    return lists;
}

// The baseline's grid: letters of the placed words, blanks elsewhere.
struct BaselineGrid {
    char letters[tg::kRows][tg::kColumns];
    bool acrossUsed[tg::kRows][tg::kColumns] = {};
    bool downUsed[tg::kRows][tg::kColumns] = {};

    BaselineGrid() {
        for (auto& row : letters) std::fill(std::begin(row), std::end(row), ' ');
    }
    bool Blank(int row, int column) const {
        return row < 0 || row >= tg::kRows || column < 0 || column >= tg::kColumns ||
               letters[row][column] == ' ';
    }
    // Whether the word may go at (row, column): inside the grid, blank squares before and after
    // it, each letter on a blank square with blank squares beside it or on the same letter of a
    // word of the other direction, never two such letters in a row; the number of crossings,
    // or -1.
    int Crossings(const std::string& word, int row, int column, bool across) const {
        const int length = static_cast<int>(word.size());
        const int dr = across ? 0 : 1, dc = across ? 1 : 0;
        if (row + dr * (length - 1) >= tg::kRows || column + dc * (length - 1) >= tg::kColumns)
            return -1;
        if (!Blank(row - dr, column - dc) || !Blank(row + dr * length, column + dc * length))
            return -1;
        int crossings = 0;
        bool previous = false;
        for (int k = 0; k < length; ++k) {
            const int r = row + dr * k, c = column + dc * k;
            if (letters[r][c] == ' ') {
                if (!Blank(r + dc, c + dr) || !Blank(r - dc, c - dr)) return -1;
                previous = false;
                continue;
            }
            const bool crossesOther = across ? downUsed[r][c] : acrossUsed[r][c];
            const bool usedSame = across ? acrossUsed[r][c] : downUsed[r][c];
            if (previous || letters[r][c] != word[k] || !crossesOther || usedSame) return -1;
            ++crossings;
            previous = true;
        }
        return crossings;
    }
    void Put(const std::string& word, int row, int column, bool across) {
        for (std::size_t k = 0; k < word.size(); ++k) {
            const int r = row + (across ? 0 : static_cast<int>(k));
            const int c = column + (across ? static_cast<int>(k) : 0);
            letters[r][c] = word[k];
            (across ? acrossUsed : downUsed)[r][c] = true;
        }
    }
};

std::vector<tg::BuildPlacement> BaselineBuild(const List& list) {
    List words = list;
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& a, const auto& b) { return a.word.size() > b.word.size(); });
    BaselineGrid grid;
    std::vector<tg::BuildPlacement> placements;
    for (const tg::BuildCandidate& w : words) {
        if (placements.empty()) {
            const int row = tg::kRows / 2;
            const int column = (tg::kColumns - static_cast<int>(w.word.size())) / 2;
            grid.Put(w.word, row, column, true);
            placements.push_back({w.word, w.clue, row * tg::kColumns + column + 1, true});
            continue;
        }
        bool done = false;
        for (int row = 0; row < tg::kRows && !done; ++row) {
            for (int column = 0; column < tg::kColumns && !done; ++column) {
                for (const bool across : {true, false}) {
                    if (grid.Crossings(w.word, row, column, across) > 0) {
                        grid.Put(w.word, row, column, across);
                        placements.push_back(
                            {w.word, w.clue, row * tg::kColumns + column + 1, across});
                        done = true;
                        break;
                    }
                }
            }
        }
    }
    return placements;
}

// Places the arrangement through the main form; the share of the used rectangle's squares that
// Whether every run of two or more letters is one word at its place, and every word such a run.
bool Clean(const tg::Puzzle& puzzle) {
    const std::vector<tg::LetterRun> runs = tg::FindLetterRuns(puzzle);
    for (const tg::LetterRun& run : runs) {
        int words = 0;
        for (int i = 0; i < puzzle.WordCount; ++i) {
            const tg::PuzzleWord& w = puzzle.Words[i];
            if (w.StartCell == run.start && w.IsAcross() == run.across && w.WordText() == run.text)
                ++words;
        }
        if (words != 1) return false;
    }
    return static_cast<int>(runs.size()) == puzzle.WordCount;
}

// hold letters.
double PlaceAndMeasure(const std::vector<tg::BuildPlacement>& placements, benchmark::State& state) {
    tg::test::FakeDialogs dialogs;
    tg::NullSurface surface;
    tg::MainForm form(dialogs, surface);
    form.NewPuzzle();
    for (const tg::BuildPlacement& p : placements) {
        form.puzzle.CurCell = p.start;
        form.puzzle.AcrossOn = p.across;
        form.puzzle.DownOn = !p.across;
        if (!form.PlaceWordAtCursor(p.word, p.clue)) state.SkipWithError("a placement was refused");
    }
    if (!Clean(form.puzzle)) state.SkipWithError("letters side by side make a run that is no word");
    const std::optional<tg::SquareSpan> span = tg::UsedSquares(form.puzzle);
    if (!span) return 0;
    int letters = 0;
    for (int row = span->minRow; row <= span->maxRow; ++row) {
        for (int column = span->minColumn; column <= span->maxColumn; ++column) {
            if (!tg::IsEmptySquare(form.puzzle, tg::SquareAt(row, column))) ++letters;
        }
    }
    const int area = (span->maxRow - span->minRow + 1) * (span->maxColumn - span->minColumn + 1);
    return static_cast<double>(letters) / area;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Build>
void Measure(benchmark::State& state, Build build) {
    if (DictionaryWords().empty()) {
        state.SkipWithError(
            "the dictionary /usr/share/dict/american-english is missing "
            "(install wamerican)");
        return;
    }
    const std::vector<List> lists = Lists(static_cast<int>(state.range(0)));
    std::vector<int> placed;
    std::vector<double> densities;
    double totalSeconds = 0;
    double longestSeconds = 0;
    for (auto _ : state) {
        placed.clear();
        densities.clear();
        for (const List& list : lists) {
            const auto begin = std::chrono::steady_clock::now();
            const std::vector<tg::BuildPlacement> placements = build(list);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            totalSeconds += took.count();
            longestSeconds = std::max(longestSeconds, took.count());
            placed.push_back(static_cast<int>(placements.size()));
            densities.push_back(PlaceAndMeasure(placements, state));
        }
    }
    state.counters["placed_median"] = Median(placed);
    state.counters["placed_min"] = *std::min_element(placed.begin(), placed.end());
    state.counters["density_median"] = Median(densities);
    state.counters["build_ms_mean"] =
        1000 * totalSeconds / static_cast<double>(state.iterations() * lists.size());
    state.counters["build_ms_max"] = 1000 * longestSeconds;
}

void BM_Builder(benchmark::State& state) {
    Measure(state, [](const List& list) {
        const tg::Puzzle empty;
        return tg::BuildPuzzle(empty, list, 1).placements;
    });
}

void BM_Baseline(benchmark::State& state) {
    Measure(state, BaselineBuild);
}

BENCHMARK(BM_Builder)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
