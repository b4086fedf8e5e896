#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "fakes.h"
#include "form_fixture.h"
#include "pdf_text.h"
#include "platform/qt/qt_documents.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_surface.h"
#include "print/print_command.h"
#include "print/printed_pages.h"
#include "print/printout_setup.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// A small puzzle whose words all cross, printed through Qt's PDF printer and read back.
using PrintToPdf = FormTest;

TEST_F(PrintToPdf, PagesHoldTheHeadingEveryClueAndEveryAnswer) {
    // Rows 2 to 4, columns 3 to 5: CAT and WOE across, COW and TOE down.
    PlaceWithClue("CAT", "Small pet that purrs", 23, true);
    PlaceWithClue("COW", "Farm animal giving milk", 23, false);
    PlaceWithClue("TOE", "Part of a foot", 25, false);
    // Fifty capitals in the window's bold font: far wider than a clue column of either paper.
    PlaceWithClue("WOE", "MISERY AND WRETCHEDNESS, MOURNING AND HEAVY HEARTS", 63, true);
    form.PuzzleName = "Sunday 12";
    TempDir dir;
    const std::string pdf = dir.File("puzzle.pdf");
    dialogs.fileAnswers = {FileChoice{pdf, "puzzle.pdf"}};
    RecordingSurface window, preview, sample;
    QtPrinter printer(true);
    QtDocuments documents;
    QtSurface measure(15, 15, Qt::white);
    PrintServices services{[&] {
                               PrintoutSetup setup(form, window, preview, sample);
                               setup.Load();
                               setup.Text1 = "Ann Lee";
                               setup.ClickOk();
                           },
                           printer, documents, measure};
    PrintCommand(form, services);
    ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;

    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2) << pages.join("\n=====\n").toStdString();
    const QString& puzzle = pages[0];
    const QString& answers = pages[1];
    const std::vector<QString> onPuzzlePage = {
        "PUZZLE ..... Sunday 12", "DESIGNED BY..... Ann Lee",
        "1 Small pet that purrs", "1 Farm animal giving milk",
        "2 Part of a foot",
        "3 MISERY AND",  // the first part of the split clue
        "HEAVY HEARTS",  // and the rest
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
    // The clue is split: its two parts stand on two lines, the second below the first.
    const QStringList lines = puzzle.split('\n');
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& line) { return line.contains("3 MISERY"); });
    const auto rest = std::find_if(lines.begin(), lines.end(),
                                   [](const QString& line) { return line.contains("HEARTS"); });
    ASSERT_NE(first, lines.end());
    ASSERT_NE(rest, lines.end());
    EXPECT_GT(rest, first);
    EXPECT_FALSE(first->contains("HEARTS")) << first->toStdString();
    for (const char* word : {"CAT", "COW", "TOE", "WOE"}) EXPECT_FALSE(puzzle.contains(word));
    // Both pages have both heads.
    for (const QString& page : pages) {
        EXPECT_EQ(page.count("ACROSS"), 1) << page.toStdString();
        EXPECT_EQ(page.count("DOWN"), 1) << page.toStdString();
    }
}

// The printed first page as a picture of 150 dots to the inch.
QImage FirstPageImage(const std::string& pdf, const TempDir& dir) {
    const QString prefix = QString::fromStdString(dir.File("page"));
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "150", "-f", "1", "-l", "1", "-singlefile", "-png",
                                QString::fromStdString(pdf), prefix});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) did not run";
    return QImage(prefix + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// The dark pixels (grey below 128) of the area of the page given in twips of the printable
// area, whose corner lies half an inch into the paper, and the rows that hold any.
struct Darkness {
    int dark = 0;
    int pixels = 0;
    int darkRows = 0;
    int rows = 0;
};
Darkness DarknessIn(const QImage& page, double left, double top, double right, double bottom) {
    auto px = [](double twips) { return static_cast<int>((twips + 720) * 150 / 1440); };
    Darkness d;
    for (int y = px(top); y <= px(bottom); ++y) {
        bool rowDark = false;
        for (int x = px(left); x <= px(right); ++x) {
            const bool dark = qGray(page.pixel(x, y)) < 128;
            d.dark += dark;
            rowDark = rowDark || dark;
            ++d.pixels;
        }
        d.darkRows += rowDark;
        ++d.rows;
    }
    return d;
}

// The printout's background behind the squares, in each style: the square that no word uses
// (row 3, column 4) is black, blank or crossed by dark lines with light between them; a word's
// square stays white in every style.
TEST_F(PrintToPdf, TheBackgroundIsSolidClearOrLinedAndTheSquaresStayWhite) {
    PlaceWithClue("CAT", "Pet", 23, true);
    PlaceWithClue("COW", "Moos", 23, false);
    PlaceWithClue("TOE", "Part of a foot", 25, false);
    PlaceWithClue("WOE", "Sorrow", 63, true);
    for (const int style : {kFillSolid, kFillTransparent, kFillHorizontalLines}) {
        TempDir dir;
        const std::string pdf = dir.File("p.pdf");
        form.BackgroundStyle = style;
        QtDocuments documents;
        QtSurface measure(15, 15, Qt::white);
        PrintPages(form, documents.StartPdf({}), measure);
        WriteBytes(pdf, documents.Bytes());
        const QImage page = FirstPageImage(pdf, dir);
        ASSERT_FALSE(page.isNull());
        // Inside the block square, clear of its outline: 1050 to 1400 across, 1200 to 1550 down.
        const Darkness block = DarknessIn(page, 1100, 1250, 1350, 1500);
        // The lower right of CAT's first square, clear of its number.
        const Darkness square = DarknessIn(page, 930, 1100, 1010, 1170);
        EXPECT_EQ(square.dark, 0) << style;
        switch (style) {
            case kFillSolid:
                EXPECT_EQ(block.dark, block.pixels);
                break;
            case kFillTransparent:
                EXPECT_EQ(block.dark, 0);
                break;
            default:
                EXPECT_GE(block.darkRows, 2);
                EXPECT_LE(block.darkRows, block.rows / 2);
                EXPECT_LT(block.dark, block.pixels / 2);
        }
    }
}

// A PDF document has the page layout of a printout: the default paper with half-inch margins,
// measured in twips.
TEST(PrinterSurface, MeasuresThePaperInTwips) {
    QtDocuments documents;
    Surface& page = documents.StartPdf({});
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
    EXPECT_EQ(documents.Bytes().rfind("%PDF-", 0), 0u);
}

// Sets an environment variable while it lives, then puts back what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, QByteArray::fromStdString(value));
    }
    ~ScopedVariable() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Without a printer a PDF document is on the system's paper: the one PAPERSIZE names, else the
// one named in the file that PAPERCONF names. Sizes as pdfinfo reads them, in points.
TEST(PrinterSurface, APdfWithoutAPrinterIsOnTheSystemsPaper) {
    TempDir dir;
    const std::string conf = dir.File("papersize");
    WriteBytes(conf, "letter\n");
    struct Case {
        std::string papersize;  // empty names no paper
        std::string paperconf;
        const char* size;
    };
    const Case cases[] = {
        {"letter", "", "612 x 792 pts (letter)"},
        {"", conf, "612 x 792 pts (letter)"},
        {"a4", conf, "595 x 842 pts (A4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.papersize + " " + c.paperconf);
        const ScopedVariable papersize("PAPERSIZE", c.papersize);
        const ScopedVariable paperconf("PAPERCONF", c.paperconf);
        QtDocuments documents;
        Surface& page = documents.StartPdf({});
        page.EndDoc();
        const std::string pdf = dir.File("paper.pdf");
        WriteBytes(pdf, documents.Bytes());
        EXPECT_EQ(PdfInfoField(PdfInfo(pdf), "Page size"), c.size);
    }
}

}  // namespace
}  // namespace tg::test
