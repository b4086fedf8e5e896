// The draft clues against their goals: how many words of the common dictionary get one, and
// how long the heavy paths take on a list of 500,000 words (Take all first suggestions, the
// command line, the window's opening), with the memory they add.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_list.h"
#include "cli/clues_command_line.h"
#include "commands/clue_commands.h"
#include "commands/import_commands.h"
#include "fakes.h"
#include "files/list_import.h"
#include "ui/suggest_clues_window.h"

namespace tg::bench {
namespace {

constexpr std::size_t kBigList = 500000;
const char* kCommonWords = "/usr/share/dict/american-english";

// The resident memory of this process, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// A plain list of the first 500,000 words of the big dictionary, written once.
const std::string& BigListFile() {
    static const std::string path = [] {
        const std::string file = "/tmp/tessagram-clues-bench-list.txt";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const auto& words = DictionaryWords();
        for (std::size_t i = 0; i < std::min(kBigList, words.size()); ++i) out << words[i] << "\n";
        return file;
    }();
    return path;
}

// A main form holding the big list, none of its words with a clue.
struct BigForm {
    test::FakeDialogs dialogs;
    test::RecordingSurface surface;
    MainForm form{dialogs, surface};
    BigForm() { ImportFileAsNewList(form, BigListFile(), "list.txt", ListReading{}); }
};

// Every word of 3 to 12 letters a-z of the common dictionary, in capitals: the share with a
// candidate of any form, and with one of its own form first.
void BM_CommonWordsCoverage(benchmark::State& state) {
    std::vector<std::string> words;
    std::ifstream list(kCommonWords);
    for (std::string word; std::getline(list, word);) {
        if (word.size() < 3 || word.size() > 12 ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        for (char& c : word) c = static_cast<char>(c - 32);
        words.push_back(word);
    }
    std::size_t any = 0, own = 0, candidates = 0;
    for (auto _ : state) {
        WordNet wordnet(DictionaryFolder());
        ClueFinder finder(wordnet);
        any = own = candidates = 0;
        for (const std::string& word : words) {
            const auto found = finder.Candidates(word);
            candidates += found.size();
            any += !found.empty();
            own += !found.empty() && found.front().baseForm.empty();
        }
    }
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["any_pct"] =
        100.0 * static_cast<double>(any) / static_cast<double>(words.size());
    state.counters["own_pct"] =
        100.0 * static_cast<double>(own) / static_cast<double>(words.size());
    state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_CommonWordsCoverage)->Iterations(1)->Unit(benchmark::kSecond);

// Reading the index at the first suggestion asked for.
void BM_DictionaryLoad(benchmark::State& state) {
    for (auto _ : state) {
        WordNet wordnet(DictionaryFolder());
        benchmark::DoNotOptimize(wordnet.Available());
    }
}
BENCHMARK(BM_DictionaryLoad)->Unit(benchmark::kMillisecond);

// Take all first suggestions on the big list, the dictionary read before; the memory it and
// the dictionary add.
void BM_TakeAllFirstSuggestions(benchmark::State& state) {
    BigForm big;
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = ResidentMegabytes();
        WordNet wordnet(DictionaryFolder());
        ClueFinder finder(wordnet);
        finder.Available();
        SuggestClues suggest(big.form, finder);
        test::FakeProgress progress;
        state.ResumeTiming();
        suggest.TakeAllFirst(progress);
        state.PauseTiming();
        growth = ResidentMegabytes() - before;
        state.counters["rows"] = suggest.RowCount();
        state.ResumeTiming();
    }
    state.counters["rss_growth_MB"] = growth;
}
BENCHMARK(BM_TakeAllFirstSuggestions)->Iterations(1)->Unit(benchmark::kSecond);

// Apply after Take all first suggestions on the big list: every taken clue stored in the list;
// the rows are then looked at again for choices not applied, as closing the window does.
void BM_ApplyAfterTakeAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BigForm big;
        WordNet wordnet(DictionaryFolder());
        ClueFinder finder(wordnet);
        finder.Available();
        SuggestClues suggest(big.form, finder);
        test::FakeProgress progress;
        suggest.TakeAllFirst(progress);
        state.ResumeTiming();
        const std::size_t given = suggest.Apply();
        const bool unapplied = suggest.HasUnappliedChoices();
        state.PauseTiming();
        state.counters["given"] = static_cast<double>(given);
        if (unapplied) state.SkipWithError("choices left after Apply");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyAfterTakeAll)->Iterations(1)->Unit(benchmark::kSecond);

// tessagram --clues on the big list: the dictionary read, the list imported, the clues given
// and the list written.
void BM_CluesCommandLine(benchmark::State& state) {
    const std::string list = BigListFile();
    for (auto _ : state) {
        std::ostringstream out, err;
        if (CluesFromCommandLine("/tmp/tessagram-clues-bench-out.tgl", list, false, {}, out, err) !=
            0)
            state.SkipWithError("--clues failed");
        state.counters["message_given"] = static_cast<double>(out.str().size());
    }
}
BENCHMARK(BM_CluesCommandLine)->Iterations(2)->Unit(benchmark::kSecond);

// The Suggest Clues window opening on the big list until it has drawn its first rows; with
// the dictionary already read (warm) or read by the opening (cold).
void BM_WindowOpening(benchmark::State& state) {
    static BigForm big;
    const bool cold = state.range(0) == 1;
    WordNet warm(DictionaryFolder());
    warm.Available();
    std::size_t lookUps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WordNet fresh(DictionaryFolder());
        WordNet& wordnet = cold ? fresh : warm;
        ClueFinder finder(wordnet);
        test::FakeProgress progress;
        const std::size_t before = wordnet.LookUps();
        state.ResumeTiming();
        {
            SuggestCluesWindow window(big.form, finder, progress, [] {});
            window.show();
            // The first paint asks the table for the rows it shows.
            QApplication::processEvents();
            window.table()->viewport()->repaint();
            lookUps = wordnet.LookUps() - before;
        }
    }
    state.counters["rows_looked_up"] = static_cast<double>(lookUps);
}
BENCHMARK(BM_WindowOpening)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
