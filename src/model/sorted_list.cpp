#include "model/sorted_list.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/memory.h"

namespace tg {
namespace {

// Lower case of each Latin-1 byte, for comparing without regard to case.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        int folded = c;
        if (c >= 'A' && c <= 'Z') folded = c + 32;
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) folded = c + 32;
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(folded);
    }
    return table;
}
constexpr auto kFold = MakeFoldTable();

constexpr std::size_t kPrefixBytes = 12;

void CheckSize(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("list item text too long");
}

// Orders slots holding sort keys by their first eight folded bytes, one byte at a time: a
// pass moves every key straight to the group of its byte, in place, and each group of more
// than a few keys goes on by the next byte; small groups, and keys equal in all eight bytes,
// are left to std::sort. Called with the shift of the first byte, 56.
template <typename Slot, typename Less>
void SortKeys(Slot* first, Slot* last, int shift, const Less& less) {
    constexpr std::size_t kSmall = 128;
    if (static_cast<std::size_t>(last - first) < kSmall || shift < 0) {
        std::sort(first, last, less);
        return;
    }
    auto group = [shift](const Slot& slot) { return (slot.word >> shift) & 0xFF; };
    std::array<std::size_t, 256> count{};
    for (const Slot* p = first; p != last; ++p) ++count[group(*p)];
    std::array<Slot*, 256> next;
    std::array<Slot*, 256> end;
    Slot* at = first;
    for (std::size_t g = 0; g < 256; ++g) {
        next[g] = at;
        at += count[g];
        end[g] = at;
    }
    for (std::size_t g = 0; g < 256; ++g) {
        while (next[g] != end[g]) {
            // Carries the key at the group's next free place to its own group, and the key
            // found there on to its group, until one belongs here.
            Slot moving = *next[g];
            for (std::size_t to = group(moving); to != g; to = group(moving))
                std::swap(moving, *next[to]++);
            *next[g]++ = moving;
        }
    }
    Slot* from = first;
    for (std::size_t g = 0; g < 256; ++g) {
        SortKeys(from, end[g], shift - 8, less);
        from = end[g];
    }
}

}  // namespace

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = kFold[static_cast<unsigned char>(a[i])];
        const int y = kFold[static_cast<unsigned char>(b[i])];
        if (x != y) return x - y;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void ListItems::Bulk::Reserve(std::size_t count) {
    items_.reserve(count);
    AdviseLargeBuffer(items_);
    if (!keyed_) return;
    keys_.reserve(count);
    AdviseLargeBuffer(keys_);
}

void ListItems::Bulk::Add(std::string_view text) {
    if (items_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("too many list items");
    const auto index = static_cast<std::int32_t>(items_.size());
    items_.push_back(ItemOf(text, index));
    if (keyed_) AddKey(text, index);
}

void ListItems::Bulk::AddKey(std::string_view text, std::int32_t index) {
    unsigned char folded[kPrefixBytes] = {};
    const std::size_t n = std::min(text.size(), kPrefixBytes);
    for (std::size_t i = 0; i < n; ++i) folded[i] = kFold[static_cast<unsigned char>(text[i])];
    std::uint64_t high = 0;
    for (std::size_t i = 0; i < 8; ++i) high = high << 8 | folded[i];
    std::uint32_t low = 0;
    for (std::size_t i = 8; i < kPrefixBytes; ++i) low = low << 8 | folded[i];
    keys_.push_back(Slot{high, low, index});
    blankEnded_ += EndsInBlank(text);
}

ListItems::Slot ListItems::ItemOf(std::string_view text, std::int32_t data) {
    CheckSize(text);
    return Slot{reinterpret_cast<std::uintptr_t>(text.data()),
                static_cast<std::uint32_t>(text.size()), data};
}

ListItems::Slot ListItems::Stored(std::string_view text, std::int32_t data) {
    CheckSize(text);
    return ItemOf(store_.Copy(text), data);
}

int ListItems::Add(std::string_view text, std::int32_t data) {
    auto where = items_.end();
    if (sorted_) {
        where = std::upper_bound(items_.begin(), items_.end(), text,
                                 [](std::string_view t, const Slot& item) {
                                     return CompareIgnoringCase(t, TextOf(item)) < 0;
                                 });
    }
    const int index = static_cast<int>(where - items_.begin());
    const Slot item = Stored(text, data);
    if (observer_) observer_->BeforeInsert(index);
    items_.insert(items_.begin() + index, item);
    NoteAdded(text);
    if (observer_) observer_->AfterInsert();
    return index;
}

void ListItems::Assign(Bulk texts, std::shared_ptr<const void> owner) {
    std::vector<Slot> items = std::move(texts.items_);
    if (sorted_) {
        // Texts gathered without keys get them now.
        if (!texts.keyed_) {
            texts.keys_.reserve(items.size());
            for (std::size_t i = 0; i < items.size(); ++i)
                texts.AddKey(TextOf(items[i]), static_cast<std::int32_t>(i));
        }
        std::vector<Slot> sorted = std::move(texts.keys_);
        // Integers decide almost every comparison; texts that share their first twelve
        // folded bytes are compared from there on, and equal texts keep their order, as
        // adding one by one would.
        auto less = [&items](const Slot& a, const Slot& b) {
            if (a.word != b.word) return a.word < b.word;
            if (a.size != b.size) return a.size < b.size;
            const std::string_view x = TextOf(items[static_cast<std::size_t>(a.data)]);
            const std::string_view y = TextOf(items[static_cast<std::size_t>(b.data)]);
            const std::size_t same = std::min({kPrefixBytes, x.size(), y.size()});
            const int c = CompareIgnoringCase(x.substr(same), y.substr(same));
            return c != 0 ? c < 0 : a.data < b.data;
        };
        // A list saved by the program comes in its own order, with nothing to sort.
        if (!std::is_sorted(sorted.begin(), sorted.end(), less)) {
            SortKeys(sorted.data(), sorted.data() + sorted.size(), 56, less);
            // Each key gives way to the item it stands for.
            for (Slot& slot : sorted) slot = items[static_cast<std::size_t>(slot.data)];
            items = std::move(sorted);
        }
    }
    Replace(std::move(items), sorted_ ? texts.blankEnded_ : kNotCounted, std::move(owner));
}

void ListItems::Replace(std::vector<Slot> items, std::size_t blankEnded,
                        std::shared_ptr<const void> owner) {
    // Without an owner the texts are copied, so that they cannot go away under the list;
    // the new store is filled before the old one goes, as the texts may lie in it.
    TextStore store;
    if (owner) {
        store.Keep(std::move(owner));
    } else {
        for (Slot& item : items) item = ItemOf(store.Copy(TextOf(item)), item.data);
    }
    if (observer_) observer_->BeforeReset();
    items_ = std::move(items);
    blankEnded_ = blankEnded;
    store_ = std::move(store);
    if (observer_) observer_->AfterReset();
}

void ListItems::Insert(int index, std::string_view text, std::int32_t data) {
    const Slot item = Stored(text, data);
    if (observer_) observer_->BeforeInsert(index);
    items_.insert(items_.begin() + index, item);
    NoteAdded(text);
    if (observer_) observer_->AfterInsert();
}

void ListItems::AssignInOrder(Bulk texts, std::shared_ptr<const void> owner) {
    Replace(std::move(texts.items_), kNotCounted, std::move(owner));
}

void ListItems::SetText(int index, std::string_view text) {
    Slot& item = items_[static_cast<std::size_t>(index)];
    NoteRemoved(TextOf(item));
    item = Stored(text, item.data);
    NoteAdded(text);
    if (observer_) observer_->Changed(index);
}

void ListItems::Remove(int index) {
    if (observer_) observer_->BeforeRemove(index);
    NoteRemoved(Text(index));
    items_.erase(items_.begin() + index);
    if (observer_) observer_->AfterRemove();
}

bool ListItems::AnyEndsInBlank() const {
    if (blankEnded_ == kNotCounted) {
        blankEnded_ = 0;
        for (const Slot& item : items_) blankEnded_ += EndsInBlank(TextOf(item));
    }
    return blankEnded_ != 0;
}

void ListItems::Clear() {
    Assign(Bulk(), nullptr);
}

}  // namespace tg
