/*
 * Drives the import window, the delayed progress window and the main window's opening of named and
 * dropped files through their real Qt widgets, each found by object name. ImportWindow gets a
 * question brace-initialised as file name, text, guessed format, header guess and whether the list
 * already holds words, and is checked through its preview table and Choice(). The OpeningFiles
 * fixture shows a main window, writes a puzzle, a damaged puzzle, a Tessagram list and a CSV into
 * a temporary folder, and swaps the window's askImport for a recorder, so each test after it
 * starts from the same files and answers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "fakes.h"
#include "files/puzzle_file.h"
#include "model/puzzle.h"
#include "platform/qt/qt_progress.h"
#include "temp_dir.h"
#include "ui/import_window.h"
#include "ui/main_window.h"

namespace tg::test {
namespace {

// Flattens the preview into "WORD|clue" strings, column 0 then column 1, so a row with an empty
// clue reads "CAT|"; every row must hold an item in both columns.
std::vector<std::string> PreviewRows(QTableWidget* table) {
    std::vector<std::string> rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows.push_back(table->item(r, 0)->text().toStdString() + "|" +
                       table->item(r, 1)->text().toStdString());
    return rows;
}

// The window shows the guess, and the preview follows the format and the minimum score.
TEST(ImportWindow, ThePreviewFollowsTheFormatAndTheMinimumScore) {
    // Three scored lines, the accented one folding to CAFE; at the default minimum of 50, BANANA's
    // 40 falls below it, so only two rows show, and a scored list has no clue column.
    const std::string text = "apple;60\nbanana;40\ncaf\xC3\xA9;90\n";
    ImportWindow window({"scores.txt", text, ListFormat::kScored, false, true}, nullptr);
    auto* format = window.findChild<QComboBox*>("cboformat");
    auto* score = window.findChild<QSpinBox*>("spnscore");
    auto* preview = window.findChild<QTableWidget*>("lstpreview");
    ASSERT_TRUE(format && score && preview);
    EXPECT_EQ(format->currentText().toStdString(), "Scored list (word;score)");
    EXPECT_TRUE(score->isEnabled());
    EXPECT_EQ(score->value(), 50);
    EXPECT_EQ(PreviewRows(preview), (std::vector<std::string>{"APPLE|", "CAFE|"}));
    score->setValue(0);
    EXPECT_EQ(PreviewRows(preview), (std::vector<std::string>{"APPLE|", "BANANA|", "CAFE|"}));
    // Semicolon CSV carries no score, so the spin box greys out and each number becomes the clue
    // text.
    format->setCurrentIndex(format->findText("CSV with semicolons (word;clue)"));
    EXPECT_FALSE(score->isEnabled());
    EXPECT_EQ(PreviewRows(preview), (std::vector<std::string>{"APPLE|60", "BANANA|40", "CAFE|90"}));
    // A list with words is added to unless the user chooses Replace.
    EXPECT_TRUE(window.findChild<QRadioButton*>("optadd")->isChecked());
    window.findChild<QRadioButton*>("optreplace")->setChecked(true);
    // Choice() reads the widgets as they now stand: the chosen format, the spin box's 0 though it
    // is disabled, and Replace.
    const ImportChoice choice = window.Choice();
    EXPECT_EQ(choice.format, ListFormat::kCsvSemicolon);
    EXPECT_EQ(choice.minimumScore, 0);
    EXPECT_TRUE(choice.replace);
}

// The check box of the header row starts as guessed and the preview follows it; Import waits
// until the preview finds a word to store.
TEST(ImportWindow, TheHeaderRowCanBeSkippedAndImportWaitsForAWord) {
    // The header guess passed in (true) sets the check box, so the first preview already skips
    // Word,Clue.
    const std::string text = "Word,Clue\r\ncat,Pet\r\n";
    ImportWindow window({"list.csv", text, ListFormat::kCsv, true, false}, nullptr);
    auto* header = window.findChild<QCheckBox*>("chkheader");
    auto* preview = window.findChild<QTableWidget*>("lstpreview");
    auto* format = window.findChild<QComboBox*>("cboformat");
    auto* import = window.findChild<QPushButton*>("btnimport");
    ASSERT_TRUE(header && preview && format && import);
    EXPECT_EQ(header->text().toStdString(), "First row names the columns");
    EXPECT_TRUE(header->isChecked());
    EXPECT_EQ(PreviewRows(preview), std::vector<std::string>{"CAT|Pet"});
    EXPECT_TRUE(import->isEnabled());
    // Unchecked, the first row is read as an ordinary pair, WORD with the clue Clue.
    header->setChecked(false);
    EXPECT_EQ(PreviewRows(preview), (std::vector<std::string>{"WORD|Clue", "CAT|Pet"}));
    EXPECT_FALSE(window.Choice().header);
    // As a scored list, no line holds a score: nothing to store.
    format->setCurrentIndex(format->findText("Scored list (word;score)"));
    EXPECT_TRUE(PreviewRows(preview).empty());
    EXPECT_FALSE(import->isEnabled());
    format->setCurrentIndex(format->findText("CSV (word,clue)"));
    EXPECT_TRUE(import->isEnabled());

    // A plain list guessed without a header leaves the check box clear.
    ImportWindow plain({"words", "cat\n", ListFormat::kPlain, false, false}, nullptr);
    EXPECT_FALSE(plain.findChild<QCheckBox*>("chkheader")->isChecked());
    EXPECT_EQ(PreviewRows(plain.findChild<QTableWidget*>("lstpreview")),
              std::vector<std::string>{"CAT|"});
}

// A report shows its window only once the work has run for the delay; Cancel in it stops the
// work.
TEST(QtProgress, TheWindowComesAfterTheDelayAndCancels) {
    QWidget owner;
    // The progress window is looked for among owner's children under the name "progress".
    QtProgressReports reports(&owner);
    {
        // With the default delay a report that finishes at once never shows a window; it goes out
        // of scope before the slow one starts.
        const auto quick = reports.Start("Import Word List");
        EXPECT_TRUE(quick->Advance(1, 2));
        EXPECT_EQ(owner.findChild<QProgressDialog*>("progress"), nullptr);
    }
    // A zero delay makes the first Advance show the window.
    reports.delayMilliseconds = 0;
    const auto slow = reports.Start("Import Word List");
    EXPECT_TRUE(slow->Advance(1, 4));
    auto* window = owner.findChild<QProgressDialog*>("progress");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Import Word List");
    // Clicking the dialog's button cancels: the next Advance answers false, telling the work to
    // stop.
    window->findChild<QPushButton*>()->click();
    EXPECT_FALSE(slow->Advance(2, 4));
}

// One 84-byte puzzle record.
std::string Record(std::int16_t number, std::int16_t across, const std::string& word,
                   std::int16_t start) {
    // Every record gets an empty clue; StoreFixed fills the fixed-width fields before EncodeRecord
    // turns them into bytes.
    PuzzleWord w;
    w.Number = number;
    w.Across = across;
    StoreFixed(w.Word, word);
    StoreFixed(w.Clue, "");
    w.StartCell = start;
    return EncodeRecord(w);
}

class OpeningFiles : public ::testing::Test {
  protected:
    // dialogs is declared before window, so it is built first and the pointer handed to MainWindow
    // already points at a live object.
    OpeningFiles() : window(&dialogs) {
        window.Startup("/nonexistent-start-dir");
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // damaged.tgp has the length of one record but only filler bytes.
        WriteBytes(dir.File("sunday.tgp"), Record(1, -1, "CAT", 1) + Record(1944, 0, "", -1944));
        WriteBytes(dir.File("damaged.tgp"), std::string(84, 'x'));
        WriteBytes(dir.File("pets.tgl"), "\"DOG\",\"Barks\"\r\n");
        WriteBytes(dir.File("more.csv"), "word,clue\r\nemu,Bird\r\n");
        // Each import question is logged by file name and answered with the guessed format and
        // header, a minimum of 50, and Add rather than Replace.
        window.importServices().askImport = [this](const ImportQuestion& q) {
            asked.push_back(q.fileName);
            return ImportChoice{q.guess, 50, false, q.header};
        };
    }
    std::vector<std::string> MainWords() {
        std::vector<std::string> words;
        for (int i = 0; i < window.form().List1.Count(); ++i)
            words.emplace_back(window.form().List1.Text(i));
        return words;
    }

    TempDir dir;
    FakeDialogs dialogs;
    MainWindow window;
    std::vector<std::string> asked;
};

// Files named on the command line: a damaged puzzle and a missing file are reported and the
// others still open, each as its kind opens.
TEST_F(OpeningFiles, NamedFilesOpenOneAfterAnother) {
    // Files open in the given order and a failure does not stop the rest: the damaged puzzle and
    // the missing list give their messages, sunday.tgp becomes the puzzle, pets.tgl the list, and
    // only more.csv goes through the import question, adding EMU to DOG.
    window.OpenNamedFiles({dir.File("damaged.tgp"), dir.File("gone.tgl"), dir.File("sunday.tgp"),
                           dir.File("pets.tgl"), dir.File("more.csv")});
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{
                  "This is Not a correct TGP type file \n" + dir.File("damaged.tgp"),
                  dir.File("gone.tgl") + "\rFile not found.",
                  "Imported 1 word (1 added, 0 already there, 0 left out)."}));
    EXPECT_EQ(window.windowTitle().toStdString(), "Tessagram     " + dir.File("sunday.tgp"));
    EXPECT_EQ(window.form().puzzle.WordCount, 1);
    EXPECT_EQ(window.form().PuzzleName, "sunday");
    EXPECT_EQ(window.form().WordListPath, dir.File("pets.tgl"));
    EXPECT_EQ(asked, std::vector<std::string>{"more.csv"});
    EXPECT_EQ(MainWords(), (std::vector<std::string>{"DOG", "EMU"}));
    EXPECT_FALSE(std::filesystem::exists(dir.File("gone.tgl")));
}

// A file dropped on the window, here on the grid and on the clue box, opens as a named file.
TEST_F(OpeningFiles, DroppedFilesOpenAsNamedFiles) {
    for (const char* target : {"Pict1", "TxtClue"}) {
        // A new puzzle each time, so a word count of 1 can only come from this drop.
        window.form().NewPuzzle();
        QWidget* widget = window.findChild<QWidget*>(target);
        ASSERT_NE(widget, nullptr);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir.File("sunday.tgp")))});
        // Each target must accept the drag's enter event as well as open the file on the drop.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        EXPECT_TRUE(enter.isAccepted()) << target;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        EXPECT_EQ(window.form().puzzle.WordCount, 1) << target;
        EXPECT_EQ(window.windowTitle().toStdString(), "Tessagram     " + dir.File("sunday.tgp"));
    }
    // The dropped path is not typed into the clue box as text.
    EXPECT_EQ(window.findChild<QLineEdit*>("TxtClue")->text().toStdString(), "");
}

// File, Import Word List: the file dialog, the window's answer, the list shown sorted.
TEST_F(OpeningFiles, TheMenuImportsAFileIntoTheList) {
    WriteBytes(dir.File("words.txt"), "zebra\nant\n");
    // The fake file dialog answers words.txt; the replaced askImport checks the guess is plain and
    // answers Replace, so the message carries no added count.
    dialogs.fileAnswers = {FileChoice{dir.File("words.txt"), "words.txt"}};
    window.importServices().askImport = [](const ImportQuestion& q) {
        EXPECT_EQ(q.guess, ListFormat::kPlain);
        return ImportChoice{q.guess, 50, true};
    };
    window.findChild<QAction*>("menFimport")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Import Word List");
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Imported 2 words (0 left out)."});
    auto* list = window.findChild<QListView*>("List1");
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->model()->index(0, 0).data().toString().toStdString(), "ANT");
    // Shown sorted: ANT before ZEBRA although the file had zebra first.
    EXPECT_EQ(list->model()->index(1, 0).data().toString().toStdString(), "ZEBRA");
}

}  // namespace
}  // namespace tg::test
