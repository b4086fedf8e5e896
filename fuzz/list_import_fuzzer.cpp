// Feeds arbitrary bytes to the list import in every format, with and without a header row;
// what it stores must be what placing takes, and the list written as CSV and as tab-separated
// text must read back to the same pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "files/list_import.h"

namespace {

constexpr tg::ListFormat kFormats[] = {tg::ListFormat::kPlain, tg::ListFormat::kScored,
                                       tg::ListFormat::kTabSeparated, tg::ListFormat::kCsv,
                                       tg::ListFormat::kCsvSemicolon};

bool IsStoredWord(std::string_view word) {
    if (word.empty() || word.size() > 20) return false;
    for (const char c : word)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool IsStoredClue(std::string_view clue) {
    return clue.size() <= 50 && clue.find_first_of("\"\r\n\t") == std::string_view::npos;
}

// The list written in a format and imported again in that format, its header row skipped,
// gives the same pairs and leaves nothing out.
void CheckRoundTrip(const tg::ImportedList& list, const std::string& written,
                    tg::ListFormat format) {
    const std::string text = tg::DecodeListText(written);
    const auto back = tg::ImportList(text, format, true, 0);
    if (!back || back->words != list.words || back->clues != list.clues || back->leftOut != 0 ||
        back->unclosedQuotes != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = tg::DecodeListText(std::string(bytes));
    const int minimumScore = size > 0 ? static_cast<int>(data[0]) - 128 : 50;
    for (const std::string_view name : {"list.txt", "list.csv", "list.tsv"}) {
        const tg::ListFormat guess = tg::GuessListFormat(name, text);
        if (static_cast<int>(guess) < 0 || static_cast<int>(guess) > 4) std::abort();
    }
    // The guess of the header row, or its opposite, as the user may choose.
    const bool flip = size > 1 && (data[1] & 1) != 0;
    if (tg::IsBinaryText(text) && tg::IsBlankText(text)) std::abort();
    for (const tg::ListFormat format : kFormats) {
        const bool header = tg::GuessHeader(text, format) != flip;
        const auto list = tg::ImportList(text, format, header, minimumScore);
        if (!list || list->words.size() != list->clues.size()) std::abort();
        // A header row skipped is one record less: one word at most.
        const auto other = tg::ImportList(text, format, !header, minimumScore);
        const auto& [fewer, more] = header ? std::tie(*list, *other) : std::tie(*other, *list);
        if (fewer.words.size() > more.words.size() || fewer.words.size() + 1 < more.words.size())
            std::abort();
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i < list->words.size(); ++i) {
            if (!IsStoredWord(list->words[i]) || !IsStoredClue(list->clues[i])) std::abort();
            if (!seen.insert(list->words[i]).second) std::abort();
        }
        // A preview shows the first words of the whole import.
        const auto preview = tg::ImportList(text, format, header, minimumScore, {}, 3);
        if (!preview || preview->words.size() > 3) std::abort();
        for (std::size_t i = 0; i < preview->words.size(); ++i)
            if (preview->words[i] != list->words[i]) std::abort();
        CheckRoundTrip(*list, tg::FormatCsvList(list->words, list->clues), tg::ListFormat::kCsv);
        CheckRoundTrip(*list, tg::FormatTabSeparatedList(list->words, list->clues),
                       tg::ListFormat::kTabSeparated);
    }
    return 0;
}
