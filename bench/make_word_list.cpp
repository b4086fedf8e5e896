// Writes a big word list file for trying the program by hand:
//   make_word_list PAIRS FILE [sorted]
// "sorted" writes the pairs as the program saves them; otherwise shuffled, one pair a line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_list.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PAIRS FILE [sorted]\n", argv[0]);
        return 2;
    }
    const auto pairs = static_cast<std::size_t>(std::strtoul(argv[1], nullptr, 10));
    const bool sorted = argc > 3 && std::string(argv[3]) == "sorted";
    const std::string bytes =
        sorted ? tg::bench::MakeSortedBenchWordList(pairs) : tg::bench::MakeBenchWordList(pairs);
    std::ofstream out(argv[2], std::ios::binary);
    out << bytes;
    return out ? 0 : 1;
}
