// Reading a big word list into the sorted list, beside a bare baseline that only reads the
// file and sorts its words with std::sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "files/word_list_commands.h"
#include "files/word_list_file.h"
#include "platform/file_io.h"

namespace {

constexpr int kPairs = 500000;

class NoDialogs : public tg::Dialogs {
  public:
    int MessageBox(const std::string&, int, const std::string&) override { return tg::kAnswerOk; }
    std::optional<tg::FileChoice> ChooseFile(const tg::FileDialogRequest&) override {
        return std::nullopt;
    }
};

class NoSurface : public tg::Surface {
  public:
    void Clear() override {}
    void SetForeColor(tg::Colour) override {}
    tg::Colour ForeColor() const override { return 0; }
    void SetFillColor(tg::Colour) override {}
    void SetFillStyle(int) override {}
    void SetLineWidth(int) override {}
    void Box(double, double, double, double) override {}
    void SetPrintPosition(double, double) override {}
    void Print(std::string_view) override {}
    double TextWidth(std::string_view) override { return 0; }
    double TextHeight(std::string_view) override { return 0; }
    void SetFont(const std::string&, double, bool) override {}
    void EndLine() override {}
    void NewPage() override {}
    void EndDoc() override {}
    double PageWidth() override { return 0; }
    double PageHeight() override { return 0; }
};

// A file of random capital words of 3 to 12 letters with clues, one pair a line.
const std::string& ListFile() {
    static const std::string path = [] {
        std::string file = "/tmp/tessagram-bench-" + std::to_string(kPairs) + ".tgl";
        std::mt19937 random(12345);
        std::string bytes;
        for (int i = 0; i < kPairs; ++i) {
            std::string word;
            const int length = 3 + static_cast<int>(random() % 10);
            for (int k = 0; k < length; ++k) word += static_cast<char>('A' + random() % 26);
            bytes +=
                "\"" + word + "\",\"Clue number " + std::to_string(i) + " for " + word + "\"\r\n";
        }
        if (!tg::ReplaceFile(file, bytes)) std::abort();
        return file;
    }();
    return path;
}

void BM_ReadWordList(benchmark::State& state) {
    NoDialogs dialogs;
    NoSurface surface;
    tg::MainForm form(dialogs, surface);
    form.WordListPath = ListFile();
    for (auto _ : state) {
        tg::ReadWordList(form);
        benchmark::DoNotOptimize(form.List1.Count());
    }
    if (form.List1.Count() != kPairs) state.SkipWithError("list not read whole");
}
BENCHMARK(BM_ReadWordList)->Unit(benchmark::kMillisecond);

void BM_BaselineReadAndSort(benchmark::State& state) {
    const std::string& path = ListFile();
    for (auto _ : state) {
        std::string bytes;
        tg::ReadWholeFile(path, bytes, tg::kMaxWordListBytes);
        const auto parsed = tg::ParseWordList(bytes);
        std::vector<std::string> words;
        words.reserve(parsed.pairs.size());
        for (const auto& pair : parsed.pairs) words.push_back(pair.word);
        std::sort(words.begin(), words.end());
        benchmark::DoNotOptimize(words.data());
    }
}
BENCHMARK(BM_BaselineReadAndSort)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
