// Reading a big word list, beside a plain baseline written apart from the program's reader,
// in one run. The list is built from the dictionary (see bench_list.h) and written to /tmp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_list.h"
#include "commands/session.h"
#include "commands/word_list_commands.h"
#include "fakes.h"
#include "platform/file_io.h"
#include "platform/null_surface.h"
#include "ui/list_model.h"

namespace {

constexpr std::size_t kPairs = 600000;

// A folder in /tmp with a settings file that names the list in it: the list shuffled, one
// pair a line, or as the program saves it (in its order, one field a line).
struct BenchFolder {
    std::string dir;
    std::string list;
    explicit BenchFolder(bool saved) {
        dir = "/tmp/tessagram-bench-" + std::to_string(kPairs) + (saved ? "-saved" : "");
        list = dir + "/big.tgl";
        std::filesystem::create_directories(dir);
        const std::string bytes = saved ? tg::bench::MakeSortedBenchWordList(kPairs)
                                        : tg::bench::MakeBenchWordList(kPairs);
        if (!tg::ReplaceFile(list, bytes)) std::abort();
        const std::string settings = "350,0,\"" + list + "\",\"big.tgl\",\"\",\"\",2\r\n";
        if (!tg::ReplaceFile(dir + "/tessagram.cfg", settings)) std::abort();
    }
};

const BenchFolder& Folder(const benchmark::State& state) {
    static const BenchFolder shuffled(false);
    static const BenchFolder saved(true);
    return state.range(0) != 0 ? saved : shuffled;
}

void BM_ReadWordList(benchmark::State& state) {
    tg::test::FakeDialogs dialogs;
    tg::NullSurface surface;
    tg::MainForm form(dialogs, surface);
    form.WordListPath = Folder(state).list;
    for (auto _ : state) {
        tg::ReadWordList(form);
        benchmark::DoNotOptimize(form.List1.Count());
    }
    if (form.List1.Count() != static_cast<int>(kPairs) || !dialogs.boxes.empty())
        state.SkipWithError("list not read whole");
}
BENCHMARK(BM_ReadWordList)->ArgName("saved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The plain way, sharing no code with the program: read the file, take the two quoted
// fields of each pair into strings, stable-sort the words without regard to case.
void BM_Baseline(benchmark::State& state) {
    const std::string& path = Folder(state).list;
    struct Word {
        std::string text;
        int clue;
    };
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    auto less = [&](const Word& a, const Word& b) {
        return std::lexicographical_compare(a.text.begin(), a.text.end(), b.text.begin(),
                                            b.text.end(),
                                            [&](char x, char y) { return fold(x) < fold(y); });
    };
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::vector<Word> words;
        std::vector<std::string> clues;
        std::size_t pos = 0;
        for (;;) {
            std::string fields[2];
            bool whole = true;
            for (std::string& field : fields) {
                const std::size_t open = bytes.find('"', pos);
                const std::size_t close =
                    open == std::string::npos ? open : bytes.find('"', open + 1);
                if (close == std::string::npos) {
                    whole = false;
                    break;
                }
                field.assign(bytes, open + 1, close - open - 1);
                pos = close + 1;
            }
            if (!whole) break;
            words.push_back({std::move(fields[0]), static_cast<int>(clues.size())});
            clues.push_back(std::move(fields[1]));
        }
        std::stable_sort(words.begin(), words.end(), less);
        benchmark::DoNotOptimize(words.data());
        benchmark::DoNotOptimize(clues.data());
        if (words.size() != kPairs) state.SkipWithError("baseline did not read every pair");
    }
}
BENCHMARK(BM_Baseline)->ArgName("saved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Start-up as the window runs it, without the window: the main form and the list model
// exist, the settings line names the list, and afterwards the model can show the first and
// the last rows.
void BM_StartupToListModel(benchmark::State& state) {
    tg::test::FakeDialogs dialogs;
    tg::NullSurface surface;
    const std::string& dir = Folder(state).dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<tg::MainForm>(dialogs, surface);
        auto model = std::make_unique<tg::ListModel>(form->List1);
        state.ResumeTiming();
        tg::Startup(*form, dir);
        const int rows = model->rowCount();
        benchmark::DoNotOptimize(model->data(model->index(0), Qt::DisplayRole));
        benchmark::DoNotOptimize(model->data(model->index(rows - 1), Qt::DisplayRole));
        state.PauseTiming();
        if (rows != static_cast<int>(kPairs) || !dialogs.boxes.empty())
            state.SkipWithError("list not read whole");
        model.reset();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToListModel)->ArgName("saved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
