// Feeds arbitrary bytes to the recovery copy's header reader. A header it accepts names only
// files of the copy's own folder, and survives a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/recovery_header.h"

namespace {

bool InsideTheFolder(const std::string& name) {
    return name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto header = tg::ParseRecoveryHeader(bytes);
    if (!header) return 0;
    if (header->puzzleFile.empty() && header->listFile.empty()) std::abort();
    if (!InsideTheFolder(header->puzzleFile) || !InsideTheFolder(header->listFile)) std::abort();
    if (header->puzzleWords < 0 || header->listWords < 0 || header->changed < 0) std::abort();
    // What the writer leaves out (a part's fields without the part) is not read back.
    const std::string text = tg::FormatRecoveryHeader(*header);
    const auto again = tg::ParseRecoveryHeader(text);
    if (!again) std::abort();
    if (tg::FormatRecoveryHeader(*again) != text) std::abort();
    if (!header->puzzleFile.empty() && !header->listFile.empty() && !(*again == *header))
        std::abort();
    return 0;
}
