// Build Puzzle beside the previous builder (bench/previous_builder.*: the builder as it stood
// before theme words were joined through the fill and the search started again where it
// stalls, kept apart from the code under test) and a plain greedy that takes the longest word
// first and puts each next word at the first place where it crosses the grid legally, on an
// empty grid.
//
// The small lists are also built with seeds 1 to 8 by both builders, and each build compared
// with the previous builder's by the builder's order of layouts.
//
// The lists come from Debian's dictionaries: every line of /usr/share/dict/american-english of
// 3 to 20 letters a to z, in capitals ("the whole list", 63,733 words), and the same of
// american-english-insane. Small lists: 15 lists each of 10, 20 and 40 words of 3 to 12
// letters, drawn with a fixed seed; lists of 1 to 5 such words. Themes: 15 lists of 5 words of
// 8 to 12 letters drawn from the whole list, and themes whose words share no letter, built
// with the whole list as the fill. The fixture lists of ../shared/lists beside the repository:
// five lists of 40 common words, 15 words of two and three letters, and 250 two-letter words
// beside their common words alone.
//
// Each arrangement is placed through the main form, as the window places it, and its runs of
// letters and its block are checked. The counters give the words placed, the share of the used
// rectangle that holds letters, and the processor time of a build. The whole-list builds run in
// a child process that reads the dictionary itself, so that their seconds and megabytes are
// those of the whole process; so does the program's own --build of one word. The progress of a
// build from american-english-insane is timed: the longest time between two reports, and from
// a cancel to the build's return.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "fakes.h"
#include "model/main_form.h"
#include "model/puzzle_builder.h"
#include "model/puzzle_check.h"
#include "platform/null_surface.h"
#include "previous_builder.h"

namespace {

constexpr const char* kDictionary = "/usr/share/dict/american-english";
constexpr const char* kInsane = "/usr/share/dict/american-english-insane";
constexpr int kListsPerSize = 15;

using List = std::vector<tg::BuildCandidate>;
using Placements = std::vector<tg::BuildPlacement>;

// The processor time of this process so far, in seconds.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The dictionary's lines of `shortest` to `longest` letters a to z, in capitals; empty when it
// is missing.
std::vector<std::string> ReadDictionary(const char* path, std::size_t shortest,
                                        std::size_t longest) {
    std::vector<std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < shortest || line.size() > longest) continue;
        if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        for (char& c : line) c = static_cast<char>(c - 32);
        out.push_back(line);
    }
    return out;
}

const std::vector<std::string>& SmallListWords() {
    static const std::vector<std::string> words = ReadDictionary(kDictionary, 3, 12);
    return words;
}

List WithClues(const std::vector<std::string>& words) {
    List list;
    list.reserve(words.size());
    for (const std::string& word : words) list.push_back({word, "Clue of " + word});
    return list;
}

// Fifteen lists of `size` different words of `from`, drawn with a fixed seed.
std::vector<List> Lists(const std::vector<std::string>& from, int size, unsigned seed,
                        std::size_t shortest = 0, std::size_t longest = 99) {
    std::mt19937 random(seed);
    std::vector<List> lists(kListsPerSize);
    for (List& list : lists) {
        while (static_cast<int>(list.size()) < size) {
            const std::string& word = from[random() % from.size()];
            if (word.size() < shortest || word.size() > longest) continue;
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

Placements BaselineBuild(const List& list) {
    List words = list;
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& a, const auto& b) { return a.word.size() > b.word.size(); });
    BaselineGrid grid;
    Placements placements;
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

std::vector<tg::previous::BuildCandidate> ToPrevious(const List& list) {
    std::vector<tg::previous::BuildCandidate> words;
    words.reserve(list.size());
    for (const tg::BuildCandidate& c : list) words.push_back({c.word, c.clue});
    return words;
}

Placements PreviousBuildSeeded(const List& list, std::uint32_t seed, const List& theme = {}) {
    tg::previous::BuildOptions options;
    options.theme = ToPrevious(theme);
    const tg::Puzzle empty;
    Placements out;
    for (const tg::previous::BuildPlacement& p :
         tg::previous::BuildPuzzle(empty, ToPrevious(list), seed, options).placements)
        out.push_back({p.word, p.clue, p.start, p.across});
    return out;
}

Placements BuildSeeded(const List& list, std::uint32_t seed, const List& theme = {}) {
    tg::BuildOptions options;
    options.theme = theme;
    const tg::Puzzle empty;
    return tg::BuildPuzzle(empty, list, seed, options).placements;
}

Placements PreviousBuild(const List& list) {
    return PreviousBuildSeeded(list, 1);
}

Placements Build(const List& list) {
    return BuildSeeded(list, 1);
}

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

// Whether the letters of the grid form one block, side by side.
bool OneBlock(const tg::Puzzle& puzzle) {
    std::vector<int> queue;
    std::vector<char> seen(tg::kSquares + 1, 0);
    int letters = 0;
    for (int n = 1; n <= tg::kSquares; ++n) {
        if (tg::IsEmptySquare(puzzle, n)) continue;
        ++letters;
        if (queue.empty()) {
            queue.push_back(n);
            seen[n] = 1;
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int n = queue[head];
        for (const int m : {n - 1, n + 1, n - tg::kColumns, n + tg::kColumns}) {
            if (m < 1 || m > tg::kSquares || seen[m] || tg::IsEmptySquare(puzzle, m)) continue;
            if ((m == n - 1 || m == n + 1) && tg::CellRow(m) != tg::CellRow(n)) continue;
            seen[m] = 1;
            queue.push_back(m);
        }
    }
    return static_cast<int>(queue.size()) == letters;
}

struct Measured {
    int words = 0;
    double density = 0;
    bool clean = false;  // accepted by the form, every run a word, one block
};

// Places the arrangement through the main form and measures the share of the used rectangle's
// squares that hold letters.
Measured PlaceAndMeasure(const Placements& placements) {
    tg::test::FakeDialogs dialogs;
    tg::NullSurface surface;
    tg::MainForm form(dialogs, surface);
    form.NewPuzzle();
    Measured m;
    m.clean = true;
    for (const tg::BuildPlacement& p : placements) {
        form.puzzle.CurCell = p.start;
        form.puzzle.AcrossOn = p.across;
        form.puzzle.DownOn = !p.across;
        if (!form.PlaceWordAtCursor(p.word, p.clue)) m.clean = false;
    }
    m.clean = m.clean && Clean(form.puzzle) && OneBlock(form.puzzle);
    m.words = form.puzzle.WordCount;
    const std::optional<tg::SquareSpan> span = tg::UsedSquares(form.puzzle);
    if (!span) return m;
    int letters = 0;
    for (int row = span->minRow; row <= span->maxRow; ++row) {
        for (int column = span->minColumn; column <= span->maxColumn; ++column) {
            if (!tg::IsEmptySquare(form.puzzle, tg::SquareAt(row, column))) ++letters;
        }
    }
    const int area = (span->maxRow - span->minRow + 1) * (span->maxColumn - span->minColumn + 1);
    m.density = static_cast<double>(letters) / area;
    return m;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool HaveDictionary(benchmark::State& state, const char* path) {
    if (std::ifstream(path)) return true;
    state.SkipWithError((std::string("the dictionary ") + path + " is missing").c_str());
    return false;
}

// Builds each list once and gives the median and least words, the median density and the mean
// and longest processor time of a build.
void MeasureLists(benchmark::State& state, const std::vector<List>& lists,
                  const std::function<Placements(const List&)>& build) {
    std::vector<int> placed;
    std::vector<double> densities;
    double totalSeconds = 0;
    double longestSeconds = 0;
    for (auto _ : state) {
        placed.clear();
        densities.clear();
        for (const List& list : lists) {
            const double begin = CpuSeconds();
            const Placements placements = build(list);
            const double took = CpuSeconds() - begin;
            totalSeconds += took;
            longestSeconds = std::max(longestSeconds, took);
            const Measured m = PlaceAndMeasure(placements);
            if (!m.clean) state.SkipWithError("an arrangement breaks a rule of placing");
            placed.push_back(m.words);
            densities.push_back(m.density);
        }
    }
    state.counters["placed_median"] = Median(placed);
    state.counters["placed_min"] = *std::min_element(placed.begin(), placed.end());
    state.counters["placed_total"] =
        static_cast<double>(std::accumulate(placed.begin(), placed.end(), 0)) /
        static_cast<double>(state.iterations());
    state.counters["density_median"] = Median(densities);
    state.counters["cpu_ms_mean"] =
        1000 * totalSeconds / static_cast<double>(state.iterations() * lists.size());
    state.counters["cpu_ms_max"] = 1000 * longestSeconds;
}

template <typename Builder>
void SmallLists(benchmark::State& state, Builder build) {
    if (!HaveDictionary(state, kDictionary)) return;
    const int size = static_cast<int>(state.range(0));
    MeasureLists(state, Lists(SmallListWords(), size, 1000 + static_cast<unsigned>(size)), build);
}

void BM_Builder(benchmark::State& state) {
    SmallLists(state, Build);
}
void BM_Previous(benchmark::State& state) {
    SmallLists(state, PreviousBuild);
}
void BM_Baseline(benchmark::State& state) {
    SmallLists(state, BaselineBuild);
}

BENCHMARK(BM_Builder)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

// The builder's order of layouts: more words of three letters or more, more letters, fewer
// two-letter words, a denser rectangle.
std::tuple<int, int, int, double> Rank(const Placements& placements, const Measured& m) {
    int longer = 0, letters = 0;
    for (const tg::BuildPlacement& p : placements) {
        longer += p.word.size() >= 3 ? 1 : 0;
        letters += static_cast<int>(p.word.size());
    }
    return {longer, letters, longer - static_cast<int>(placements.size()), m.density};
}

// The small lists built by both builders with seeds 1 to kComparedSeeds: how many builds are
// better, as good or worse than the previous builder's by the builder's order, and the medians
// of both over all the builds, so that one seed's luck weighs less.
constexpr std::uint32_t kComparedSeeds = 8;
void BM_AgainstPrevious(benchmark::State& state) {
    if (!HaveDictionary(state, kDictionary)) return;
    const int size = static_cast<int>(state.range(0));
    const std::vector<List> lists =
        Lists(SmallListWords(), size, 1000 + static_cast<unsigned>(size));
    int better = 0, equal = 0, worse = 0;
    std::vector<int> placed, previousPlaced;
    std::vector<double> densities, previousDensities;
    for (auto _ : state) {
        for (std::uint32_t seed = 1; seed <= kComparedSeeds; ++seed) {
            for (const List& list : lists) {
                const Placements ours = BuildSeeded(list, seed);
                const Placements before = PreviousBuildSeeded(list, seed);
                const Measured m = PlaceAndMeasure(ours), p = PlaceAndMeasure(before);
                if (!m.clean || !p.clean)
                    state.SkipWithError("an arrangement breaks a rule of placing");
                const auto a = Rank(ours, m), b = Rank(before, p);
                better += a > b ? 1 : 0;
                equal += a == b ? 1 : 0;
                worse += a < b ? 1 : 0;
                placed.push_back(m.words);
                previousPlaced.push_back(p.words);
                densities.push_back(m.density);
                previousDensities.push_back(p.density);
            }
        }
    }
    state.counters["better"] = better;
    state.counters["equal"] = equal;
    state.counters["worse"] = worse;
    state.counters["placed_median"] = Median(placed);
    state.counters["placed_min"] = *std::min_element(placed.begin(), placed.end());
    state.counters["density_median"] = Median(densities);
    state.counters["previous_placed_median"] = Median(previousPlaced);
    state.counters["previous_placed_min"] =
        *std::min_element(previousPlaced.begin(), previousPlaced.end());
    state.counters["previous_density_median"] = Median(previousDensities);
}

BENCHMARK(BM_AgainstPrevious)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Previous)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// What a child process measured of itself.
struct ChildFigures {
    int words = 0;
    double density = 0;
    int clean = 0;
    double seconds = 0;
};

// What a child process measured, its peak memory in megabytes and its processor seconds.
struct ChildRun {
    ChildFigures figures;
    double peakMb = 0;
    double cpuSeconds = 0;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs `work` in a child process and gives what it measured.
std::optional<ChildRun> InChild(const std::function<ChildFigures()>& work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(pipeEnds[0]);
        const ChildFigures figures = work();
        const bool written = write(pipeEnds[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    ChildFigures figures;
    const bool read = ::read(pipeEnds[0], &figures, sizeof figures) == sizeof figures;
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return ChildRun{figures, static_cast<double>(usage.ru_maxrss) / 1024,
                    Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

// The whole dictionary read and built in a child process: words, density, one clean block, the
// seconds of the build, and the processor seconds and peak megabytes of the whole process.
template <typename Builder>
void WholeList(benchmark::State& state, const char* path, Builder build) {
    if (!HaveDictionary(state, path)) return;
    std::optional<ChildRun> result;
    for (auto _ : state) {
        result = InChild([&] {
            const auto begin = std::chrono::steady_clock::now();
            const Placements placements = build(WithClues(ReadDictionary(path, 3, 20)));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            const Measured m = PlaceAndMeasure(placements);
            return ChildFigures{m.words, m.density, m.clean ? 1 : 0, took.count()};
        });
    }
    if (!result) {
        state.SkipWithError("the child process failed");
        return;
    }
    state.counters["placed"] = result->figures.words;
    state.counters["density"] = result->figures.density;
    state.counters["one_clean_block"] = result->figures.clean;
    state.counters["seconds"] = result->figures.seconds;
    state.counters["process_cpu_s"] = result->cpuSeconds;
    state.counters["peak_mb"] = result->peakMb;
}

void BM_WholeList(benchmark::State& state) {
    WholeList(state, kDictionary, Build);
}
void BM_WholeListPrevious(benchmark::State& state) {
    WholeList(state, kDictionary, PreviousBuild);
}
void BM_Insane(benchmark::State& state) {
    WholeList(state, kInsane, Build);
}
void BM_InsanePrevious(benchmark::State& state) {
    WholeList(state, kInsane, PreviousBuild);
}

BENCHMARK(BM_WholeList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeListPrevious)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insane)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsanePrevious)->Iterations(1)->Unit(benchmark::kMillisecond);

// Parts of the whole list: 2,000 and 20,000 words drawn with a fixed seed.
template <typename Builder>
void PartOfTheList(benchmark::State& state, Builder build) {
    if (!HaveDictionary(state, kDictionary)) return;
    std::vector<std::string> words = ReadDictionary(kDictionary, 3, 20);
    std::shuffle(words.begin(), words.end(), std::mt19937(77));
    words.resize(std::min<std::size_t>(words.size(), static_cast<std::size_t>(state.range(0))));
    MeasureLists(state, {WithClues(words)}, build);
}

void BM_PartOfTheList(benchmark::State& state) {
    PartOfTheList(state, Build);
}
void BM_PartOfTheListPrevious(benchmark::State& state) {
    PartOfTheList(state, PreviousBuild);
}

BENCHMARK(BM_PartOfTheList)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartOfTheListPrevious)
    ->Arg(2000)
    ->Arg(20000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Themes built with the whole list filling the grid around them: the words in all (median and
// least), the least number of theme words placed and all the theme words placed, the density
// (median and least) and the longest processor time of a build, reading the list included.
template <typename Builder>
void Themes(benchmark::State& state, const std::vector<List>& themes, Builder build) {
    if (!HaveDictionary(state, kDictionary)) return;
    const List whole = WithClues(ReadDictionary(kDictionary, 3, 20));
    std::vector<int> placed, themePlaced;
    std::vector<double> densities;
    double longest = 0;
    for (auto _ : state) {
        for (const List& theme : themes) {
            const double begin = CpuSeconds();
            const Placements placements = build(whole, 1, theme);
            longest = std::max(longest, CpuSeconds() - begin);
            const Measured m = PlaceAndMeasure(placements);
            if (!m.clean) state.SkipWithError("an arrangement breaks a rule of placing");
            placed.push_back(m.words);
            densities.push_back(m.density);
            int found = 0;
            for (const tg::BuildCandidate& word : theme) {
                found +=
                    std::any_of(placements.begin(), placements.end(),
                                [&](const tg::BuildPlacement& p) { return p.word == word.word; });
            }
            themePlaced.push_back(found);
        }
    }
    int themeWords = 0;
    for (const List& theme : themes) themeWords += static_cast<int>(theme.size());
    state.counters["placed_median"] = Median(placed);
    state.counters["placed_min"] = *std::min_element(placed.begin(), placed.end());
    state.counters["theme_placed_min"] = *std::min_element(themePlaced.begin(), themePlaced.end());
    state.counters["theme_placed"] =
        static_cast<double>(std::accumulate(themePlaced.begin(), themePlaced.end(), 0)) /
        static_cast<double>(state.iterations());
    state.counters["theme_words"] = themeWords;
    state.counters["density_median"] = Median(densities);
    state.counters["density_min"] = *std::min_element(densities.begin(), densities.end());
    state.counters["cpu_s_max"] = longest;
}

// Five theme words of 8 to 12 letters drawn from the whole list.
std::vector<List> DrawnThemes() {
    return Lists(ReadDictionary(kDictionary, 3, 20), 5, 2024, 8, 12);
}

// Themes whose words share no letter with each other.
std::vector<List> ThemesApart() {
    const std::vector<std::vector<std::string>> themes = {
        {"JAZZ", "SWING", "BEBOP"},
        {"LYMPH", "JAZZ", "QUICK", "FROWN", "VEST"},
        {"NYMPH", "WALTZ", "FJORD"},
        {"SPHINX", "QUARTZ"},
        {"BOX", "JUMP", "FRIZZ"}};
    std::vector<List> lists;
    for (const std::vector<std::string>& theme : themes) lists.push_back(WithClues(theme));
    return lists;
}

void BM_ThemeAndFill(benchmark::State& state) {
    Themes(state, DrawnThemes(), BuildSeeded);
}
void BM_ThemeAndFillPrevious(benchmark::State& state) {
    Themes(state, DrawnThemes(), PreviousBuildSeeded);
}
void BM_ThemeApart(benchmark::State& state) {
    Themes(state, ThemesApart(), BuildSeeded);
}
void BM_ThemeApartPrevious(benchmark::State& state) {
    Themes(state, ThemesApart(), PreviousBuildSeeded);
}

BENCHMARK(BM_ThemeAndFill)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeAndFillPrevious)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeApart)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeApartPrevious)->Iterations(1)->Unit(benchmark::kMillisecond);

// The progress of a build of american-english-insane: the longest time between two reports,
// and the time from a cancel (at the middle report) to the build's return.
void BM_ProgressAndCancel(benchmark::State& state) {
    if (!HaveDictionary(state, kInsane)) return;
    const List list = WithClues(ReadDictionary(kInsane, 3, 20));
    const tg::Puzzle empty;
    double longestGap = 0, cancelToReturn = 0;
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        std::vector<Clock::time_point> times;
        tg::BuildOptions options;
        options.progress = [&](std::int64_t, std::int64_t) {
            times.push_back(Clock::now());
            return true;
        };
        tg::BuildPuzzle(empty, list, 1, options);
        for (std::size_t i = 1; i < times.size(); ++i) {
            longestGap = std::max(longestGap,
                                  std::chrono::duration<double>(times[i] - times[i - 1]).count());
        }
        const std::size_t stopAt = times.size() / 2;
        std::size_t calls = 0;
        Clock::time_point cancelled;
        options.progress = [&](std::int64_t, std::int64_t) {
            if (++calls < stopAt) return true;
            cancelled = Clock::now();
            return false;
        };
        tg::BuildPuzzle(empty, list, 1, options);
        cancelToReturn = std::chrono::duration<double>(Clock::now() - cancelled).count();
    }
    state.counters["report_gap_ms_max"] = 1000 * longestGap;
    state.counters["cancel_to_return_ms"] = 1000 * cancelToReturn;
}

BENCHMARK(BM_ProgressAndCancel)->Iterations(1)->Unit(benchmark::kMillisecond);

// A fixture list of ../shared/lists: lines of "WORD","CLUE"; nothing when it is missing.
std::optional<List> ReadFixture(benchmark::State& state, const std::string& name) {
    const std::string path = std::string(TESSAGRAM_SHARED_LISTS) + "/" + name;
    std::ifstream in(path);
    if (!in) {
        state.SkipWithError(("the fixture " + path + " is missing").c_str());
        return std::nullopt;
    }
    List list;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t close = line.find('"', 1);
        if (line.size() < 2 || close == std::string::npos) continue;
        const std::size_t clue = line.find('"', close + 1);
        const std::size_t end = clue == std::string::npos ? clue : line.find('"', clue + 1);
        list.push_back({line.substr(1, close - 1),
                        end == std::string::npos ? "" : line.substr(clue + 1, end - clue - 1)});
    }
    return list;
}

template <typename Builder>
void Fixtures(benchmark::State& state, const std::vector<std::string>& names, Builder build) {
    std::vector<List> lists;
    for (const std::string& name : names) {
        std::optional<List> list = ReadFixture(state, name);
        if (!list) return;
        lists.push_back(std::move(*list));
    }
    MeasureLists(state, lists, build);
}

const std::vector<std::string> kForty = {"forty-1.tgl", "forty-2.tgl", "forty-3.tgl", "forty-4.tgl",
                                         "forty-5.tgl"};

// The five lists of 40 common words.
void BM_FixtureForty(benchmark::State& state) {
    Fixtures(state, kForty, Build);
}
void BM_FixtureFortyPrevious(benchmark::State& state) {
    Fixtures(state, kForty, PreviousBuild);
}
// Fifteen words of two and three letters.
void BM_FixtureShortWords(benchmark::State& state) {
    Fixtures(state, {"short-words.tgl"}, Build);
}
void BM_FixtureShortWordsPrevious(benchmark::State& state) {
    Fixtures(state, {"short-words.tgl"}, PreviousBuild);
}
// The list of 250 common words and 250 two-letter entries against its common words alone.
void BM_FixtureCommon(benchmark::State& state) {
    Fixtures(state, {"common.tgl"}, Build);
}
void BM_FixtureTwoLetter(benchmark::State& state) {
    Fixtures(state, {"common-and-two-letter.tgl"}, Build);
}
void BM_FixtureTwoLetterPrevious(benchmark::State& state) {
    Fixtures(state, {"common-and-two-letter.tgl"}, PreviousBuild);
}

BENCHMARK(BM_FixtureForty)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureFortyPrevious)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureShortWords)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureShortWordsPrevious)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureCommon)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureTwoLetter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureTwoLetterPrevious)->Iterations(1)->Unit(benchmark::kMillisecond);

// Lists of 1 to 5 words: the processor time of a build, over fifteen lists of each size.
void BM_FewWords(benchmark::State& state) {
    SmallLists(state, Build);
}
void BM_FewWordsPrevious(benchmark::State& state) {
    SmallLists(state, PreviousBuild);
}

BENCHMARK(BM_FewWords)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FewWordsPrevious)->Arg(1)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

// The program's own `tessagram --build` of a list of one word: the processor seconds of the
// whole process, its start and the saving of the puzzle included.
void BM_CommandLineOneWord(benchmark::State& state) {
    char folder[] = "/tmp/tessagram-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no folder for the files");
        return;
    }
    const std::string list = std::string(folder) + "/one.tgl";
    const std::string puzzle = std::string(folder) + "/one.tgp";
    std::ofstream(list, std::ios::binary) << "\"HORSE\",\"Steed\"\r\n";
    double cpu = 0;
    int status = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            execl(TESSAGRAM_PROGRAM, TESSAGRAM_PROGRAM, "--build", puzzle.c_str(), list.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        rusage usage{};
        wait4(child, &status, 0, &usage);
        cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    std::remove(puzzle.c_str());
    std::remove(list.c_str());
    rmdir(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("--build failed");
    state.counters["process_cpu_s"] = cpu;
}

BENCHMARK(BM_CommandLineOneWord)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
