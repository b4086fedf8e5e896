// The three word searches over a real word list of about 490,000 words, each beside a plain
// loop over a std::vector of the same words and clues that collects the same matches; and
// opening the word list editor on that list beside Open Word File of the same file.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_list.h"
#include "commands/session.h"
#include "commands/word_list_commands.h"
#include "commands/word_list_editor_commands.h"
#include "fakes.h"
#include "model/word_list_editor.h"
#include "model/word_search.h"
#include "platform/file_io.h"

namespace {

constexpr const char* kListFile = "/tmp/tessagram-search-bench.tgl";

struct Entry {
    std::string word;
    std::string clue;
};

// Debian's wamerican-insane dictionary, upper-cased, letters only, each word once, with a
// clue of 10 to 60 capitals and blanks (made-up words when the dictionary is missing).
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::mt19937 random(2024);
        const std::vector<std::string>& words = tg::bench::DictionaryWords();
        std::vector<Entry> out;
        out.reserve(words.size());
        for (const std::string& word : words) {
            std::string clue;
            const int length = 10 + static_cast<int>(random() % 51);
            for (int k = 0; k < length; ++k)
                clue += random() % 6 == 0 ? ' ' : static_cast<char>('A' + random() % 26);
            out.push_back({word, std::move(clue)});
        }
        std::string bytes;
        for (const Entry& e : out) bytes += "\"" + e.word + "\",\"" + e.clue + "\"\r\n";
        if (!tg::ReplaceFile(kListFile, bytes)) std::abort();
        return out;
    }();
    return entries;
}

// A main form with the list read by Open Word File, as the user opens it.
struct Program {
    tg::test::FakeDialogs dialogs;
    tg::test::RecordingSurface surface;
    tg::MainForm form{dialogs, surface};
    Program() {
        Entries();
        tg::Startup(form, "/nonexistent-start-dir");
        OpenList();
    }
    void OpenList() {
        dialogs.fileAnswers.push_back(tg::FileChoice{kListFile, "tessagram-search-bench.tgl"});
        tg::OpenWordFile(form);
    }
};

Program& TheProgram() {
    static Program program;
    return program;
}

// The letter searches: letters at positions (1 to 20) and a length, 0 for all.
struct LetterCase {
    std::vector<std::pair<int, char>> letters;
    int length;
};
const LetterCase kLetterCases[] = {
    {{{1, 'C'}, {3, 'T'}}, 0},  // C and T in boxes 0 and 2, all lengths
    {{{2, 'A'}, {5, 'E'}}, 7},  // a seven-letter slot with A and E crossing it
};

// The words and clues in List2 and FoundClues, checked against the baseline's, as sets.
void Report(benchmark::State& state, const tg::MainForm& form, const std::vector<Entry>& expected) {
    state.counters["found"] = form.List2.Count();
    std::vector<std::pair<std::string, std::string>> shown, wanted;
    for (int i = 0; i < form.List2.Count(); ++i)
        shown.emplace_back(form.List2.Text(i), form.FoundClues[static_cast<std::size_t>(i)]);
    for (const Entry& e : expected) wanted.emplace_back(e.word, e.clue);
    std::sort(shown.begin(), shown.end());
    std::sort(wanted.begin(), wanted.end());
    if (shown != wanted) state.SkipWithError("the search and its baseline disagree");
}

// The plain way: the same letters compared over a vector, the matches collected with their
// clues.
int BaselineLetters(const LetterCase& c, std::vector<Entry>& found) {
    found.clear();
    for (const Entry& e : Entries()) {
        const std::string& w = e.word;
        if (c.length != 0 && static_cast<int>(w.size()) != c.length) continue;
        bool fits = true;
        for (std::size_t k = 0; k < c.letters.size() && k < w.size(); ++k) {
            const auto [position, letter] = c.letters[k];
            if (position > static_cast<int>(w.size()) || w[position - 1] != letter) {
                fits = false;
                break;
            }
        }
        if (fits) found.push_back(e);
    }
    return static_cast<int>(found.size());
}

void BM_LetterSearch(benchmark::State& state) {
    const LetterCase& c = kLetterCases[state.range(0)];
    tg::MainForm& form = TheProgram().form;
    tg::WordSearch search(form);
    search.ClickClear();
    for (const auto& [position, letter] : c.letters) {
        search.TxtFind[position - 1] = std::string(1, letter);
        search.KeyUpFind(position - 1, letter, 0);
    }
    if (c.length != 0) search.ClickNumber(c.length - 1);
    for (auto _ : state) {
        search.ClickSearch();
        benchmark::DoNotOptimize(form.List2.Count());
    }
    std::vector<Entry> found;
    BaselineLetters(c, found);
    Report(state, form, found);
}
BENCHMARK(BM_LetterSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LetterBaseline(benchmark::State& state) {
    const LetterCase& c = kLetterCases[state.range(0)];
    std::vector<Entry> found;
    for (auto _ : state) benchmark::DoNotOptimize(BaselineLetters(c, found));
    state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_LetterBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int BaselineEnding(char ending, std::vector<Entry>& found) {
    found.clear();
    for (const Entry& e : Entries())
        if (!e.word.empty() && e.word.back() == ending) found.push_back(e);
    return static_cast<int>(found.size());
}

void BM_SearchByEnding(benchmark::State& state) {
    const char ending = static_cast<char>(state.range(0));
    tg::MainForm& form = TheProgram().form;
    tg::WordSearch search(form);
    search.ClickClear();
    search.TxtLast = std::string(1, ending);
    for (auto _ : state) {
        search.ClickSearch();
        benchmark::DoNotOptimize(form.List2.Count());
    }
    std::vector<Entry> found;
    BaselineEnding(ending, found);
    Report(state, form, found);
}
BENCHMARK(BM_SearchByEnding)->Arg('Y')->Arg('S')->Unit(benchmark::kMillisecond);

void BM_EndingBaseline(benchmark::State& state) {
    const char ending = static_cast<char>(state.range(0));
    std::vector<Entry> found;
    for (auto _ : state) benchmark::DoNotOptimize(BaselineEnding(ending, found));
    state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_EndingBaseline)->Arg('Y')->Arg('S')->Unit(benchmark::kMillisecond);

int BaselineLength(int length, std::vector<Entry>& found) {
    found.clear();
    for (const Entry& e : Entries())
        if (static_cast<int>(e.word.size()) == length) found.push_back(e);
    return static_cast<int>(found.size());
}

void BM_SearchByLength(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    tg::MainForm& form = TheProgram().form;
    tg::WordSearch search(form);
    search.ClickClear();
    search.ClickNumber(length - 1);
    for (auto _ : state) {
        search.ClickSearch();
        benchmark::DoNotOptimize(form.List2.Count());
    }
    std::vector<Entry> found;
    BaselineLength(length, found);
    Report(state, form, found);
}
BENCHMARK(BM_SearchByLength)->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_LengthBaseline(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    std::vector<Entry> found;
    for (auto _ : state) benchmark::DoNotOptimize(BaselineLength(length, found));
    state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_LengthBaseline)->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_OpenWordFile(benchmark::State& state) {
    Program& program = TheProgram();
    for (auto _ : state) {
        program.OpenList();
        benchmark::DoNotOptimize(program.form.List1.Count());
    }
    state.counters["words"] = program.form.List1.Count();
    if (program.form.List1.Count() != static_cast<int>(Entries().size()))
        state.SkipWithError("list not read whole");
}
BENCHMARK(BM_OpenWordFile)->Unit(benchmark::kMillisecond);

// Each opening reads the file again, as the list has no changes that Exit has not written.
void BM_OpenWordListEditor(benchmark::State& state) {
    Program& program = TheProgram();
    tg::WordListEditor editor(program.form);
    for (auto _ : state) {
        tg::OpenWordListEditor(editor);
        benchmark::DoNotOptimize(editor.List1.Count());
    }
    state.counters["words"] = editor.List1.Count();
    if (!program.dialogs.boxes.empty() || !editor.InStepWithMainList())
        state.SkipWithError("the editor did not open in step with the main list");
}
BENCHMARK(BM_OpenWordListEditor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
