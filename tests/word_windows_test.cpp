/*
 * Drives the real Qt windows through QTest against a MainWindow whose dialogs are FakeDialogs, so
 * message boxes and file choices are answered from queues that the tests fill. The editor opens
 * from a menu action and the search window from a button. Both are then found as children of the
 * main window by object name. Control arrays are found by a shared object name plus an "index"
 * property. The tests check fixed geometry and titles, tab order, how the boxes filter typing,
 * paste and input methods, how edits show in the main window's lists, and which windows Exit hides
 * and which the close box destroys.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "fakes.h"
#include "temp_dir.h"
#include "ui/main_window.h"
#include "ui/word_list_editor_window.h"
#include "ui/word_search_window.h"

namespace tg::test {
namespace {

using Strings = std::vector<std::string>;

// A widget's object name and its expected geometry in pixels, relative to its parent.
struct Place {
    const char* name;
    int left, top, width, height;
};

// The widgets of a control array, by their index.
template <typename T>
std::vector<T*> ByIndex(QWidget* window, const char* name, int count) {
    // A slot stays null when no child carries that index, and children whose index lies outside 0
    // to count-1 are skipped. Callers ASSERT each slot before using it.
    std::vector<T*> widgets(static_cast<std::size_t>(count), nullptr);
    for (T* widget : window->findChildren<T*>(name)) {
        // A widget without the property gives an invalid QVariant, whose toInt is 0, so such a
        // widget lands in slot 0.
        const int index = widget->property("index").toInt();
        if (index >= 0 && index < count) widgets[static_cast<std::size_t>(index)] = widget;
    }
    return widgets;
}

class WordWindowsTest : public ::testing::Test {
  protected:
    // dialogs is declared before window, so it is built first and outlives the window that keeps
    // its address.
    WordWindowsTest() : window(&dialogs) {
        window.Startup("/nonexistent-start-dir");
        window.show();
        // Waiting for exposure lets the mouse clicks and focus changes below reach a window that
        // is on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The clipboard is shared by the whole application, so text a test put there is cleared before
    // the next test runs.
    ~WordWindowsTest() override { QApplication::clipboard()->clear(); }

    void AddMainWord(const std::string& word, const std::string& clue) {
        MainForm& f = window.form();
        // The clue is stored under ClueCount first and the word is then linked to it. The
        // post-increment gives the next word the next slot.
        f.StoreClue(f.ClueCount, clue);
        f.List1.Add(word, f.ClueCount++);
    }
    WordListEditorWindow* OpenEditor() {
        // findChild can find the editor afterwards only because the editor is a child of the main
        // window.
        window.findChild<QAction*>("menEeditlist")->trigger();
        auto* editor = window.findChild<WordListEditorWindow*>("FormEdit");
        EXPECT_NE(editor, nullptr);
        // The offscreen platform activates no window by itself.
        if (editor) QApplication::setActiveWindow(editor);
        return editor;
    }
    WordSearchWindow* OpenSearch() {
        // The search window is opened by clicking the main window's button and is then found the
        // same way.
        QTest::mouseClick(window.findChild<QPushButton*>("BtnWordSearch"), Qt::LeftButton);
        auto* search = window.findChild<WordSearchWindow*>("FrmSearch");
        EXPECT_NE(search, nullptr);
        if (search) QApplication::setActiveWindow(search);
        return search;
    }
    static void ExpectPlaces(QWidget* window, const std::vector<Place>& places) {
        for (const Place& p : places) {
            auto* widget = window->findChild<QWidget*>(p.name);
            // ASSERT here returns only from ExpectPlaces, so the test goes on with its later
            // checks.
            ASSERT_NE(widget, nullptr) << p.name;
            EXPECT_EQ(widget->geometry(), QRect(p.left, p.top, p.width, p.height)) << p.name;
        }
    }
    // The object names met by pressing Tab from the focus widget, `count` times.
    static std::vector<std::string> TabTrail(int count) {
        std::vector<std::string> trail;
        for (int i = 0; i < count; ++i) {
            // Each press goes to whatever has the focus at that moment, so the trail follows the
            // window's own tab chain. The letter box with index 1, for example, appears as
            // "txtfind1".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            const QVariant index = focus->property("index");
            trail.push_back(focus->objectName().toStdString() +
                            (index.isValid() ? std::to_string(index.toInt()) : ""));
        }
        return trail;
    }
    static std::vector<std::string> Items(QListView* list) {
        std::vector<std::string> items;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            items.push_back(list->model()->index(i, 0).data().toString().toStdString());
        return items;
    }

    FakeDialogs dialogs;
    MainWindow window;
};

TEST_F(WordWindowsTest, TheEditorsControlsStandAtTheirPlaces) {
    WordListEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Twips divided by 15, rounded.
    ExpectPlaces(editor, {
                             {"Frame1", 14, 8, 425, 47},
                             {"lblclue", 6, 16, 409, 19},
                             {"Label1", 19, 102, 129, 17},
                             {"txtanswer", 13, 125, 225, 19},
                             {"Label2", 21, 160, 73, 17},
                             {"txtclue", 16, 181, 417, 19},
                             {"List1", 288, 65, 137, 71},
                             {"List2", 288, 144, 127, 15},
                             {"btnAdd", 40, 216, 77, 23},
                             {"btndelete", 184, 216, 77, 23},
                             {"btnexit", 328, 216, 77, 23},
                         });
    EXPECT_EQ(editor->geometry(), QRect(90, 141, 453, 262));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
    // The editor has neither a close box nor minimize and maximize buttons.
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // List2 exists in the editor but stays hidden.
    EXPECT_FALSE(editor->findChild<QListView*>("List2")->isVisible());
    EXPECT_EQ(editor->findChild<QGroupBox*>("Frame1")->title().toStdString(), "Clue");
    EXPECT_EQ(editor->findChild<QLabel*>("Label1")->text().toStdString(), "Puzzle WORD");
    EXPECT_EQ(editor->findChild<QLabel*>("Label2")->text().toStdString(), "Puzzle CLUE");
    EXPECT_EQ(editor->windowTitle().toStdString(), "Edit Words and Clues... ");
}

TEST_F(WordWindowsTest, TheEditorsTabOrderStartsInTheWordBox) {
    AddMainWord("CAT", "PET");
    WordListEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "txtanswer");
    // Typed in small letters; the word box stores them as capitals, as the last check shows.
    QTest::keyClicks(QApplication::focusWidget(), "dog");
    // Six Tabs go round the whole chain and back to the word box: clue, Exit, Delete, the list,
    // Add.
    EXPECT_EQ(TabTrail(6),
              (Strings{"txtclue", "btnexit", "btndelete", "List1", "btnAdd", "txtanswer"}));
    // Passing through the list selects nothing, so the typed word stays.
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtanswer")->text().toStdString(), "DOG");
}

TEST_F(WordWindowsTest, TheEditorsBoxesFilterTypingAndRefusePaste) {
    WordListEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto* answer = editor->findChild<QLineEdit*>("txtanswer");
    auto* clue = editor->findChild<QLineEdit*>("txtclue");
    QTest::keyClicks(answer, "cat 0z!9");
    // Small letters become capitals. Of the blank, the 0, the ! and the 9, only the 9 is kept, so
    // "cat 0z!9" gives "CATZ9".
    EXPECT_EQ(answer->text().toStdString(), "CATZ9");
    QTest::keyClicks(clue, "big, 0cat");
    // The clue box keeps the blank but drops the comma and the 0. The editor model's TxtClue
    // follows the box.
    EXPECT_EQ(clue->text().toStdString(), "BIG CAT");
    EXPECT_EQ(editor->editor().TxtClue, "BIG CAT");

    QApplication::clipboard()->setText("pasted");
    // Ctrl+V, Shift+Insert and the middle button are three ways of pasting, and none of them may
    // change the box.
    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(answer, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(answer, Qt::MiddleButton);
    EXPECT_EQ(answer->text().toStdString(), "CATZ9");
    // The context menu offers Paste disabled.
    bool pasteOffered = true;
    QTimer readMenu;  // reads the menu while it is shown, then closes it
    readMenu.setSingleShot(true);
    QObject::connect(&readMenu, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Menu entries end with their shortcut in native text, so Paste is picked out by its key
        // sequence and not by a translated label.
        const QString pasteKey =
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions())
            if (action->text().endsWith(pasteKey)) pasteOffered = action->isEnabled();
        menu->close();
    });
    readMenu.start(0);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                answer->mapToGlobal(QPoint(5, 5)));
    // The menu is opened on the clue box, whose text must stay as typed.
    QApplication::sendEvent(clue, &menuEvent);
    EXPECT_FALSE(pasteOffered);
    EXPECT_EQ(clue->text().toStdString(), "BIG CAT");
    // Words are limited to 20 characters.
    QTest::keyClicks(answer, QString(30, 'w'));
    EXPECT_EQ(answer->text().size(), 20);
}

// A double-click puts the word and its clue in the boxes as they stand, unfiltered.
TEST_F(WordWindowsTest, TheEditorShowsADoubleClickedWordUnfiltered) {
    // Small letters, a comma and a full stop, all of which typing into the boxes would filter out.
    AddMainWord("cat", "a pet, small.");
    WordListEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto* list = editor->findChild<QListView*>("List1");
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    // A single click first selects the word and shows its clue in lblclue.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(editor->findChild<QLabel*>("lblclue")->text().toStdString(), "a pet, small.");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtanswer")->text().toStdString(), "cat");
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtclue")->text().toStdString(), "a pet, small.");
    // The double-click also moves the focus to the word box and turns EditMode on.
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "txtanswer");
    EXPECT_TRUE(editor->editor().EditMode);
}

// A click on the word that is selected already is a Click: its clue shows and the two boxes
// are emptied. The clue label has the white of text boxes, not the window's grey.
TEST_F(WordWindowsTest, AClickOnTheSelectedWordEmptiesTheBoxes) {
    AddMainWord("CAT", "PET");
    WordListEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto* list = editor->findChild<QListView*>("List1");
    auto* answer = editor->findChild<QLineEdit*>("txtanswer");
    auto* clue = editor->findChild<QLineEdit*>("txtclue");
    auto* label = editor->findChild<QLabel*>("lblclue");
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::keyClicks(answer, "dog");
    QTest::keyClicks(clue, "barks");
    // The second click lands on the row that is already selected and must still act: it empties
    // both boxes and turns EditMode off.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(answer->text().toStdString(), "");
    EXPECT_EQ(clue->text().toStdString(), "");
    EXPECT_EQ(label->text().toStdString(), "PET");
    EXPECT_FALSE(editor->editor().EditMode);

    // Without autoFillBackground a QLabel does not paint its palette's Window colour, so both
    // checks are needed for the white to show.
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(WordWindowsTest, AddAndDeleteChangeBothListsOnScreen) {
    AddMainWord("EMU", "BIRD");
    WordListEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto* list = editor->findChild<QListView*>("List1");
    auto* mainList = window.findChild<QListView*>("List1");
    QTest::keyClicks(editor->findChild<QLineEdit*>("txtanswer"), "ant");
    QTest::mouseClick(editor->findChild<QPushButton*>("btnAdd"), Qt::LeftButton);
    // Add with the clue box still empty shows kBothNeededMessage and adds nothing.
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kBothNeededMessage});
    QTest::keyClicks(editor->findChild<QLineEdit*>("txtclue"), "insect");
    QTest::mouseClick(editor->findChild<QPushButton*>("btnAdd"), Qt::LeftButton);
    // ANT is listed before EMU though it was added after it, both in the editor and in the main
    // window.
    EXPECT_EQ(Items(list), (Strings{"ANT", "EMU"}));
    EXPECT_EQ(Items(mainList), (Strings{"ANT", "EMU"}));
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtanswer")->text().toStdString(), "");

    // Deleting the selected word leaves nothing selected and the boxes as they are.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    // Row 1 is EMU. The "kept" typed into the clue box becomes "KEPT" and must survive the delete.
    QTest::keyClicks(editor->findChild<QLineEdit*>("txtclue"), "kept");
    QTest::mouseClick(editor->findChild<QPushButton*>("btndelete"), Qt::LeftButton);
    EXPECT_EQ(Items(list), Strings{"ANT"});
    EXPECT_EQ(Items(mainList), Strings{"ANT"});
    EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtclue")->text().toStdString(), "KEPT");
    // The label still shows BIRD, the clue of the deleted word.
    EXPECT_EQ(editor->findChild<QLabel*>("lblclue")->text().toStdString(), "BIRD");
}

// The word the main list shows selected is deleted in the editor: the main list is left with
// nothing selected, its clue box as it was, and a click on another word still shows its clue.
TEST_F(WordWindowsTest, DeletingTheMainListsSelectedWordIsNoClickThere) {
    AddMainWord("ANT", "INSECT");
    AddMainWord("EMU", "BIRD");
    auto* mainList = window.findChild<QListView*>("List1");
    auto clickMain = [&](int row) {
        QTest::mouseClick(mainList->viewport(), Qt::LeftButton, {},
                          mainList->visualRect(mainList->model()->index(row, 0)).center());
    };
    clickMain(1);
    // The main list's row 1, EMU, is selected and its clue shown before the editor deletes it.
    ASSERT_EQ(window.form().ClueText, "BIRD");
    WordListEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto* list = editor->findChild<QListView*>("List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    QTest::mouseClick(editor->findChild<QPushButton*>("btndelete"), Qt::LeftButton);
    EXPECT_EQ(Items(mainList), Strings{"ANT"});
    // No click reaches the main window: ClueText stays BIRD although EMU is gone, and List1Index
    // becomes -1.
    EXPECT_EQ(window.form().ClueText, "BIRD");
    EXPECT_EQ(window.form().List1Index, -1);
    EXPECT_FALSE(mainList->currentIndex().isValid());
    QApplication::setActiveWindow(&window);
    clickMain(0);
    EXPECT_EQ(window.form().List1Index, 0);
    EXPECT_EQ(window.form().ClueText, "INSECT");
}

// Exit hides the window and keeps it; only Exit closes it.
TEST_F(WordWindowsTest, TheEditorIsKeptBetweenOpenings) {
    AddMainWord("CAT", "PET");
    QPointer<WordListEditorWindow> editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // close() returns false, so the editor refuses to close and stays visible.
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    auto* list = editor->findChild<QListView*>("List1");
    const QPoint word = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, word);
    // The click and then the double-click turn EditMode on before Exit.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, word);
    QTest::mouseClick(editor->findChild<QPushButton*>("btnexit"), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    // Runs any pending deleteLater. Had Exit scheduled the editor's deletion, the QPointer would
    // now be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(editor.isNull());
    // Opening again returns the same object, still in EditMode, but with the word box emptied.
    EXPECT_EQ(OpenEditor(), editor.data());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->editor().EditMode);
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtanswer")->text().toStdString(), "");
}

// A word list opened in the main window refills the editor, which then names its file. The
// list it replaces has no file, so the user is asked first.
TEST_F(WordWindowsTest, OpenWordFileRefillsTheOpenEditor) {
    TempDir dir;
    // One line of two quoted fields; only YAK appears in the list afterwards.
    WriteBytes(dir.File("zoo.tgl"), "\"YAK\",\"OX\"\r\n");
    AddMainWord("CAT", "PET");
    WordListEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // The answers are used in order: No to the save question, then the file choice.
    dialogs.answers.push_back(kAnswerNo);
    dialogs.fileAnswers.push_back(FileChoice{dir.File("zoo.tgl"), "zoo.tgl"});
    window.findChild<QAction*>("menFopenword")->trigger();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Save changes to Words list First ?"});
    EXPECT_EQ(Items(editor->findChild<QListView*>("List1")), Strings{"YAK"});
    // The title is the fixed text followed by the file's full path.
    EXPECT_EQ(editor->windowTitle().toStdString(),
              "Edit Words and Clues... " + dir.File("zoo.tgl"));
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(WordWindowsTest, TheSearchWindowsControlsStandAtTheirPlaces) {
    WordSearchWindow* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    ExpectPlaces(search, {
                             {"lblLast", 269, 19, 116, 20},
                             {"txtlast", 390, 19, 20, 20},
                             {"frame1", 19, 38, 404, 40},
                             {"Frame2", 19, 90, 442, 40},
                             {"btnall", 397, 13, 33, 20},
                             {"btnsearch", 19, 141, 58, 20},
                             {"btnclear", 102, 141, 65, 20},
                             {"btnexit", 237, 141, 46, 20},
                             {"lbllength", 384, 141, 78, 20},
                         });
    const auto boxes = ByIndex<QLineEdit>(search, "txtfind", 20);
    const auto buttons = ByIndex<QPushButton>(search, "BtnNumber", 20);
    // Lefts of 96 + 288 i twips, worked out by hand in pixels.
    const int lefts[20] = {6,   26,  45,  64,  83,  102, 122, 141, 160, 179,
                           198, 218, 237, 256, 275, 294, 314, 333, 352, 371};
    // For i = 0, 96 twips is 6.4 pixels, which rounds to 6. For i = 1, 384 twips is 25.6 pixels,
    // which rounds to 26.
    for (int i = 0; i < 20; ++i) {
        // geometry() is relative to each widget's parent, so a box and the button with the same
        // index can share one rectangle.
        const QRect place(lefts[i], 13, 20, 20);
        ASSERT_NE(boxes[i], nullptr);
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(boxes[i]->geometry(), place) << i;
        EXPECT_EQ(buttons[i]->geometry(), place) << i;
        EXPECT_EQ(buttons[i]->text(), QString::number(i + 1));
        EXPECT_EQ(boxes[i]->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(search->size(), QSize(485, 181));
    EXPECT_EQ(search->minimumSize(), search->maximumSize());
    EXPECT_EQ(search->windowTitle().toStdString(), "Word Search");
    // Unlike the editor, this window has a close box, and that box destroys the window, as the
    // last test shows.
    EXPECT_TRUE(search->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(search->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(search->findChild<QLabel*>("lblLast")->text().toStdString(), "Words ending with...");
    EXPECT_EQ(search->findChild<QGroupBox*>("frame1")->title().toStdString(), "Search letters");
    EXPECT_EQ(search->findChild<QGroupBox*>("Frame2")->title().toStdString(), "Word Length");
    EXPECT_EQ(search->findChild<QLabel*>("lbllength")->text().toStdString(), "Length...: All");
}

TEST_F(WordWindowsTest, TheSearchWindowsTabOrder) {
    WordSearchWindow* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    // The focus opens on letter box 0.
    EXPECT_EQ(QApplication::focusWidget()->property("index").toInt(), 0);
    Strings expected;
    // The expected chain is boxes 1 to 19, buttons 0 to 19, the four buttons, the ending box, and
    // back to box 0, which makes 45 Tabs.
    for (int i = 1; i < 20; ++i) expected.push_back("txtfind" + std::to_string(i));
    for (int i = 0; i < 20; ++i) expected.push_back("BtnNumber" + std::to_string(i));
    expected.insert(expected.end(),
                    {"btnall", "btnsearch", "btnclear", "btnexit", "txtlast", "txtfind0"});
    EXPECT_EQ(TabTrail(static_cast<int>(expected.size())), expected);
}

// Keys as a user types them: each release goes to the box that has the focus then.
TEST_F(WordWindowsTest, TypingIntoTheLetterBoxes) {
    WordSearchWindow* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    const auto boxes = ByIndex<QLineEdit>(search, "txtfind", 20);
    const std::string& pattern = window.form().SearchPattern;
    // Key_C without Shift types a small c, which the box shows as a capital.
    QTest::keyClick(boxes[0], Qt::Key_C);  // a small c
    EXPECT_EQ(boxes[0]->text().toStdString(), "C");
    // A capital typed with Shift, Shift released last.
    QTest::keyPress(boxes[1], Qt::Key_Shift);
    QTest::keyPress(boxes[1], Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(boxes[1], Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(boxes[1], Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(boxes[1]->text().toStdString(), "A");
    // Tab into a filled box: the release of Tab arrives there.
    boxes[0]->setFocus();
    // The press in box 0 moves the focus, so the release arrives at box 1, which must keep its A.
    QTest::keyPress(boxes[0], Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), boxes[1]);
    QTest::keyRelease(boxes[1], Qt::Key_Tab);
    EXPECT_EQ(boxes[1]->text().toStdString(), "A");
    // A letter typed after Z replaces it; a digit empties the box.
    QTest::keyClick(boxes[2], Qt::Key_Z, Qt::ShiftModifier);
    // The cursor is moved past the Z, so the box holds ZT when T is released and is left with T.
    boxes[2]->end(false);
    QTest::keyClick(boxes[2], Qt::Key_T);
    EXPECT_EQ(boxes[2]->text().toStdString(), "T");
    QTest::keyClick(boxes[3], Qt::Key_E);
    QTest::keyClick(boxes[3], Qt::Key_4);
    EXPECT_EQ(boxes[3]->text().toStdString(), "");
    // Box 3 is empty, so place 3 is '*' and the pattern reads CAT followed by seventeen '*'.
    EXPECT_EQ(pattern, "CAT" + std::string(17, '*'));
    // Shortcuts and paste change nothing.
    QApplication::clipboard()->setText("XYZ");
    QTest::keyClick(boxes[0], Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(boxes[0], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(boxes[0], Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(boxes[0], Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(boxes[0]->text().toStdString(), "C");
    EXPECT_EQ(pattern, "CAT" + std::string(17, '*'));
    // The ending box: the keypad's 1 gives A.
    auto* last = search->findChild<QLineEdit*>("txtlast");
    // With KeypadModifier the key is the keypad's 1, which the ending box turns into A.
    QTest::keyClick(last, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(last->text().toStdString(), "A");
}

// Whatever key goes down and up in a letter box, the box shows the letter that SearchPattern
// holds at its place, or nothing. Keys that type a letter outside A to Z (a German or French
// keyboard's own letters) have no code of the old keyboard and leave the box empty.
TEST_F(WordWindowsTest, ALetterBoxAlwaysShowsWhatTheSearchPatternHolds) {
    WordSearchWindow* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    QLineEdit* box = ByIndex<QLineEdit>(search, "txtfind", 20)[4];
    const std::string& pattern = window.form().SearchPattern;
    struct Key {
        Qt::Key key;
        const char16_t* text;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        {Qt::Key_B, u"b", Qt::NoModifier},
        {Qt::Key_Adiaeresis, u"\u00e4", Qt::NoModifier},
        {Qt::Key_C, u"C", Qt::ShiftModifier},
        {Qt::Key_Eacute, u"\u00e9", Qt::NoModifier},
        {Qt::Key_D, u"d", Qt::NoModifier},
        {Qt::Key_ssharp, u"\u00df", Qt::NoModifier},
        {Qt::Key_E, u"e", Qt::NoModifier},
        {Qt::Key_Egrave, u"\u00e8", Qt::NoModifier},
        {Qt::Key_Ccedilla, u"\u00e7", Qt::NoModifier},
        {Qt::Key_F, u"f", Qt::NoModifier},
        {Qt::Key_Agrave, u"\u00e0", Qt::NoModifier},
        {Qt::Key_G, u"g", Qt::NoModifier},
        {Qt::Key_Shift, u"", Qt::ShiftModifier},
        {Qt::Key_Left, u"", Qt::NoModifier},
        {Qt::Key_H, u"h", Qt::AltModifier},
        {Qt::Key_I, u"i", Qt::NoModifier},
        {Qt::Key_3, u"3", Qt::NoModifier},
        {Qt::Key_J, u"j", Qt::NoModifier},
        {Qt::Key_Space, u" ", Qt::NoModifier},
        {Qt::Key_Udiaeresis, u"\u00dc", Qt::ShiftModifier},
    };
    for (const Key& k : keys) {
        const QString text = QString::fromUtf16(k.text);
        // The press and the release are sent with their text, so letters of other keyboards reach
        // the box whatever layout the test machine has.
        QTest::sendKeyEvent(QTest::Press, box, k.key, text, k.modifiers);
        QTest::sendKeyEvent(QTest::Release, box, k.key, text, k.modifiers);
        // After every key the box must match the pattern's place 4 and hold one capital or
        // nothing.
        const char wanted = pattern[4];
        const std::string shown = box->text().toStdString();
        EXPECT_EQ(shown, wanted == '*' ? "" : std::string(1, wanted)) << text.toStdString();
        EXPECT_TRUE(shown.empty() || (shown.size() == 1 && shown[0] >= 'A' && shown[0] <= 'Z'))
            << text.toStdString();
    }
    // The letter keys among them left their capitals; the others emptied the box.
    EXPECT_EQ(pattern, std::string(20, '*'));
    // Click sends a press and a release, and K fills place 4 again.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_K, "k", Qt::NoModifier);
    EXPECT_EQ(pattern, "****K" + std::string(15, '*'));
}

// Input methods (dead keys, compose, the input of other scripts) commit text without key
// presses; the boxes whose typing is filtered take no text from them.
TEST_F(WordWindowsTest, FilteredBoxesTakeNoTextFromInputMethods) {
    // Both windows are open, so the search boxes and the editor boxes are checked in one loop.
    WordListEditorWindow* editor = OpenEditor();
    WordSearchWindow* search = OpenSearch();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(search, nullptr);
    std::vector<QLineEdit*> boxes = ByIndex<QLineEdit>(search, "txtfind", 20);
    boxes.push_back(search->findChild<QLineEdit*>("txtlast"));
    boxes.push_back(editor->findChild<QLineEdit*>("txtanswer"));
    boxes.push_back(editor->findChild<QLineEdit*>("txtclue"));
    for (QLineEdit* box : boxes) {
        ASSERT_NE(box, nullptr);
        // With this attribute off, Qt does not connect the box to an input method.
        EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled))
            << box->objectName().toStdString();
        // What the input method asks of the focus widget before it commits text.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(box, &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool()) << box->objectName().toStdString();
        // And what one commits all the same is dropped.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("\"\u00c9"));
        // Committed text arrives as an event with no key, so no key filter sees it, and the box
        // must drop it anyway.
        QApplication::sendEvent(box, &commit);
        EXPECT_EQ(box->text().toStdString(), "") << box->objectName().toStdString();
    }
}

TEST_F(WordWindowsTest, SearchResultsAreShownAndPlacedFromTheMainWindow) {
    AddMainWord("COT", "BED");
    AddMainWord("CAT", "PET");
    AddMainWord("DOG", "BARKS");
    WordSearchWindow* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    // T goes in box 2 and button index 2 gives length 3: three-letter words whose third letter is
    // T.
    QTest::keyClick(ByIndex<QLineEdit>(search, "txtfind", 20)[2], Qt::Key_T);
    QTest::mouseClick(ByIndex<QPushButton>(search, "BtnNumber", 20)[2], Qt::LeftButton);
    EXPECT_EQ(search->findChild<QLabel*>("lbllength")->text().toStdString(), "Length...:  3");
    QTest::mouseClick(search->findChild<QPushButton*>("btnsearch"), Qt::LeftButton);
    auto* list2 = window.findChild<QListView*>("List2");
    // CAT and COT match and DOG does not. List2 here is the main window's list.
    EXPECT_EQ(Items(list2), (Strings{"CAT", "COT"}));
    const QPoint second = list2->visualRect(list2->model()->index(1, 0)).center();
    QTest::mouseClick(list2->viewport(), Qt::LeftButton, {}, second);
    // Row 1 is COT, whose clue BED shows in the main window.
    EXPECT_EQ(window.findChild<QLineEdit*>("TxtClue")->text().toStdString(), "BED");
    EXPECT_EQ(window.findChild<QLabel*>("lblanswerlen")->text().toStdString(), "Word Length = 3");
    // The double-click places COT in the puzzle as its only word. Its clue field begins with BED,
    // and the test reads only those three characters.
    QTest::mouseDClick(list2->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(window.form().puzzle.WordCount, 1);
    EXPECT_EQ(window.form().puzzle.Words[0].WordText(), "COT");
    EXPECT_EQ(window.form().puzzle.Words[0].ClueField().substr(0, 3), "BED");
}

// Exit keeps what was typed; the close box destroys the window, and the new one still
// searches with the letters typed before.
TEST_F(WordWindowsTest, ExitHidesAndTheCloseBoxDestroys) {
    AddMainWord("CAT", "PET");
    AddMainWord("DOG", "BARKS");
    QPointer<WordSearchWindow> search = OpenSearch();
    ASSERT_NE(search, nullptr);
    QTest::keyClick(ByIndex<QLineEdit>(search, "txtfind", 20)[0], Qt::Key_D);
    QTest::mouseClick(ByIndex<QPushButton>(search, "BtnNumber", 20)[2], Qt::LeftButton);
    // Exit hides the window.
    QTest::mouseClick(search->findChild<QPushButton*>("btnexit"), Qt::LeftButton);
    EXPECT_FALSE(search->isVisible());
    // Reopening returns the same object, with the D and length 3 kept.
    EXPECT_EQ(OpenSearch(), search.data());
    EXPECT_EQ(ByIndex<QLineEdit>(search, "txtfind", 20)[0]->text().toStdString(), "D");
    EXPECT_EQ(search->findChild<QLabel*>("lbllength")->text().toStdString(), "Length...:  3");

    // close() accepts, and the window is deleted once the deferred deletions are run.
    EXPECT_TRUE(search->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull());
    WordSearchWindow* fresh = OpenSearch();
    ASSERT_NE(fresh, nullptr);
    // The fresh window starts with empty boxes and all lengths. The search still uses the form's
    // pattern with D at place 0, so only DOG is found.
    EXPECT_EQ(ByIndex<QLineEdit>(fresh, "txtfind", 20)[0]->text().toStdString(), "");
    EXPECT_EQ(fresh->findChild<QLabel*>("lbllength")->text().toStdString(), "Length...: All");
    QTest::mouseClick(fresh->findChild<QPushButton*>("btnsearch"), Qt::LeftButton);
    EXPECT_EQ(Items(window.findChild<QListView*>("List2")), Strings{"DOG"});
}

}  // namespace
}  // namespace tg::test
