/*
 * Tests ListItems, a list of texts each carrying an integer, kept in case-insensitive order when
 * built with true and in insertion order when built with false. Items come one at a time through
 * Add, Insert and SetText, or in bulk through a Bulk gathered first and handed to Assign with an
 * optional shared owner of the text bytes. The tests check that bulk loading matches one-by-one
 * adding, when texts are copied, that the flag for a text ending in a blank follows every change,
 * that copies and moves stay apart, and what an observer is told.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "model/sorted_list.h"

namespace tg {
namespace {

// Turns each item's Text into a std::string so whole lists compare in one check.
std::vector<std::string> Texts(const ListItems& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.emplace_back(list.Text(i));
    return texts;
}

// Worked: pear goes to 0; Apple sorts before it, also 0; banana falls between, 1; APPLE equals
// Apple ignoring case and goes after it, 1. Each item's data follows it as later items push it
// down.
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

// Unsorted, Add returns the end position: b at 0, then a at 1.
TEST(SortedList, UnsortedListAppends) {
    ListItems list(false);
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("a"), 1);
    list.Remove(0);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a"}));
}

TEST(SortedList, AssignEqualsAddingOneByOne) {
    // A fixed seed keeps the texts the same on every run.
    std::mt19937 random(7);
    // Short texts from a few letters that fold together, NUL among them, so that many texts
    // are equal or share long beginnings, and some run past the twelve bytes of a key.
    const std::string letters("AaBb\xc9\xe9\0", 7);
    std::vector<std::string> pool;
    for (int i = 0; i < 400; ++i) {
        std::string text(random() % 16, 'A');
        for (char& c : text) c = letters[random() % letters.size()];
        pool.push_back(text);
    }
    std::vector<std::string_view> texts;
    ListItems::Bulk gathered;
    ListItems::Bulk gatheredWithoutKeys(false);  // keys are made when the list sorts
    ListItems oneByOne(true);
    // The n-th text handed to a Bulk gets data n, matching the i given to oneByOne, so equal texts
    // must keep their gathering order in the sorted result for the data to line up.
    for (int i = 0; i < 5000; ++i) {
        const std::string& text = pool[random() % pool.size()];
        texts.push_back(text);
        gathered.Add(text);
        gatheredWithoutKeys.Add(text);
        oneByOne.Add(text, i);
    }
    ListItems bulk(true);
    bulk.Assign(std::move(gathered), nullptr);
    ListItems bulkWithoutKeys(true);
    bulkWithoutKeys.Assign(std::move(gatheredWithoutKeys), nullptr);
    ASSERT_EQ(bulk.Count(), oneByOne.Count());
    ASSERT_EQ(bulkWithoutKeys.Count(), oneByOne.Count());
    for (int i = 0; i < bulk.Count(); ++i) {
        ASSERT_EQ(bulk.Text(i), oneByOne.Text(i)) << i;
        ASSERT_EQ(bulk.ItemData(i), oneByOne.ItemData(i)) << i;
        ASSERT_EQ(bulkWithoutKeys.ItemData(i), oneByOne.ItemData(i)) << i;
    }
    // Without an owner the list took copies of the texts.
    EXPECT_NE(bulk.Text(0).data(), texts[static_cast<std::size_t>(bulk.ItemData(0))].data());
}

TEST(SortedList, UnsortedAssignKeepsTheOrder) {
    ListItems list(false);
    auto owner = std::make_shared<std::string>("bca");
    const std::string_view text = *owner;
    ListItems::Bulk gathered;
    for (std::size_t i = 0; i < text.size(); ++i) gathered.Add(text.substr(i, 1));
    list.Assign(std::move(gathered), owner);
    // With an owner, the item's text is a view into the owner's bytes, and data counts the
    // gathering order: "a" was third, so 2.
    EXPECT_EQ(list.Text(0).data(), owner->data());  // kept where it was
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(list.ItemData(2), 2);
}

// Searches by length trust a list's sizes when no text ends in a blank: every change that
// brings or takes away such a text must show.
TEST(SortedList, KnowsWhetherSomeTextEndsInABlank) {
    ListItems list(true);
    auto owner = std::make_shared<std::string>("CAT DOG");
    ListItems::Bulk gathered;
    gathered.Add(std::string_view(*owner).substr(0, 4));  // "CAT "
    gathered.Add(std::string_view(*owner).substr(4));
    list.Assign(std::move(gathered), owner);
    EXPECT_TRUE(list.AnyEndsInBlank());
    // Replaces "CAT " with "CAT", leaving no text that ends in a blank.
    list.SetText(0, "CAT");  // CAT DOG
    EXPECT_FALSE(list.AnyEndsInBlank());
    struct Step {
        const char* what;
        std::function<void()> change;
        bool expected;
    };
    const Step steps[] = {
        {"Add", [&] { list.Add("EEL  "); }, true},            // CAT DOG "EEL  "
        {"Add another", [&] { list.Add("ANT "); }, true},     // "ANT " CAT DOG "EEL  "
        {"Remove one", [&] { list.Remove(3); }, true},        // "ANT " CAT DOG
        {"Remove the last", [&] { list.Remove(0); }, false},  // CAT DOG
        {"Insert", [&] { list.Insert(1, "BEE ", 7); }, true},
        {"SetText over it", [&] { list.SetText(1, "BEE"); }, false},
        {"SetText to it", [&] { list.SetText(2, " DOG "); }, true},
        {"Clear", [&] { list.Clear(); }, false},
        {"AssignInOrder",
         [&] {
             ListItems::Bulk texts(false);
             texts.Add("OWL ");
             list.AssignInOrder(std::move(texts), nullptr);
         },
         true},
        {"Changes before the first question",
         [&] {
             ListItems::Bulk texts(false);
             texts.Add("OWL");
             list.AssignInOrder(std::move(texts), nullptr);
             list.Insert(0, "BAT ", 1);
             list.SetText(1, "OWL ");
             list.Remove(0);
         },
         true},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(list.AnyEndsInBlank(), step.expected) << step.what;
    }
}

TEST(SortedList, AnUnsortedListCountsTrailingBlanksWhenAsked) {
    // The flag must cover texts handed in through Assign, not only a later Add.
    for (const bool blank : {false, true}) {
        ListItems list(false);
        ListItems::Bulk texts(false);
        texts.Add("ANT");
        texts.Add(blank ? "BEE " : "BEE");
        list.Assign(std::move(texts), nullptr);
        list.Add("CAT");
        EXPECT_EQ(list.AnyEndsInBlank(), blank);
    }
}

// Texts added to a copy never land on the texts the original adds, nor the other way round.
TEST(SortedList, CopiesKeepTheirOwnTexts) {
    ListItems original(false);
    original.Add("first");
    // The copy and the moved-to list each keep their own texts: "copy" and "changed" show only in
    // copy, "original" and "moved" only in moved.
    ListItems copy = original;
    original.Add("original");
    copy.Add("copy");
    ListItems moved = std::move(original);
    moved.Add("moved");
    copy.SetText(0, "changed");
    EXPECT_EQ(Texts(moved), (std::vector<std::string>{"first", "original", "moved"}));
    EXPECT_EQ(Texts(copy), (std::vector<std::string>{"changed", "copy"}));
}

// Records each notice as text so the whole sequence compares in one check.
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

// Worked: b goes in at 0, then a also at 0; SetText changes index 1 in place, leaving a, z; c
// sorts between them at 1; Remove(2) takes z; Clear is one reset pair.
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
