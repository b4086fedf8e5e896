#include "model/sorted_list.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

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

// The sort key of a text: its first eight case-folded bytes, most significant first, padded
// with zeros. A smaller key means a smaller text; equal keys leave the order to the rest.
constexpr std::size_t kKeyBytes = 8;

std::uint64_t PrefixKey(std::string_view text) {
    std::uint64_t key = 0;
    const std::size_t n = std::min(text.size(), kKeyBytes);
    for (std::size_t i = 0; i < n; ++i) key = key << 8 | kFold[static_cast<unsigned char>(text[i])];
    return key << (8 * (kKeyBytes - n));
}

struct SortKey {
    std::uint64_t prefix;
    std::uint32_t index;
};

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

ListItems::Item ListItems::Stored(std::string_view text, std::int32_t data) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("list item text too long");
    const std::string_view kept = store_.Copy(text);
    return Item{kept.data(), static_cast<std::uint32_t>(kept.size()), data};
}

int ListItems::Add(std::string_view text, std::int32_t data) {
    auto where = items_.end();
    if (sorted_) {
        where = std::upper_bound(items_.begin(), items_.end(), text,
                                 [](std::string_view t, const Item& item) {
                                     return CompareIgnoringCase(t, {item.text, item.size}) < 0;
                                 });
    }
    const int index = static_cast<int>(where - items_.begin());
    const Item item = Stored(text, data);
    if (observer_) observer_->BeforeInsert(index);
    items_.insert(items_.begin() + index, item);
    if (observer_) observer_->AfterInsert();
    return index;
}

void ListItems::Assign(std::vector<std::string_view> texts, std::shared_ptr<const void> owner) {
    const std::size_t n = texts.size();
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("too many list items");
    std::vector<SortKey> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (texts[i].size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("list item text too long");
        order[i] = SortKey{PrefixKey(texts[i]), static_cast<std::uint32_t>(i)};
    }
    if (sorted_) {
        // Integers decide almost every comparison; texts that share their first eight
        // folded bytes are compared from there on, and equal texts keep their order, as
        // adding one by one would.
        std::sort(order.begin(), order.end(), [&texts](const SortKey& a, const SortKey& b) {
            if (a.prefix != b.prefix) return a.prefix < b.prefix;
            const std::string_view x = texts[a.index];
            const std::string_view y = texts[b.index];
            const std::size_t same = std::min({kKeyBytes, x.size(), y.size()});
            const int c = CompareIgnoringCase(x.substr(same), y.substr(same));
            return c != 0 ? c < 0 : a.index < b.index;
        });
    }
    if (observer_) observer_->BeforeReset();
    std::vector<Item>().swap(items_);
    store_.Clear();
    // Without an owner the texts are copied, so that they cannot go away under the list.
    const bool copy = owner == nullptr;
    store_.Keep(std::move(owner));
    items_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view text = texts[order[i].index];
        if (copy) text = store_.Copy(text);
        items_[i] = Item{text.data(), static_cast<std::uint32_t>(text.size()),
                         static_cast<std::int32_t>(order[i].index)};
    }
    if (observer_) observer_->AfterReset();
}

void ListItems::SetText(int index, std::string_view text) {
    Item& item = items_[static_cast<std::size_t>(index)];
    item = Stored(text, item.data);
    if (observer_) observer_->Changed(index);
}

void ListItems::Remove(int index) {
    if (observer_) observer_->BeforeRemove(index);
    items_.erase(items_.begin() + index);
    if (observer_) observer_->AfterRemove();
}

void ListItems::Clear() {
    Assign({}, nullptr);
}

}  // namespace tg
