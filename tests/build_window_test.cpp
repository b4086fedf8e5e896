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

// Build places the list into the main grid, Another Layout shows another arrangement, and
// Ctrl+Z in the main window takes the build back whole.
TEST_F(BuildWindowTest, BuildAnotherLayoutAndUndo) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR"});
    BuildWindow build(
        window.form(), window.progressReports(), [this] { window.ShowState(); }, &window);
    build.show();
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
    EXPECT_EQ(result, "Placed " + std::to_string(window.form().puzzle.WordCount) + " of 10 words.");
    EXPECT_TRUE(another->isEnabled());

    QTest::mouseClick(another, Qt::LeftButton);
    EXPECT_NE(Grid(), first);
    EXPECT_NE(Grid(), empty);
    build.close();

    // The offscreen platform activates no window by itself.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Grid(), empty);
    EXPECT_TRUE(dialogs.boxes.empty());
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
    EXPECT_EQ(build.findChild<QLabel*>("lblresult")->text().toStdString(),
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
    // moose, horse, HORSE and hat: a name typed twice counts once, case for case, and HORSE
    // names the word horse placed.
    EXPECT_EQ(build.findChild<QLabel*>("lblresult")->text().toStdString(), "Placed 2 of 4 words.");
    EXPECT_EQ(build.findChild<QPlainTextEdit*>("txtleftout")->toPlainText().toStdString(),
              "HORSE is in the puzzle already.\nmoose is not in the word list.");
    // Typing on leaves the fill as the user set it.
    build.findChild<QPlainTextEdit*>("txtwords")->appendPlainText("egg");
    EXPECT_FALSE(fill->isChecked());

    // Another Layout builds what the window shows now: the typed words and the fill.
    QTest::mouseClick(fill, Qt::LeftButton);
    QTest::mouseClick(build.findChild<QPushButton*>("btnanother"), Qt::LeftButton);
    const Puzzle& puzzle = window.form().puzzle;
    EXPECT_GT(puzzle.WordCount, 5);
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) first.emplace(puzzle.Words[i].WordText());
    EXPECT_EQ(first, (std::set<std::string>{"HORSE", "HAT", "EGG"}));
    EXPECT_EQ(build.findChild<QPlainTextEdit*>("txtleftout")->toPlainText().toStdString(),
              "HORSE is in the puzzle already.\nmoose is not in the word list.");
}

TEST_F(BuildWindowTest, TheEditMenuOpensItWithCtrlB) {
    auto* item = window.findChild<QAction*>("menEbuild");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* build = qobject_cast<BuildWindow*>(QApplication::activeModalWidget());
        shown = build != nullptr;
        if (build) build->findChild<QPushButton*>("btnclose")->click();
    });
    item->trigger();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace tg::test
