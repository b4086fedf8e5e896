/*
 * Tests the Suggest Clues window and the clue box's suggestion menu against a real MainWindow
 * whose dictionary is a small database written into a temporary folder. FakeDialogs records
 * message boxes and plays back answers, and FakeProgress records progress labels. Fixtures put
 * words on the form's List1, each tied to a clue slot. Tests then open SuggestCluesWindow directly
 * over the form, a ClueFinder, a progress and an apply callback, or go through the main window's
 * menus. Table columns are used as 0 word, 1 current clue, 2 suggestion and 3 tick.
 */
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
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>
#include <functional>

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
    // Builds the window in the body rather than the initializer list so the environment variable
    // can be set first.
    explicit SuggestCluesWindowTest(bool withDictionary = true) {
        // Without a dictionary the folder stays empty, but the variable still points at it.
        if (withDictionary) SmallWordNet().Write(dir.path());
        ::setenv("TESSAGRAM_WORDNET", dir.path().c_str(), 1);
        // The variable is set only while MainWindow is constructed and is removed straight after.
        // Whatever the window reads of it must therefore be read here, and it cannot leak into
        // later tests.
        window = std::make_unique<MainWindow>(&dialogs);
        ::unsetenv("TESSAGRAM_WORDNET");
        window->Startup("/nonexistent-start-dir");
    }
    // Each word takes the next clue slot: StoreClue fills slot ClueCount, and Add receives the
    // same value before the post-increment. So the word's item data indexes its own clue; for
    // example, the third word added gets slot 2.
    void AddWord(const std::string& word, const std::string& clue = "") {
        MainForm& f = window->form();
        f.StoreClue(f.ClueCount, clue);
        f.List1.Add(word, f.ClueCount++);
    }
    // Setting the current index of List1 is what these tests treat as clicking a word.
    void ClickWord(int row) {
        auto* list = window->findChild<QListView*>("List1");
        list->setCurrentIndex(list->model()->index(row, 0));
    }
    // Goes from a list row to its clue through the row's item data, which indexes ListClues.
    std::string ClueOf(int item) {
        MainForm& f = window->form();
        return std::string(f.ListClues[static_cast<std::size_t>(f.List1.ItemData(item))]);
    }
    // Finds the Suggest submenu by object name; findChild gives nullptr when there is none.
    QMenu* SuggestMenu(QMenu* menu) { return menu->findChild<QMenu*>("mnuSuggestClue"); }
    static std::vector<std::string> Texts(QMenu* menu) {
        std::vector<std::string> texts;
        for (QAction* a : menu->actions()) texts.push_back(a->text().toStdString());
        return texts;
    }

    // Declared before window so it is destroyed after it, since members are destroyed in reverse
    // order. The folder thus outlives the window that reads from it.
    TempDir dir;
    FakeDialogs dialogs;
    // Held by pointer so that construction can wait until the constructor body has set the
    // environment.
    std::unique_ptr<MainWindow> window;
};

// The same window over an empty folder, so no dictionary is found.
class NoDictionaryWindowTest : public SuggestCluesWindowTest {
  protected:
    NoDictionaryWindowTest() : SuggestCluesWindowTest(false) {}
};

// Showing the window and selecting a word must not load the dictionary or make a single look-up.
TEST_F(SuggestCluesWindowTest, StartingReadsNothingOfTheDictionary) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    AddWord("CAT");
    ClickWord(0);
    EXPECT_FALSE(window->dictionary().Loaded());
    EXPECT_EQ(window->dictionary().LookUps(), 0u);
}

// With 3000 rows, the window may look up only the rows that are visible, not the whole list.
TEST_F(SuggestCluesWindowTest, OpeningLooksUpOnlyTheRowsInView) {
    for (int i = 0; i < 3000; ++i) AddWord("WORD" + std::to_string(100000 + i));
    ClueFinder finder(window->dictionary());
    FakeProgress progress;
    SuggestCluesWindow suggest(
        window->form(), finder, progress, [] {}, window.get());
    suggest.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&suggest));
    // Lets pending paints, and any look-ups they trigger, run before the rows in view are
    // measured.
    QApplication::processEvents();
    QTableView* table = suggest.table();
    // rowAt gives the row under a viewport pixel. The top pixel yields the first visible row.
    const int first = table->rowAt(0);
    // The bottom pixel yields -1 when the rows end above the viewport's bottom, and then every row
    // up to rowCount is in view. For example, first 0 and last 24 give 25 rows.
    const int last = table->rowAt(table->viewport()->height() - 1);
    ASSERT_GE(first, 0);
    const auto inView =
        static_cast<std::size_t>((last < 0 ? table->model()->rowCount() : last + 1) - first);
    EXPECT_GT(window->dictionary().LookUps(), 0u);
    EXPECT_LE(window->dictionary().LookUps(), inView);
    // Keeps the test meaningful: with fewer than 100 rows in view, a window that looked up all
    // 3000 would fail the bound above.
    EXPECT_LT(inView, 100u);
}

// ORBIT already has a clue, so the default scope shows only CAT and CATS until the scope is
// switched to all words.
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
    // CATS: a plural draft of its own first, ticked.
    const std::vector<ClueCandidate> drafts = finder.Candidates("CATS");
    // The row's suggestion must be the first draft ClueFinder gives for the same word.
    ASSERT_FALSE(drafts.empty());
    EXPECT_EQ(model->index(1, 2).data().toString().toStdString(), drafts.front().text);
    EXPECT_EQ(model->index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // CATS's drop-down: a draft that defines CAT is labelled; choosing it puts its text alone.
    const auto labelled = std::find_if(drafts.begin(), drafts.end(),
                                       [](const ClueCandidate& c) { return !c.baseForm.empty(); });
    ASSERT_NE(labelled, drafts.end());
    const int at = static_cast<int>(labelled - drafts.begin());
    const QModelIndex cats = model->index(1, 2);
    // Opening the persistent editor creates the combo box, which indexWidget then returns.
    suggest.table()->openPersistentEditor(cats);
    auto* box = qobject_cast<QComboBox*>(suggest.table()->indexWidget(cats));
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->count(), at);
    EXPECT_EQ(box->itemText(at).toStdString(), labelled->text + "   (defines CAT)");
    box->setCurrentIndex(at);
    // Calling setCurrentIndex does not emit activated, which Qt reserves for user choices. The
    // signal is emitted by hand to act like a user picking the item, after which the box shows the
    // unlabelled text.
    emit box->activated(at);
    EXPECT_EQ(box->currentText().toStdString(), labelled->text);
    // The box loses the focus: its text goes into the row.
    emit suggest.table()->itemDelegateForColumn(2)->commitData(box);
    suggest.table()->closePersistentEditor(cats);
    EXPECT_EQ(model->index(1, 2).data().toString().toStdString(), labelled->text);
    EXPECT_EQ(model->index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // All words: ORBIT with its clue.
    suggest.findChild<QComboBox*>("cboScope")->setCurrentIndex(1);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(2, 1).data().toString(), "Old clue");
    // Unticked, ORBIT keeps its clue.
    model->setData(model->index(2, 3), Qt::Unchecked, Qt::CheckStateRole);
    // Apply must call the callback once, write CAT's ticked suggestion into its clue, leave the
    // unticked ORBIT alone and mark the word list changed.
    suggest.findChild<QPushButton*>("cmdApply")->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ClueOf(0), "Feline mammal usually having thick soft fur");
    EXPECT_EQ(ClueOf(2), "Old clue");
    EXPECT_TRUE(window->form().WordListChanged);
    EXPECT_NE(suggest.findChild<QLabel*>("lblCredit")->text().indexOf("WordNet 3.0 Copyright 2006"),
              -1);
}

// The window is never shown here; Take All works on its model alone and reports through a single
// progress label.
TEST_F(SuggestCluesWindowTest, TakeAllFirstSuggestionsTicksTheRows) {
    for (const char* word : {"CAT", "CATS", "GUY", "ORBIT", "TERMS"}) AddWord(word);
    ClueFinder finder(window->dictionary());
    FakeProgress progress;
    SuggestCluesWindow suggest(
        window->form(), finder, progress, [] {}, window.get());
    // Each row is ticked only when its word has a draft of its own. TERMS has only drafts of TERM,
    // so it stays unticked.
    suggest.findChild<QPushButton*>("cmdTakeAll")->click();
    EXPECT_EQ(progress.labels.size(), 1u);
    QAbstractItemModel* model = suggest.table()->model();
    std::vector<int> ticks;
    for (int row = 0; row < model->rowCount(); ++row)
        ticks.push_back(model->index(row, 3).data(Qt::CheckStateRole).toInt());
    // TERMS has drafts of TERM only: none of its own to take.
    EXPECT_EQ(ticks, (std::vector<int>{Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked,
                                       Qt::Unchecked}));
}

// The menu has one disabled hint until a word is selected. After that it has one action per draft
// of that word, in ClueFinder's order, and with no drafts it has a single "No suggestion found".
TEST_F(SuggestCluesWindowTest, TheClueBoxMenuOffersTheClickedWordsCandidates) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    AddWord("CAT");
    AddWord("CATS");
    AddWord("DOG");
    // The test owns each menu ClueBoxMenu returns, and reset deletes the old one before taking the
    // next.
    std::unique_ptr<QMenu> menu(window->ClueBoxMenu());
    EXPECT_EQ(Texts(SuggestMenu(menu.get())),
              (std::vector<std::string>{"Click a word in a list first"}));
    EXPECT_FALSE(SuggestMenu(menu.get())->actions()[0]->isEnabled());
    ClickWord(0);
    menu.reset(window->ClueBoxMenu());
    QMenu* suggest = SuggestMenu(menu.get());
    ASSERT_NE(suggest, nullptr);
    EXPECT_EQ(suggest->title(), "Suggest a Clue");
    ClueFinder finder(window->dictionary());
    const std::vector<ClueCandidate> drafts = finder.Candidates("CAT");
    // QMenu's action list counts in qsizetype, hence the cast of the draft count.
    ASSERT_EQ(suggest->actions().size(), static_cast<qsizetype>(drafts.size()));
    EXPECT_EQ(suggest->actions()[0]->text(), "Feline mammal usually having thick soft fur");
    const int last = static_cast<int>(drafts.size()) - 1;
    ASSERT_EQ(drafts[last].text, "Kind of feline");
    // Triggering the last draft must put its text both in the TxtClue box and in the form's
    // ClueText.
    suggest->actions()[last]->trigger();
    EXPECT_EQ(window->findChild<QLineEdit*>("TxtClue")->text(), "Kind of feline");
    EXPECT_EQ(window->form().ClueText, "Kind of feline");
    // Opened again, the menu marks the clue the box holds, and that one only.
    menu.reset(window->ClueBoxMenu());
    std::vector<bool> checked;
    for (QAction* a : SuggestMenu(menu.get())->actions()) checked.push_back(a->isChecked());
    std::vector<bool> expected(drafts.size(), false);
    expected[last] = true;
    EXPECT_EQ(checked, expected);
    // A base form's label stands in the text, not where a shortcut key is shown.
    ClickWord(1);
    menu.reset(window->ClueBoxMenu());
    // QMenu shows text after a tab as shortcut text, so a label placed after a tab would appear in
    // the shortcut column. Every item must keep its label inside its text.
    for (const std::string& text : Texts(SuggestMenu(menu.get())))
        EXPECT_EQ(text.find('\t'), std::string::npos) << text;
    ClickWord(2);
    menu.reset(window->ClueBoxMenu());
    EXPECT_EQ(Texts(SuggestMenu(menu.get())), (std::vector<std::string>{"No suggestion found"}));
}

// The Suggest Clues window on CAT, CATS, GUY and ORBIT, shown and active.
class SuggestWindowKeysTest : public SuggestCluesWindowTest {
  protected:
    // None of the four words has a clue, so the default scope shows all four: rows 0 CAT, 1 CATS,
    // 2 GUY, 3 ORBIT.
    SuggestWindowKeysTest() {
        for (const char* word : {"CAT", "CATS", "GUY", "ORBIT"}) AddWord(word);
        Open();
    }
    // A new window on the list as it is.
    void Open() {
        // Replacing the pointer destroys any earlier window. The new one counts apply callbacks in
        // shown and is made active so key events reach it.
        suggest = std::make_unique<SuggestCluesWindow>(
            window->form(), finder, progress, [this] { ++shown; }, window.get());
        suggest->show();
        suggest->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(suggest.get()));
        // Refreshed on each Open because each new window has a model of its own.
        model = suggest->table()->model();
    }
    // Opens the box of a row's suggestion as the keyboard does: the cell becomes current.
    QComboBox* OpenBox(int row) {
        // The test relies on the window opening a box on the suggestion cell when it becomes
        // current. The returned pointer is null if none opened.
        suggest->table()->setFocus();
        suggest->table()->setCurrentIndex(model->index(row, 2));
        return qobject_cast<QComboBox*>(suggest->table()->indexWidget(model->index(row, 2)));
    }
    std::string Suggestion(int row) { return model->index(row, 2).data().toString().toStdString(); }
    bool Ticked(int row) {
        return model->index(row, 3).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    QWidget* Focus() { return QApplication::focusWidget(); }

    // Base classes are built before members, so window and its dictionary already exist when this
    // initializer runs.
    ClueFinder finder{window->dictionary()};
    FakeProgress progress;
    int shown = 0;
    std::unique_ptr<SuggestCluesWindow> suggest;
    QAbstractItemModel* model = nullptr;
};

TEST_F(SuggestWindowKeysTest, EnterAfterChoosingADraftKeepsIt) {
    // No button may be default or auto-default. Otherwise Return in the table or a box would press
    // Take All or Apply.
    for (QPushButton* button : suggest->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
    const std::string catSecond = finder.Candidates("CAT").at(1).text;
    QComboBox* box = OpenBox(0);
    ASSERT_NE(box, nullptr);
    // The second draft chosen from the open list with the keys.
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentText().toStdString(), catSecond);
    // Enter in the box, then Enter again in the table with no box open.
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(suggest->table()->indexWidget(model->index(0, 2)), nullptr);
    EXPECT_EQ(Suggestion(0), catSecond);
    QTest::keyClick(suggest->table(), Qt::Key_Return);
    QTest::keyClick(suggest->table(), Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::processEvents();
    EXPECT_EQ(Suggestion(0), catSecond);
    EXPECT_TRUE(Ticked(0));
    EXPECT_TRUE(progress.labels.empty());  // Take all first suggestions was not pressed
    EXPECT_TRUE(suggest->isVisible());
    EXPECT_EQ(ClueOf(0), "");  // nor was Apply
    // Choosing a draft other than the first counts as an unapplied choice.
    EXPECT_TRUE(suggest->suggestions().HasUnappliedChoices());
}

TEST_F(SuggestWindowKeysTest, TakeAllAndShowKeepTheRowsChosen) {
    QComboBox* box = OpenBox(2);  // GUY
    ASSERT_NE(box, nullptr);
    box->lineEdit()->selectAll();
    // Typed text replaces the selection. It sits in the open box only, not yet in the model, when
    // Take All is pressed.
    QTest::keyClicks(box->lineEdit(), "A fellow");
    model->setData(model->index(3, 3), Qt::Unchecked, Qt::CheckStateRole);  // ORBIT
    // The typed text goes in although the button is pressed with its access key.
    ASSERT_EQ(Focus(), box);
    // Alt+T is the access key of Take All here. It must commit GUY's typed text before acting, and
    // Take All must leave it, and ORBIT's cleared tick, as they are.
    QTest::keyClick(box, Qt::Key_T, Qt::AltModifier);
    // An access key shows the button pressed for a moment before it acts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !progress.labels.empty(); }));
    EXPECT_EQ(progress.labels.size(), 1u);
    EXPECT_EQ(Suggestion(0), finder.FirstOwnCandidate("CAT"));
    EXPECT_EQ(Suggestion(2), "A fellow");
    EXPECT_FALSE(Ticked(3));
    auto* scope = suggest->findChild<QComboBox*>("cboScope");
    // All words, the words in the grid (none), then words without a clue again.
    const std::vector<std::pair<int, int>> shows = {{1, 4}, {2, 0}, {0, 4}};
    for (const auto& [show, rows] : shows) {
        scope->setCurrentIndex(show);
        EXPECT_EQ(model->rowCount(), rows) << show;
    }
    EXPECT_EQ(Suggestion(2), "A fellow");
    EXPECT_FALSE(Ticked(3));
}

// Up and Down in a closed box move the current row and open a box there. At the last row Down
// stays put, and a wheel turn over the box must not change its draft.
TEST_F(SuggestWindowKeysTest, UpAndDownMoveBetweenRowsUnlessTheListIsOpen) {
    const std::string orbitFirst = finder.FirstOwnCandidate("ORBIT");
    QTableView* table = suggest->table();
    auto boxAt = [&](int row) {
        return qobject_cast<QComboBox*>(table->indexWidget(model->index(row, 2)));
    };
    QComboBox* box = OpenBox(3);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(table->currentIndex(), model->index(2, 2));
    box = boxAt(2);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(table->currentIndex(), model->index(3, 2));
    // At the last row the box stays open on its draft; the wheel over it scrolls the table.
    box = boxAt(3);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(table->currentIndex(), model->index(3, 2));
    EXPECT_EQ(boxAt(3), box);
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    // A downward angle delta of one standard wheel step, sent straight to the box.
    QWheelEvent wheel(at, box->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentText().toStdString(), orbitFirst);
    // Passing through changed no row's draft.
    EXPECT_EQ(Suggestion(2), finder.FirstOwnCandidate("GUY"));
    // Moving through rows without choosing must not change any draft or count as a choice.
    EXPECT_FALSE(suggest->suggestions().HasUnappliedChoices());
    // Page Up goes to the first row of the page.
    QTest::keyClick(box, Qt::Key_PageUp);
    QApplication::processEvents();
    EXPECT_EQ(table->currentIndex(), model->index(0, 2));
    box = boxAt(0);
    ASSERT_NE(box, nullptr);
    // With its list open, Down moves within the list.
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(table->currentIndex(), model->index(0, 2));
    EXPECT_EQ(box->currentText().toStdString(), finder.Candidates("CAT").at(1).text);
    // The draft chosen goes into the row left.
    QTest::keyClick(box, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(table->currentIndex(), model->index(1, 2));
    EXPECT_EQ(Suggestion(0), finder.Candidates("CAT").at(1).text);
}

// Tab leaves the table for Take All, whether from a cell or from an open box, whose typed text is
// committed first. Shift+Tab from a box goes back to the scope box, so the table sits between them
// in focus order.
TEST_F(SuggestWindowKeysTest, TabLeavesTheTable) {
    auto* takeAll = suggest->findChild<QPushButton*>("cmdTakeAll");
    auto* scope = suggest->findChild<QComboBox*>("cboScope");
    // From a cell, and from a row's open box, whose text goes into the row.
    suggest->table()->setFocus();
    suggest->table()->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(suggest->table(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), takeAll);
    QComboBox* box = OpenBox(2);
    ASSERT_NE(box, nullptr);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "A fellow");
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(Focus(), takeAll);
    EXPECT_EQ(Suggestion(2), "A fellow");
    box = OpenBox(1);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(Focus(), scope);
}

// Apply reports how many words it gave clues to, with "word" for exactly one. Words that now have
// a clue leave the default scope, so each Apply shrinks the table; for example, 4 rows minus CAT,
// CATS and GUY leaves ORBIT alone.
TEST_F(SuggestWindowKeysTest, ApplySaysWhatItDidAndTheWordsGivenAClueLeaveTheView) {
    model->setData(model->index(3, 3), Qt::Unchecked, Qt::CheckStateRole);  // ORBIT
    auto* apply = suggest->findChild<QPushButton*>("cmdApply");
    auto* said = suggest->findChild<QLabel*>("lblApplied");
    EXPECT_EQ(said->text(), "");
    apply->click();
    EXPECT_EQ(said->text(), "Gave clues to 3 words.");  // CAT, CATS and GUY
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString(), "ORBIT");
    model->setData(model->index(0, 3), Qt::Checked, Qt::CheckStateRole);
    apply->click();
    EXPECT_EQ(said->text(), "Gave clues to 1 word.");
    EXPECT_EQ(model->rowCount(), 0);
    apply->click();
    EXPECT_EQ(said->text(), "Gave clues to 0 words.");
}

TEST_F(SuggestWindowKeysTest, ClosingWithChoicesNotAppliedAsks) {
    // Three ways to close the window, each run through the same checks on a fresh window.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Close", [&] { suggest->findChild<QPushButton*>("cmdClose")->click(); }},
        {"Escape", [&] { QTest::keyClick(suggest->table(), Qt::Key_Escape); }},
        {"close box", [&] { suggest->close(); }},
    };
    for (const auto& [way, close] : ways) {
        Open();
        // Nothing chosen yet: no question.
        dialogs.boxes.clear();
        close();
        EXPECT_FALSE(suggest->isVisible()) << way;
        EXPECT_TRUE(dialogs.boxes.empty()) << way;
        suggest->show();
        // The way's name makes the typed text differ in each pass, so it never matches a draft.
        model->setData(model->index(2, 2), "A fellow " + QString(way));
        // Cancel stays; No closes without applying.
        dialogs.answers = {kAnswerCancel, kAnswerNo};
        close();
        EXPECT_TRUE(suggest->isVisible()) << way;
        close();
        EXPECT_FALSE(suggest->isVisible()) << way;
        EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>(2, "Apply the clues you chose?")))
            << way;
        EXPECT_EQ(ClueOf(2), "") << way;
    }
    // Yes applies, then closes.
    Open();
    model->setData(model->index(2, 2), "A fellow");
    dialogs.boxes.clear();
    // Yes must apply GUY's text before the window closes.
    dialogs.answers = {kAnswerYes};
    suggest->close();
    EXPECT_FALSE(suggest->isVisible());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(ClueOf(2), "A fellow");
    EXPECT_GE(shown, 1);
}

// A cell draws an arrow only when its word has more than one draft. DOG has none and GENUFLECTION
// exactly one, and the rows come in alphabetical order, putting them at rows 2 and 3.
TEST_F(SuggestWindowKeysTest, ARowWithMoreDraftsShowsADropDownArrow) {
    AddWord("DOG");
    AddWord("GENUFLECTION");
    ASSERT_EQ(finder.Candidates("GENUFLECTION").size(), 1u);
    Open();
    ASSERT_EQ(model->rowCount(), 6);
    QTableView* table = suggest->table();
    // Clears selection and current cell so that no highlight or open box changes the pixels read.
    table->clearSelection();
    table->setCurrentIndex({});
    const QImage image = table->viewport()->grab().toImage();
    // Ink in the right end of a suggestion's cell, where the arrow stands.
    auto inkAtEnd = [&](int row) {
        const QRect cell = table->visualRect(model->index(row, 2));
        // The colour just inside the cell's top-right corner is taken as the cell's background.
        const QColor paper = image.pixelColor(cell.right() - 1, cell.top() + 1);
        int ink = 0;
        for (int x = cell.right() - 20; x < cell.right(); ++x)
            for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
                if (image.pixelColor(x, y) != paper) ++ink;
        // More than 4 differing pixels in the last 20 columns counts as an arrow, so a stray pixel
        // or two does not.
        return ink > 4;
    };
    // CAT, CATS, DOG (none), GENUFLECTION (one, in its box), GUY, ORBIT.
    std::vector<bool> arrows;
    for (int row = 0; row < 6; ++row) arrows.push_back(inkAtEnd(row));
    EXPECT_EQ(arrows, (std::vector<bool>{true, true, false, false, true, true}));
    // The tooltip of a row with drafts must carry DraftCountText for that word's count.
    EXPECT_NE(model->index(0, 2)
                  .data(Qt::ToolTipRole)
                  .toString()
                  .indexOf(QString::fromStdString(DraftCountText(finder.Candidates("CAT").size()))),
              -1);
}

// Without a dictionary, the Suggest Clues command shows the install message once, opens no window
// and changes no clue. The clue box menu shows the same message as a single disabled item.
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
