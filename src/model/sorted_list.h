#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/text_store.h"

namespace tg {

// Orders two Latin-1 texts alphabetically without regard to case: <0, 0 or >0.
int CompareIgnoringCase(std::string_view a, std::string_view b);

// The items of a list box: texts, each with a 32-bit number (ItemData) that moves with it.
// A sorted list keeps its items in ascending order without regard to case; a new item lands
// after the items equal to it. An unsorted list appends.
class ListItems {
  public:
    // Told of every change, so that a view can follow.
    struct Observer {
        virtual ~Observer() = default;
        virtual void BeforeReset() = 0;
        virtual void AfterReset() = 0;
        virtual void BeforeInsert(int index) = 0;
        virtual void AfterInsert() = 0;
        virtual void BeforeRemove(int index) = 0;
        virtual void AfterRemove() = 0;
        virtual void Changed(int index) = 0;
    };

    explicit ListItems(bool sorted) : sorted_(sorted) {}

    bool sorted() const { return sorted_; }
    int Count() const { return static_cast<int>(items_.size()); }
    std::string_view Text(int index) const {
        const Item& item = items_[static_cast<std::size_t>(index)];
        return {item.text, item.size};
    }
    std::int32_t ItemData(int index) const { return items_[static_cast<std::size_t>(index)].data; }
    void SetItemData(int index, std::int32_t data) {
        items_[static_cast<std::size_t>(index)].data = data;
    }

    // Adds one item and returns the position at which it landed.
    int Add(std::string_view text, std::int32_t data = 0);
    // Changes the text of an item in place; the list is not sorted again.
    void SetText(int index, std::string_view text);
    // Replaces all items at once: text i becomes an item with ItemData i. The texts stay
    // where they are, in bytes that `owner` keeps alive (without an owner they are copied).
    // A sorted list orders them exactly as adding them one by one in this order would.
    void Assign(std::vector<std::string_view> texts, std::shared_ptr<const void> owner);
    void Remove(int index);
    void Clear();

    void SetObserver(Observer* observer) { observer_ = observer; }

  private:
    // 16 bytes an item: a list of 600,000 words keeps its index small.
    struct Item {
        const char* text;
        std::uint32_t size;
        std::int32_t data;
    };
    Item Stored(std::string_view text, std::int32_t data);

    bool sorted_;
    std::vector<Item> items_;
    TextStore store_;
    Observer* observer_ = nullptr;
};

}  // namespace tg
