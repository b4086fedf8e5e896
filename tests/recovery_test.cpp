/*
 * Exercises RecoveryStore, which copies a main form's unsaved puzzle and word list into a folder
 * of its own under the state folder and offers such copies back on a later start. Each Program is
 * one running window with its own timer and store, while the fixture's clock, background runner,
 * state files and lock table are shared, so one test can run several programs side by side, kill
 * one and start another. A change reaches the store through Do, which calls Notice, and advancing
 * the fake clock fires the store's timer, which writes the copy. Kill destroys only the store,
 * leaving the copy and the form behind, and a later program's OfferCopies asks about copies whose
 * lock no running store holds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "commands/puzzle_commands.h"
#include "commands/recovery.h"
#include "commands/session.h"
#include "commands/word_list_commands.h"
#include "commands/word_list_editor_commands.h"
#include "fakes.h"
#include "files/recovery_header.h"
#include "files/word_list_file.h"
#include "model/undo_commands.h"
#include "model/word_list_editor.h"
#include "recovery_fakes.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

namespace fs = std::filesystem;

// The order of the offer's buttons; the indices below are what a test queues in dialogs.answers to
// pick one.
const std::vector<std::string> kRestoreButtons = {"Restore", "Discard", "Later"};
constexpr int kRestore = 0;
constexpr int kDiscard = 1;
constexpr int kLater = 2;

// Running programs, each a main form with its recovery store, sharing one clock, one
// background, the files and the locks of one state folder, as programs on one machine do.
class Recovery : public ::testing::Test {
  public:
    // Members are built in declaration order: the timer, then dialogs and surface for the form,
    // then the editor on the form. The store comes last, so it is destroyed before the form and
    // timer it uses; Startup runs before the store exists.
    struct Program {
        explicit Program(Recovery& t) : timer(t.time) {
            Startup(form, t.dir.path());
            // The services bundle the shared clock, background, files and locks with this
            // program's own timer; every program in a test uses the same Root.
            store = std::make_unique<RecoveryStore>(
                form, RecoveryServices{t.time, timer, t.background, t.files, t.locks}, t.Root());
        }
        // A change, then the store told of it, as the window tells it after each handler.
        template <typename F>
        void Do(F change) {
            change();
            store->Notice();
        }
        void Place(const std::string& word, const std::string& clue, int square, bool across) {
            Do([&] {
                // Squares count from 1 across a grid of 20 columns, each cell 250 units square,
                // and the click lands on the cell's centre: square 45 is column 4, row 2, so x =
                // 1125 and y = 625.
                form.MouseUpGrid(((square - 1) % 20) * 250 + 125, ((square - 1) / 20) * 250 + 125);
                if (across) {
                    form.ClickAcross();
                } else {
                    form.ClickDown();
                }
                // The clue is set before PlaceWord so the placed word carries it.
                form.ClueText = clue;
                form.PlaceWord(word);
            });
        }
        void TypeName(const std::string& name) {
            Do([&] {
                // The key press handler comes first and the new text after it, in the order the
                // window gets them when the user types.
                form.PuzzleNameKeyPress();
                form.PuzzleName = name;
            });
        }
        // A word added in the word list editor.
        void AddWord(const std::string& word, const std::string& clue) {
            Do([&] {
                // The editor is opened only for the first added word; later words go into the same
                // open editor.
                if (!editor.Visible) OpenWordListEditor(editor);
                editor.TxtAnswer = word;
                editor.TxtClue = clue;
                editor.ClickAdd();
            });
        }
        // The program ends without its exit routine, as a crash ends it.
        void Kill() { store.reset(); }
        // The exit routine, its prompts answered No unless told otherwise, and the end of the
        // program that follows it.
        ExitOutcome Exit(std::deque<int> answers = {kAnswerNo, kAnswerNo}) {
            // The dialogs hand out these answers in order, one per prompt; the default answers No
            // to the puzzle prompt and then No to the word list prompt.
            dialogs.answers = std::move(answers);
            const ExitOutcome outcome = ExitRoutine(form);
            // Notice after the routine lets the store see the state the exit left. End is called
            // only when the exit went ahead, and keepsUnsavedList tells it whether the word list
            // still holds unsaved work, as when its save dialog was cancelled.
            store->Notice();
            if (outcome) store->End(outcome.keepsUnsavedList);
            return outcome;
        }
        std::string Header() const {
            return ReadBytes(JoinPath(store->CopyFolder(), kRecoveryHeaderName));
        }
        // Empty when the header text does not parse, including when there is no copy.
        std::optional<RecoveryHeader> ParsedHeader() const { return ParseRecoveryHeader(Header()); }
        // False while the store has no copy folder, and also when the folder exists without a
        // header file.
        bool HasCopy() const {
            return !store->CopyFolder().empty() &&
                   fs::exists(JoinPath(store->CopyFolder(), kRecoveryHeaderName));
        }

        FakeTimer timer;
        FakeDialogs dialogs;
        RecordingSurface surface;
        MainForm form{dialogs, surface};
        WordListEditor editor{form};
        std::unique_ptr<RecoveryStore> store;
    };

    // All programs of a test share this folder under the temporary directory, whose path is also
    // the start folder given to Startup.
    std::string Root() const { return dir.File("state/tessagram/recovery"); }
    // The copies in the state folder: their folders.
    std::vector<std::string> CopyFolders() const {
        // Only folders are listed, sorted so tests can compare against exact vectors; other
        // entries of the root are left out.
        std::vector<std::string> folders;
        if (!fs::exists(Root())) return folders;
        for (const auto& entry : fs::directory_iterator(Root()))
            if (entry.is_directory()) folders.push_back(entry.path().string());
        std::sort(folders.begin(), folders.end());
        return folders;
    }
    // A word list file with these bytes, opened by the program.
    void OpenList(Program& p, const std::string& name, const std::string& bytes) {
        WriteBytes(dir.File(name), bytes);
        // The file is read from disk into the form; Notice afterwards makes the store see the
        // newly opened list.
        ASSERT_EQ(OpenWordListFile(p.form, dir.File(name), name), ReadOutcome::kRead);
        p.store->Notice();
    }

    // The shared fakes are fixture members, so they outlive every Program made inside a test body;
    // locks holds a reference to table, which is declared before it.
    TempDir dir;
    FakeClock time;
    FakeBackground background;
    LockTable table;
    FakeLocks locks{table};
    FakeStateFiles files;
};

// Two answer-and-clue pairs, so a list opened from it and given one more word holds 3 words.
constexpr const char* kAnimals = "\"ANT\",\"Small insect\"\r\n\"EMU\",\"Big bird\"\r\n";

TEST_F(Recovery, ACopyIsWrittenTwoSecondsAfterTheLastChangeAndNotBefore) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> changesAt;  // ms from the first change
        std::int64_t copiedAt;                // the first moment the copy exists
    };
    // The copy must appear exactly 2000 ms after the last change: for example at 1500 + 2000 =
    // 3500 when a second change comes at 1500.
    const Case cases[] = {
        {"one change", {0}, 2000},
        {"a second change puts the copy off", {0, 1500}, 3500},
        {"changes in a row", {0, 500, 1000, 1900}, 3900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(*this);
        std::int64_t at = 0;
        int n = 0;
        for (const std::int64_t change : c.changesAt) {
            // Advancing by the gap from the previous change keeps the times relative to the first
            // change, while the shared clock carries on from the previous case.
            time.Advance(change - at);
            at = change;
            p.TypeName("P" + std::to_string(++n));
        }
        // One millisecond before the due time there is no copy; the next millisecond brings it,
        // holding the latest name.
        time.Advance(c.copiedAt - 1 - at);
        EXPECT_FALSE(p.HasCopy());
        time.Advance(1);
        ASSERT_TRUE(p.HasCopy());
        EXPECT_EQ(p.ParsedHeader()->puzzleName, "P" + std::to_string(n));
        // Exit answering No removes this case's copy, so the next case starts with none.
        p.Exit();
    }
}

// The copy holds the puzzle as a save writes it, while the form keeps its words in the order
// they were placed, unnumbered, and its caption and flags.
TEST_F(Recovery, TheCopyHoldsWhatASaveWritesAndChangesNothingOfTheForm) {
    Program p(*this);
    p.Place("DOG", "Barks", 45, true);
    p.Place("CAT", "Meows", 3, false);
    p.Do([&] { p.form.DesignerName = "Ann"; });
    p.TypeName("Sunday");
    // The snapshot is taken before the copy is written. The byte comparison of Words below then
    // shows that writing the copy left the placed words unnumbered and in placing order.
    const PuzzleSnapshot before(p.form.puzzle, p.form.PuzzleCommandsEnabled);
    time.Advance(kRecoveryDelayMs);
    ASSERT_TRUE(p.HasCopy());
    EXPECT_EQ(p.form.puzzle.Words[0].WordText(), "DOG");
    EXPECT_EQ(p.form.puzzle.Words[0].Number, 0);
    EXPECT_EQ(p.form.puzzle.Words[1].WordText(), "CAT");
    EXPECT_EQ(std::memcmp(&before.Words, &p.form.puzzle.Words, sizeof before.Words), 0);
    EXPECT_TRUE(p.form.PuzzleChanged);
    EXPECT_FALSE(p.form.PuzzleSaved);
    EXPECT_EQ(p.form.Caption, "Tessagram");
    EXPECT_TRUE(p.dialogs.boxes.empty());

    const RecoveryHeader header = *p.ParsedHeader();
    // Equal to the clock's start because every change happened at 0 ms: the header keeps the time
    // of the last change, while the write itself ran 2 s later.
    EXPECT_EQ(header.changed, kDecember13At1042);
    EXPECT_EQ(header.puzzleName, "Sunday");
    EXPECT_EQ(header.designerName, "Ann");
    EXPECT_EQ(header.puzzleWords, 2);
    // No list was opened or edited, so the header has no list part.
    EXPECT_EQ(header.listFile, "");
    const std::string copied = ReadBytes(JoinPath(p.store->CopyFolder(), header.puzzleFile));
    // Saving the same form afterwards gives the reference bytes: the copy's puzzle file must be
    // byte for byte what a save writes.
    p.form.PuzzlePath = dir.File("sunday.tgp");
    SavePuzzle(p.form);
    ASSERT_TRUE(p.form.PuzzleSaved);
    EXPECT_EQ(copied, ReadBytes(dir.File("sunday.tgp")));
}

TEST_F(Recovery, TheFolderAndTheFilesAreTheUsersAlone) {
    Program p(*this);
    p.AddWord("GNU", "Antelope");
    p.Place("GNU", "Antelope", 1, true);
    time.Advance(kRecoveryDelayMs);
    ASSERT_TRUE(p.HasCopy());
    // Only the permission bits are compared; a failed stat is reported with its path.
    auto mode = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 0777;
    };
    // The recovery root and each copy folder are 0700, and every file in the copy is 0600.
    EXPECT_EQ(mode(Root()), 0700u);
    EXPECT_EQ(mode(p.store->CopyFolder()), 0700u);
    for (const auto& entry : fs::directory_iterator(p.store->CopyFolder())) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(mode(entry.path().string()), 0600u);
    }
    // Nothing was written in the start folder but the copy's own folder.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "state");
}

TEST_F(Recovery, ContinuousWorkIsCopiedAtLeastEveryThirtySeconds) {
    Program p(*this);
    std::vector<std::string> copiedNames;
    // A change every second keeps the 2 s delay from ever running out, so only the interval forces
    // copies. The check at the top of each pass sees what the previous Advance wrote, and a name
    // is recorded only when it differs from the last one recorded.
    for (int second = 0; second <= 65; ++second) {
        if (p.HasCopy()) {
            const std::string name = p.ParsedHeader()->puzzleName;
            if (copiedNames.empty() || copiedNames.back() != name) copiedNames.push_back(name);
        }
        p.TypeName("P" + std::to_string(second));
        time.Advance(1000);
    }
    // The copy at 30 s holds the changes up to 29 s; the one at 60 s those up to 59 s.
    EXPECT_EQ(copiedNames, (std::vector<std::string>{"P29", "P59"}));
}

// Each way that leaves nothing unsaved removes the copy.
TEST_F(Recovery, TheCopyGoesOnceNothingIsUnsaved) {
    struct Case {
        const char* name;
        std::function<void(Recovery&, Program&)> act;
    };
    // Each case starts from one placed word that has been copied, then leaves nothing unsaved in
    // its own way.
    const Case cases[] = {
        {"Save Puzzle",
         [](Recovery& t, Program& p) {
             p.Do([&] {
                 p.form.PuzzlePath = t.dir.File("saved.tgp");
                 SavePuzzle(p.form);
             });
         }},
        {"New, answering No",
         [](Recovery&, Program& p) {
             // New asks about the unsaved puzzle; No gives it up.
             p.dialogs.answers = {kAnswerNo};
             p.Do([&] { NewCommand(p.form); });
         }},
        {"undo back to the saved state",
         [](Recovery&, Program& p) { p.Do([&] { UndoCommand(p.form); }); }},
        {"Exit, answering No", [](Recovery&, Program& p) { EXPECT_TRUE(p.Exit({kAnswerNo})); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(*this);
        p.Place("OWL", "Hoots", 1, true);
        time.Advance(kRecoveryDelayMs);
        ASSERT_TRUE(p.HasCopy());
        c.act(*this, p);
        // Right after the act there is no copy and the root has no folders; a further full
        // interval shows no timer is left to write one again.
        EXPECT_FALSE(p.HasCopy());
        EXPECT_EQ(CopyFolders(), std::vector<std::string>{});
        // Nothing is written again later.
        time.Advance(kRecoveryIntervalMs);
        EXPECT_EQ(CopyFolders(), std::vector<std::string>{});
    }
}

TEST_F(Recovery, AWordListCopyGoesWithItsSaveOrTheEditorsWriteAndStaysWhenItsSaveIsCancelled) {
    {
        SCOPED_TRACE("Save Word List");
        Program p(*this);
        OpenList(p, "animals.tgl", kAnimals);
        p.AddWord("GNU", "Antelope");
        time.Advance(kRecoveryDelayMs);
        ASSERT_TRUE(p.HasCopy());
        EXPECT_EQ(p.ParsedHeader()->listTitle, "animals.tgl");
        // SaveWordList writes the list yet leaves WordListChanged set; the copy is removed all the
        // same.
        p.Do([&] { SaveWordList(p.form); });
        EXPECT_TRUE(p.form.WordListChanged);  // as it stays after a write
        EXPECT_FALSE(p.HasCopy());
    }
    {
        SCOPED_TRACE("the editor's Exit");
        Program p(*this);
        OpenList(p, "animals.tgl", kAnimals);
        p.AddWord("YAK", "Shaggy ox");
        time.Advance(kRecoveryDelayMs);
        ASSERT_TRUE(p.HasCopy());
        // Leaving the editor writes the list, and the copy goes as it does after the list's own
        // save.
        p.Do([&] { ExitWordListEditor(p.editor); });
        EXPECT_FALSE(p.HasCopy());
    }
    {
        SCOPED_TRACE("Exit, Yes to the word list prompt, then the save dialog cancelled");
        Program p(*this);
        p.Place("OWL", "Hoots", 1, true);
        p.AddWord("ELK", "Deer");  // a list without a file
        // Puzzle prompt No; word list prompt Yes; the save dialog is cancelled.
        const ExitOutcome outcome = p.Exit({kAnswerNo, kAnswerYes});
        ASSERT_TRUE(outcome);
        EXPECT_TRUE(outcome.keepsUnsavedList);
        // The latest state is written at once, without the puzzle given up at the prompt.
        ASSERT_TRUE(p.HasCopy());
        const RecoveryHeader header = *p.ParsedHeader();
        // Empty puzzleFile and listPath: the puzzle was answered No and the list was never saved
        // to a file; listWords counts the one added word.
        EXPECT_EQ(header.puzzleFile, "");
        EXPECT_EQ(header.listPath, "");
        EXPECT_EQ(header.listWords, 1);
        // Kill, not Exit: the exit routine has already run, and the copy stays as a crash leaves
        // it.
        p.Kill();
    }
}

TEST_F(Recovery, TheListIsWrittenAgainOnlyWhenItChanged) {
    Program p(*this);
    OpenList(p, "animals.tgl", kAnimals);
    p.AddWord("GNU", "Antelope");
    time.Advance(kRecoveryDelayMs);
    // The first copy writes the list once. The two later copies follow puzzle changes only, so the
    // puzzle count reaches 2 while the list count stays 1.
    EXPECT_EQ(files.WritesOf("list-"), 1);
    p.Place("GNU", "Antelope", 1, true);
    time.Advance(kRecoveryDelayMs);
    p.TypeName("Sunday");
    time.Advance(kRecoveryDelayMs);
    EXPECT_EQ(files.WritesOf("puzzle-"), 2);
    EXPECT_EQ(files.WritesOf("list-"), 1);
    // The copy's list file is the first one still, and the only list file in its folder.
    const RecoveryHeader header = *p.ParsedHeader();
    // Two words from the file plus GNU.
    EXPECT_EQ(header.listWords, 3);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(p.store->CopyFolder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Exactly the header, one puzzle file and one list file: earlier puzzle files are not left
    // beside the current one.
    EXPECT_EQ(names,
              (std::vector<std::string>{header.listFile, header.puzzleFile, kRecoveryHeaderName}));
    p.AddWord("YAK", "Shaggy ox");
    time.Advance(kRecoveryDelayMs);
    // A new word changes the list, so it is written a second time.
    EXPECT_EQ(files.WritesOf("list-"), 2);
    p.Exit();
}

TEST_F(Recovery, AFailedWriteKeepsThePreviousCopyAndIsToldOnce) {
    Program p(*this);
    p.Place("OWL", "Hoots", 1, true);
    time.Advance(kRecoveryDelayMs);
    ASSERT_TRUE(p.HasCopy());
    const std::string header = p.Header();
    const std::string puzzle =
        ReadBytes(JoinPath(p.store->CopyFolder(), p.ParsedHeader()->puzzleFile));

    // From here every write returns this result, so both copies due below fail.
    files.failWrites = FileResult{kDiskFull, "No space left on device"};
    p.Place("OX", "Ploughs", 41, true);
    time.Advance(kRecoveryDelayMs);
    p.TypeName("Two");
    time.Advance(kRecoveryDelayMs);
    // One message for both failures, giving the system's reason and the recovery root, in a box
    // with only an OK button.
    EXPECT_EQ(p.dialogs.Texts(), std::vector<std::string>{"Recovery copies cannot be written: "
                                                          "No space left on device (" +
                                                          Root() + ")"});
    EXPECT_EQ(p.dialogs.boxes[0].style, kOkOnly);
    // The work goes on, and the copy is the one before the failures.
    EXPECT_EQ(p.form.puzzle.WordCount, 2);
    // The header and the puzzle file are still those of the copy made before the failures.
    EXPECT_EQ(p.Header(), header);
    EXPECT_EQ(ReadBytes(JoinPath(p.store->CopyFolder(), p.ParsedHeader()->puzzleFile)), puzzle);

    // Once the disk takes writes again, the next change is copied.
    files.failWrites.reset();
    p.TypeName("Three");
    time.Advance(kRecoveryDelayMs);
    EXPECT_EQ(p.ParsedHeader()->puzzleName, "Three");
    // Two words: the OX placed while writes failed is in the new copy.
    EXPECT_EQ(p.ParsedHeader()->puzzleWords, 2);
    // Still a single box: the earlier failure report is not repeated.
    EXPECT_EQ(p.dialogs.boxes.size(), 1u);
    p.Exit();
}

TEST_F(Recovery, AStaleCopyIsOfferedAndALiveOneIsNot) {
    Program first(*this);
    first.Place("OWL", "Hoots", 1, true);
    time.Advance(kRecoveryDelayMs);
    ASSERT_TRUE(first.HasCopy());
    {
        SCOPED_TRACE("the first program runs");
        Program second(*this);
        // The first program's store still holds its copy's lock, so the second finds nothing to
        // offer and shows no box; its exit leaves that copy alone.
        second.store->OfferCopies();
        EXPECT_TRUE(second.dialogs.boxes.empty());
        EXPECT_TRUE(first.HasCopy());
        second.Exit();
        EXPECT_TRUE(first.HasCopy());
    }
    // Killing the first frees its lock, which makes its copy stale for the third.
    first.Kill();
    Program third(*this);
    third.store->OfferCopies();
    ASSERT_EQ(third.dialogs.boxes.size(), 1u);
    const FakeDialogs::Box& box = third.dialogs.boxes[0];
    // Untitled because no name was typed, and one word counted.
    EXPECT_EQ(box.text,
              "Tessagram ended without saving. Restore the untitled puzzle (1 word), last changed "
              "13 Dec 2026 10:42?");
    EXPECT_EQ(box.buttons, kRestoreButtons);
    // Restore is the default button.
    EXPECT_EQ(box.defaultButton, kRestore);
    EXPECT_EQ(box.title, "TESSAGRAM");
    EXPECT_EQ(box.style, kIconQuestion);
    // Closed without an answer: kept for the next start, as Later keeps it.
    EXPECT_EQ(CopyFolders().size(), 1u);
    // Exiting the third leaves the unanswered copy in place.
    third.Exit();
    EXPECT_EQ(CopyFolders().size(), 1u);
}

TEST_F(Recovery, TheQuestionNamesWhatTheCopyHolds) {
    struct Case {
        const char* name;
        std::function<void(Recovery&, Program&)> work;
        const char* question;
    };
    // A puzzle is named by its name, or by its file name when the name is empty. A list is named
    // by its title with "(changed)", or as not yet saved when it has no file. A name held as a
    // single Latin-1 byte is shown in its UTF-8 form.
    const Case cases[] = {
        {"a named puzzle and a changed list",
         [](Recovery& t, Program& p) {
             t.OpenList(p, "animals.tgl", kAnimals);
             p.AddWord("GNU", "Antelope");
             p.Place("ANT", "Small", 1, true);
             p.Place("EMU", "Bird", 41, true);
             p.TypeName("Sunday");
         },
         "Tessagram ended without saving. Restore the puzzle Sunday (2 words) and the word list "
         "animals.tgl (changed), last changed 13 Dec 2026 10:42?"},
        {"a list not yet saved", [](Recovery&, Program& p) { p.AddWord("GNU", "Antelope"); },
         "Tessagram ended without saving. Restore the word list not yet saved, last changed 13 "
         "Dec 2026 10:42?"},
        {"a puzzle without a name that has a file",
         [](Recovery& t, Program& p) {
             p.Place("ANT", "Small", 1, true);
             // The puzzle is saved to a file and its name then cleared through Do, so the file
             // name is all that can name it.
             p.form.PuzzlePath = t.dir.File("p7.tgp");
             SavePuzzle(p.form);
             p.Do([&] { p.form.PuzzleName.clear(); });
             p.Place("EMU", "Bird", 41, true);
         },
         "Tessagram ended without saving. Restore the puzzle p7.tgp (2 words), last changed 13 "
         "Dec 2026 10:42?"},
        {"a name typed in characters of its own",
         [](Recovery&, Program& p) {
             p.Do([&] {
                 p.form.PuzzleNameKeyPress();
                 p.form.PuzzleName = "Caf\xe9";
             });
         },
         "Tessagram ended without saving. Restore the puzzle Caf\xc3\xa9 (0 words), last changed "
         "13 Dec 2026 10:42?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Program lost(*this);
            c.work(*this, lost);
            time.Advance(kRecoveryDelayMs);
            ASSERT_TRUE(lost.HasCopy());
            // Killed with its copy on disk; the next program, answering Discard, must leave the
            // root empty.
            lost.Kill();
        }
        Program next(*this);
        next.dialogs.answers = {kDiscard};
        next.store->OfferCopies();
        EXPECT_EQ(next.dialogs.Texts(), std::vector<std::string>{c.question});
        EXPECT_EQ(CopyFolders(), std::vector<std::string>{});
        next.Exit();
    }
}

// Restore puts the work back as unsaved changes to its own files: Save then writes what the
// lost program's save would have written.
TEST_F(Recovery, RestoreGivesBackThePuzzleAndTheListAsUnsavedChanges) {
    Program lost(*this);
    OpenList(lost, "animals.tgl", kAnimals);
    lost.AddWord("GNU", "Antelope");
    lost.AddWord("ZEBU", "Humped ox");
    lost.Place("ANT", "Small insect", 22, true);
    lost.Place("ZEBU", "Humped ox", 3, false);
    lost.Place("EMU", "Big bird", 63, true);
    lost.Do([&] { lost.form.DesignerName = "Ann Lee"; });
    // The puzzle is saved with three words before EMU is removed and GNU placed, so the copy must
    // carry the later state rather than the saved file.
    lost.form.PuzzlePath = dir.File("Sunday.tgp");
    SavePuzzle(lost.form);
    lost.Do([&] { lost.form.RemoveWordAtCursor(); });  // EMU goes again
    lost.Place("GNU", "Antelope", 101, false);
    lost.TypeName("Sunday best");
    time.Advance(kRecoveryDelayMs);
    ASSERT_TRUE(lost.HasCopy());
    // Only the store is gone; the killed program's form still holds its work.
    lost.Kill();
    // What the lost program's saves would have written, kept aside.
    MainForm& was = lost.form;
    // The killed form is saved to other files, giving the bytes the lost program's own saves would
    // have written.
    was.PuzzlePath = dir.File("expected.tgp");
    SavePuzzle(was);
    ASSERT_TRUE(WriteWordList(was, dir.File("expected.tgl")));

    Program p(*this);
    // The new program opens the list from its file, which the lost program never saved, before the
    // restore replaces its contents.
    OpenList(p, "animals.tgl", ReadBytes(dir.File("animals.tgl")));
    p.dialogs.answers = {kRestore};
    p.store->OfferCopies();
    ASSERT_EQ(p.dialogs.boxes.size(), 1u);
    MainForm& f = p.form;
    // Restore brings back the puzzle's path, caption and names and sets both changed flags, so the
    // work counts as unsaved.
    EXPECT_EQ(f.PuzzlePath, dir.File("Sunday.tgp"));
    EXPECT_EQ(f.Caption, "Tessagram     " + dir.File("Sunday.tgp"));
    EXPECT_EQ(f.PuzzleName, "Sunday best");
    EXPECT_EQ(f.DesignerName, "Ann Lee");
    EXPECT_TRUE(f.PuzzleChanged);
    EXPECT_TRUE(f.PuzzleCommandsEnabled);
    EXPECT_EQ(f.WordListPath, dir.File("animals.tgl"));
    EXPECT_EQ(f.LblWordFile, "animals.tgl");
    EXPECT_TRUE(f.WordListChanged);
    // Square by square, the letters match those of the killed form.
    for (int n = 1; n <= kSquares; ++n)
        EXPECT_EQ(f.puzzle.Cells[n].Letter, was.puzzle.Cells[n].Letter) << "square " << n;
    // Four words, the two of the file plus GNU and ZEBU, each with the clue stored for it.
    ASSERT_EQ(f.List1.Count(), 4);
    for (int i = 0; i < f.List1.Count(); ++i) {
        EXPECT_EQ(f.List1.Text(i), was.List1.Text(i));
        EXPECT_EQ(f.ListClues[f.List1.ItemData(i)], was.ListClues[was.List1.ItemData(i)]);
    }
    // Exit asks as it would have.
    p.dialogs.answers = {kAnswerCancel};
    // Cancel at the first prompt shows it is the puzzle prompt, which appears because the puzzle
    // counts as changed.
    EXPECT_FALSE(ExitRoutine(f));
    EXPECT_EQ(p.dialogs.boxes.back().text, kPuzzlePromptText);
    SavePuzzle(f);
    ASSERT_TRUE(f.PuzzleSaved);
    EXPECT_EQ(ReadBytes(dir.File("Sunday.tgp")), ReadBytes(dir.File("expected.tgp")));
    EXPECT_EQ(SaveWordList(f), SaveOutcome::kWritten);
    EXPECT_EQ(ReadBytes(dir.File("animals.tgl")), ReadBytes(dir.File("expected.tgl")));
    // With both saved, Notice lets the store see nothing is unsaved, and the restored copy is
    // gone.
    p.store->Notice();
    EXPECT_EQ(CopyFolders(), std::vector<std::string>{});
}

TEST_F(Recovery, UndoAfterARestoreNeverCallsThePuzzleSaved) {
    {
        Program lost(*this);
        lost.Place("OWL", "Hoots", 1, true);
        time.Advance(kRecoveryDelayMs);
        lost.Kill();
    }
    Program p(*this);
    p.dialogs.answers = {kRestore};
    p.store->OfferCopies();
    // One more word and its undo: the count returns to 1, yet PuzzleChanged stays true, since
    // undoing back to the restored state does not count as saved.
    p.Place("OX", "Ploughs", 41, true);
    p.Do([&] { UndoCommand(p.form); });
    EXPECT_EQ(p.form.puzzle.WordCount, 1);
    EXPECT_TRUE(p.form.PuzzleChanged);
}

TEST_F(Recovery, TheRestoredCopyGoesOnceTheProgramsOwnCopyHoldsItsWork) {
    {
        Program lost(*this);
        lost.Place("OWL", "Hoots", 1, true);
        time.Advance(kRecoveryDelayMs);
        lost.Kill();
    }
    // The killed program's one folder, kept to check when it is removed.
    const std::vector<std::string> lostFolders = CopyFolders();
    ASSERT_EQ(lostFolders.size(), 1u);
    Program p(*this);
    p.dialogs.answers = {kRestore};
    p.store->OfferCopies();
    // Until its own copy is written, the restored one is kept; a failed write keeps it too.
    files.failWrites = FileResult{kDiskFull, "No space left on device"};
    // Whatever falls due in this delay fails, and the restored folder must still hold its header.
    time.Advance(kRecoveryDelayMs);
    EXPECT_TRUE(fs::exists(JoinPath(lostFolders[0], kRecoveryHeaderName)));
    files.failWrites.reset();
    p.TypeName("Again");
    time.Advance(kRecoveryDelayMs);
    // Once this program's own copy is written, its folder is the only one left.
    EXPECT_EQ(CopyFolders(), std::vector<std::string>{p.store->CopyFolder()});
    // Its lock was let go with it: the next program finds nothing stale to take over.
    EXPECT_EQ(table.held, std::set<std::string>{p.store->CopyFolder() + ".lock"});
    p.Exit();
}

TEST_F(Recovery, LaterKeepsDiscardRemovesAndAfterARestoreTheOthersWait) {
    // Two killed programs a minute apart, so their copies have different changed times and can be
    // ordered.
    for (const char* name : {"Older", "Newer"}) {
        Program lost(*this);
        lost.TypeName(name);
        time.Advance(kRecoveryDelayMs);
        lost.Kill();
        time.Advance(60000);
    }
    {
        SCOPED_TRACE("Later, Later");
        Program p(*this);
        // Later to both keeps both, and nothing is restored into the form.
        p.dialogs.answers = {kLater, kLater};
        p.store->OfferCopies();
        ASSERT_EQ(p.dialogs.boxes.size(), 2u);
        // Newest first.
        EXPECT_NE(p.dialogs.boxes[0].text.find("Newer"), std::string::npos);
        EXPECT_NE(p.dialogs.boxes[1].text.find("Older"), std::string::npos);
        EXPECT_EQ(p.form.PuzzleName, "");
        p.Exit();
        EXPECT_EQ(CopyFolders().size(), 2u);
    }
    {
        SCOPED_TRACE("Restore the newer: the older is not asked about");
        Program p(*this);
        // Restore on the first box, the newer copy, and no second box follows. Killing before a
        // copy of its own is written leaves the restored copy in place, so both remain.
        p.dialogs.answers = {kRestore};
        p.store->OfferCopies();
        EXPECT_EQ(p.dialogs.boxes.size(), 1u);
        EXPECT_EQ(p.form.PuzzleName, "Newer");
        p.Kill();
    }
    {
        SCOPED_TRACE("The next start offers both again: Discard the older");
        Program p(*this);
        // Later for the newer, Discard for the older.
        p.dialogs.answers = {kLater, kDiscard};
        p.store->OfferCopies();
        ASSERT_EQ(p.dialogs.boxes.size(), 2u);
        EXPECT_NE(p.dialogs.boxes[1].text.find("Older"), std::string::npos);
        p.Exit();
    }
    Program last(*this);
    last.store->OfferCopies();
    // Only the newer is left to offer.
    ASSERT_EQ(last.dialogs.boxes.size(), 1u);
    EXPECT_NE(last.dialogs.boxes[0].text.find("Newer"), std::string::npos);
    last.Exit();
}

TEST_F(Recovery, RestoreAsksFirstAboutTheWorkThatStartUpLeftUnsaved) {
    struct Case {
        const char* name;
        std::function<void(Program&)> lostWork;
        std::function<void(Program&)> ownWork;
        const char* prompt;
    };
    // In each case the lost copy and this program's own unsaved work are of the same kind. The
    // restore must therefore first show the prompt for that kind: the puzzle prompt for a puzzle,
    // the word list prompt for a list.
    const Case cases[] = {
        {"the puzzle", [](Program& p) { p.TypeName("Lost"); },
         [](Program& p) { p.Place("OWL", "Hoots", 1, true); }, kPuzzlePromptText},
        {"the word list", [](Program& p) { p.AddWord("GNU", "Antelope"); },
         [](Program& p) { p.AddWord("YAK", "Shaggy ox"); }, kWordListPromptText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Program lost(*this);
            c.lostWork(lost);
            time.Advance(kRecoveryDelayMs);
            lost.Kill();
        }
        Program p(*this);
        c.ownWork(p);
        // The puzzle and the formatted list are captured before the offer, to show that Cancel
        // changes neither.
        const PuzzleSnapshot before(p.form.puzzle, p.form.PuzzleCommandsEnabled);
        const std::string list = FormatWordList(p.form.List1, p.form.ListClues);
        // Restore, then Cancel at the prompt: nothing changes and the copy stays.
        p.dialogs.answers = {kRestore, kAnswerCancel};
        p.store->OfferCopies();
        ASSERT_EQ(p.dialogs.boxes.size(), 2u);
        EXPECT_EQ(p.dialogs.boxes[1].text, c.prompt);
        EXPECT_EQ(p.form.puzzle.WordCount, before.WordCount);
        EXPECT_EQ(p.form.PuzzleName, "");
        EXPECT_EQ(FormatWordList(p.form.List1, p.form.ListClues), list);
        // Exit with No gives up this program's own work; the lost copy stays for q.
        EXPECT_TRUE(p.Exit());
        Program q(*this);
        q.dialogs.answers = {kRestore};
        q.store->OfferCopies();
        EXPECT_EQ(q.dialogs.boxes.size(), 1u);
        // q has no work of its own, so the restore goes through without a prompt and leaves
        // unsaved work; exiting it with No removes every folder.
        EXPECT_TRUE(q.form.PuzzleChanged || q.form.WordListChanged);
        q.Exit();
        EXPECT_EQ(CopyFolders(), std::vector<std::string>{});
    }
}

TEST_F(Recovery, TwoProgramsSideBySideKeepACopyEach) {
    Program a(*this);
    Program b(*this);
    a.TypeName("A");
    b.TypeName("B");
    // One delay after both changes, each store has written its own copy in a folder of its own.
    time.Advance(kRecoveryDelayMs);
    ASSERT_TRUE(a.HasCopy());
    ASSERT_TRUE(b.HasCopy());
    EXPECT_NE(a.store->CopyFolder(), b.store->CopyFolder());
    EXPECT_EQ(a.ParsedHeader()->puzzleName, "A");
    EXPECT_EQ(b.ParsedHeader()->puzzleName, "B");
    a.Exit();
    EXPECT_FALSE(a.HasCopy());
    // The first program's exit removes only its own copy.
    EXPECT_EQ(CopyFolders(), std::vector<std::string>{b.store->CopyFolder()});
    b.Exit();
}

TEST_F(Recovery, ACopyThatCannotBeReadIsNamedAndKept) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder, const RecoveryHeader& header)> damage;
    };
    // Each case damages one part of a good copy: the header cut short, the puzzle file removed,
    // the puzzle file cut to one 84-byte record, or the list file left with an answer whose clue
    // is missing.
    const Case cases[] = {
        {"a header that is no header",
         [](const std::string& folder, const RecoveryHeader&) {
             WriteBytes(JoinPath(folder, kRecoveryHeaderName), "Tessagram recovery copy\nchanged");
         }},
        {"the puzzle file gone",
         [](const std::string& folder, const RecoveryHeader& h) {
             fs::remove(JoinPath(folder, h.puzzleFile));
         }},
        {"a puzzle file without its trailer",
         [](const std::string& folder, const RecoveryHeader& h) {
             const std::string path = JoinPath(folder, h.puzzleFile);
             WriteBytes(path, ReadBytes(path).substr(0, 84));
         }},
        {"a list file cut inside a pair",
         [](const std::string& folder, const RecoveryHeader& h) {
             WriteBytes(JoinPath(folder, h.listFile), "\"ANT\"\r\n\"Small\"\r\n\"EMU\"\r\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder;
        {
            Program lost(*this);
            // A word in the list and on the grid, so the copy has both a puzzle file and a list
            // file for the damage to hit.
            lost.AddWord("GNU", "Antelope");
            lost.Place("GNU", "Antelope", 1, true);
            time.Advance(kRecoveryDelayMs);
            ASSERT_TRUE(lost.HasCopy());
            folder = lost.store->CopyFolder();
            c.damage(folder, *lost.ParsedHeader());
            lost.Kill();
        }
        Program p(*this);
        p.store->OfferCopies();
        // The one message names the folder; nothing is loaded into the form, and the copy is kept.
        EXPECT_EQ(p.dialogs.Texts(),
                  std::vector<std::string>{"The recovery copy " + folder + " cannot be read."});
        EXPECT_EQ(p.form.puzzle.WordCount, 0);
        p.Exit();
        EXPECT_EQ(CopyFolders(), std::vector<std::string>{folder});
        // Removed here so the next case finds no copy but its own.
        fs::remove_all(folder);
    }
}

// A command that waits for an answer may hold a state half-changed: the copy waits for it.
TEST_F(Recovery, NoCopyIsTakenWhileACommandWaitsForAnAnswer) {
    Program p(*this);
    bool waiting = true;
    // While this hook returns true the store holds back its copy, and a full interval passes
    // without one.
    p.store->CommandUnderWay = [&waiting] { return waiting; };
    p.TypeName("Half");
    time.Advance(kRecoveryIntervalMs);
    EXPECT_FALSE(p.HasCopy());
    waiting = false;
    // Once the hook returns false, the retry delay is enough for the copy, which holds the name
    // typed during the wait.
    time.Advance(kRecoveryRetryMs);
    ASSERT_TRUE(p.HasCopy());
    EXPECT_EQ(p.ParsedHeader()->puzzleName, "Half");
    p.Exit();
}

// A write that fell due while another was under way follows it, with the newer work.
TEST_F(Recovery, AChangeDuringAWriteIsCopiedAfterIt) {
    Program p(*this);
    // Held work waits in the background queue until RunAll.
    background.hold = true;
    p.TypeName("First");
    time.Advance(kRecoveryDelayMs);
    // The first copy's write is queued and has not run yet.
    EXPECT_EQ(background.Waiting(), 1u);
    p.TypeName("Second");
    time.Advance(kRecoveryDelayMs);
    EXPECT_EQ(background.Waiting(), 1u);  // the second waits for the first
    background.hold = false;
    // Running the queue completes the first write and then the one that fell due behind it, so the
    // header ends with the newer name.
    background.RunAll();
    EXPECT_EQ(p.ParsedHeader()->puzzleName, "Second");
    p.Exit();
}

}  // namespace
}  // namespace tg::test
