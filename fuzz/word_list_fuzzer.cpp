// Feeds arbitrary bytes to the word list reader and sorts what it read; then writes what was
// read with both list writers and reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/word_list_file.h"
#include "model/clue_table.h"
#include "model/puzzle.h"
#include "model/sorted_list.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A text as the writers put it into a file: quotes as apostrophes, line breaks as blanks.
std::string AsWritten(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

Pairs PairsOf(const tg::ParsedWordList& parsed) {
    Pairs pairs;
    for (std::size_t i = 0; i < parsed.words.Count(); ++i)
        pairs.emplace_back(parsed.words.Text(i), parsed.clues[i]);
    return pairs;
}

// The texts gathered for a list, in order.
tg::ListItems::Bulk Gather(const std::vector<std::string>& texts, bool sorted) {
    tg::ListItems::Bulk bulk(sorted);
    bulk.Reserve(texts.size());
    for (const std::string& text : texts) bulk.Add(text);
    return bulk;
}

// The main window's writer: the list sorted as a read sorts it, one field a line. What it
// writes reads back as the same pairs in its order, and writing those again, in that order,
// gives the same bytes.
void CheckMainWriter(const Pairs& read) {
    auto words = std::make_shared<std::vector<std::string>>();
    std::vector<std::string_view> clues;
    for (const auto& [word, clue] : read) {
        words->push_back(word);
        clues.push_back(clue);
    }
    tg::ListItems list(true);
    list.Assign(Gather(*words, true), words);
    tg::ClueTable table;
    table.Assign(clues, nullptr);
    const std::string written = tg::FormatWordList(list, table);
    const tg::ParsedWordList back = tg::ParseWordList(written);
    Pairs expected;
    for (int i = 0; i < list.Count(); ++i) {
        expected.emplace_back(AsWritten(list.Text(i)),
                              AsWritten(table[static_cast<std::size_t>(list.ItemData(i))]));
    }
    if (back.error != 0 || PairsOf(back) != expected) std::abort();

    tg::ListItems again(true);
    std::vector<std::string_view> againClues;
    tg::ListItems::Bulk bulk(false);
    for (std::size_t i = 0; i < back.words.Count(); ++i) {
        bulk.Add(back.words.Text(i));
        againClues.push_back(back.clues[i]);
    }
    again.AssignInOrder(std::move(bulk), nullptr);
    tg::ClueTable againTable;
    againTable.Assign(againClues, nullptr);
    if (tg::FormatWordList(again, againTable) != written) std::abort();
}

// The editor's writer: the file read in capitals, the words sorted, a pair a line.
void CheckEditorWriter(std::string_view bytes) {
    auto capitals = std::make_shared<std::string>(bytes);
    tg::ToCapitals(capitals->data(), capitals->size());
    tg::ParsedWordList parsed = tg::ParseWordList(*capitals);
    tg::ListItems clueList(false);
    tg::ListItems::Bulk clueBulk(false);
    for (const std::string_view clue : parsed.clues) clueBulk.Add(clue);
    tg::ListItems words(true);
    words.Assign(std::move(parsed.words), capitals);
    clueList.Assign(std::move(clueBulk), capitals);
    const std::string written = tg::FormatEditorWordList(words, clueList);
    const tg::ParsedWordList back = tg::ParseWordList(written);
    Pairs expected;
    for (int i = 0; i < words.Count(); ++i)
        expected.emplace_back(AsWritten(words.Text(i)),
                              AsWritten(clueList.Text(words.ItemData(i))));
    if (back.error != 0 || PairsOf(back) != expected) std::abort();

    tg::ListItems againWords(true);
    tg::ListItems againClues(false);
    tg::ListItems::Bulk wordBulk(false);
    tg::ListItems::Bulk againClueBulk(false);
    for (std::size_t i = 0; i < back.words.Count(); ++i) {
        wordBulk.Add(back.words.Text(i));
        againClueBulk.Add(back.clues[i]);
    }
    againWords.AssignInOrder(std::move(wordBulk), nullptr);
    againClues.Assign(std::move(againClueBulk), nullptr);
    if (tg::FormatEditorWordList(againWords, againClues) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tg::ParsedWordList list = tg::ParseWordList(bytes);
    if (list.error != 0 && list.error != 62) std::abort();
    if (list.words.Count() != list.clues.size()) std::abort();
    // Every pair takes at least one byte of input for each of its two fields.
    if (list.words.Count() > size / 2 + 1) std::abort();
    // Every field is a view into the input.
    auto inside = [&](std::string_view field) {
        return field.empty() ||
               (field.data() >= bytes.data() && field.data() + field.size() <= bytes.data() + size);
    };
    const Pairs read = PairsOf(list);
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < list.words.Count(); ++i) {
        words.push_back(list.words.Text(i));
        if (!inside(words.back()) || !inside(list.clues[i])) std::abort();
    }
    // The sorted list holds every word once, in order, equal words in file order.
    tg::ListItems sorted(true);
    sorted.Assign(std::move(list.words), nullptr);
    if (static_cast<std::size_t>(sorted.Count()) != words.size()) std::abort();
    for (int i = 0; i < sorted.Count(); ++i) {
        if (sorted.Text(i) != words[static_cast<std::size_t>(sorted.ItemData(i))]) std::abort();
        if (i == 0) continue;
        const int c = tg::CompareIgnoringCase(sorted.Text(i - 1), sorted.Text(i));
        if (c > 0 || (c == 0 && sorted.ItemData(i - 1) >= sorted.ItemData(i))) std::abort();
    }
    CheckMainWriter(read);
    CheckEditorWriter(bytes);
    return 0;
}
