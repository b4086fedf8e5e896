// Importing a big scored list (word;score, a line each) beside Open Word File reading a
// Tessagram list of the same words, beside the same words as a spreadsheet's quoted text
// export, and beside a plain importer written apart from the program's, in one run. The words come
// from the dictionary (see bench_list.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench_list.h"
#include "commands/import_commands.h"
#include "commands/word_list_commands.h"
#include "fakes.h"
#include "platform/file_io.h"
#include "platform/null_surface.h"

namespace {

constexpr std::size_t kLines = 500000;

// The dictionary's words in small letters, mixed, topped up to kLines with made-up words;
// written as a scored list with made-up scores, and as a Tessagram list of the same words.
struct BenchFiles {
    std::string dir = "/tmp/tessagram-bench-import";
    std::string scored = dir + "/scored.txt";
    std::string list = dir + "/same-words.tgl";
    std::string sheet = dir + "/sheet.txt";
    BenchFiles() {
        std::filesystem::create_directories(dir);
        // Words that a list can store: at most 20 letters.
        std::vector<std::string> words;
        for (const std::string& word : tg::bench::DictionaryWords())
            if (word.size() <= 20 && words.size() < kLines) words.push_back(word);
        for (std::size_t i = 0; words.size() < kLines; ++i)
            words.push_back("QZX" + std::to_string(i));
        std::string scoredText, listText;
        // The same words as a spreadsheet's text export writes them: a quoted header, every
        // cell quoted, a quote in each clue; and one Windows-1252 byte in the middle.
        std::string sheetText = "\"Word\"\t\"Clue\"\r\n";
        for (std::size_t i = 0; i < words.size(); ++i) {
            // A spread of the word's position: the same words every run, in a mixed order.
            std::string& word = words[(i * 7919) % words.size()];
            std::string small = word;
            for (char& c : small) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            scoredText += small + ";" + std::to_string((i * 37) % 100) + "\n";
            listText += "\"" + word + "\",\"\"\r\n";
            sheetText += "\"" + small + "\"\t\"A clue, \"\"" + (i == kLines / 2 ? "\xE9" : "e") +
                         "\"\" " + std::to_string(i) + "\"\r\n";
        }
        if (!tg::ReplaceFile(scored, scoredText) || !tg::ReplaceFile(list, listText) ||
            !tg::ReplaceFile(sheet, sheetText))
            std::abort();
    }
};

const BenchFiles& Files() {
    static const BenchFiles files;
    return files;
}

void BM_OpenWordFile(benchmark::State& state) {
    tg::test::FakeDialogs dialogs;
    tg::NullSurface surface;
    tg::MainForm form(dialogs, surface);
    form.WordListPath = Files().list;
    for (auto _ : state) {
        tg::ReadWordList(form);
        benchmark::DoNotOptimize(form.List1.Count());
    }
    if (form.List1.Count() != static_cast<int>(kLines)) state.SkipWithError("not read whole");
}
BENCHMARK(BM_OpenWordFile)->Unit(benchmark::kMillisecond);

// The import as the command line and the window's Replace the list run it, every word kept.
void BM_ImportScoredList(benchmark::State& state) {
    tg::test::FakeDialogs dialogs;
    tg::NullSurface surface;
    tg::MainForm form(dialogs, surface);
    tg::ListReading reading;
    reading.minimumScore = 0;
    for (auto _ : state) {
        const auto count = tg::ImportFileAsNewList(form, Files().scored, "scored.txt", reading);
        benchmark::DoNotOptimize(count);
    }
    if (form.List1.Count() != static_cast<int>(kLines) || !dialogs.boxes.empty())
        state.SkipWithError("not imported whole");
}
BENCHMARK(BM_ImportScoredList)->Unit(benchmark::kMillisecond);

// A spreadsheet's quoted tab-separated export of the same words, each with a clue, read with
// its quoting rules and decoded line by line for its one stray byte.
void BM_ImportSpreadsheetText(benchmark::State& state) {
    tg::test::FakeDialogs dialogs;
    tg::NullSurface surface;
    tg::MainForm form(dialogs, surface);
    for (auto _ : state) {
        const auto count = tg::ImportFileAsNewList(form, Files().sheet, "sheet.txt", {});
        benchmark::DoNotOptimize(count);
    }
    if (form.List1.Count() != static_cast<int>(kLines) || !dialogs.boxes.empty())
        state.SkipWithError("not imported whole");
}
BENCHMARK(BM_ImportSpreadsheetText)->Unit(benchmark::kMillisecond);

// The plain way, sharing no code with the program: read the file, take the word before each
// semicolon in capitals, keep each word once, sort.
void BM_BaselineImport(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream in(Files().scored, std::ios::binary);
        std::unordered_set<std::string> seen;
        std::vector<std::string> words;
        for (std::string line; std::getline(in, line);) {
            const auto semicolon = line.rfind(';');
            if (semicolon == std::string::npos) continue;
            std::string word = line.substr(0, semicolon);
            std::transform(word.begin(), word.end(), word.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
            if (seen.insert(word).second) words.push_back(std::move(word));
        }
        std::sort(words.begin(), words.end());
        benchmark::DoNotOptimize(words.data());
        if (words.size() != kLines) state.SkipWithError("baseline lost words");
    }
}
BENCHMARK(BM_BaselineImport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
