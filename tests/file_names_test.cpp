/*
 * Checks the cleaning of chosen file names and the four file dialogs built on FakeDialogs.
 * CutAtNul and ForceExtension shape a single name, and CheckFile applies both to a path and its
 * title together. WordListDialog and PuzzleSaveDialog send a request to ChooseFile, take the
 * queued FileChoice and force the extension, asking through a message box where the forced name
 * hits another existing file. A cancelled dialog, which FakeDialogs gives when no answer is
 * queued, returns false and leaves both names alone.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "files/file_names.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// Text after the first NUL is dropped, and a string with no NUL at all gives an empty result.
TEST(FileNames, CutAtNul) {
    EXPECT_EQ(CutAtNul(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(CutAtNul(std::string("\0", 1)), "");
    EXPECT_EQ(CutAtNul("no nul"), "");
}

// The name is cut at its first period, so "my.animals.tgl" loses both parts after it. A capital
// extension is replaced by the lower-case one, and a name starting with a period keeps nothing
// before it.
TEST(FileNames, ForceExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"animals", "animals.tgl"},     {"zoo.txt", "zoo.tgl"}, {"my.animals.tgl", "my.tgl"},
        {"ANIMALS.TGL", "ANIMALS.tgl"}, {".hidden", ".tgl"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ForceExtension(name, ".tgl"), expected) << name;
}

TEST(FileNames, CheckFileForcesTheExtensionOnTheNameOnly) {
    // The path is 24 characters of text plus a NUL and junk. The period in the folder "my.lists"
    // must survive, since only the part after the last slash is forced.
    std::string path("/home/u/my.lists/zoo.txt\0junk", 29);
    std::string title("zoo.txt\0", 8);
    CheckFile(path, title, ".tgl");
    EXPECT_EQ(path, "/home/u/my.lists/zoo.tgl");
    EXPECT_EQ(title, "zoo.tgl");

    // A file name without any period gets the extension appended, while the folder keeps its
    // period.
    std::string folderWithDot("/home/u/my.lists/animals\0", 25);
    std::string plainTitle("animals\0", 8);
    CheckFile(folderWithDot, plainTitle, ".tgl");
    EXPECT_EQ(folderWithDot, "/home/u/my.lists/animals.tgl");
}

// The title is empty once cut at its NUL, so neither is forced. The path is still cut, which is
// why it loses its NUL.
TEST(FileNames, CheckFileLeavesBothAsCutWhenEitherIsEmpty) {
    std::string path("/a/b.txt\0", 9);
    std::string title("\0", 1);
    CheckFile(path, title, ".tgp");
    EXPECT_EQ(path, "/a/b.txt");
    EXPECT_EQ(title, "");
}

TEST(FileDialogs, TheFourDialogsAreSetUpAsTheUserExpects) {
    FakeDialogs dialogs;
    std::string path = "old", title = "old";
    // No answers are queued, so all three dialogs are cancelled, yet each still records its
    // request.
    EXPECT_FALSE(WordListDialog(dialogs, "/start", path, title, true));
    EXPECT_FALSE(WordListDialog(dialogs, "/start", path, title, false));
    EXPECT_FALSE(PuzzleSaveDialog(dialogs, "/start", path));
    EXPECT_EQ(path, "old");  // cancelling changes no name
    EXPECT_EQ(title, "old");
    // The open-puzzle request is passed straight to ChooseFile so that it becomes the fourth
    // recorded request.
    dialogs.ChooseFile(OpenPuzzleDialogRequest("/start"));
    ASSERT_EQ(dialogs.fileRequests.size(), 4u);

    const auto& open = dialogs.fileRequests[0];
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.title, "Open Words List File");
    EXPECT_EQ(open.filters, (std::vector<FileFilter>{{"Words List (*.TGL)", "*.TGL"}}));
    EXPECT_EQ(open.startDir, "/start");
    EXPECT_FALSE(open.mustExist);

    const auto& saveList = dialogs.fileRequests[1];
    EXPECT_TRUE(saveList.save);
    EXPECT_EQ(saveList.title, "Save Words List");
    EXPECT_FALSE(saveList.confirmOverwrite);
    EXPECT_EQ(saveList.defaultExt, "");

    const auto& savePuzzle = dialogs.fileRequests[2];
    EXPECT_TRUE(savePuzzle.save);
    EXPECT_EQ(savePuzzle.title, "Save File As...");
    EXPECT_EQ(savePuzzle.filters, (std::vector<FileFilter>{{"CrossWord (*.TGP)", "*.TGP"}}));
    EXPECT_TRUE(savePuzzle.confirmOverwrite);
    EXPECT_EQ(savePuzzle.defaultExt, "tgp");

    const auto& openPuzzle = dialogs.fileRequests[3];
    EXPECT_FALSE(openPuzzle.save);
    EXPECT_EQ(openPuzzle.title, "Open Puzzle");
    EXPECT_EQ(openPuzzle.filters, (std::vector<FileFilter>{{"Cross Word (*.tgp)", "*.TGP"},
                                                           {"Puzzle file(*.pzl)", "*.PZL"}}));
    EXPECT_TRUE(openPuzzle.mustExist);
}

// The answers are taken in queue order, one per dialog call.
TEST(FileDialogs, ChosenNamesGetTheExtension) {
    FakeDialogs dialogs;
    dialogs.fileAnswers.push_back(FileChoice{"/d/zoo.txt", "zoo.txt"});
    dialogs.fileAnswers.push_back(FileChoice{"/d/p1.dat", "p1.dat"});
    std::string path, title;
    ASSERT_TRUE(WordListDialog(dialogs, "/d", path, title, false));
    EXPECT_EQ(path, "/d/zoo.tgl");
    EXPECT_EQ(title, "zoo.tgl");
    ASSERT_TRUE(PuzzleSaveDialog(dialogs, "/d", path));
    EXPECT_EQ(path, "/d/p1.tgp");
}

TEST(FileDialogs, AnExistingFileWithACapitalExtensionKeepsItsName) {
    TempDir dir;
    WriteBytes(dir.File("ANIMALS.TGL"), "");
    FakeDialogs dialogs;
    dialogs.fileAnswers.push_back(FileChoice{dir.File("ANIMALS.TGL"), "ANIMALS.TGL"});
    // Only the first file exists on disk. The second keeps its stem but gets the lower-case
    // extension, as does the third.
    dialogs.fileAnswers.push_back(FileChoice{dir.File("NEW.TGL"), "NEW.TGL"});  // does not exist
    dialogs.fileAnswers.push_back(FileChoice{dir.File("ANIMALS.TXT"), "ANIMALS.TXT"});
    std::string path, title;
    ASSERT_TRUE(WordListDialog(dialogs, dir.path(), path, title, true));
    EXPECT_EQ(path, dir.File("ANIMALS.TGL"));
    EXPECT_EQ(title, "ANIMALS.TGL");
    ASSERT_TRUE(WordListDialog(dialogs, dir.path(), path, title, true));
    EXPECT_EQ(title, "NEW.tgl");
    ASSERT_TRUE(WordListDialog(dialogs, dir.path(), path, title, true));
    EXPECT_EQ(title, "ANIMALS.tgl");
}

// A period in a name cuts it where the extension is forced. Where the dialog asks before
// replacing a file, the other existing file that the cut name gives is asked about too.
TEST(FileDialogs, AForcedNameOfAnotherExistingFileIsAskedAboutWhereTheDialogAsks) {
    // "Sunday 12.5.tgp" is cut at its first period to "Sunday 12.tgp", which already exists.
    TempDir dir;
    WriteBytes(dir.File("Sunday 12.tgp"), "");
    WriteBytes(dir.File("Sunday 12.tgl"), "");
    const FileChoice puzzle{dir.File("Sunday 12.5.tgp"), "Sunday 12.5.tgp"};
    const std::string question =
        dir.File("Sunday 12.tgp") + " already exists.\rDo you want to replace it?";
    // No makes the dialog return false, and Yes accepts the forced name as the path.
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        FakeDialogs dialogs;
        dialogs.answers = {answer};
        dialogs.fileAnswers.push_back(puzzle);
        std::string path;
        EXPECT_EQ(PuzzleSaveDialog(dialogs, dir.path(), path), answer == kAnswerYes);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, question);
        EXPECT_EQ(dialogs.boxes[0].style, kYesNo + kIconExclamation + kDefaultButton2);
        if (answer == kAnswerYes) {
            EXPECT_EQ(path, dir.File("Sunday 12.tgp"));
        }
    }
    // The word list's save dialog asks about no existing file, as before.
    FakeDialogs dialogs;
    // The word list's save dialog has confirmOverwrite off, so the existing "Sunday 12.tgl" is
    // taken without any box.
    dialogs.fileAnswers.push_back(FileChoice{dir.File("Sunday 12.5.tgl"), "Sunday 12.5.tgl"});
    std::string path, title;
    ASSERT_TRUE(WordListDialog(dialogs, dir.path(), path, title, false));
    EXPECT_EQ(path, dir.File("Sunday 12.tgl"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
}  // namespace tg::test
