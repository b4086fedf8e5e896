#include "model/sorted_list.h"

#include <algorithm>
#include <array>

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

bool Less(std::string_view a, std::string_view b) {
    return CompareIgnoringCase(a, b) < 0;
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

int ListItems::Add(std::string_view text, std::int32_t data) {
    auto where = items_.end();
    if (sorted_) {
        where = std::upper_bound(
            items_.begin(), items_.end(), text,
            [](std::string_view t, const Item& item) { return Less(t, item.text); });
    }
    const int index = static_cast<int>(where - items_.begin());
    if (observer_) observer_->BeforeInsert(index);
    items_.insert(where, Item{std::string(text), data});
    if (observer_) observer_->AfterInsert();
    return index;
}

void ListItems::Assign(std::vector<Item> items) {
    if (observer_) observer_->BeforeReset();
    items_ = std::move(items);
    if (sorted_) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return Less(a.text, b.text); });
    }
    if (observer_) observer_->AfterReset();
}

void ListItems::Insert(int index, std::string_view text, std::int32_t data) {
    if (observer_) observer_->BeforeInsert(index);
    items_.insert(items_.begin() + index, Item{std::string(text), data});
    if (observer_) observer_->AfterInsert();
}

void ListItems::AssignInOrder(std::vector<Item> items) {
    if (observer_) observer_->BeforeReset();
    items_ = std::move(items);
    if (observer_) observer_->AfterReset();
}

void ListItems::SetText(int index, std::string_view text) {
    items_[static_cast<std::size_t>(index)].text = text;
    if (observer_) observer_->Changed(index);
}

void ListItems::Remove(int index) {
    if (observer_) observer_->BeforeRemove(index);
    items_.erase(items_.begin() + index);
    if (observer_) observer_->AfterRemove();
}

void ListItems::Clear() {
    Assign({});
}

}  // namespace tg
