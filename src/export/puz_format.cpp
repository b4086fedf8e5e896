/*
 * Writes an Across Lite .puz file as a byte string from an export grid. It builds the solution and
 * the empty player grid first, then fills a zeroed 52-byte header with the magic, the version and
 * the CIB fields. Next come the checksums, which are chained over the CIB, both grids and the
 * texts. Last, the grids and the NUL-ended texts are appended. ClueOrder's single list feeds the
 * clue count, both text checksums and the written clues, so all four agree.
 */
#include "export/puz_format.h"

#include <vector>

namespace tg {
namespace {

constexpr std::size_t kHeaderSize = 0x34;
constexpr std::size_t kChecksumOffset = 0x00;
constexpr std::size_t kMagicOffset = 0x02;
constexpr std::size_t kCibChecksumOffset = 0x0E;
constexpr std::size_t kMaskedLowOffset = 0x10;
constexpr std::size_t kMaskedHighOffset = 0x14;
constexpr std::size_t kVersionOffset = 0x18;
constexpr std::size_t kCibOffset = 0x2C;  // width, height, clue count, puzzle type, scrambling
// Eight bytes from 0x2C reach 0x34, the end of the header.
constexpr std::size_t kCibSize = 8;
constexpr std::string_view kMagic("ACROSS&DOWN\0", 12);
constexpr std::string_view kVersion("1.3\0", 4);
constexpr std::string_view kMask = "ICHEATED";
constexpr std::uint16_t kNormalPuzzle = 0x0001;

// Little-endian: 0x1234 is written as 0x34, then 0x12.
void PutShort(std::string& out, std::size_t offset, std::uint16_t value) {
    out[offset] = static_cast<char>(value & 0xFF);
    out[offset + 1] = static_cast<char>(value >> 8);
}

// The clues in the order of the format: by number, the Across clue before the Down clue.
std::vector<std::string_view> ClueOrder(const ExportGrid& grid) {
    std::vector<std::string_view> clues;
    std::size_t a = 0, d = 0;
    // Merges two number-sorted lists, with ties going to Across: across 1, 4 and down 1, 2 give
    // 1A, 1D, 2D, 4A.
    while (a < grid.across.size() || d < grid.down.size()) {
        if (d == grid.down.size() ||
            (a < grid.across.size() && grid.across[a].number <= grid.down[d].number)) {
            clues.push_back(grid.across[a++].BeforeNul());
        } else {
            clues.push_back(grid.down[d++].BeforeNul());
        }
    }
    return clues;
}

// The texts' checksum: title, author, copyright and notes with their NUL when not empty, the
// clues without theirs.
std::uint16_t TextChecksum(const ExportGrid& grid, const std::vector<std::string_view>& clues,
                           std::uint16_t sum) {
    for (const std::string& text : {grid.title, grid.author}) {
        if (!text.empty()) sum = PuzChecksum(std::string_view(text.c_str(), text.size() + 1), sum);
    }
    for (const std::string_view clue : clues) sum = PuzChecksum(clue, sum);
    return sum;
}

}  // namespace

std::uint16_t PuzChecksum(std::string_view bytes, std::uint16_t sum) {
    for (const char c : bytes) {
        // Rotates right by one bit before adding: 0x0003 becomes 0x8001.
        sum = static_cast<std::uint16_t>((sum >> 1) | ((sum & 1) << 15));
        sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(c));
    }
    return sum;
}

std::string EncodePuz(const ExportGrid& grid) {
    const std::vector<std::string_view> clues = ClueOrder(grid);
    std::string solution, state;
    for (int i = 0; i < grid.width * grid.height; ++i) {
        solution += grid.IsBlock(i) ? '.' : grid.answers[static_cast<std::size_t>(i)];
        state += grid.IsBlock(i) ? '.' : '-';
    }

    // Fields that are never set, scrambling among them, stay zero.
    std::string out(kHeaderSize, '\0');
    out.replace(kMagicOffset, kMagic.size(), kMagic);
    out.replace(kVersionOffset, kVersion.size(), kVersion);
    out[kCibOffset] = static_cast<char>(grid.width);
    out[kCibOffset + 1] = static_cast<char>(grid.height);
    PutShort(out, kCibOffset + 2, static_cast<std::uint16_t>(clues.size()));
    PutShort(out, kCibOffset + 4, kNormalPuzzle);

    // This must follow the CIB writes above, since it covers those eight bytes.
    const std::uint16_t cib = PuzChecksum(std::string_view(out).substr(kCibOffset, kCibSize));
    const std::uint16_t solutionSum = PuzChecksum(solution);
    const std::uint16_t stateSum = PuzChecksum(state);
    const std::uint16_t textSum = TextChecksum(grid, clues, 0);
    const std::uint16_t fileSum =
        TextChecksum(grid, clues, PuzChecksum(state, PuzChecksum(solution, cib)));
    PutShort(out, kChecksumOffset, fileSum);
    PutShort(out, kCibChecksumOffset, cib);
    const std::uint16_t sums[] = {cib, solutionSum, stateSum, textSum};
    // Each sum's low byte is XORed with mask[i] at 0x10+i, and its high byte with mask[i+4] at
    // 0x14+i.
    for (std::size_t i = 0; i < 4; ++i) {
        out[kMaskedLowOffset + i] = static_cast<char>(kMask[i] ^ (sums[i] & 0xFF));
        out[kMaskedHighOffset + i] = static_cast<char>(kMask[i + 4] ^ (sums[i] >> 8));
    }

    out += solution;
    out += state;
    out += grid.title + '\0';
    out += grid.author + '\0';
    out += '\0';  // copyright
    for (const std::string_view clue : clues) {
        out += clue;
        out += '\0';
    }
    out += '\0';  // notes
    return out;
}

}  // namespace tg
