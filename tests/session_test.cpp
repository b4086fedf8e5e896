/*
 * Tests how the main form starts from a settings file in a temporary folder and what its exit
 * routine asks, saves and writes back. The fixture can write a settings file named tessagram.cfg
 * before calling Startup with the folder, and MakeFiles first puts a two-entry word list and a
 * one-word puzzle on disk through a second form. Both forms share one set of fake dialogs and one
 * recording surface, so every message box and every drawn square lands in the same records. The
 * fake dialogs give their queued answers and file choices to the prompts in order.
 */
#include <gtest/gtest.h>

#include "commands/puzzle_commands.h"
#include "commands/session.h"
#include "form_fixture.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// A form started in a temporary folder that may hold a settings file.
class Session : public ::testing::Test {
  protected:
    // An empty text writes no file, so Startup finds no settings in the folder and keeps its
    // defaults.
    void Start(const std::string& settings) {
        if (!settings.empty()) WriteBytes(dir.File("tessagram.cfg"), settings);
        Startup(form, dir.path());
    }
    // Settings text fields are double-quoted on the line; nothing inside the text is escaped here.
    std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
    // A word list and a puzzle file, written by a form of their own.
    void MakeFiles() {
        // Each word list entry is a quoted answer and a quoted clue ending in CRLF; the tests
        // expect these two entries to load as a list of two.
        WriteBytes(dir.File("zoo.tgl"), "\"EMU\",\"Bird\"\r\n\"ANT\",\"Small\"\r\n");
        // A separate form, so the puzzle and list it builds never touch the fixture's form before
        // Start runs.
        MainForm maker(dialogs, surface);
        StoreFixed(maker.puzzle.Words[0].Word, "CAT");
        // Cell 21 is where the first letter must land: the reopened puzzle is expected to hold 'C'
        // in Cells[21].
        maker.puzzle.Words[0].StartCell = 21;
        maker.puzzle.Words[0].Across = kTrue;
        maker.puzzle.WordCount = 1;
        maker.DesignerName = "Ann";
        maker.PuzzlePath = dir.File("p1.tgp");
        SavePuzzle(maker);
        // An ASSERT inside this void helper returns only from the helper; the calling test goes
        // on.
        ASSERT_TRUE(maker.PuzzleSaved);
    }

    TempDir dir;
    FakeDialogs dialogs;
    RecordingSurface surface;
    MainForm form{dialogs, surface};
};

// The line's seven fields are grid size 356.25, colour 255 (expected back as kRed), list path and
// title, puzzle path, the name field "p1.tgp", and background 1. After reopening, PuzzleName is
// expected to be "p1" and the caption to be "Tessagram", five blanks, then the puzzle path.
TEST_F(Session, SettingsReopenTheWordListAndThePuzzle) {
    MakeFiles();
    Start("356.25,255," + Quoted(dir.File("zoo.tgl")) + ",\"zoo.tgl\"," +
          Quoted(dir.File("p1.tgp")) + ",\"p1.tgp\",1\r\n");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_FLOAT_EQ(form.GridSize, 356.25f);
    EXPECT_EQ(form.puzzle.GridColor, kRed);
    EXPECT_EQ(form.BackgroundStyle, 1);
    EXPECT_EQ(form.List1.Count(), 2);
    EXPECT_EQ(form.LblWordFile, "zoo.tgl");
    EXPECT_EQ(form.puzzle.WordCount, 1);
    EXPECT_EQ(form.puzzle.Cells[21].Letter, 'C');
    EXPECT_EQ(form.PuzzleName, "p1");
    EXPECT_EQ(form.DesignerName, "Ann");
    EXPECT_EQ(form.Caption, "Tessagram     " + dir.File("p1.tgp"));
    EXPECT_FALSE(form.PuzzleChanged);
    EXPECT_TRUE(form.PuzzleCommandsEnabled);
    // Red grid lines: the squares that were drawn last are outlined in the settings' colour.
    EXPECT_EQ(surface.LastBoxOfSquare(21).value().fore, kRed);
}

// Empty puzzle path and name fields open no puzzle: the caption is bare and square 2 of the empty
// grid is outlined red and filled grey.
TEST_F(Session, AnEmptyPuzzlePathDrawsTheEmptyGridInTheGridColour) {
    MakeFiles();
    Start("350,255," + Quoted(dir.File("zoo.tgl")) + ",\"zoo.tgl\",\"\",\"\",2\r\n");
    EXPECT_EQ(form.List1.Count(), 2);
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_EQ(surface.LastBoxOfSquare(2).value().fore, kRed);
    EXPECT_EQ(surface.LastBoxOfSquare(2).value().fill, kGrey);
    EXPECT_EQ(form.Caption, "Tessagram");
}

TEST_F(Session, ABadSettingsFileIsIgnoredWhole) {
    MakeFiles();
    // A six-field line, a background of 9, an empty file, and a valid line followed by 64 KiB of
    // newlines.
    const std::string lines[] = {
        "356.25,255," + Quoted(dir.File("zoo.tgl")) + ",\"zoo.tgl\"," + Quoted(dir.File("p1.tgp")) +
            "\r\n",
        "356.25,255," + Quoted(dir.File("zoo.tgl")) + ",\"zoo.tgl\"," + Quoted(dir.File("p1.tgp")) +
            ",\"p\",9\r\n",
        "",
        // A good line in a file far bigger than any settings file is no settings file.
        "356.25,255," + Quoted(dir.File("zoo.tgl")) + ",\"zoo.tgl\"," + Quoted(dir.File("p1.tgp")) +
            ",\"p\",1\r\n" + std::string(64 * 1024, '\n'),
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // A new form each time, so nothing read in an earlier case can pass for a default in this
        // one.
        MainForm fresh(dialogs, surface);
        WriteBytes(dir.File("tessagram.cfg"), line);
        Startup(fresh, dir.path());
        EXPECT_EQ(fresh.GridSize, 350);
        EXPECT_EQ(fresh.puzzle.GridColor, kBlack);
        EXPECT_EQ(fresh.WordListPath, "");
        EXPECT_EQ(fresh.PuzzlePath, "");
        EXPECT_EQ(fresh.List1.Count(), 0);
        EXPECT_EQ(fresh.puzzle.WordCount, 0);
    }
    // The dialogs are shared by all four cases, so this checks that no bad file, and no path named
    // inside one, ever raised a box.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Session, MissingFilesNamedBySettingsAreReportedAndStartUpGoesOn) {
    Start("350,0," + Quoted(dir.File("gone.tgl")) + ",\"gone.tgl\"," +
          Quoted(dir.File("gone.tgp")) + ",\"gone\",2\r\n");
    // Each missing file gets its own box, path then "\r" then "File not found.", the word list
    // first.
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{dir.File("gone.tgl") + "\rFile not found.",
                                        dir.File("gone.tgp") + "\rFile not found."}));
    EXPECT_EQ(form.PuzzlePath, "");  // nothing to go back to at start
    EXPECT_TRUE(form.puzzle.AcrossOn);
}

// With no settings read, exit writes the line into the start folder; the default black colour goes
// out as 0.
TEST_F(Session, ExitWritesTheSettingsLine) {
    Start("");
    form.GridSize = 356.25f;
    form.WordListPath = "/w/zoo.tgl";
    form.WordFileTitle = "zoo.tgl";
    form.PuzzlePath = "/p/p1.tgp";
    form.PuzzleName = "p1";
    form.BackgroundStyle = 0;
    ASSERT_TRUE(ExitRoutine(form));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(ReadBytes(dir.File("tessagram.cfg")),
              "356.25,0,\"/w/zoo.tgl\",\"zoo.tgl\",\"/p/p1.tgp\",\"p1\",0\r\n");
}

// Each case clears the settings file, the boxes, both paths and the list, then queues its answers;
// a std::nullopt file choice stands for a save dialog the user cancelled. A cancelled save dialog
// stops exit for the puzzle but not for the list, where the list is reported as kept unsaved.
TEST_F(Session, ExitPromptPaths) {
    Start("");
    const std::string puzzlePrompt = "Save changes to Puzzle First ?";
    const std::string listPrompt = "Save changes to Words list First ?";
    struct Case {
        std::string name;
        bool puzzleChanged;
        bool unsavedList;
        std::vector<int> answers;
        std::vector<std::optional<FileChoice>> files;
        bool ends;
        std::vector<std::string> boxes;
        bool keepsUnsavedList = false;  // the list's changes end unsaved, not given up
    };
    const Case cases[] = {
        {"nothing changed", false, false, {}, {}, true, {}},
        {"puzzle No", true, false, {kAnswerNo}, {}, true, {puzzlePrompt}},
        {"puzzle Cancel", true, false, {kAnswerCancel}, {}, false, {puzzlePrompt}},
        {"puzzle Yes, save dialog cancelled",
         true,
         false,
         {kAnswerYes},
         {std::nullopt},
         false,
         {puzzlePrompt}},
        {"puzzle Yes, then list Cancel",
         true,
         true,
         {kAnswerYes, kAnswerCancel},
         {FileChoice{dir.File("saved"), "saved"}},
         false,
         {puzzlePrompt, listPrompt}},
        {"list Yes, dialog cancelled",
         false,
         true,
         {kAnswerYes},
         {std::nullopt},
         true,
         {listPrompt},
         true},
        {"list No", false, true, {kAnswerNo}, {}, true, {listPrompt}},
        {"list Yes, written",
         false,
         true,
         {kAnswerYes},
         {FileChoice{dir.File("words"), "words"}},
         true,
         {listPrompt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir.File("tessagram.cfg"));
        dialogs.boxes.clear();
        dialogs.answers.assign(c.answers.begin(), c.answers.end());
        dialogs.fileAnswers.assign(c.files.begin(), c.files.end());
        form.PuzzlePath.clear();
        form.PuzzleChanged = c.puzzleChanged;
        form.List1.Clear();
        form.WordListPath.clear();
        // Called on the emptied list before any edit, so only cases that then add and edit a word
        // reach the list prompt.
        form.WordListInFile();
        if (c.unsavedList) {
            form.List1.Add("CAT", 0);
            form.WordListEdited();
        }
        const ExitOutcome outcome = ExitRoutine(form);
        EXPECT_EQ(outcome.ends, c.ends);
        EXPECT_EQ(outcome.keepsUnsavedList, c.keepsUnsavedList);
        EXPECT_EQ(form.ExitCancelled, !c.ends);
        EXPECT_EQ(dialogs.Texts(), c.boxes);
        // The settings file is written exactly when exit goes through.
        EXPECT_EQ(FileExists(dir.File("tessagram.cfg")), c.ends);
    }
    // The puzzle saved before the list prompt was cancelled stays saved.
    EXPECT_TRUE(FileExists(dir.File("saved.tgp")));
}

// The list's folder does not exist, so after the Yes the write fails and exit is called off before
// any settings are written.
TEST_F(Session, ExitKeepsRunningWhenTheWordListCannotBeWritten) {
    Start("");
    form.StoreClue(0, "Pet");
    form.List1.Add("CAT", 0);
    form.WordListPath = dir.File("gone/zoo.tgl");
    form.WordListChanged = true;
    dialogs.answers = {kAnswerYes};
    EXPECT_FALSE(ExitRoutine(form));
    EXPECT_TRUE(form.ExitCancelled);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    // rfind with position 0 only matches at the start, so this checks the text begins with the
    // path and message.
    EXPECT_EQ(dialogs.boxes[1].text.rfind(
                  dir.File("gone/zoo.tgl") + "\rThis file could not be written: ", 0),
              0u);
    EXPECT_FALSE(FileExists(dir.File("tessagram.cfg")));
}

// A settings file that cannot be written is only reported; exit still ends.
TEST_F(Session, ExitSaysWhenTheSettingsCannotBeWrittenAndEnds) {
    Start("");
    form.SettingsPath = dir.File("gone/tessagram.cfg");
    EXPECT_TRUE(ExitRoutine(form));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text.rfind(
                  dir.File("gone/tessagram.cfg") + "\rThe settings could not be saved: ", 0),
              0u);
}

}  // namespace
}  // namespace tg::test
