#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "fakes.h"
#include "files/word_list_commands.h"
#include "files/word_list_file.h"
#include "form_fixture.h"
#include "platform/file_io.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

std::vector<std::string> Fields(std::string_view bytes) {
    FieldReader reader(bytes);
    std::vector<std::string> fields;
    std::string field;
    while (!reader.AtEnd() && reader.Next(field)) fields.push_back(field);
    return fields;
}

TEST(FieldReader, SplitsFields) {
    using V = std::vector<std::string>;
    const std::pair<std::string, V> cases[] = {
        {"\"CAT\"\r\n\"Small, furry\"\r\n", {"CAT", "Small, furry"}},
        {"\"CAT\",\"Pet\"\r\n\"DOG\",\"Barks\"\r\n", {"CAT", "Pet", "DOG", "Barks"}},
        {"  plain  ,  text here \r\n", {"plain", "text here"}},
        {"\"A\"\r\n\r\n\"B\"\r\n", {"A", "", "B"}},  // an empty line is one empty field
        {"\"A\"junk,\"B\"\n", {"A", "B"}},           // after the closing quote: dropped
        {"\"A\"\r\"B\"", {"A", "B"}},                // lone CR, no final line end
        {"\"open quote to the end", {"open quote to the end"}},
        {"\"\xe9t\xe9\"\r\n", {"\xe9t\xe9"}},  // Latin-1 bytes kept
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(Fields(bytes), expected) << bytes;
}

TEST(FieldReader, NothingLeftIsAnError) {
    FieldReader reader("\"A\"\r\n");
    std::string field;
    EXPECT_TRUE(reader.Next(field));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Next(field));
}

TEST(ParseWordList, BothLayoutsGiveTheSamePairs) {
    const auto oneField = ParseWordList("\"CAT\"\r\n\"Pet, small\"\r\n\"DOG\"\r\n\"Barks\"\r\n");
    const auto onePair = ParseWordList("\"CAT\",\"Pet, small\"\r\n\"DOG\",\"Barks\"\r\n");
    for (const auto* parsed : {&oneField, &onePair}) {
        EXPECT_EQ(parsed->error, 0);
        ASSERT_EQ(parsed->pairs.size(), 2u);
        EXPECT_EQ(parsed->pairs[0].word, "CAT");
        EXPECT_EQ(parsed->pairs[0].clue, "Pet, small");
        EXPECT_EQ(parsed->pairs[1].clue, "Barks");
    }
}

TEST(ParseWordList, AWordWithoutClueFailsAndKeepsThePairsBefore) {
    const auto parsed = ParseWordList("\"CAT\",\"Pet\"\r\n\"DOG\"\r\n");
    EXPECT_EQ(parsed.error, 62);
    ASSERT_EQ(parsed.pairs.size(), 1u);
    EXPECT_EQ(parsed.pairs[0].word, "CAT");
    EXPECT_EQ(ParseWordList("").pairs.size(), 0u);
    EXPECT_EQ(ParseWordList("").error, 0);
}

class WordListFiles : public FormTest {
  protected:
    void UseList(const std::string& name, const std::string& bytes) {
        WriteBytes(dir.File(name), bytes);
        form.WordListPath = dir.File(name);
        form.WordFileTitle = name;
    }
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (int i = 0; i < form.List1.Count(); ++i) words.emplace_back(form.List1.Text(i));
        return words;
    }
    std::string ClueOf(int i) const {
        return std::string(form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))]);
    }

    TempDir dir;
};

TEST_F(WordListFiles, ReadSortsTheWordsAndKeepsEachClue) {
    UseList(
        "zoo.tgl",
        "\"ZEBRA\",\"Striped\"\r\n\"ant\",\"Small\"\r\n\"EMU\",\"Bird\"\r\n\"ant\",\"Again\"\r\n");
    ReadWordList(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "ant", "EMU", "ZEBRA"}));
    EXPECT_EQ(ClueOf(0), "Small");
    EXPECT_EQ(ClueOf(1), "Again");
    EXPECT_EQ(ClueOf(2), "Bird");
    EXPECT_EQ(form.ClueCount, 4);
    EXPECT_EQ(form.LblWordFile, "zoo.tgl");
}

TEST_F(WordListFiles, ReadErrorsShowTheReaderMessage) {
    form.StoreClue(0, "old clue");
    form.List1.Add("OLD", 0);
    form.ClueCount = 1;
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {dir.File("missing.tgl"), dir.File("missing.tgl") + "\rFile not found."},
        {dir.File("none/missing.tgl"), dir.File("none/missing.tgl") + "\rPath not found."},
        {dir.path(), "An unexpected error occured with this file."},
    };
    for (const Case& c : cases) {
        dialogs.boxes.clear();
        form.WordListPath = c.path;
        ReadWordList(form);
        ASSERT_EQ(dialogs.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Words(), std::vector<std::string>{"OLD"});
        EXPECT_EQ(form.ClueCount, 1);
        EXPECT_EQ(form.LblWordFile, "");
    }
}

TEST_F(WordListFiles, AFileCutShortKeepsThePairsReadBefore) {
    UseList("cut.tgl", "\"B\",\"bee\"\r\n\"A\",\"ay\"\r\n\"C\"\r\n");
    ReadWordList(form);
    ASSERT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0],
              dir.File("cut.tgl") +
                  "\rAn error occured while reading from this file.\rThe file may "
                  "have been corrupted at some time.");
    EXPECT_EQ(Words(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ClueOf(1), "bee");
}

TEST_F(WordListFiles, ListsOfAnySizeAreReadWhole) {
    std::string bytes;
    const int count = 40000;
    for (int i = 0; i < count; ++i)
        bytes += "\"W" + std::to_string(i) + "\",\"clue " + std::to_string(i) + "\"\r\n";
    UseList("big.tgl", bytes);
    ReadWordList(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    ASSERT_EQ(form.List1.Count(), count);
    EXPECT_EQ(form.ClueCount, count);
    for (int i = 0; i < count; i += 997) {
        EXPECT_EQ(ClueOf(i), "clue " + std::string(form.List1.Text(i).substr(1))) << i;
    }
}

TEST_F(WordListFiles, WriteUsesOneFieldALineInListOrder) {
    UseList("zoo.tgl", "\"ZEBRA\",\"Striped\"\r\n\"ANT\",\"Small, busy\"\r\n");
    ReadWordList(form);
    form.StoreClue(form.ClueCount, "Bird");
    form.List1.Add("EMU", form.ClueCount++);
    ASSERT_TRUE(WriteWordList(form, dir.File("out.tgl")));
    EXPECT_EQ(ReadBytes(dir.File("out.tgl")),
              "\"ANT\"\r\n\"Small, busy\"\r\n\"EMU\"\r\n\"Bird\"\r\n\"ZEBRA\"\r\n\"Striped\"\r\n");
    form.List1.Clear();
    ASSERT_TRUE(WriteWordList(form, dir.File("empty.tgl")));
    EXPECT_EQ(ReadBytes(dir.File("empty.tgl")), "");
}

TEST_F(WordListFiles, OpenWordFileStartsANewListForANewName) {
    form.List1.Add("OLD", 0);
    dialogs.fileAnswers.push_back(FileChoice{dir.File("fresh"), "fresh"});
    std::vector<bool> hourglass;
    form.SetHourglass = [&](bool on) { hourglass.push_back(on); };
    OpenWordFile(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(FileExists(dir.File("fresh.tgl")));
    EXPECT_EQ(form.List1.Count(), 0);
    EXPECT_EQ(form.WordListPath, dir.File("fresh.tgl"));
    EXPECT_EQ(form.LblWordFile, "fresh.tgl");
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
}

TEST_F(WordListFiles, OpenWordFileCancelledChangesNothing) {
    form.WordListPath = "/a/b.tgl";
    form.List1.Add("OLD", 0);
    OpenWordFile(form);
    EXPECT_EQ(form.WordListPath, "/a/b.tgl");
    EXPECT_EQ(form.List1.Count(), 1);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
}

TEST_F(WordListFiles, OpenWordFileThatCannotCreateTheFileSaysSo) {
    form.WordListPath = "/a/b.tgl";
    form.WordFileTitle = "b.tgl";
    dialogs.fileAnswers.push_back(FileChoice{dir.File("no/such/new.tgl"), "new.tgl"});
    OpenWordFile(form);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text.rfind(
                  dir.File("no/such/new.tgl") + "\rThis file could not be created: ", 0),
              0u);
    EXPECT_EQ(form.WordListPath, "/a/b.tgl");
    EXPECT_EQ(form.WordFileTitle, "b.tgl");
}

TEST_F(WordListFiles, SaveWordListAsksForANameOnlyWithoutAFile) {
    form.StoreClue(0, "Pet");
    form.List1.Add("CAT", 0);
    SaveWordList(form);  // no file, dialog cancelled
    EXPECT_EQ(form.WordListPath, "");
    EXPECT_EQ(form.LblWordFile, "");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Save Words List");

    dialogs.fileAnswers.push_back(FileChoice{dir.File("pets.txt"), "pets.txt"});
    EXPECT_EQ(SaveWordList(form), SaveOutcome::kWritten);
    EXPECT_EQ(form.WordListPath, dir.File("pets.tgl"));
    EXPECT_EQ(form.LblWordFile, "pets.tgl");
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")), "\"CAT\"\r\n\"Pet\"\r\n");

    form.List1.Add("ANT", 0);
    EXPECT_EQ(SaveWordList(form), SaveOutcome::kWritten);  // no second dialog
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")), "\"ANT\"\r\n\"Pet\"\r\n\"CAT\"\r\n\"Pet\"\r\n");
}

TEST_F(WordListFiles, SaveWordListAsReplacesAnExistingFileAndAFailureKeepsRunning) {
    form.StoreClue(0, "Pet");
    form.List1.Add("CAT", 0);
    WriteBytes(dir.File("old.tgl"), "\"X\",\"Y\"\r\n");
    dialogs.fileAnswers.push_back(FileChoice{dir.File("old.tgl"), "old.tgl"});
    EXPECT_EQ(SaveWordListAs(form), SaveOutcome::kWritten);
    EXPECT_EQ(ReadBytes(dir.File("old.tgl")), "\"CAT\"\r\n\"Pet\"\r\n");

    dialogs.fileAnswers.push_back(FileChoice{dir.File("gone/new.tgl"), "new.tgl"});
    EXPECT_EQ(SaveWordListAs(form), SaveOutcome::kFailed);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text.rfind(
                  dir.File("gone/new.tgl") + "\rThis file could not be written: ", 0),
              0u);
    EXPECT_EQ(form.LblWordFile, "old.tgl");
    // The failed write leaves the list under its old name, so the next save goes there.
    EXPECT_EQ(form.WordListPath, dir.File("old.tgl"));
    EXPECT_EQ(form.WordFileTitle, "old.tgl");
    form.List1.Add("DOG", 0);
    EXPECT_EQ(SaveWordList(form), SaveOutcome::kWritten);
    EXPECT_EQ(ReadBytes(dir.File("old.tgl")), "\"CAT\"\r\n\"Pet\"\r\n\"DOG\"\r\n\"Pet\"\r\n");
}

// Open Word File names the new file only when its words came in: a file that cannot be
// read, or is refused unread, leaves the old list under its old name; a file cut short
// keeps the pairs before the cut and names that file.
TEST_F(WordListFiles, OpenWordFileThatCannotBeReadKeepsTheOldListUnderItsName) {
    ASSERT_EQ(::mkfifo(dir.File("pipe.tgl").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.tgl"));
    WriteBytes(dir.File("cut.tgl"), "\"B\",\"bee\"\r\n\"C\"\r\n");
    const std::string damaged =
        "\rAn error occured while reading from this file.\rThe file may have been corrupted "
        "at some time.";
    struct Case {
        std::string name;
        std::vector<std::string> words;  // the list afterwards
        bool named;                      // the list then names the chosen file
    };
    const Case cases[] = {
        {"pipe.tgl", {"OLD"}, false},
        {"zero.tgl", {"OLD"}, false},
        {"cut.tgl", {"B"}, true},
    };
    for (const Case& c : cases) {
        UseList("old.tgl", "\"OLD\",\"old clue\"\r\n");
        ReadWordList(form);
        dialogs.boxes.clear();
        dialogs.fileAnswers.push_back(FileChoice{dir.File(c.name), c.name});
        OpenWordFile(form);
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{dir.File(c.name) + damaged}) << c.name;
        EXPECT_EQ(Words(), c.words) << c.name;
        EXPECT_EQ(form.WordListPath, dir.File(c.named ? c.name : "old.tgl")) << c.name;
        EXPECT_EQ(form.WordFileTitle, c.named ? c.name : "old.tgl") << c.name;
        EXPECT_EQ(form.LblWordFile, c.named ? c.name : "old.tgl") << c.name;
    }
}

TEST_F(WordListFiles, TheLabelShowsTheFileTitleAsLatin1) {
    const std::string utf8 = "W\xc3\xb6rter.tgl";
    WriteBytes(dir.File(utf8), "\"CAT\",\"Pet\"\r\n");
    dialogs.fileAnswers.push_back(FileChoice{dir.File(utf8), utf8});
    OpenWordFile(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.WordFileTitle, utf8);  // the file's own name stays bytes
    EXPECT_EQ(form.LblWordFile, "W\xf6rter.tgl");
}

}  // namespace
}  // namespace tg::test
