#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "fakes.h"
#include "mini_wordnet.h"
#include "temp_dir.h"
#include "ui/main_window.h"
#include "ui/suggest_clues_window.h"

namespace tg::test {
namespace {

// A main window whose dictionary is the tests' small database (or none).
class SuggestCluesWindowTest : public ::testing::Test {
  protected:
    explicit SuggestCluesWindowTest(bool withDictionary = true) {
        if (withDictionary) SmallWordNet().Write(dir.path());
        ::setenv("TESSAGRAM_WORDNET", dir.path().c_str(), 1);
        window = std::make_unique<MainWindow>(&dialogs);
        ::unsetenv("TESSAGRAM_WORDNET");
        window->Startup("/nonexistent-start-dir");
    }
    void AddWord(const std::string& word, const std::string& clue = "") {
        MainForm& f = window->form();
        f.StoreClue(f.ClueCount, clue);
        f.List1.Add(word, f.ClueCount++);
    }
    void ClickWord(int row) {
        auto* list = window->findChild<QListView*>("List1");
        list->setCurrentIndex(list->model()->index(row, 0));
    }
    std::string ClueOf(int item) {
        MainForm& f = window->form();
        return std::string(f.ListClues[static_cast<std::size_t>(f.List1.ItemData(item))]);
    }
    QMenu* SuggestMenu(QMenu* menu) { return menu->findChild<QMenu*>("mnuSuggestClue"); }
    static std::vector<std::string> Texts(QMenu* menu) {
        std::vector<std::string> texts;
        for (QAction* a : menu->actions()) texts.push_back(a->text().toStdString());
        return texts;
    }

    TempDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

class NoDictionaryWindowTest : public SuggestCluesWindowTest {
  protected:
    NoDictionaryWindowTest() : SuggestCluesWindowTest(false) {}
};

TEST_F(SuggestCluesWindowTest, StartingReadsNothingOfTheDictionary) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    AddWord("CAT");
    ClickWord(0);
    EXPECT_FALSE(window->dictionary().Loaded());
    EXPECT_EQ(window->dictionary().LookUps(), 0u);
}

TEST_F(SuggestCluesWindowTest, OpeningLooksUpOnlyTheRowsInView) {
    for (int i = 0; i < 3000; ++i) AddWord("WORD" + std::to_string(100000 + i));
    ClueFinder finder(window->dictionary());
    FakeProgress progress;
    SuggestCluesWindow suggest(
        window->form(), finder, progress, [] {}, window.get());
    suggest.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&suggest));
    QApplication::processEvents();
    QTableView* table = suggest.table();
    const int first = table->rowAt(0);
    const int last = table->rowAt(table->viewport()->height() - 1);
    ASSERT_GE(first, 0);
    const auto inView =
        static_cast<std::size_t>((last < 0 ? table->model()->rowCount() : last + 1) - first);
    EXPECT_GT(window->dictionary().LookUps(), 0u);
    EXPECT_LE(window->dictionary().LookUps(), inView);
    EXPECT_LT(inView, 100u);
}

TEST_F(SuggestCluesWindowTest, RowsShowTheirFirstSuggestionAndTheDropDownTheOthers) {
    AddWord("CAT");
    AddWord("CATS");
    AddWord("ORBIT", "Old clue");
    ClueFinder finder(window->dictionary());
    FakeProgress progress;
    int shown = 0;
    SuggestCluesWindow suggest(
        window->form(), finder, progress, [&] { ++shown; }, window.get());
    suggest.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&suggest));
    QAbstractItemModel* model = suggest.table()->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), "CAT");
    EXPECT_EQ(model->index(0, 2).data().toString(), "Feline mammal usually having thick soft fur");
    EXPECT_EQ(model->index(0, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->index(1, 2).data().toString(), "");
    EXPECT_EQ(model->index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // CATS's drop-down: the candidates of CAT, labelled; choosing one puts its text alone.
    const QModelIndex cats = model->index(1, 2);
    suggest.table()->openPersistentEditor(cats);
    auto* box = qobject_cast<QComboBox*>(suggest.table()->indexWidget(cats));
    ASSERT_NE(box, nullptr);
    ASSERT_GE(box->count(), 2);
    EXPECT_EQ(box->itemText(1), "Kind of feline   (as CAT)");
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(box->currentText(), "Kind of feline");
    // The box loses the focus: its text goes into the row.
    emit suggest.table()->itemDelegateForColumn(2)->commitData(box);
    suggest.table()->closePersistentEditor(cats);
    EXPECT_EQ(model->index(1, 2).data().toString(), "Kind of feline");
    EXPECT_EQ(model->index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // All words: ORBIT with its clue.
    suggest.findChild<QComboBox*>("cboScope")->setCurrentIndex(1);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(2, 1).data().toString(), "Old clue");
    // Unticked, ORBIT keeps its clue.
    model->setData(model->index(2, 3), Qt::Unchecked, Qt::CheckStateRole);
    suggest.findChild<QPushButton*>("cmdApply")->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ClueOf(0), "Feline mammal usually having thick soft fur");
    EXPECT_EQ(ClueOf(2), "Old clue");
    EXPECT_TRUE(window->form().WordListChanged);
    EXPECT_NE(suggest.findChild<QLabel*>("lblCredit")->text().indexOf("WordNet 3.0 Copyright 2006"),
              -1);
}

TEST_F(SuggestCluesWindowTest, TakeAllFirstSuggestionsTicksTheRows) {
    for (const char* word : {"CAT", "CATS", "GUY", "ORBIT"}) AddWord(word);
    ClueFinder finder(window->dictionary());
    FakeProgress progress;
    SuggestCluesWindow suggest(
        window->form(), finder, progress, [] {}, window.get());
    suggest.findChild<QPushButton*>("cmdTakeAll")->click();
    EXPECT_EQ(progress.labels.size(), 1u);
    QAbstractItemModel* model = suggest.table()->model();
    std::vector<int> ticks;
    for (int row = 0; row < model->rowCount(); ++row)
        ticks.push_back(model->index(row, 3).data(Qt::CheckStateRole).toInt());
    EXPECT_EQ(ticks, (std::vector<int>{Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Checked}));
}

TEST_F(SuggestCluesWindowTest, TheClueBoxMenuOffersTheClickedWordsCandidates) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    AddWord("CAT");
    AddWord("DOG");
    std::unique_ptr<QMenu> menu(window->ClueBoxMenu());
    EXPECT_EQ(Texts(SuggestMenu(menu.get())), (std::vector<std::string>{"No suggestion found"}));
    ClickWord(0);
    menu.reset(window->ClueBoxMenu());
    QMenu* suggest = SuggestMenu(menu.get());
    ASSERT_NE(suggest, nullptr);
    EXPECT_EQ(suggest->title(), "Suggest a Clue");
    ASSERT_EQ(suggest->actions().size(), 6);
    EXPECT_EQ(suggest->actions()[0]->text(), "Feline mammal usually having thick soft fur");
    suggest->actions()[1]->trigger();
    EXPECT_EQ(window->findChild<QLineEdit*>("TxtClue")->text(), "Kind of feline");
    EXPECT_EQ(window->form().ClueText, "Kind of feline");
    ClickWord(1);
    menu.reset(window->ClueBoxMenu());
    EXPECT_EQ(Texts(SuggestMenu(menu.get())), (std::vector<std::string>{"No suggestion found"}));
}

TEST_F(NoDictionaryWindowTest, EveryCommandSaysWhatToInstall) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    AddWord("CAT");
    window->findChild<QAction*>("menEsuggest")->trigger();
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{kNoDictionaryMessage}));
    EXPECT_EQ(window->findChild<SuggestCluesWindow*>(), nullptr);
    EXPECT_EQ(ClueOf(0), "");
    ClickWord(0);
    std::unique_ptr<QMenu> menu(window->ClueBoxMenu());
    const std::vector<std::string> texts = Texts(SuggestMenu(menu.get()));
    EXPECT_EQ(texts, (std::vector<std::string>{kNoDictionaryMessage}));
    EXPECT_FALSE(SuggestMenu(menu.get())->actions()[0]->isEnabled());
}

}  // namespace
}  // namespace tg::test
