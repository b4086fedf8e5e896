// Feeds arbitrary bytes to the settings reader. Settings it accepts must survive a write and
// a second read unchanged, unless a text holds a double quote, which the quoted layout cannot
// carry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/settings_file.h"

namespace {

bool HasQuote(const std::string& text) {
    return text.find('"') != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto s = tg::ParseSettings(bytes);
    if (!s) return 0;
    if (!(s->GridSize > 0 && s->GridSize <= 1600)) std::abort();
    if (s->BackgroundStyle < 0 || s->BackgroundStyle > 2) std::abort();
    for (const std::string* path : {&s->WordListPath, &s->WordFileTitle, &s->PuzzlePath})
        if (path->find('\0') != std::string::npos) std::abort();

    if (HasQuote(s->WordListPath) || HasQuote(s->WordFileTitle) || HasQuote(s->PuzzlePath) ||
        HasQuote(s->PuzzleName))
        return 0;
    const std::string line = tg::FormatSettings(*s);
    const auto again = tg::ParseSettings(line);
    if (!again) std::abort();
    if (again->GridSize != s->GridSize || again->GridColor != s->GridColor ||
        again->WordListPath != s->WordListPath || again->WordFileTitle != s->WordFileTitle ||
        again->PuzzlePath != s->PuzzlePath || again->PuzzleName != s->PuzzleName ||
        again->BackgroundStyle != s->BackgroundStyle)
        std::abort();
    // Formatting is stable: what was read back formats to the same line.
    if (tg::FormatSettings(*again) != line) std::abort();
    return 0;
}
