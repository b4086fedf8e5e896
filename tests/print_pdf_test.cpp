#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

#include "fakes.h"
#include "form_fixture.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_surface.h"
#include "print/print_command.h"
#include "print/printout_setup.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// The text of each page of a PDF file, as pdftotext lays it out.
QStringList PdfPages(const std::string& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) did not run";
    EXPECT_EQ(pdftotext.exitCode(), 0);
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A small puzzle whose words all cross, printed through Qt's PDF printer and read back.
using PrintToPdf = FormTest;

TEST_F(PrintToPdf, PagesHoldTheHeadingEveryClueAndEveryAnswer) {
    // Rows 2 to 4, columns 3 to 5: CAT and WOE across, COW and TOE down.
    PlaceWithClue("CAT", "Small pet that purrs", 23, true);
    PlaceWithClue("COW", "Farm animal giving milk", 23, false);
    PlaceWithClue("TOE", "Part of a foot", 25, false);
    PlaceWithClue("WOE", "A sorrow so deep it needs a second line to say", 63, true);
    form.PuzzleName = "Sunday 12";
    TempDir dir;
    const std::string pdf = dir.File("puzzle.pdf");
    dialogs.fileAnswers = {FileChoice{pdf, "puzzle.pdf"}};
    RecordingSurface window, preview, sample;
    QtPrinter printer(true);
    QtSurface measure(15, 15, Qt::white);
    PrintServices services{[&] {
                               PrintoutSetup setup(form, window, preview, sample);
                               setup.Load();
                               setup.Text1 = "Ann Lee";
                               setup.ClickOk();
                           },
                           printer, measure};
    PrintCommand(form, services);
    ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;

    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2) << pages.join("\n=====\n").toStdString();
    const QString& puzzle = pages[0];
    const QString& answers = pages[1];
    const std::vector<QString> onPuzzlePage = {
        "PUZZLE ..... Sunday 12",
        "DESIGNED BY..... Ann Lee",
        "1 Small pet that purrs",
        "1 Farm animal giving milk",
        "2 Part of a foot",
        "3 A sorrow so deep",  // the first part of the split clue
        "to say",              // and the rest
    };
    for (const QString& text : onPuzzlePage) {
        EXPECT_TRUE(puzzle.contains(text)) << text.toStdString() << "\n" << puzzle.toStdString();
        EXPECT_FALSE(answers.contains(text)) << text.toStdString();
    }
    const std::vector<QString> onAnswersPage = {"ANSWERS TO PUZZLE No.. Sunday 12", "1 CAT",
                                                "1 COW", "2 TOE", "3 WOE"};
    for (const QString& text : onAnswersPage) {
        EXPECT_TRUE(answers.contains(text)) << text.toStdString() << "\n" << answers.toStdString();
    }
    for (const char* word : {"CAT", "COW", "TOE", "WOE"}) EXPECT_FALSE(puzzle.contains(word));
    // Both pages have both heads.
    for (const QString& page : pages) {
        EXPECT_EQ(page.count("ACROSS"), 1) << page.toStdString();
        EXPECT_EQ(page.count("DOWN"), 1) << page.toStdString();
    }
}

TEST(PrinterSurface, MeasuresThePaperInTwipsAndFailsToStartOnABadPath) {
    TempDir dir;
    QtPrinter printer(true);
    EXPECT_FALSE(printer.HasDefaultPrinter());
    Surface& page = printer.StartDocument(dir.File("a.pdf"));
    // A4 is 210 by 297 mm, Letter 8.5 by 11 inches; the printable area of a PDF page is an
    // inch shorter than the paper.
    const double width = page.PageWidth();
    EXPECT_TRUE(std::abs(width - 11905.5) < 0.1 || std::abs(width - 12240) < 0.1) << width;
    const double height = page.PageHeight();
    EXPECT_TRUE(std::abs(height - 15397.8) < 0.1 || std::abs(height - 14400) < 0.1) << height;
    page.SetFont("MS Sans Serif", 8, false);
    // An 8-point line is a little more than 160 twips high.
    EXPECT_GT(page.TextHeight(""), 160);
    EXPECT_LT(page.TextHeight(""), 240);
    page.EndDoc();
    EXPECT_THROW(printer.StartDocument(dir.File("missing/folder/b.pdf")), PrinterFailure);
}

}  // namespace
}  // namespace tg::test
