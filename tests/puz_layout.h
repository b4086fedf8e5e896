#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg::test {

// An Across Lite file laid out by hand from the format's public description: little-endian
// shorts, a 52-byte header, the solution and player grids, NUL-ended strings.
inline std::uint16_t LayoutChecksum(const std::string& bytes, std::uint16_t sum = 0) {
    for (const char c : bytes) {
        sum = (sum & 1) != 0 ? static_cast<std::uint16_t>((sum >> 1) + 0x8000)
                             : static_cast<std::uint16_t>(sum >> 1);
        sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(c));
    }
    return sum;
}

inline std::string LayoutShort(std::uint16_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

inline std::string PuzFileByHand(int width, int height, const std::string& solution,
                                 const std::string& state, const std::string& title,
                                 const std::string& author, const std::vector<std::string>& clues) {
    // Width, height, clue count, puzzle type 1 (normal), not scrambled.
    const std::string cib = std::string{static_cast<char>(width), static_cast<char>(height)} +
                            LayoutShort(static_cast<std::uint16_t>(clues.size())) + LayoutShort(1) +
                            LayoutShort(0);
    const std::uint16_t cibSum = LayoutChecksum(cib);
    const std::uint16_t solutionSum = LayoutChecksum(solution);
    const std::uint16_t stateSum = LayoutChecksum(state);
    // Title, author (and copyright, notes) count with their NUL and only when not empty; the
    // clues count without their NUL.
    auto texts = [&](std::uint16_t sum) {
        if (!title.empty()) sum = LayoutChecksum(title + '\0', sum);
        if (!author.empty()) sum = LayoutChecksum(author + '\0', sum);
        for (const std::string& clue : clues) sum = LayoutChecksum(clue, sum);
        return sum;
    };
    const std::uint16_t textSum = texts(0);
    const std::uint16_t fileSum = texts(LayoutChecksum(state, LayoutChecksum(solution, cibSum)));
    auto low = [](char mask, std::uint16_t sum) { return static_cast<char>(mask ^ (sum & 0xFF)); };
    auto high = [](char mask, std::uint16_t sum) { return static_cast<char>(mask ^ (sum >> 8)); };

    std::string file = LayoutShort(fileSum);
    file += std::string("ACROSS&DOWN") + '\0';
    file += LayoutShort(cibSum);
    file += {low('I', cibSum), low('C', solutionSum), low('H', stateSum), low('E', textSum)};
    file += {high('A', cibSum), high('T', solutionSum), high('E', stateSum), high('D', textSum)};
    file += std::string("1.3") + '\0';
    file += std::string(2, '\0');   // reserved
    file += std::string(2, '\0');   // checksum of a scrambled solution: none
    file += std::string(12, '\0');  // reserved
    file += cib;
    file += solution + state;
    file += title + '\0' + author + '\0' + '\0';
    for (const std::string& clue : clues) file += clue + '\0';
    file += '\0';  // notes
    return file;
}

}  // namespace tg::test
