// How long a change waits on the program's own thread for its recovery copy: from the store
// being told of the change to the copy's write handed to the background, on a puzzle of 149
// words and on a word list of 500,000 words (from the dictionary, see bench_list.h) that has
// one new word. Beside them: the whole write, as it runs in the background, and a plain write
// of the same list on the program's thread, written apart from the program's code, which is
// what the change would wait without the background.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_list.h"
#include "commands/recovery.h"
#include "commands/word_list_commands.h"
#include "fakes.h"
#include "platform/file_io.h"
#include "recovery_fakes.h"

namespace tg::bench {
namespace {

constexpr std::size_t kBigList = 500000;
const std::string kFolder = "/tmp/tessagram-recovery-bench";

// A main form with its recovery store; the background runs only when told, so that the timed
// part is the program's own thread alone.
struct Session {
    test::FakeDialogs dialogs;
    test::RecordingSurface surface;
    MainForm form{dialogs, surface};
    test::FakeClock clock;
    test::FakeTimer timer{clock};
    test::FakeBackground background;
    test::LockTable table;
    test::FakeLocks locks{table};
    DiskStateFiles files;
    std::unique_ptr<RecoveryStore> store;
    int changes = 0;

    Session() {
        std::filesystem::remove_all(kFolder);
        background.hold = true;
        store = std::make_unique<RecoveryStore>(
            form, RecoveryServices{clock, timer, background, files, locks}, kFolder);
    }
    ~Session() {
        form.PuzzleChanged = false;
        form.WordListInFile();
        store->Notice();
        background.RunAll();
        store.reset();
        std::filesystem::remove_all(kFolder);
    }
    // Told of a change, the store writes once the change has waited its delay.
    void CopyChange() {
        store->Notice();
        clock.Advance(kRecoveryDelayMs);
    }
};

// 149 words in the table, as many as a puzzle file holds.
void FillPuzzle(MainForm& form) {
    for (int i = 0; i < kMaxPlacedWords; ++i) {
        PuzzleWord& w = form.puzzle.Words[static_cast<std::size_t>(i)];
        StoreFixed(w.Word, "WORD" + std::to_string(i));
        StoreFixed(w.Clue, "The clue of word number " + std::to_string(i));
        w.StartCell = static_cast<std::int16_t>(300 - 2 * i);
        w.Across = i % 2 == 0 ? kTrue : kFalse;
    }
    form.puzzle.WordCount = kMaxPlacedWords;
    form.PuzzleName = "Sunday";
    form.DesignerName = "Ann";
}

const std::string& BigListPath() {
    static const std::string path = [] {
        std::filesystem::create_directories(kFolder + "-list");
        const std::string file = kFolder + "-list/big.tgl";
        if (!ReplaceFile(file, MakeSortedBenchWordList(kBigList))) std::abort();
        return file;
    }();
    return path;
}

void ReadBigList(MainForm& form) {
    form.WordListPath = BigListPath();
    if (ReadWordList(form) != ReadOutcome::kRead) std::abort();
}

// A change to the puzzle (its name typed), copied: the time on the program's thread.
void BM_PuzzleChangeMainThread(benchmark::State& state) {
    Session s;
    FillPuzzle(s.form);
    for (auto _ : state) {
        s.form.PuzzleNameKeyPress();
        s.form.PuzzleName = "Sunday " + std::to_string(++s.changes);
        s.CopyChange();
        state.PauseTiming();
        if (s.background.Waiting() != 1) state.SkipWithError("no copy was handed on");
        s.background.RunAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PuzzleChangeMainThread)->Unit(benchmark::kMicrosecond);

// A word added to the big list, copied: the time on the program's thread.
void BM_ListChangeMainThread(benchmark::State& state) {
    Session s;
    ReadBigList(s.form);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string word = "QQNEWWORD" + std::to_string(++s.changes);
        s.form.StoreClue(s.form.ClueCount, "A new word");
        s.form.List1.Add(word, s.form.ClueCount++);
        s.form.WordListEdited();
        state.ResumeTiming();
        s.CopyChange();
        state.PauseTiming();
        if (s.background.Waiting() != 1) state.SkipWithError("no copy was handed on");
        s.background.RunAll();
        state.ResumeTiming();
    }
    state.counters["words"] = s.form.List1.Count();
}
BENCHMARK(BM_ListChangeMainThread)->Unit(benchmark::kMillisecond)->Iterations(20);

// A change to the puzzle while the big list waits unsaved: the list is not written again.
void BM_PuzzleChangeBesideTheBigListMainThread(benchmark::State& state) {
    Session s;
    ReadBigList(s.form);
    FillPuzzle(s.form);
    s.form.StoreClue(s.form.ClueCount, "A new word");
    s.form.List1.Add("QQNEWWORD", s.form.ClueCount++);
    s.form.WordListEdited();
    s.CopyChange();
    s.background.RunAll();
    for (auto _ : state) {
        s.form.PuzzleNameKeyPress();
        s.form.PuzzleName = "Sunday " + std::to_string(++s.changes);
        s.CopyChange();
        state.PauseTiming();
        s.background.RunAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PuzzleChangeBesideTheBigListMainThread)->Unit(benchmark::kMicrosecond);

// The whole write of the big list's copy, as the background thread runs it.
void BM_ListCopyWholeWrite(benchmark::State& state) {
    Session s;
    ReadBigList(s.form);
    for (auto _ : state) {
        s.form.StoreClue(s.form.ClueCount, "A new word");
        s.form.List1.Add("QQNEWWORD" + std::to_string(++s.changes), s.form.ClueCount++);
        s.form.WordListEdited();
        s.CopyChange();
        s.background.RunAll();
    }
}
BENCHMARK(BM_ListCopyWholeWrite)->Unit(benchmark::kMillisecond)->Iterations(10);

// The baseline, sharing no code with the program: the list as pairs of strings, written on
// the program's own thread as a plain autosave would write it, to a file synced to the disk.
void BM_BaselinePlainListWrite(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> pairs;
    {
        std::ifstream in(BigListPath(), std::ios::binary);
        std::string word, clue;
        while (std::getline(in, word) && std::getline(in, clue)) pairs.emplace_back(word, clue);
    }
    const std::string path = kFolder + "-list/plain.tgl";
    for (auto _ : state) {
        std::string text;
        for (const auto& [word, clue] : pairs) text += word + "\n" + clue + "\n";
        FILE* out = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fflush(out);
        ::fsync(::fileno(out));
        std::fclose(out);
    }
    state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_BaselinePlainListWrite)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tg::bench

BENCHMARK_MAIN();
