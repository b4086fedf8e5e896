#include "model/clue_table.h"

namespace tg {
namespace {

// The size of the table once index n is stored by the growth rule.
std::size_t SizeAfterStoring(std::size_t n) {
    return n % 10 == 0 ? n + 11 : n + 1;
}

}  // namespace

void ClueTable::Store(std::size_t n, std::string_view clue) {
    const std::size_t needed = SizeAfterStoring(n);
    if (clues_.size() < needed) clues_.resize(needed);
    clues_[n] = store_.Copy(clue);
}

void ClueTable::Reset(std::size_t entries) {
    std::vector<std::string_view>(entries).swap(clues_);
    store_.Clear();
}

void ClueTable::Assign(std::vector<std::string_view> clues, std::shared_ptr<const void> owner) {
    // The new store is filled before the old one goes, as the clues may lie in it.
    TextStore store;
    if (owner) {
        store.Keep(std::move(owner));
    } else {
        for (std::string_view& clue : clues) clue = store.Copy(clue);
    }
    const std::size_t n = clues.size();
    // The last store at a multiple of ten set the size; a fresh table has 11 entries.
    clues.resize(n == 0 ? 11 : SizeAfterStoring((n - 1) / 10 * 10));
    clues_ = std::move(clues);
    store_ = std::move(store);
}

}  // namespace tg
