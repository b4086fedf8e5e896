#pragma once

#include <cstddef>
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
    // One 16-byte record read two ways. As an item: the text's address and size, and its
    // ItemData. While a bulk sort runs, as a sort key: the first twelve case-folded bytes of
    // the text, most significant first and padded with zeros, and the text's place among
    // the texts. Sorting the keys and then overwriting each key with its item, in place,
    // needs no third array.
    struct Slot {
        std::uint64_t word;  // the text's address, or key bytes 0 to 7
        std::uint32_t size;  // the text's size, or key bytes 8 to 11
        std::int32_t data;   // ItemData, or the place
    };
    static_assert(sizeof(std::uintptr_t) <= sizeof(std::uint64_t));

  public:
    // Texts gathered for Assign, in order. For a sorted list each text gets its sort key as
    // it comes in, while its bytes are at hand; texts for an unsorted list need none.
    class Bulk {
      public:
        explicit Bulk(bool forSortedList = true) : keyed_(forSortedList) {}
        void Reserve(std::size_t count);
        // Adds a text; its ItemData will be the number of texts added before it.
        void Add(std::string_view text);
        std::size_t Count() const { return items_.size(); }
        std::string_view Text(std::size_t i) const { return TextOf(items_[i]); }

      private:
        friend class ListItems;
        void AddKey(std::string_view text, std::int32_t index);
        bool keyed_;
        std::vector<Slot> items_;
        std::vector<Slot> keys_;
        std::size_t blankEnded_ = 0;  // counted with the keys
    };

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
        return TextOf(items_[static_cast<std::size_t>(index)]);
    }
    std::int32_t ItemData(int index) const { return items_[static_cast<std::size_t>(index)].data; }
    // Whether the text of some item ends in a blank. When none does, an item's size is its
    // length without trailing blanks, and a search by length reads no text of the wrong size.
    // A sorted list counts them as it takes its texts, an unsorted one when first asked.
    bool AnyEndsInBlank() const;
    void SetItemData(int index, std::int32_t data) {
        items_[static_cast<std::size_t>(index)].data = data;
    }

    // Adds one item and returns the position at which it landed.
    int Add(std::string_view text, std::int32_t data = 0);
    // Changes the text of an item in place; the list is not sorted again.
    void SetText(int index, std::string_view text);
    // Puts an item at the given position whatever the order around it.
    void Insert(int index, std::string_view text, std::int32_t data);
    // Replaces all items at once by the gathered texts. The texts stay where they are, in
    // bytes that `owner` keeps alive (without an owner they are copied). A sorted list
    // orders them exactly as adding them one by one in their order would.
    void Assign(Bulk texts, std::shared_ptr<const void> owner);
    // The same, keeping the gathered order: two lists whose order an in-place change has
    // broken are kept alike item for item this way, with Insert.
    void AssignInOrder(Bulk texts, std::shared_ptr<const void> owner);
    void Remove(int index);
    void Clear();

    // Keeps the texts of the items alive for as long as it is held, so that another list can
    // take views of them without copying.
    std::shared_ptr<const void> TextOwner() const { return store_.Share(); }

    void SetObserver(Observer* observer) { observer_ = observer; }

  private:
    static std::string_view TextOf(const Slot& item) {
        return {reinterpret_cast<const char*>(static_cast<std::uintptr_t>(item.word)), item.size};
    }
    static constexpr std::size_t kNotCounted = static_cast<std::size_t>(-1);
    static bool EndsInBlank(std::string_view text) { return !text.empty() && text.back() == ' '; }
    void NoteAdded(std::string_view text) {
        if (blankEnded_ != kNotCounted) blankEnded_ += EndsInBlank(text);
    }
    void NoteRemoved(std::string_view text) {
        if (blankEnded_ != kNotCounted) blankEnded_ -= EndsInBlank(text);
    }
    static Slot ItemOf(std::string_view text, std::int32_t data);
    Slot Stored(std::string_view text, std::int32_t data);
    void Replace(std::vector<Slot> items, std::size_t blankEnded,
                 std::shared_ptr<const void> owner);

    bool sorted_;
    std::vector<Slot> items_;
    mutable std::size_t blankEnded_ = 0;  // the items whose text ends in a blank
    TextStore store_;
    Observer* observer_ = nullptr;
};

}  // namespace tg
