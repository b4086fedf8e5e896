// Feeds arbitrary bytes to the word list reader and sorts what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/word_list_file.h"
#include "model/sorted_list.h"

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
    return 0;
}
