// Feeds arbitrary bytes to the word list reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/word_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tg::ParsedWordList list = tg::ParseWordList(bytes);
    if (list.error != 0 && list.error != 62) std::abort();
    // Every pair takes at least one byte of input for each of its two fields.
    if (list.pairs.size() > size / 2 + 1) std::abort();
    return 0;
}
