#include <gtest/gtest.h>

#include <random>

#include "model/sorted_list.h"

namespace tg {
namespace {

std::vector<std::string> Texts(const ListItems& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.emplace_back(list.Text(i));
    return texts;
}

TEST(SortedList, AddReportsThePositionAndIgnoresCase) {
    ListItems list(true);
    EXPECT_EQ(list.Add("pear", 1), 0);
    EXPECT_EQ(list.Add("Apple", 2), 0);
    EXPECT_EQ(list.Add("banana", 3), 1);
    EXPECT_EQ(list.Add("APPLE", 4), 1);  // after the equal item
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Apple", "APPLE", "banana", "pear"}));
    EXPECT_EQ(list.ItemData(0), 2);
    EXPECT_EQ(list.ItemData(1), 4);
    EXPECT_EQ(list.ItemData(3), 1);
}

TEST(SortedList, ShorterPrefixSortsFirst) {
    ListItems list(true);
    list.Add("CATS");
    list.Add("CAT");
    list.Add("CA");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"CA", "CAT", "CATS"}));
}

TEST(SortedList, UnsortedListAppends) {
    ListItems list(false);
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("a"), 1);
    list.Remove(0);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a"}));
}

TEST(SortedList, AssignEqualsAddingOneByOne) {
    std::mt19937 random(7);
    const std::vector<std::string> pool = {"a", "A",         "ab",        "AB", "Ab", "b",
                                           "B", "\xe9t\xe9", "\xc9T\xc9", "z",  ""};
    std::vector<ListItems::Item> items;
    ListItems oneByOne(true);
    for (int i = 0; i < 500; ++i) {
        const std::string& text = pool[random() % pool.size()];
        items.push_back({text, i});
        oneByOne.Add(text, i);
    }
    ListItems bulk(true);
    bulk.Assign(items);
    ASSERT_EQ(bulk.Count(), oneByOne.Count());
    for (int i = 0; i < bulk.Count(); ++i) {
        EXPECT_EQ(bulk.Text(i), oneByOne.Text(i)) << i;
        EXPECT_EQ(bulk.ItemData(i), oneByOne.ItemData(i)) << i;
    }
}

struct CountingObserver : ListItems::Observer {
    std::vector<std::string> events;
    void BeforeReset() override { events.push_back("reset"); }
    void AfterReset() override { events.push_back("reset done"); }
    void BeforeInsert(int index) override { events.push_back("insert " + std::to_string(index)); }
    void AfterInsert() override { events.push_back("insert done"); }
    void BeforeRemove(int index) override { events.push_back("remove " + std::to_string(index)); }
    void AfterRemove() override { events.push_back("remove done"); }
    void Changed(int index) override { events.push_back("changed " + std::to_string(index)); }
};

TEST(SortedList, ObserverHearsEveryChange) {
    ListItems list(true);
    CountingObserver observer;
    list.SetObserver(&observer);
    list.Add("b");
    list.Add("a");
    list.SetText(1, "z");  // in place: the list is not sorted again
    list.Add("c");
    list.Remove(2);
    list.Clear();
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"insert 0", "insert done", "insert 0", "insert done",
                                        "changed 1", "insert 1", "insert done", "remove 2",
                                        "remove done", "reset", "reset done"}));
}

}  // namespace
}  // namespace tg
