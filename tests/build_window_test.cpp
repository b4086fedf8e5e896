#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <set>
#include <string>

#include "fakes.h"
#include "ui/build_window.h"
#include "ui/main_window.h"

namespace tg::test {
namespace {

class BuildWindowTest : public ::testing::Test {
  protected:
    BuildWindowTest() : window(&dialogs) {
        window.Startup("/nonexistent-start-dir");
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void UseList(const std::vector<std::string>& words) {
        MainForm& f = window.form();
        for (const std::string& word : words) {
            f.StoreClue(f.ClueCount, "About " + word);
            f.List1.Add(word, f.ClueCount++);
        }
    }
    std::string Grid() {
        std::string letters;
        for (int n = 1; n <= kSquares; ++n) letters += window.form().puzzle.Cells[n].Letter;
        return letters;
    }

    FakeDialogs dialogs;
    MainWindow window;
};

// Build places the list into the main grid, Another Layout shows another arrangement as a step
// of its own, and Ctrl+Z in the main window, with the build window open, takes the layouts back
// one by one; Another Layout follows the history.
TEST_F(BuildWindowTest, BuildAnotherLayoutAndUndo) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR"});
    window.findChild<QAction*>("menEbuild")->trigger();
    ASSERT_NE(window.findChild<BuildWindow*>(), nullptr);
    BuildWindow& build = *window.findChild<BuildWindow*>();
    auto* all = build.findChild<QRadioButton*>("optall");
    EXPECT_TRUE(all->isEnabled());
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(all->text().toStdString(), "&All words of the list (10)");
    EXPECT_TRUE(build.findChild<QCheckBox*>("chkkeep")->isChecked());
    auto* another = build.findChild<QPushButton*>("btnanother");
    EXPECT_FALSE(another->isEnabled());

    const std::string empty = Grid();
    QTest::mouseClick(build.findChild<QPushButton*>("btnbuild"), Qt::LeftButton);
    const std::string first = Grid();
    EXPECT_NE(first, empty);
    const std::string result = build.findChild<QLabel*>("lblresult")->text().toStdString();
    EXPECT_EQ(result, "Placed " + std::to_string(window.form().puzzle.WordCount) +
                          " of 10 words (layout 1).");
    EXPECT_TRUE(another->isEnabled());

    QTest::mouseClick(another, Qt::LeftButton);
    EXPECT_NE(Grid(), first);
    EXPECT_NE(Grid(), empty);
    EXPECT_NE(build.findChild<QLabel*>("lblresult")->text().toStdString().find("(layout 2)"),
              std::string::npos);

    // The offscreen platform activates no window by itself.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Grid(), first);
    EXPECT_TRUE(another->isEnabled());
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Grid(), empty);
    EXPECT_FALSE(another->isEnabled());
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Grid(), first);
    EXPECT_TRUE(another->isEnabled());
    EXPECT_TRUE(build.isVisible());
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A cancel of Another Layout leaves the grid, the result, the words left out and the button as
// they were, and says so.
TEST_F(BuildWindowTest, ACancelOfAnotherLayoutKeepsTheLayout) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR", "QUIZ"});
    FakeProgress reports;
    BuildWindow build(
        window.form(), reports, [this] { window.ShowState(); }, &window);
    build.show();
    QTest::mouseClick(build.findChild<QPushButton*>("btnbuild"), Qt::LeftButton);
    auto* another = build.findChild<QPushButton*>("btnanother");
    QTest::mouseClick(another, Qt::LeftButton);
    const std::string grid = Grid();
    auto* result = build.findChild<QLabel*>("lblresult");
    auto* leftOut = build.findChild<QPlainTextEdit*>("txtleftout");
    auto* note = build.findChild<QLabel*>("lblnote");
    const QString before = result->text();
    const QString words = leftOut->toPlainText();
    EXPECT_FALSE(note->isVisibleTo(&build));
    const int steps = window.form().History.Count();

    reports.cancel = true;
    QTest::mouseClick(another, Qt::LeftButton);
    EXPECT_EQ(Grid(), grid);
    EXPECT_EQ(result->text(), before);
    EXPECT_EQ(leftOut->toPlainText(), words);
    EXPECT_TRUE(another->isEnabled());
    EXPECT_EQ(window.form().History.Count(), steps);
    EXPECT_TRUE(note->isVisibleTo(&build));
    EXPECT_EQ(note->text().toStdString(), "Cancelled: the grid is as it was.");
}

// An empty list offers no "All words" and says why; Build with nothing typed says so and
// changes nothing.
TEST_F(BuildWindowTest, AnEmptyListAndNothingTyped) {
    BuildWindow build(
        window.form(), window.progressReports(), [this] { window.ShowState(); }, &window);
    auto* all = build.findChild<QRadioButton*>("optall");
    EXPECT_FALSE(all->isEnabled());
    EXPECT_EQ(all->text().toStdString(), "&All words of the list: the word list is empty");
    EXPECT_TRUE(build.findChild<QRadioButton*>("optnamed")->isChecked());
    const std::string empty = Grid();
    build.findChild<QPlainTextEdit*>("txtwords")->setPlainText(" \n\n");
    QTest::mouseClick(build.findChild<QPushButton*>("btnbuild"), Qt::LeftButton);
    EXPECT_EQ(build.findChild<QLabel*>("lblnote")->text().toStdString(),
              "Type the words to build, one a line.");
    EXPECT_EQ(Grid(), empty);
    EXPECT_FALSE(build.findChild<QPushButton*>("btnanother")->isEnabled());
}

// Words typed into the box are built, each once; those the list lacks are named with the
// reason. Typing checks "Fill the rest of the grid from the list" while the list holds more
// words; unchecked, only the typed words go in; checked, the list fills the grid around them.
// A list of more than 500 words offers all its words too.
TEST_F(BuildWindowTest, TypedWordsAndTheFill) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR"});
    for (int i = 0; i < 499; ++i) UseList({"W" + std::to_string(1000 + i)});
    BuildWindow build(
        window.form(), window.progressReports(), [this] { window.ShowState(); }, &window);
    EXPECT_TRUE(build.findChild<QRadioButton*>("optall")->isEnabled());
    auto* fill = build.findChild<QCheckBox*>("chkfill");
    EXPECT_EQ(fill->text().remove('&').toStdString(), "Fill the rest of the grid from the list");
    EXPECT_FALSE(fill->isChecked());
    EXPECT_FALSE(fill->isEnabled());
    build.findChild<QPlainTextEdit*>("txtwords")->setPlainText("moose\nmoose\nhorse\nHORSE\nhat\n");
    EXPECT_TRUE(build.findChild<QRadioButton*>("optnamed")->isChecked());
    EXPECT_TRUE(fill->isEnabled());
    EXPECT_TRUE(fill->isChecked());

    QTest::mouseClick(fill, Qt::LeftButton);
    EXPECT_FALSE(fill->isChecked());
    QTest::mouseClick(build.findChild<QPushButton*>("btnbuild"), Qt::LeftButton);
    EXPECT_EQ(window.form().puzzle.WordCount, 2);
    // moose, HORSE and HAT: a word named twice counts once, however spelled.
    EXPECT_EQ(build.findChild<QLabel*>("lblresult")->text().toStdString(),
              "Placed 2 of 3 words (layout 1).");
    EXPECT_EQ(build.findChild<QPlainTextEdit*>("txtleftout")->toPlainText().toStdString(),
              "moose is not in the word list.\nHORSE is named 2 times.");
    // Typing on leaves the fill as the user set it.
    build.findChild<QPlainTextEdit*>("txtwords")->appendPlainText("egg");
    EXPECT_FALSE(fill->isChecked());

    // Another Layout builds what the window shows now: the typed words and the fill; the rest
    // of the list is counted on one line.
    QTest::mouseClick(fill, Qt::LeftButton);
    QTest::mouseClick(build.findChild<QPushButton*>("btnanother"), Qt::LeftButton);
    const Puzzle& puzzle = window.form().puzzle;
    EXPECT_GT(puzzle.WordCount, 5);
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) first.emplace(puzzle.Words[i].WordText());
    EXPECT_EQ(first, (std::set<std::string>{"HORSE", "HAT", "EGG"}));
    const int fromList = puzzle.WordCount - 3;
    EXPECT_EQ(build.findChild<QLabel*>("lblresult")->text().toStdString(),
              "Placed 3 of 4 words you typed and " + std::to_string(fromList) +
                  " from the list (layout 2).");
    EXPECT_EQ(build.findChild<QPlainTextEdit*>("txtleftout")->toPlainText().toStdString(),
              "moose is not in the word list.\nHORSE is named 2 times.\n" +
                  std::to_string(506 - fromList) + " more words of the list did not go in.");
}

// Ctrl+B opens the window beside the main window, which stays usable; closing and opening it
// again keeps the words typed, the choices and the next layout.
TEST_F(BuildWindowTest, TheEditMenuOpensAToolWindowThatKeepsItsState) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR"});
    auto* item = window.findChild<QAction*>("menEbuild");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    item->trigger();
    auto* build = window.findChild<BuildWindow*>();
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(build->isVisible());
    EXPECT_FALSE(build->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    build->findChild<QPlainTextEdit*>("txtwords")->setPlainText("horse\nhat\n");
    QTest::mouseClick(build->findChild<QCheckBox*>("chkfill"), Qt::LeftButton);
    QTest::mouseClick(build->findChild<QCheckBox*>("chkkeep"), Qt::LeftButton);
    QTest::mouseClick(build->findChild<QPushButton*>("btnbuild"), Qt::LeftButton);
    QTest::mouseClick(build->findChild<QPushButton*>("btnanother"), Qt::LeftButton);
    const QString result = build->findChild<QLabel*>("lblresult")->text();
    EXPECT_NE(result.toStdString().find("(layout 2)"), std::string::npos);
    build->findChild<QPushButton*>("btnclose")->click();
    EXPECT_FALSE(build->isVisible());
    item->trigger();
    EXPECT_EQ(window.findChild<BuildWindow*>(), build);
    EXPECT_TRUE(build->isVisible());
    EXPECT_EQ(build->findChild<QPlainTextEdit*>("txtwords")->toPlainText().toStdString(),
              "horse\nhat\n");
    EXPECT_TRUE(build->findChild<QRadioButton*>("optnamed")->isChecked());
    EXPECT_FALSE(build->findChild<QCheckBox*>("chkfill")->isChecked());
    EXPECT_FALSE(build->findChild<QCheckBox*>("chkkeep")->isChecked());
    EXPECT_EQ(build->findChild<QLabel*>("lblresult")->text(), result);
    EXPECT_TRUE(build->findChild<QPushButton*>("btnanother")->isEnabled());
    QTest::mouseClick(build->findChild<QPushButton*>("btnanother"), Qt::LeftButton);
    EXPECT_NE(build->findChild<QLabel*>("lblresult")->text().toStdString().find("(layout 3)"),
              std::string::npos);
}

}  // namespace
}  // namespace tg::test
