#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "model/text_store.h"

namespace tg {

// A table of clue strings indexed from 0 (ListClues, FoundClues). It grows in steps of ten
// entries: before a clue is stored at index n, when n is a multiple of 10, the table is
// enlarged to hold the indexes 0 to n + 10, keeping its contents.
class ClueTable {
  public:
    std::size_t size() const { return clues_.size(); }
    // The clue at index i; empty for an index the table does not hold.
    std::string_view operator[](std::size_t i) const {
        return i < clues_.size() ? clues_[i] : std::string_view();
    }
    // Stores a clue at index n by the growth rule.
    void Store(std::size_t n, std::string_view clue);
    // Empties the table and gives it `entries` empty entries.
    void Reset(std::size_t entries);
    // Empties the table and stores clue i at index i for every clue, as Reset(11) and then
    // Store(i, clue i) in turn would. The clues stay where they are, in bytes that `owner`
    // keeps alive (without an owner they are copied).
    void Assign(std::vector<std::string_view> clues, std::shared_ptr<const void> owner);

    // Keeps the clues alive for as long as it is held (see ListItems::TextOwner).
    std::shared_ptr<const void> TextOwner() const { return store_.Share(); }

  private:
    std::vector<std::string_view> clues_;
    TextStore store_;
};

}  // namespace tg
