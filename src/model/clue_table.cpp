#include "model/clue_table.h"

namespace tg {

void ClueTable::Store(std::size_t n, std::string_view clue) {
    const std::size_t needed = n % 10 == 0 ? n + 11 : n + 1;
    if (clues_.size() < needed) clues_.resize(needed);
    clues_[n].assign(clue);
}

void ClueTable::Reset(std::size_t entries) {
    clues_.assign(entries, std::string());
}

}  // namespace tg
