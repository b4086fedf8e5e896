// Words That Fit Here over the real word list (Debian's wamerican-insane, upper-cased, letters
// only, each word once, read from a word list file as the program reads it), on an empty grid
// and on a slot crossed by three Down words, beside a baseline: a plain loop over a
// std::vector of the words that tests the length and the fixed letters only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench_list.h"
#include "commands/word_list_commands.h"
#include "fakes.h"
#include "model/fit_finder.h"
#include "platform/file_io.h"
#include "platform/null_surface.h"

namespace {

// The words as a word list file, each with a clue, read as the program reads it.
const std::string& ListFile() {
    static const std::string path = [] {
        const std::string file = "/tmp/tessagram-fit-bench.tgl";
        std::string bytes;
        for (const std::string& word : tg::bench::DictionaryWords())
            bytes += "\"" + word + "\",\"Clue of " + word + "\"\r\n";
        if (!tg::ReplaceFile(file, bytes)) std::abort();
        return file;
    }();
    return path;
}

// A main form holding the word list and a grid: empty with square 1 current, or crossed: the
// slot from square 141 (row 8) Across, crossed by BEE, SAT and ASK Down, which put E, A and S
// at its 3rd, 6th and 9th squares.
struct Fixture {
    tg::test::FakeDialogs dialogs;
    tg::NullSurface surface;
    tg::MainForm form{dialogs, surface};

    explicit Fixture(bool crossed) {
        form.WordListPath = ListFile();
        if (tg::ReadWordList(form) != tg::ReadOutcome::kRead) std::abort();
        if (crossed) {
            Place("BEE", 123, false);
            Place("SAT", 126, false);
            Place("ASK", 129, false);
            // A refused placement would leave an empty grid to be measured.
            if (form.puzzle.WordCount != 3 || !dialogs.boxes.empty()) std::abort();
        }
        form.puzzle.CurCell = crossed ? 141 : 1;
        form.puzzle.AcrossOn = true;
        form.puzzle.DownOn = false;
    }
    void Place(const char* word, int square, bool across) {
        form.puzzle.CurCell = square;
        form.puzzle.AcrossOn = across;
        form.puzzle.DownOn = !across;
        form.PlaceWord(word);
    }
};

tg::MainForm& Form(bool crossed) {
    static Fixture empty(false);
    static Fixture crossing(true);
    return (crossed ? crossing : empty).form;
}

// The baseline's test: each word no longer than the room whose fixed letters match is kept.
template <typename Words>
std::vector<int> LengthAndLetters(const Words& words, int count, bool crossed) {
    constexpr std::size_t kRoom = 20;
    std::vector<std::pair<std::size_t, char>> fixed;
    if (crossed) fixed = {{2, 'E'}, {5, 'A'}, {8, 'S'}};
    std::vector<int> kept;
    for (int i = 0; i < count; ++i) {
        const std::string_view word = words(i);
        if (word.size() > kRoom) continue;
        bool match = true;
        for (const auto& [position, letter] : fixed) {
            if (position < word.size() && word[position] != letter) {
                match = false;
                break;
            }
        }
        if (match) kept.push_back(i);
    }
    return kept;
}

// The fits as a set, checked against the baseline's words less those already placed. With
// clean fits on a crossed slot the command also turns away words that would touch the
// crossing letters, which the baseline does not know of.
bool AgreesWithBaseline(const tg::MainForm& form, std::vector<tg::FoundWord> fits, bool crossed) {
    const auto at = [&form](int i) { return form.List1.Text(i); };
    std::vector<int> expected;
    for (const int i : LengthAndLetters(at, form.List1.Count(), crossed)) {
        bool placed = false;
        for (int w = 0; w < form.puzzle.WordCount; ++w)
            placed = placed || form.puzzle.Words[w].WordText() == form.List1.Text(i);
        if (!placed) expected.push_back(i);
    }
    std::vector<int> items;
    for (const tg::FoundWord& fit : fits) items.push_back(fit.item);
    std::sort(items.begin(), items.end());
    return items == expected;
}

void BM_FindWordsThatFit(benchmark::State& state) {
    const bool crossed = state.range(0) != 0;
    const bool clean = state.range(1) != 0;
    const tg::MainForm& form = Form(crossed);
    std::vector<tg::FoundWord> fits;
    for (auto _ : state) {
        fits = tg::FindWordsThatFit(form.puzzle, form.List1, clean);
        benchmark::DoNotOptimize(fits.data());
    }
    state.counters["words"] = static_cast<double>(form.List1.Count());
    state.counters["found"] = static_cast<double>(fits.size());
    if ((!crossed || !clean) && !AgreesWithBaseline(form, std::move(fits), crossed))
        state.SkipWithError("the command and the baseline disagree");
}
BENCHMARK(BM_FindWordsThatFit)
    ->ArgNames({"crossed", "clean"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// The whole command: the words found, then List2 and FoundClues filled.
void BM_ShowWordsThatFit(benchmark::State& state) {
    const bool crossed = state.range(0) != 0;
    tg::MainForm& form = Form(crossed);
    for (auto _ : state) {
        tg::ShowWordsThatFit(form);
        benchmark::DoNotOptimize(form.List2.Count());
    }
    state.counters["found"] = static_cast<double>(form.List2.Count());
}
BENCHMARK(BM_ShowWordsThatFit)
    ->ArgNames({"crossed"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Baseline: the words in a std::vector, in the list's order.
void BM_BaselineLengthAndLetters(benchmark::State& state) {
    const bool crossed = state.range(0) != 0;
    const tg::MainForm& form = Form(crossed);
    std::vector<std::string> words;
    for (int i = 0; i < form.List1.Count(); ++i) words.emplace_back(form.List1.Text(i));
    const auto at = [&words](int i) {
        return std::string_view(words[static_cast<std::size_t>(i)]);
    };
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<int> kept = LengthAndLetters(at, static_cast<int>(words.size()), crossed);
        found = kept.size();
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_BaselineLengthAndLetters)
    ->ArgNames({"crossed"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The baseline's loop reading the words from List1 instead: what the list's own storage costs.
void BM_BaselineOverList1(benchmark::State& state) {
    const bool crossed = state.range(0) != 0;
    const tg::MainForm& form = Form(crossed);
    const auto at = [&form](int i) { return form.List1.Text(i); };
    for (auto _ : state) {
        const std::vector<int> kept = LengthAndLetters(at, form.List1.Count(), crossed);
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_BaselineOverList1)
    ->ArgNames({"crossed"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
