/*
 * Runs the save, open and new puzzle commands through a form fixture with fake dialogs and a
 * temporary folder. It compares the bytes written with 84-byte records built by hand, and the
 * boxes shown with the exact text, style and title each failure gives. Dialog answers and file
 * choices are queued before each command. OpeningPuzzles first saves a one-word puzzle to
 * mine.tgp, so every open test can check that a refused or unreadable file leaves that puzzle, its
 * path and its caption in place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "commands/puzzle_commands.h"
#include "files/puzzle_file.h"
#include "form_fixture.h"
#include "platform/file_io.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// One 84-byte record laid out by hand.
std::string Record(std::int16_t number, std::int16_t across, const std::string& word,
                   const std::string& clue, std::int16_t start,
                   const std::string& reserved = std::string(8, '\0')) {
    // Low byte first. Casting through uint16_t makes a negative value come out in two's
    // complement, so -1944 is written as 68 F8.
    auto le = [](std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    };
    // Field order is Number, Across, 8 reserved bytes, Word padded or cut to 20, Clue padded or
    // cut to 50, then StartCell: 2+2+8+20+50+2 = 84 bytes.
    std::string r = le(number) + le(across) + reserved;
    r += (word + std::string(20, ' ')).substr(0, 20);
    r += (clue + std::string(50, ' ')).substr(0, 50);
    r += le(start);
    return r;
}

class PuzzleCommands : public FormTest {
  protected:
    std::string Saved(const std::string& name) { return ReadBytes(dir.File(name)); }
    void ChooseFile(const std::string& name) {
        // Queues the answer for the next file dialog as a full path plus the title shown. With
        // nothing queued the dialog acts as cancelled, as CancelledSaveDialogWritesNothing shows.
        dialogs.fileAnswers.push_back(FileChoice{dir.File(name), name});
    }
    TempDir dir;
};

TEST_F(PuzzleCommands, SaveWritesSortedNumberedWordsAndTheTrailer) {
    form.ClueText = "Barks";
    // The words are placed out of order. The file lists them by start square, with the Down word
    // before the Across word at square 3. Square 3 gets number 1 and square 45 gets number 2.
    Place("DOG", 45, true);
    form.ClueText = "Meows";
    Place("CAT", 3, false);
    form.ClueText = "Moos";
    Place("COW", 3, true);
    form.PuzzleName = "A puzzle name longer than twenty";
    form.DesignerName = std::string(55, 'd');
    ChooseFile("p1");
    SavePuzzle(form);
    ASSERT_TRUE(form.PuzzleSaved);
    EXPECT_EQ(dialogs.fileRequests.at(0).title, "Save File As...");
    // The chosen name "p1" gains the .tgp extension.
    EXPECT_EQ(form.PuzzlePath, dir.File("p1.tgp"));
    // The trailer holds the 1944 and -1944 markers, the first 20 bytes of the puzzle name in Word,
    // and 50 of the designer's 55 bytes in Clue.
    const std::string expected =
        Record(1, 0, "CAT", "Meows", 3) + Record(1, -1, "COW", "Moos", 3) +
        Record(2, -1, "DOG", "Barks", 45) +
        Record(1944, 0, "A puzzle name longer", std::string(50, 'd'), -1944);
    EXPECT_EQ(Saved("p1.tgp"), expected);
    EXPECT_EQ(form.Caption, "Tessagram     " + dir.File("p1.tgp"));
    EXPECT_FALSE(form.PuzzleChanged);

    // The second save writes to the same file without a dialog, and a shorter puzzle leaves no
    // records of the longer file behind.
    ClickSquare(45);
    // Square 45 with Across selects DOG, so DeleteWord removes it. The rewritten file is exactly 3
    // × 84 bytes, which shows that the old 4-record file is not overwritten in place and left
    // longer.
    form.ClickAcross();
    form.DeleteWord();
    SavePuzzle(form);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(Saved("p1.tgp").size(), 84u * 3);
}

TEST_F(PuzzleCommands, EmptyPuzzleSavesOneRecordAndReadsBack) {
    // Saving keeps the leading blanks; "  Ann" and "  Ann  " pad to the same 50 bytes. Reading
    // trims both sides.
    form.DesignerName = "  Ann  ";
    ChooseFile("empty.tgp");
    SavePuzzle(form);
    EXPECT_EQ(Saved("empty.tgp"), Record(1944, 0, "", "  Ann", -1944));
    form.DesignerName.clear();
    // X is placed after the save, so the read must clear it: square 1 comes back blank and no
    // words remain.
    Place("X", 1, true);
    form.PreviousPuzzlePath = form.PuzzlePath;
    // The second argument is the title; the puzzle name is taken from it up to the first dot.
    ASSERT_TRUE(ReadPuzzle(form, "empty.tgp"));
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_EQ(LetterAt(1), ' ');
    EXPECT_EQ(form.DesignerName, "Ann");
    EXPECT_TRUE(form.PuzzleCommandsEnabled);
    EXPECT_EQ(form.PuzzleName, "empty");
}

TEST_F(PuzzleCommands, CancelledSaveDialogWritesNothing) {
    Place("CAT", 1, true);
    SavePuzzle(form);
    EXPECT_FALSE(form.PuzzleSaved);
    EXPECT_TRUE(form.PuzzleChanged);
    EXPECT_EQ(form.PuzzlePath, "");
}

TEST_F(PuzzleCommands, AFailedSaveAsksAndOkRetriesTheSameFile) {
    Place("CAT", 1, true);
    form.PuzzlePath = dir.File("sub/p.tgp");  // the folder is missing: "path not found"
    // Cancel in the error box ends the save without creating the file.
    dialogs.answers = {kAnswerCancel};
    SavePuzzle(form);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "That path doesn't exist.");
    EXPECT_EQ(dialogs.boxes[0].title, "Disk Error");
    EXPECT_EQ(dialogs.boxes[0].style, kOkCancel + kIconExclamation);
    EXPECT_FALSE(form.PuzzleSaved);
    EXPECT_TRUE(form.PuzzleChanged);
    EXPECT_FALSE(FileExists(dir.File("sub/p.tgp")));

    // OK tries the write again; here the user has made the folder meanwhile, and an older
    // puzzle stands in it under that name: the retry replaces it with this puzzle.
    FakeDialogs retrying;
    // onBox runs while the error box is up, before the answer is taken. This queue is empty, and
    // the save still tries again afterwards.
    retrying.onBox = [&](const FakeDialogs::Box&) {
        std::filesystem::create_directory(dir.File("sub"));
        WriteBytes(dir.File("sub/p.tgp"), "old");
    };
    // A second form is needed so its dialogs carry this onBox. It shares the surface and takes a
    // copy of the puzzle.
    MainForm other(retrying, surface);
    other.puzzle = form.puzzle;
    other.PuzzlePath = dir.File("sub/p.tgp");
    SavePuzzle(other);
    EXPECT_EQ(retrying.Texts(), std::vector<std::string>{"That path doesn't exist."});
    EXPECT_TRUE(other.PuzzleSaved);
    // The clue, name and designer are all empty, so those fields are blanks.
    EXPECT_EQ(Saved("sub/p.tgp"), Record(1, -1, "CAT", "", 1) + Record(1944, 0, "", "", -1944));
}

TEST_F(PuzzleCommands, ASaveThatFailsPartWayLeavesThePreviousFile) {
    Place("CAT", 1, true);
    Place("DOG", 41, true);
    WriteBytes(dir.File("p.tgp"), "previous puzzle");
    form.PuzzlePath = dir.File("p.tgp");
    // No in the disk-full box stops the save.
    dialogs.answers = {kAnswerNo};
    {
        // The limit lasts only for this block. At 100 bytes the first record (84) fits and the
        // second, ending at byte 168, does not.
        FileSizeLimit limit(100);  // room for one record, not three
        SavePuzzle(form);
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Disk is full, Continue?");
    EXPECT_EQ(dialogs.boxes[0].style, kYesNoCancel + kIconExclamation);
    EXPECT_FALSE(form.PuzzleSaved);
    EXPECT_TRUE(form.PuzzleChanged);
    EXPECT_EQ(Saved("p.tgp"), "previous puzzle");
    // Only p.tgp remains in the folder, so no partly written file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(PuzzleCommands, ASaveThatNoBoxExplainsStillSaysSo) {
    Place("CAT", 1, true);
    // This failure is neither a missing path nor a full disk, so the box shows the path, a
    // carriage return and a reason.
    std::filesystem::create_directory(dir.File("p.tgp"));  // a folder where the file should be
    form.PuzzlePath = dir.File("p.tgp");
    SavePuzzle(form);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // rfind at position 0 checks only the prefix, since the reason text after it comes from the
    // system.
    EXPECT_EQ(
        dialogs.boxes[0].text.rfind(dir.File("p.tgp") + "\rThis file could not be written: ", 0),
        0u);
    EXPECT_EQ(dialogs.boxes[0].style, kRetryCancel + kIconExclamation);
    EXPECT_FALSE(form.PuzzleSaved);
}

// 150 words fill the table, and the trailer is still written as record 151.
TEST_F(PuzzleCommands, AFullTableStillSavesWithItsTrailer) {
    for (int i = 0; i < 150; ++i) {
        PuzzleWord& w = form.puzzle.Words[i];
        StoreFixed(w.Word, "A");
        w.StartCell = static_cast<std::int16_t>(i + 1);
        w.Across = kTrue;
    }
    form.puzzle.WordCount = 150;
    form.PuzzlePath = dir.File("full.tgp");
    SavePuzzle(form);
    ASSERT_TRUE(form.PuzzleSaved);
    const std::string bytes = Saved("full.tgp");
    ASSERT_EQ(bytes.size(), 84u * 151);
    EXPECT_EQ(bytes.substr(84 * 150), Record(1944, 0, "", "", -1944));
}

class OpeningPuzzles : public PuzzleCommands {
  protected:
    // The clue is cleared so later Place calls do not reuse it. fileRequests is cleared so each
    // test counts only its own file dialogs.
    OpeningPuzzles() {
        // The open puzzle, with a file of its own.
        form.ClueText = "Pet";
        Place("CAT", 1, true);
        form.PuzzlePath = dir.File("mine.tgp");
        SavePuzzle(form);
        form.ClueText.clear();
        dialogs.fileRequests.clear();
    }
    void ExpectMinePuzzleKept() {
        EXPECT_EQ(form.puzzle.WordCount, 1);
        EXPECT_EQ(form.puzzle.Words[0].WordText(), "CAT");
        EXPECT_EQ(LetterAt(1), 'C');
        EXPECT_EQ(form.PuzzlePath, dir.File("mine.tgp"));
        EXPECT_EQ(form.Caption, "Tessagram     " + dir.File("mine.tgp"));
    }
};

TEST_F(OpeningPuzzles, OpenReadsTheWordsAndTheName) {
    // Across 5 is nonzero, so emu reads as Across and lands in squares 298 to 300 as capitals. The
    // trailer's Word "ignored" goes unused, because the name comes from the file title.
    WriteBytes(dir.File("puzzle.1.tgp"), Record(1, 0, "OX", "Strong", 2, "ABCDEFGH") +
                                             Record(2, 5, "emu", "Bird", 300 - 2) +
                                             Record(1944, 0, "ignored", "  Designer  ", -1944));
    ChooseFile("puzzle.1.tgp");
    OpenCrossWord(form);
    EXPECT_EQ(dialogs.fileRequests.at(0).title, "Open Puzzle");
    ASSERT_EQ(form.puzzle.WordCount, 2);
    EXPECT_EQ(form.puzzle.Words[0].Reserved[0], 'A');
    EXPECT_TRUE(form.puzzle.Words[1].IsAcross());
    // OX is Down from square 2, so X is one row of 20 squares below, at 22.
    EXPECT_EQ(LetterAt(2), 'O');
    EXPECT_EQ(LetterAt(22), 'X');
    EXPECT_EQ(LetterAt(300), 'U');
    EXPECT_EQ(LetterAt(1), ' ');
    EXPECT_EQ(form.DesignerName, "Designer");
    EXPECT_EQ(form.PuzzleName, "puzzle");
    EXPECT_EQ(form.PuzzlePath, dir.File("puzzle.1.tgp"));
    // PreviousPuzzlePath takes the path of the puzzle that was open before.
    EXPECT_EQ(form.PreviousPuzzlePath, dir.File("mine.tgp"));
    EXPECT_FALSE(form.PuzzleChanged);
    EXPECT_EQ(form.puzzle.CurCell, 1);
}

TEST_F(OpeningPuzzles, RefusedAndUnreadableFilesKeepTheOpenPuzzle) {
    // nomark's last record holds neither 1944 nor -1944. In hostile, TOOLONG Across from square 18
    // would need columns 18 to 24.
    WriteBytes(dir.File("nomark.tgp"), Record(1, 0, "OX", "", 2) + Record(2, 0, "AB", "", 5));
    WriteBytes(dir.File("empty.tgp"), "");
    WriteBytes(dir.File("hostile.tgp"),
               Record(1, -1, "TOOLONG", "", 18) + Record(1944, 0, "", "", -1944));
    // Files that are no files, or bigger than any puzzle, are refused before they are read:
    // a FIFO would block the read, /dev/zero would never end.
    ASSERT_EQ(::mkfifo(dir.File("pipe.tgp").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.tgp"));
    WriteBytes(dir.File("huge.tgp"), "x");
    std::filesystem::resize_file(dir.File("huge.tgp"), kMaxPuzzleFileBytes + 1);
    auto refused = [&](const std::string& path) {
        return "This is Not a correct TGP type file \n" + path;
    };
    struct Case {
        std::string path;
        std::string message;
        int style;
        std::string title;
    };
    const Case cases[] = {
        {dir.File("nomark.tgp"), refused(dir.File("nomark.tgp")), kIconCritical, "FILE ERROR"},
        {dir.File("hostile.tgp"), refused(dir.File("hostile.tgp")), kIconCritical, "FILE ERROR"},
        {dir.File("pipe.tgp"), refused(dir.File("pipe.tgp")), kIconCritical, "FILE ERROR"},
        {dir.File("zero.tgp"), refused(dir.File("zero.tgp")), kIconCritical, "FILE ERROR"},
        {"/dev/zero", refused("/dev/zero"), kIconCritical, "FILE ERROR"},
        {dir.File("huge.tgp"), refused(dir.File("huge.tgp")), kIconCritical, "FILE ERROR"},
        {dir.File("empty.tgp"), "An unexpected error occured with this file.", kOkOnly,
         "TESSAGRAM"},
        {dir.File("missing.tgp"), dir.File("missing.tgp") + "\rFile not found.", kOkOnly,
         "TESSAGRAM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Clearing the boxes and queuing one choice per case means each refused open must show
        // exactly one box.
        dialogs.boxes.clear();
        dialogs.fileAnswers.push_back(FileChoice{c.path, "name.tgp"});
        OpenCrossWord(form);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, c.message);
        EXPECT_EQ(dialogs.boxes[0].style, c.style);
        EXPECT_EQ(dialogs.boxes[0].title, c.title);
        ExpectMinePuzzleKept();
    }
}

// The largest file a puzzle can be: 150 words, the trailer, and the bytes of an incomplete
// record, which are ignored.
TEST_F(OpeningPuzzles, TheLargestPuzzleFileIsRead) {
    std::string bytes;
    // 151 × 84 = 12684 bytes, plus 83 gives 12767, one byte short of another whole record.
    for (int i = 1; i <= 150; ++i) bytes += Record(1, -1, "A", "", static_cast<std::int16_t>(i));
    bytes += Record(1944, 0, "", "", -1944) + std::string(83, 'z');
    WriteBytes(dir.File("largest.tgp"), bytes);
    ChooseFile("largest.tgp");
    OpenCrossWord(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.puzzle.WordCount, 150);
    EXPECT_EQ(LetterAt(150), 'A');
}

// The puzzle name box holds Latin-1 text: a file title, which is UTF-8 bytes, is converted
// when it becomes the puzzle name, and the trailer stores the Latin-1 bytes.
TEST_F(OpeningPuzzles, AFileTitleBecomesALatin1PuzzleName) {
    struct Case {
        std::string title;
        std::string name;
    };
    const Case cases[] = {
        {"R\xc3\xa4tsel.tgp", "R\xe4tsel"},
        {"\xe6\x97\xa5\xe6\x9c\xac-1.tgp",
         "?"
         "?-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.File(c.title), Record(1944, 0, "", "", -1944));
        dialogs.fileAnswers.push_back(FileChoice{dir.File(c.title), c.title});
        OpenCrossWord(form);
        ASSERT_TRUE(dialogs.boxes.empty());
        EXPECT_EQ(form.PuzzleName, c.name);
        // Saving goes back to the opened path without a dialog, and the trailer's Word field holds
        // the Latin-1 bytes of the name.
        SavePuzzle(form);
        EXPECT_EQ(Saved(c.title), Record(1944, 0, c.name, "", -1944));
    }
}

TEST_F(OpeningPuzzles, ShiftCtrlSkipsTheMarkerCheckOnce) {
    // Neither record carries a marker. With the check skipped, the last record is read as the
    // trailer, so only OX remains and AB's clue becomes the designer.
    WriteBytes(dir.File("nomark.tgp"),
               Record(1, -1, "OX", "", 2) + Record(2, -1, "AB", "Becomes designer", 5));
    // KeyDown(3) arms the skip. The flag is cleared after one open, so the second open of the same
    // file is refused.
    form.KeyDown(3);
    ChooseFile("nomark.tgp");
    OpenCrossWord(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.puzzle.WordCount, 1);
    EXPECT_EQ(form.DesignerName, "Becomes designer");
    EXPECT_FALSE(form.SkipPuzzleCheck);
    ChooseFile("nomark.tgp");
    OpenCrossWord(form);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "FILE ERROR");
}

TEST_F(OpeningPuzzles, ChangedPuzzlePromptPaths) {
    WriteBytes(dir.File("other.tgp"), Record(1944, 0, "", "", -1944));
    form.PuzzleChanged = true;
    // Cancel in the save-changes box stops before any file dialog.
    dialogs.answers = {kAnswerCancel};
    OpenCrossWord(form);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Save changes to Puzzle First ?");
    EXPECT_EQ(dialogs.boxes[0].style, kYesNoCancel + kIconQuestion);
    EXPECT_EQ(dialogs.boxes[0].title, "WARNING");

    // Yes saves the open puzzle first, then opens the other.
    Place("DOG", 41, true);
    dialogs.answers = {kAnswerYes};
    ChooseFile("other.tgp");
    OpenCrossWord(form);
    EXPECT_EQ(Saved("mine.tgp").size(), 84u * 3);
    EXPECT_EQ(form.puzzle.WordCount, 0);

    // No drops the changes.
    Place("EMU", 61, true);
    // With No, EMU is never saved, and reopening mine.tgp gives back CAT and DOG.
    dialogs.answers = {kAnswerNo};
    ChooseFile("mine.tgp");
    OpenCrossWord(form);
    EXPECT_EQ(form.puzzle.WordCount, 2);
}

TEST_F(OpeningPuzzles, NewAsksFirstAndStopsWhenTheSaveDidNotHappen) {
    form.PuzzleChanged = true;
    dialogs.answers = {kAnswerCancel};
    NewCommand(form);
    EXPECT_EQ(form.puzzle.WordCount, 1);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Save changes to Puzzle First ?"});
    // With no path and no queued file choice, the save dialog is cancelled and New keeps the
    // puzzle.
    form.PuzzlePath.clear();  // a new puzzle: Yes asks for a name
    dialogs.answers = {kAnswerYes};
    NewCommand(form);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);  // the save dialog, cancelled
    EXPECT_EQ(form.puzzle.WordCount, 1);
    dialogs.answers = {kAnswerNo};
    // No clears the puzzle, and the caption loses its path.
    NewCommand(form);
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_EQ(form.Caption, "Tessagram");
}

TEST(NameBeforeDot, CutsAtTheFirstPeriod) {
    EXPECT_EQ(NameBeforeDot("p12.tgp"), "p12");
    EXPECT_EQ(NameBeforeDot("puzzle.1.tgp"), "puzzle");
    EXPECT_EQ(NameBeforeDot("plain"), "plain");
    EXPECT_EQ(NameBeforeDot(""), "");
}

}  // namespace
}  // namespace tg::test
