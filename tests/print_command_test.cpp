#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"
#include "form_fixture.h"
#include "print/print_command.h"
#include "print/printout_setup.h"

namespace tg::test {
namespace {

// A surface whose new page fails, as a jammed printer's would.
class JammedPage : public RecordingSurface {
  public:
    void NewPage() override { throw PrinterFailure("paper jam"); }
};

// A printer that records the documents started and draws them on a recording surface.
class FakePrinter : public Printer {
  public:
    bool hasPrinter = false;
    bool failToStart = false;
    std::vector<std::string> started;
    RecordingSurface page;
    RecordingSurface* document = &page;

    bool HasDefaultPrinter() override { return hasPrinter; }
    Surface& StartDocument(const std::string& pdfPath) override {
        started.push_back(pdfPath);
        if (failToStart) throw PrinterFailure("no printer");
        return *document;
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
    // Answers the three run boxes with OK and the summary box with `summary`.
    void AnswerCheck(int summary) { dialogs.answers = {kAnswerOk, kAnswerOk, kAnswerOk, summary}; }

    std::function<void(PrintoutSetup&)> user = [](PrintoutSetup& setup) { setup.ClickOk(); };
    RecordingSurface window, preview, sample, measure;
    FakePrinter printer;
    std::vector<bool> hourglass;
    PrintServices services{[this] {
                               PrintoutSetup setup(form, window, preview, sample);
                               setup.Load();
                               user(setup);
                           },
                           printer, measure};
};

TEST_F(PrintCommandTest, CancelInTheSetupWindowPrintsNothingAndChecksNothing) {
    form.DesignerName = "Ann";
    user = [](PrintoutSetup& setup) {
        setup.Text1 = "Bob";
        setup.ClickCancel();
    };
    Print();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(printer.started.empty());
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
    EXPECT_TRUE(printer.started.empty());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_TRUE(hourglass.empty());
    EXPECT_EQ(form.puzzle.CurCell, 3);  // on the last reported run
}

TEST_F(PrintCommandTest, WithoutAPrinterThePagesGoToTheNamedPdfFile) {
    AnswerCheck(kAnswerOk);
    dialogs.fileAnswers = {FileChoice{"/tmp/puzzle.pdf", "puzzle.pdf"}};
    Print();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Print to PDF");
    EXPECT_EQ(request.filters, (std::vector<FileFilter>{{"PDF (*.pdf)", "*.pdf"}}));
    EXPECT_EQ(request.startDir, form.StartDir);
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.defaultExt, "pdf");
    EXPECT_EQ(printer.started, std::vector<std::string>{"/tmp/puzzle.pdf"});
    EXPECT_EQ(printer.page.documentsEnded, 1);
    EXPECT_EQ(printer.page.page, 1);  // the answers page
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialogs.boxes.size(), 4u);  // the check's boxes only
    EXPECT_FALSE(form.PuzzleChanged);     // numbering for print changes nothing
    EXPECT_EQ(form.puzzle.Words[1].Number, 2);
}

TEST_F(PrintCommandTest, CancellingThePdfDialogPrintsNothing) {
    AnswerCheck(kAnswerOk);
    Print();
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(printer.started.empty());
    EXPECT_TRUE(hourglass.empty());
}

TEST_F(PrintCommandTest, TheDefaultPrinterNeedsNoFileName) {
    printer.hasPrinter = true;
    AnswerCheck(kAnswerOk);
    Print();
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(printer.started, std::vector<std::string>{""});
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

}  // namespace
}  // namespace tg::test
