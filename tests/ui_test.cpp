/*
 * Tests MainWindow's fixed layout, captions and menu tree, and how its word lists, grid, clue box
 * and puzzle name box respond to input. Each test runs on a freshly shown window over FakeDialogs,
 * which records message boxes and plays back answers and file choices. Tests drive widgets with
 * QTest events or trigger actions found by object name. They then check widget text and pixels,
 * the form's state (puzzle cells, words, flags) and the messages the fake recorded. SquareCentre
 * turns a square number into a pixel on the grid widget Pict1.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "fakes.h"
#include "temp_dir.h"
#include "ui/main_window.h"

namespace tg::test {
namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    // dialogs is declared before window, so it is constructed first and its address is valid when
    // handed to the window.
    MainWindowTest() : window(&dialogs) {
        window.Startup("/nonexistent-start-dir");
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // EXPECT_NE names a missing widget but lets the test go on and returns null.
    // ControlsStandAtTheirPlaces asserts on the result before using it.
    template <typename T>
    T* Find(const char* name) {
        T* widget = window.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A grid of 20 columns in which each square spans 250 units and 125 reaches its middle,
    // divided by 15 into pixels. Square 1 gives (8, 8). Square 42 is column 1, row 2, giving (25,
    // 42).
    QPoint SquareCentre(int n) {
        return QPoint(qRound((((n - 1) % 20) * 250 + 125) / 15.0),
                      qRound((((n - 1) / 20) * 250 + 125) / 15.0));
    }

    FakeDialogs dialogs;
    MainWindow window;
};

// Every control's geometry is checked in pixels, and the window must be fixed in size with no
// maximize button.
TEST_F(MainWindowTest, ControlsStandAtTheirPlaces) {
    struct Case {
        const char* name;
        int left, top, width, height;
    };
    // Twips divided by 15, rounded.
    const Case cases[] = {
        {"txtpuzzlenum", 13, 19, 74, 19},    {"Frame1", 243, 0, 274, 41},
        {"lblwordfile", 403, 45, 129, 17},   {"List1", 397, 58, 124, 71},
        {"Pict1", 6, 58, 338, 255},          {"lblanswerlen", 403, 179, 121, 17},
        {"List2", 397, 205, 124, 71},        {"Btnacross", 38, 326, 65, 23},
        {"Lbldirect", 134, 326, 90, 20},     {"Btndown", 256, 326, 65, 23},
        {"BtnWordSearch", 410, 326, 97, 23}, {"lblacross", 58, 358, 27, 17},
        {"lbldown", 275, 358, 27, 17},
    };
    for (const Case& c : cases) {
        auto* widget = Find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(c.left, c.top, c.width, c.height)) << c.name;
    }
    EXPECT_EQ(Find<QLineEdit>("TxtClue")->geometry(), QRect(6, 13, 263, 19));
    EXPECT_EQ(window.centralWidget()->size(), QSize(541, 392));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, CaptionsAtStart) {
    EXPECT_EQ(window.windowTitle(), "Tessagram");
    EXPECT_EQ(Find<QLabel>("Label4")->text(), "Puzzle..");
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(), "CLUE");
    EXPECT_EQ(Find<QLabel>("lblanswerlen")->text(), "Word Length = ");
    EXPECT_EQ(Find<QLabel>("Lbldirect")->text(), "Across selected");
    EXPECT_EQ(Find<QLabel>("lblacross")->text(), "20");
    EXPECT_EQ(Find<QLabel>("lbldown")->text(), "15");
    EXPECT_EQ(Find<QPushButton>("Btnacross")->text(), "Across");
    EXPECT_EQ(Find<QPushButton>("Btndown")->text(), "Down");
    EXPECT_EQ(Find<QPushButton>("BtnWordSearch")->text(), "Word Search....");
    EXPECT_TRUE(Find<QListView>("List1")->font().bold());
}

// Lists each menu and its items, writing separators as "-", in order.
TEST_F(MainWindowTest, MenuTreeInOrder) {
    QStringList lines;
    for (QAction* menu : window.menuBar()->actions()) {
        lines << menu->text();
        for (QAction* item : menu->menu()->actions())
            lines << "  " + (item->isSeparator() ? "-" : item->text());
    }
    const QStringList expected = {
        "&File",
        "  -",
        "  &New",
        "  -",
        "  &Open Word File...",
        "  &Import Word List...",
        "  Open &CrossWord...",
        "  -",
        "  &Save Puzzle",
        "  Save Puzzle &As...",
        "  &Export Puzzle...",
        "  -",
        "  Save &Word List",
        "  SaveWord &List As...",
        "  Expo&rt Word List...",
        "  -",
        "  &Print...",
        "  Print Pre&view...",
        "  Wor&ksheet Options...",
        "  -",
        "  E&xit",
        "&Edit",
        "  &Undo",
        "  &Redo",
        "  -",
        "  &Delete Word",
        "  -",
        "  &Edit word list...",
        "  Words That &Fit Here",
        "  Su&ggest Clues...",
        "  Only &Clean Fits",
        "  -",
        "  &Build Puzzle...",
        "&Options",
        "  &Printout Setup...",
        "&Help",
        "  &Contents",
        "  &About...",
    };
    EXPECT_EQ(lines, expected);
    // Qt collapses leading and repeated separators by default. This keeps the File menu's leading
    // separator shown.
    EXPECT_FALSE(window.menuBar()->actions()[0]->menu()->separatorsCollapsible());
}

// Save, Save As, Print, Preview and Delete stay disabled until a word is placed by double-clicking
// it, and are disabled again once it is deleted.
TEST_F(MainWindowTest, PuzzleCommandsFollowPlacingAndDeleting) {
    const char* names[] = {"menFsave", "menFsaveas", "menFprint", "menFpreview", "menEdelete"};
    for (const char* name : names) EXPECT_FALSE(Find<QAction>(name)->isEnabled()) << name;
    window.form().List1.Add("CAT", 0);
    window.form().StoreClue(0, "Pet");
    auto* list = Find<QListView>("List1");
    const QModelIndex item = list->model()->index(0, 0);
    list->setCurrentIndex(item);
    emit list->doubleClicked(item);
    EXPECT_EQ(window.form().puzzle.WordCount, 1);
    for (const char* name : names) EXPECT_TRUE(Find<QAction>(name)->isEnabled()) << name;
    Find<QAction>("menEdelete")->trigger();
    EXPECT_EQ(window.form().puzzle.WordCount, 0);
    for (const char* name : names) EXPECT_FALSE(Find<QAction>(name)->isEnabled()) << name;
}

// A click on a word shows its clue and length. A second click on the already selected word must
// keep what the user typed, in both the box and the form.
TEST_F(MainWindowTest, ClickingAListItemShowsItsClue) {
    window.form().StoreClue(0, "Barks");
    window.form().List1.Add("DOG", 0);
    auto* list = Find<QListView>("List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(Find<QLineEdit>("TxtClue")->text(), "Barks");
    EXPECT_EQ(Find<QLabel>("lblanswerlen")->text(), "Word Length = 3");
    // The user's own clue survives a second click on the selected word.
    auto* clue = Find<QLineEdit>("TxtClue");
    clue->selectAll();
    QTest::keyClicks(clue, "Loyal friend");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(clue->text(), "Loyal friend");
    EXPECT_EQ(window.form().ClueText, "Loyal friend");
}

// DOG stands Across at squares 4 to 6; CAT from square 1 would end against its D.
TEST_F(MainWindowTest, CtrlFListsTheWordsThatFitAndADoubleClickPlacesOne) {
    MainForm& f = window.form();
    f.StoreClue(0, "Barks");
    f.StoreClue(1, "Meows");
    f.StoreClue(2, "Preposition");
    f.List1.Add("DOG", 0);
    f.List1.Add("CAT", 1);
    f.List1.Add("AT", 2);
    f.puzzle.CurCell = 4;
    f.PlaceWord("DOG");
    QTest::mouseClick(Find<QWidget>("Pict1"), Qt::LeftButton, {}, SquareCentre(1));

    auto* fit = Find<QAction>("menEfit");
    auto* clean = Find<QAction>("menEclean");
    EXPECT_EQ(fit->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_TRUE(clean->isCheckable());
    EXPECT_TRUE(clean->isChecked());
    auto* list2 = Find<QListView>("List2");
    auto rows = [list2] {
        QStringList texts;
        for (int i = 0; i < list2->model()->rowCount(); ++i)
            texts << list2->model()->index(i, 0).data().toString();
        return texts;
    };
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(rows(), QStringList{"AT"});
    clean->trigger();
    EXPECT_FALSE(clean->isChecked());
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(rows(), (QStringList{"CAT", "AT"}));

    const QRect first = list2->visualRect(list2->model()->index(0, 0));
    QTest::mouseClick(list2->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(Find<QLineEdit>("TxtClue")->text(), "Meows");
    QTest::mouseDClick(list2->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(dialogs.boxes.empty());
    ASSERT_EQ(f.puzzle.WordCount, 2);
    EXPECT_EQ(f.puzzle.Words[1].WordText(), "CAT");
    EXPECT_EQ(Trim(f.puzzle.Words[1].ClueField()), "Meows");
    EXPECT_EQ(f.puzzle.Cells[3].Letter, 'T');

    // At the edge nothing fits: the results go and a message says so.
    QTest::mouseClick(Find<QWidget>("Pict1"), Qt::LeftButton, {}, SquareCentre(300));
    QTest::mouseClick(Find<QPushButton>("Btndown"), Qt::LeftButton);
    f.List1.Clear();
    f.List1.Add("OX", 0);
    fit->trigger();
    EXPECT_EQ(rows(), QStringList{});
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"No word of the list fits here."});
}

// The current square is drawn cyan and the others silver. Clicking square 42 makes it current and
// moves the highlight off square 1.
TEST_F(MainWindowTest, GridShowsSquaresAndFollowsClicks) {
    auto* grid = Find<QWidget>("Pict1");
    QImage shot = grid->grab().toImage();
    EXPECT_EQ(shot.pixelColor(SquareCentre(1)), QColor(0, 255, 255));
    EXPECT_EQ(shot.pixelColor(SquareCentre(2)), QColor(192, 192, 192));
    EXPECT_EQ(shot.pixelColor(SquareCentre(300)), QColor(192, 192, 192));
    QTest::mouseClick(grid, Qt::LeftButton, {}, SquareCentre(42));
    EXPECT_EQ(window.form().puzzle.CurCell, 42);
    EXPECT_EQ(Find<QLabel>("lblacross")->text(), "19");
    EXPECT_EQ(Find<QLabel>("lbldown")->text(), " 13");
    shot = grid->grab().toImage();
    EXPECT_EQ(shot.pixelColor(SquareCentre(42)), QColor(0, 255, 255));
    EXPECT_EQ(shot.pixelColor(SquareCentre(1)), QColor(192, 192, 192));
}

// A double click in Down mode on an empty square writes a red message into the clue box instead of
// a clue.
TEST_F(MainWindowTest, DoubleClickOnAnEmptyStartShowsTheRedMessage) {
    auto* grid = Find<QWidget>("Pict1");
    QTest::mouseClick(Find<QPushButton>("Btndown"), Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>("Lbldirect")->text(), "Down selected");
    QTest::mouseDClick(grid, Qt::LeftButton, {}, SquareCentre(5));
    auto* clue = Find<QLineEdit>("TxtClue");
    EXPECT_EQ(clue->text(), "No DOWN word at this position");
    EXPECT_EQ(clue->palette().color(QPalette::Text), QColor(255, 0, 0));
}

// The name box starts empty. Delete and Left leave the changed flag clear, while Backspace sets it
// even with nothing to remove.
TEST_F(MainWindowTest, KeysInThePuzzleNameBoxMarkThePuzzleChanged) {
    auto* name = Find<QLineEdit>("txtpuzzlenum");
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClick(name, Qt::Key_Left);
    EXPECT_FALSE(window.form().PuzzleChanged);
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(window.form().PuzzleChanged);
    window.form().PuzzleChanged = false;
    QTest::keyClicks(name, "P7");
    EXPECT_TRUE(window.form().PuzzleChanged);
    EXPECT_EQ(window.form().PuzzleName, "P7");
}

// Tab moves the focus and types nothing, so it leaves the puzzle unchanged.
TEST_F(MainWindowTest, TabbingThroughTheWindowChangesNothing) {
    auto* name = Find<QLineEdit>("txtpuzzlenum");
    name->setFocus();
    // Each Tab goes to whichever widget has focus now, so a focus lost along the way fails the
    // test.
    for (int i = 0; i < 12; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(window.form().PuzzleChanged);
    EXPECT_EQ(name->text(), "");
}

// Typing stops at 50 characters; a longer name set by the program shows whole and can be
// shortened.
TEST_F(MainWindowTest, ThePuzzleNameBoxLimitsTypingOnly) {
    auto* name = Find<QLineEdit>("txtpuzzlenum");
    QTest::keyClicks(name, QString(49, 'a'));
    QTest::keyClicks(name, "bc");
    EXPECT_EQ(name->text(), QString(49, 'a') + "b");
    EXPECT_EQ(window.form().PuzzleName, std::string(49, 'a') + "b");

    // A name set by the program may exceed 50. Typing at its end adds nothing, but Backspace still
    // shortens it and updates the form.
    const std::string longName(60, 'n');
    window.form().PuzzleName = longName;
    window.ShowState();
    EXPECT_EQ(name->text().toStdString(), longName);
    name->end(false);
    QTest::keyClick(name, Qt::Key_X);
    EXPECT_EQ(name->text().size(), 60);
    EXPECT_EQ(window.form().PuzzleName, longName);
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(window.form().PuzzleName, std::string(59, 'n'));
}

// The hourglass shows over the main window only, so a box shown during a read has the
// normal pointer.
TEST_F(MainWindowTest, TheHourglassBelongsToTheMainWindow) {
    std::vector<Qt::CursorShape> during;
    // Runs while each box is up: it records the main window's cursor and checks that no
    // application-wide override cursor is set.
    dialogs.onBox = [&](const FakeDialogs::Box&) {
        during.push_back(window.cursor().shape());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    };
    // /dev/zero gives endless zero bytes, so opening it as a crossword must fail with the
    // wrong-type message.
    dialogs.fileAnswers.push_back(FileChoice{"/dev/zero", "zero"});
    Find<QAction>("menFopencross")->trigger();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"This is Not a correct TGP type file \n"
                                                        "/dev/zero"});
    EXPECT_EQ(during, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindowTest, ShiftAndCtrlAnywhereInTheWindowSetTheSkipFlag) {
    auto* clue = Find<QLineEdit>("TxtClue");
    // The Control key pressed with Shift held sets SkipPuzzleCheck from the clue box. Any other
    // key, here on the grid, clears it again.
    QTest::keyClick(clue, Qt::Key_Control, Qt::ShiftModifier);
    EXPECT_TRUE(window.form().SkipPuzzleCheck);
    QTest::keyClick(Find<QWidget>("Pict1"), Qt::Key_A);
    EXPECT_FALSE(window.form().SkipPuzzleCheck);
    EXPECT_EQ(window.form().puzzle.Cells[1].Letter, ' ');  // typing on the grid draws nothing
}

// Ctrl+Z takes the placed word off the grid and Ctrl+Y puts it back; the Edit menu names
// the step and is enabled only when there is one.
TEST_F(MainWindowTest, CtrlZAndCtrlYUndoAndRedoAPlacement) {
    auto* undo = Find<QAction>("menEundo");
    auto* redo = Find<QAction>("menEredo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(redo->shortcut(), QKeySequence("Ctrl+Y"));
    window.form().List1.Add("CAT", 0);
    window.form().StoreClue(0, "Pet");
    auto* list = Find<QListView>("List1");
    const QModelIndex item = list->model()->index(0, 0);
    list->setCurrentIndex(item);
    emit list->doubleClicked(item);
    EXPECT_EQ(undo->text(), "&Undo Place CAT");
    EXPECT_TRUE(undo->isEnabled());

    auto* grid = Find<QWidget>("Pict1");
    grid->setFocus();
    // Ctrl+Z removes the word, disables Undo and Delete, and names the step on Redo.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.form().puzzle.WordCount, 0);
    // A point inside square 2 away from its letter.
    const QPoint inSquare2 = SquareCentre(2) - QPoint(5, 5);
    QImage shot = grid->grab().toImage();
    EXPECT_EQ(shot.pixelColor(inSquare2), QColor(192, 192, 192));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(redo->text(), "&Redo Place CAT");
    EXPECT_FALSE(Find<QAction>("menEdelete")->isEnabled());

    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window.form().puzzle.WordCount, 1);
    shot = grid->grab().toImage();
    EXPECT_EQ(shot.pixelColor(inSquare2), QColor(255, 255, 255));
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(Find<QAction>("menEdelete")->isEnabled());
}

TEST_F(MainWindowTest, ExportPuzzleWritesTheChosenFile) {
    test::TempDir dir;
    window.form().List1.Add("CAT", 0);
    window.form().StoreClue(0, "Pet");
    auto* list = Find<QListView>("List1");
    emit list->doubleClicked(list->model()->index(0, 0));
    // The chosen path has no extension, and the file read back is cat.puz, so export adds it.
    dialogs.fileAnswers.push_back(FileChoice{dir.File("cat"), "cat", 1});
    Find<QAction>("menFexport")->trigger();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(test::ReadBytes(dir.File("cat.puz")).substr(0x34, 6), "CAT---");
}

// Closing a changed puzzle asks to save. Cancel makes close() return false, keeps the window and
// sets ExitCancelled.
TEST_F(MainWindowTest, TheCloseBoxRunsTheExitRoutineAndCancelKeepsTheWindow) {
    window.form().PuzzleChanged = true;
    dialogs.answers = {kAnswerCancel};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Save changes to Puzzle First ?"});
    EXPECT_TRUE(window.form().ExitCancelled);
}

}  // namespace
}  // namespace tg::test
