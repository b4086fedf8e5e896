// Print Preview in Qt's preview window: its printer, its pages and printing from it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "fakes.h"
#include "form_fixture.h"
#include "pdf_text.h"
#include "platform/qt/qt_documents.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_surface.h"
#include "print/print_command.h"
#include "print/printed_pages.h"
#include "temp_dir.h"
#include "ui/main_window.h"
#include "ui/printout_setup_window.h"
#include "ui/worksheet_options_window.h"

namespace tg::test {
namespace {

// What the preview window held while it showed.
struct PreviewSeen {
    bool shown = false;
    QPageLayout layout;
    int resolution = 0;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    int pages = 0;
    QString outputFileName;
    QString docName;
};

// Looks at the preview window once it shows, lets `whileShown` act on it, then closes it.
void WatchPreview(PreviewSeen& seen, const std::function<void(QPrintPreviewDialog&)>& whileShown) {
    auto* watch = new QTimer(qApp);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, [&seen, whileShown, watch] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        watch->stop();
        watch->deleteLater();
        seen.shown = true;
        seen.layout = dialog->printer()->pageLayout();
        seen.resolution = dialog->printer()->resolution();
        seen.format = dialog->printer()->outputFormat();
        seen.outputFileName = dialog->printer()->outputFileName();
        seen.docName = dialog->printer()->docName();
        auto* pages = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        seen.pages = pages->pageCount();
        if (whileShown) whileShown(*dialog);
        dialog->reject();
    });
    watch->start();
}

// Print Preview of the form through Qt's printer on a system without a printer; the setup
// window is accepted as it is.
class PrintPreview : public FormTest {
  protected:
    PreviewSeen Preview(const std::function<void(QPrintPreviewDialog&)>& whileShown = {}) {
        PreviewSeen seen;
        WatchPreview(seen, whileShown);
        PrintPreviewCommand(form, services);
        EXPECT_TRUE(seen.shown);
        return seen;
    }
    // A word entered in the table directly, as a puzzle file holds it.
    void Word(const std::string& text, const std::string& clue, int start, bool across) {
        PuzzleWord& word = form.puzzle.Words[form.puzzle.WordCount++];
        StoreFixed(word.Word, text);
        StoreFixed(word.Clue, clue);
        word.StartCell = static_cast<std::int16_t>(start);
        word.Across = across ? kTrue : kFalse;
    }

    QtPrinter printer{true};
    QtDocuments documents;
    QtSurface measure{15, 15, Qt::white};
    PrintServices services{[] {}, printer, documents, measure};
};

// The window's printer has Print's page layout (a PDF page of the default paper with half-inch
// margins, at 96 dots to the inch) and holds Print's two pages for a small puzzle.
TEST_F(PrintPreview, ThePrinterHasPrintsLayoutAndThePagesArePrints) {
    PlaceWithClue("CAT", "Pet", 23, true);
    PlaceWithClue("COW", "Moos", 23, false);
    const PreviewSeen seen = Preview();
    EXPECT_EQ(seen.pages, 2);
    EXPECT_EQ(seen.format, QPrinter::PdfFormat);
    EXPECT_EQ(seen.resolution, 96);
    EXPECT_EQ(seen.layout.margins(QPageLayout::Inch), QMarginsF(0.5, 0.5, 0.5, 0.5));
    EXPECT_EQ(seen.layout.orientation(), QPageLayout::Portrait);
    const QPageSize::PageSizeId paper = seen.layout.pageSize().id();
    EXPECT_TRUE(paper == QPageSize::A4 || paper == QPageSize::Letter) << paper;
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Printing into a file from the window proposes the puzzle's name in the folder of its file,
// and the document is named by the puzzle.
TEST_F(PrintPreview, TheWindowProposesThePuzzlesNameForAFile) {
    PlaceWithClue("CAT", "Pet", 23, true);
    form.PuzzleName = "Sunday 12";
    form.PuzzlePath = "/some/folder/sunday.tgp";
    const PreviewSeen seen = Preview();
    EXPECT_EQ(seen.outputFileName, "/some/folder/Sunday 12.pdf");
    EXPECT_EQ(seen.docName, "Sunday 12");
}

// A list that reaches the bottom of the page goes on on a page of its own, in the preview as
// in print; word number 1 of capital X alone leaves out the answers page.
TEST_F(PrintPreview, AListThatGoesOnAddsAPage) {
    // Sixty Across clues below a grid of twelve rows: more lines than the page holds below the
    // grid, fewer than an answers page holds.
    for (int i = 0; i < 60; ++i)
        Word("AB", "Clue " + std::to_string(i + 1), 1 + 20 * (i / 5) + 4 * (i % 5), true);
    EXPECT_EQ(Preview().pages, 3);
    form.puzzle.Words[0] = PuzzleWord{};
    StoreFixed(form.puzzle.Words[0].Word, "XX");
    StoreFixed(form.puzzle.Words[0].Clue, "Kisses");
    form.puzzle.Words[0].StartCell = 1;
    form.puzzle.Words[0].Across = kTrue;
    EXPECT_EQ(Preview().pages, 2);
}

// Printing from the window into a PDF file prints the pages shown, written as every file is.
TEST_F(PrintPreview, PrintingFromTheWindowIntoAPdfFileWritesThePages) {
    PlaceWithClue("CAT", "Small pet", 23, true);
    PlaceWithClue("COW", "Farm animal", 23, false);
    form.PuzzleName = "Sunday";
    form.DesignerName = "Ann Lee";
    TempDir dir;
    const std::string pdf = dir.File("preview.pdf");
    WriteBytes(pdf, "old");
    Preview([&](QPrintPreviewDialog& dialog) {
        dialog.printer()->setOutputFileName(QString::fromStdString(pdf));
        dialog.findChild<QPrintPreviewWidget*>()->print();
    });
    EXPECT_TRUE(dialogs.boxes.empty());
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("PUZZLE ..... Sunday")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("1 Small pet"));
    EXPECT_TRUE(pages[0].contains("1 Farm animal"));
    EXPECT_TRUE(pages[1].contains("1 CAT"));
    EXPECT_TRUE(pages[1].contains("1 COW"));
    // The file names itself after the puzzle and its designer.
    EXPECT_EQ(PdfInfoField(PdfInfo(pdf), "Title"), "Sunday");
    EXPECT_TRUE(PdfInfo(pdf, {"-meta"}).contains("<rdf:li>Ann Lee</rdf:li>"));
}

// The preview shows the pages with the worksheet options in force, and its Worksheet Options
// button changes them and shows the new pages at once.
TEST_F(PrintPreview, ThePreviewShowsTheWorksheetOptions) {
    PlaceWithClue("CAT", "Pet", 23, true);
    PlaceWithClue("COW", "Moos", 23, false);
    WorksheetOptions worksheet{.pages = WorksheetPages::kPuzzleOnly};
    services.worksheet = &worksheet;
    EXPECT_EQ(Preview().pages, 1);
    worksheet.pages = WorksheetPages::kBoth;
    int asked = 0;
    services.chooseWorksheetOptions = [&] {
        ++asked;
        worksheet.pages = WorksheetPages::kAnswersOnly;
        worksheet.wordBank = true;
        return true;
    };
    int before = 0, after = 0;
    Preview([&](QPrintPreviewDialog& dialog) {
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        before = pages->pageCount();
        auto* options = dialog.findChild<QAction*>("previewOptions");
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->text(), "Worksheet Options...");
        options->trigger();
        after = pages->pageCount();
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
    // Without the command the window has no such button.
    services.chooseWorksheetOptions = nullptr;
    Preview([](QPrintPreviewDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QAction*>("previewOptions"), nullptr);
    });
}

// File, Print Preview: enabled with the puzzle commands; the setup window first, then the
// preview of the two pages.
TEST(MainWindowPreview, PrintPreviewShowsTheSetupWindowThenThePages) {
    FakeDialogs dialogs;
    MainWindow window(&dialogs);
    window.Startup("/nonexistent-start-dir");
    auto* preview = window.findChild<QAction*>("menFpreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->isEnabled());
    MainForm& form = window.form();
    form.ClueText = "Pet";
    form.MouseUpGrid(2 * 250 + 125, 125);  // square 3
    form.PlaceWord("CAT");
    window.ShowState();
    EXPECT_TRUE(preview->isEnabled());

    bool setupShown = false;
    PreviewSeen seen;
    QTimer::singleShot(0, [&] {
        auto* setup = qobject_cast<PrintoutSetupWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(setup, nullptr);
        setupShown = true;
        WatchPreview(seen, {});
        QTest::mouseClick(setup->findChild<QPushButton*>("btnscaleok"), Qt::LeftButton);
    });
    preview->trigger();
    EXPECT_TRUE(setupShown);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.pages, 2);
    EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
}  // namespace tg::test

namespace tg::test {
namespace {

// The main window's Print Preview and PDF export take the worksheet options kept from the
// last run: here the answers page alone, with the word bank (which it does not hold).
TEST(MainWindowPreview, PreviewAndPdfExportTakeTheKeptWorksheetOptions) {
    WriteWorksheetOptions({.wordBank = true, .pages = WorksheetPages::kAnswersOnly});
    FakeDialogs dialogs;
    MainWindow window(&dialogs);
    window.Startup("/nonexistent-start-dir");
    MainForm& form = window.form();
    form.ClueText = "Pet";
    form.MouseUpGrid(2 * 250 + 125, 125);
    form.PlaceWord("CAT");
    window.ShowState();
    PreviewSeen seen;
    QTimer::singleShot(0, [&] {
        auto* setup = qobject_cast<PrintoutSetupWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(setup, nullptr);
        WatchPreview(seen, {});
        QTest::mouseClick(setup->findChild<QPushButton*>("btnscaleok"), Qt::LeftButton);
    });
    window.findChild<QAction*>("menFpreview")->trigger();
    EXPECT_EQ(seen.pages, 1);

    TempDir dir;
    dialogs.fileAnswers = {FileChoice{dir.File("sheet.pdf"), "sheet.pdf", 2}};
    window.findChild<QAction*>("menFexport")->trigger();
    EXPECT_TRUE(dialogs.boxes.empty());
    const QStringList pages = PdfPages(dir.File("sheet.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("ANSWERS TO PUZZLE")) << pages[0].toStdString();
    WriteWorksheetOptions({});
}

}  // namespace
}  // namespace tg::test
