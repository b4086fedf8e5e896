#include "model/text_store.h"

#include <cstring>
#include <utility>

namespace tg {
namespace {

// Arena blocks hold many short texts; a text of more than a quarter block gets one of its
// own, so that little is wasted at the end of a block.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

TextStore& TextStore::operator=(const TextStore& other) {
    if (this != &other) {
        blocks_ = other.blocks_;
        free_ = nullptr;
        left_ = 0;
    }
    return *this;
}

TextStore::TextStore(TextStore&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      free_(std::exchange(other.free_, nullptr)),
      left_(std::exchange(other.left_, 0)) {
    other.blocks_.clear();
}

TextStore& TextStore::operator=(TextStore&& other) noexcept {
    if (this != &other) {
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        free_ = std::exchange(other.free_, nullptr);
        left_ = std::exchange(other.left_, 0);
    }
    return *this;
}

std::shared_ptr<const void> TextStore::Share() const {
    // A copy shares the blocks and never writes into them.
    return std::make_shared<const TextStore>(*this);
}

void TextStore::Keep(std::shared_ptr<const void> owner) {
    if (owner) blocks_.push_back(std::move(owner));
}

std::string_view TextStore::Copy(std::string_view text) {
    if (text.empty()) return {};
    char* at;
    if (text.size() > kBlockBytes / 4) {
        std::shared_ptr<char[]> block(new char[text.size()]);
        at = block.get();
        blocks_.push_back(std::move(block));
    } else {
        if (text.size() > left_) {
            std::shared_ptr<char[]> block(new char[kBlockBytes]);
            free_ = block.get();
            left_ = kBlockBytes;
            blocks_.push_back(std::move(block));
        }
        at = free_;
        free_ += text.size();
        left_ -= text.size();
    }
    std::memcpy(at, text.data(), text.size());
    return {at, text.size()};
}

void TextStore::Clear() {
    std::vector<std::shared_ptr<const void>>().swap(blocks_);
    free_ = nullptr;
    left_ = 0;
}

}  // namespace tg
