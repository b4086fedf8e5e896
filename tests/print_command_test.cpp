#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fakes.h"
#include "form_fixture.h"
#include "print/print_command.h"
#include "print/printout_setup.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// A surface whose new page fails, as a jammed printer's would.
class JammedPage : public RecordingSurface {
  public:
    void NewPage() override { throw PrinterFailure("paper jam"); }
};

// A printer that counts the documents started and draws them on a recording surface. Its
// preview window draws the pages once on the printer, as showing them does, unless a test
// gives it something else to do.
class FakePrinter : public Printer {
  public:
    bool hasPrinter = false;
    bool failToStart = false;
    int started = 0;
    RecordingSurface page;
    RecordingSurface* document = &page;
    int previews = 0;
    DocumentInfo info;
    std::function<void(const PreviewPages&)> preview = [this](const PreviewPages& pages) {
        pages.draw([this]() -> Surface& { return StartDocument({}); });
    };

    bool HasDefaultPrinter() override { return hasPrinter; }
    Surface& StartDocument(const DocumentInfo& info) override {
        ++started;
        this->info = info;
        if (failToStart) throw PrinterFailure("no printer");
        return *document;
    }
    void ShowPreview(const PreviewPages& pages) override {
        ++previews;
        preview(pages);
    }
};

// The print command over a started form with one stray run in the grid; the setup window is
// run by its rules, with what the user does in it given by `user`.
class PrintCommandTest : public FormTest {
  protected:
    PrintCommandTest() {
        form.SetHourglass = [this](bool on) { hourglass.push_back(on); };
        Place("CAT", 1, true);
        Place("DOG", 21, true);  // CD, AO and TG are runs of no word
        form.PuzzleChanged = false;
        dialogs.boxes.clear();
    }
    void Print() { PrintCommand(form, services); }
    void Preview() { PrintPreviewCommand(form, services); }
    // Answers the three run boxes with OK and the summary box with `summary`.
    void AnswerCheck(int summary) { dialogs.answers = {kAnswerOk, kAnswerOk, kAnswerOk, summary}; }

    std::function<void(PrintoutSetup&)> user = [](PrintoutSetup& setup) { setup.ClickOk(); };
    RecordingSurface window, preview, sample, measure;
    FakePrinter printer;
    FakeDocuments documents;
    std::vector<bool> hourglass;
    PrintServices services{[this] {
                               PrintoutSetup setup(form, window, preview, sample);
                               setup.Load();
                               user(setup);
                           },
                           printer, documents, measure};
    TempDir dir;
};

TEST_F(PrintCommandTest, CancelInTheSetupWindowPrintsNothingAndChecksNothing) {
    form.DesignerName = "Ann";
    user = [](PrintoutSetup& setup) {
        setup.Text1 = "Bob";
        setup.ClickCancel();
    };
    Print();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(printer.started, 0);
    EXPECT_TRUE(hourglass.empty());
    EXPECT_FALSE(form.PuzzleChanged);
    EXPECT_FALSE(form.PrintConfirmed);
}

TEST_F(PrintCommandTest, ANewNameMarksThePuzzleChangedEvenWhenTheCheckIsCancelled) {
    user = [](PrintoutSetup& setup) {
        setup.Text1 = "Bob";
        setup.ClickOk();
    };
    AnswerCheck(kAnswerCancel);
    Print();
    EXPECT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_TRUE(form.PuzzleChanged);
    EXPECT_EQ(printer.started, 0);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_TRUE(hourglass.empty());
    EXPECT_EQ(form.puzzle.CurCell, 3);  // on the last reported run
}

TEST_F(PrintCommandTest, WithoutAPrinterThePagesGoToTheNamedPdfFile) {
    AnswerCheck(kAnswerOk);
    const std::string pdf = dir.File("puzzle.pdf");
    dialogs.fileAnswers = {FileChoice{pdf, "puzzle.pdf"}};
    Print();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Print to PDF");
    EXPECT_EQ(request.filters, (std::vector<FileFilter>{{"PDF (*.pdf)", "*.pdf"}}));
    EXPECT_EQ(request.startDir, form.StartDir);
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.defaultExt, "pdf");
    EXPECT_EQ(printer.started, 0);
    EXPECT_EQ(documents.pdfsStarted, 1);
    EXPECT_EQ(documents.pdf.documentsEnded, 1);
    EXPECT_EQ(documents.pdf.page, 1);  // the answers page
    EXPECT_EQ(ReadBytes(pdf), documents.bytes);
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialogs.boxes.size(), 4u);  // the check's boxes only
    EXPECT_FALSE(form.PuzzleChanged);     // numbering for print changes nothing
    EXPECT_EQ(form.puzzle.Words[1].Number, 2);
}

// The document is named by the puzzle and its designer, on the printer and in the PDF file,
// whose dialog proposes the puzzle's name in the folder of its file.
TEST_F(PrintCommandTest, TheDocumentIsNamedByThePuzzle) {
    form.PuzzleName = "Sunday";
    form.DesignerName = "Ann Lee";
    form.PuzzlePath = dir.File("sunday.tgp");
    printer.hasPrinter = true;
    AnswerCheck(kAnswerOk);
    Print();
    EXPECT_EQ(printer.started, 1);
    EXPECT_EQ(printer.info.title, "Sunday");
    EXPECT_EQ(printer.info.author, "Ann Lee");

    printer.hasPrinter = false;
    AnswerCheck(kAnswerOk);
    dialogs.fileAnswers = {FileChoice{dir.File("Sunday.pdf"), "Sunday.pdf"}};
    Print();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].startDir, dir.path());
    EXPECT_EQ(dialogs.fileRequests[0].fileName, "Sunday.pdf");
    EXPECT_EQ(documents.pdfInfo.title, "Sunday");
    EXPECT_EQ(documents.pdfInfo.author, "Ann Lee");
}

// The PDF file is written as every file is: a file that cannot be written is named with the
// reason, and the old file stays.
TEST_F(PrintCommandTest, APdfFileThatCannotBeWrittenIsReportedAndKept) {
    AnswerCheck(kAnswerOk);
    const std::string pdf = dir.File("old.pdf");
    WriteBytes(pdf, "old");
    dialogs.fileAnswers = {FileChoice{pdf, "old.pdf"}};
    {
        const FileSizeLimit limit(4);
        Print();
    }
    ASSERT_EQ(dialogs.boxes.size(), 5u);
    EXPECT_EQ(dialogs.boxes[4].text.rfind(pdf + "\rThis file could not be written: ", 0), 0u)
        << dialogs.boxes[4].text;
    EXPECT_EQ(ReadBytes(pdf), "old");
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
}

TEST_F(PrintCommandTest, CancellingThePdfDialogPrintsNothing) {
    AnswerCheck(kAnswerOk);
    Print();
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(printer.started, 0);
    EXPECT_EQ(documents.pdfsStarted, 0);
    EXPECT_TRUE(hourglass.empty());
}

TEST_F(PrintCommandTest, TheDefaultPrinterNeedsNoFileName) {
    printer.hasPrinter = true;
    AnswerCheck(kAnswerOk);
    Print();
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(printer.started, 1);
    EXPECT_EQ(documents.pdfsStarted, 0);
    EXPECT_EQ(printer.page.documentsEnded, 1);
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
}

TEST_F(PrintCommandTest, PrinterFailuresRestoreThePointerAndSayPrinterError) {
    for (const bool failToStart : {true, false}) {
        SCOPED_TRACE(failToStart ? "start" : "new page");
        JammedPage jammed;
        printer.hasPrinter = true;
        printer.failToStart = failToStart;
        printer.document = &jammed;
        hourglass.clear();
        dialogs.boxes.clear();
        AnswerCheck(kAnswerOk);
        Print();
        EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
        ASSERT_EQ(dialogs.boxes.size(), 5u);
        EXPECT_EQ(dialogs.boxes[4].text, "Printer Error");
        EXPECT_EQ(dialogs.boxes[4].style, kOkOnly);
        EXPECT_EQ(dialogs.boxes[4].title, "TESSAGRAM");
        // What was drawn before the failure stays; nothing ends the document.
        EXPECT_EQ(jammed.documentsEnded, 0);
        EXPECT_EQ(jammed.texts.empty(), failToStart);
    }
}

// Print Preview asks what Print asks: Cancel in the setup window or in the puzzle check shows
// no preview.
TEST_F(PrintCommandTest, CancelBeforeThePreviewShowsNone) {
    struct Case {
        const char* name;
        std::function<void(PrintoutSetup&)> user;
        int summary;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"setup", [](PrintoutSetup& setup) { setup.ClickCancel(); }, kAnswerOk, 0},
        {"check", [](PrintoutSetup& setup) { setup.ClickOk(); }, kAnswerCancel, 4},
    };
    for (const Case& c : cases) {
        user = c.user;
        dialogs.boxes.clear();
        AnswerCheck(c.summary);
        Preview();
        EXPECT_EQ(printer.previews, 0) << c.name;
        EXPECT_EQ(printer.started, 0) << c.name;
        EXPECT_EQ(dialogs.boxes.size(), c.boxes) << c.name;
    }
}

// The preview draws exactly what Print prints on the printer, with the hourglass, each time the
// window asks: once to show the pages and once more to print them from it.
TEST_F(PrintCommandTest, ThePreviewHoldsThePagesThatPrintPrints) {
    printer.hasPrinter = true;
    AnswerCheck(kAnswerOk);
    Print();
    const RecordingSurface printed = printer.page;
    ASSERT_EQ(printed.page, 1);
    ASSERT_FALSE(printed.texts.empty());

    printer.page = RecordingSurface();
    hourglass.clear();
    dialogs.boxes.clear();
    AnswerCheck(kAnswerOk);
    std::vector<bool> drawn;
    std::vector<RecordingSurface> documentsDrawn;
    printer.preview = [&](const PreviewPages& pages) {
        for (int i = 0; i < 2; ++i) {
            printer.page = RecordingSurface();
            drawn.push_back(pages.draw([&]() -> Surface& { return printer.StartDocument({}); }));
            documentsDrawn.push_back(printer.page);
        }
    };
    Preview();
    EXPECT_EQ(printer.previews, 1);
    EXPECT_EQ(drawn, (std::vector<bool>{true, true}));
    ASSERT_EQ(documentsDrawn.size(), 2u);
    for (const RecordingSurface& shown : documentsDrawn) {
        EXPECT_EQ(shown.page, printed.page);
        EXPECT_EQ(shown.documentsEnded, 1);
        ASSERT_EQ(shown.texts.size(), printed.texts.size());
        for (std::size_t i = 0; i < printed.texts.size(); ++i) {
            EXPECT_EQ(shown.texts[i].text, printed.texts[i].text);
            EXPECT_EQ(shown.texts[i].x, printed.texts[i].x);
            EXPECT_EQ(shown.texts[i].y, printed.texts[i].y);
            EXPECT_EQ(shown.texts[i].page, printed.texts[i].page);
        }
        ASSERT_EQ(shown.boxes.size(), printed.boxes.size());
        for (std::size_t i = 0; i < printed.boxes.size(); ++i) {
            EXPECT_EQ(shown.boxes[i].x1, printed.boxes[i].x1);
            EXPECT_EQ(shown.boxes[i].y2, printed.boxes[i].y2);
            EXPECT_EQ(shown.boxes[i].fillStyle, printed.boxes[i].fillStyle);
        }
    }
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(dialogs.boxes.size(), 4u);  // the check's boxes only
}

// A failure while the window draws (on starting the document or on a new page) restores the
// pointer and says "Printer Error"; the window learns that nothing was drawn.
TEST_F(PrintCommandTest, APrinterFailureInThePreviewSaysPrinterError) {
    for (const bool failToStart : {true, false}) {
        SCOPED_TRACE(failToStart ? "start" : "new page");
        JammedPage jammed;
        printer.failToStart = failToStart;
        printer.document = &jammed;
        hourglass.clear();
        dialogs.boxes.clear();
        AnswerCheck(kAnswerOk);
        bool drawn = true;
        printer.preview = [&](const PreviewPages& pages) {
            drawn = pages.draw([&]() -> Surface& { return printer.StartDocument({}); });
        };
        Preview();
        EXPECT_FALSE(drawn);
        EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
        ASSERT_EQ(dialogs.boxes.size(), 5u);
        EXPECT_EQ(dialogs.boxes[4].text, "Printer Error");
        EXPECT_EQ(dialogs.boxes[4].style, kOkOnly);
    }
}

// A PDF file printed from the window is written as every file is: whole, or not at all with
// the file and the reason named.
TEST_F(PrintCommandTest, APdfFilePrintedFromThePreviewIsWrittenSafely) {
    const std::string pdf = dir.File("p.pdf");
    WriteBytes(pdf, "old");
    printer.preview = [&](const PreviewPages& pages) {
        pages.writePdf(pdf, "%PDF-1.4 new");
        {
            const FileSizeLimit limit(4);
            pages.writePdf(pdf, "%PDF-1.4 newer");
        }
        pages.writePdf(dir.File("missing/p.pdf"), "%PDF-1.4");
    };
    AnswerCheck(kAnswerOk);
    Preview();
    EXPECT_EQ(ReadBytes(pdf), "%PDF-1.4 new");
    ASSERT_EQ(dialogs.boxes.size(), 6u);
    EXPECT_EQ(dialogs.boxes[4].text.rfind(pdf + "\rThis file could not be written: ", 0), 0u)
        << dialogs.boxes[4].text;
    EXPECT_EQ(dialogs.boxes[5].text.rfind(dir.File("missing/p.pdf") + "\r", 0), 0u)
        << dialogs.boxes[5].text;
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

}  // namespace
}  // namespace tg::test
