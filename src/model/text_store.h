#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tg {

// The bytes that the texts of a list or a clue table point into: blocks kept alive on
// behalf of others (the text of a word list file, read once) and an arena of the store's
// own for texts added later. Nothing is freed before Clear, so every view handed out stays
// valid until then. A copy shares the blocks and starts an arena of its own, so that no two
// stores ever write into the same block.
class TextStore {
  public:
    TextStore() = default;
    TextStore(const TextStore& other) : blocks_(other.blocks_) {}
    TextStore& operator=(const TextStore& other);
    TextStore(TextStore&& other) noexcept;
    TextStore& operator=(TextStore&& other) noexcept;

    // Keeps `owner`, and with it the bytes it holds, alive as long as this store.
    void Keep(std::shared_ptr<const void> owner);
    // Something that keeps every block of this store alive, for views handed to another
    // list or table that should not copy the texts.
    std::shared_ptr<const void> Share() const;
    // Copies the text into the arena.
    std::string_view Copy(std::string_view text);
    // Lets go of every block; all views handed out become invalid.
    void Clear();

  private:
    std::vector<std::shared_ptr<const void>> blocks_;
    char* free_ = nullptr;  // the unused end of the newest arena block
    std::size_t left_ = 0;
};

}  // namespace tg
