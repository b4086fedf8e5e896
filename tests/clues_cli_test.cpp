// tessagram --clues, run as a script would run it, on a small dictionary named by
// TESSAGRAM_WORDNET.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "mini_wordnet.h"
#include "run_program.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// The exact text the program must print when TESSAGRAM_WORDNET names no dictionary; the last
// failure test compares the whole error stream to it.
constexpr const char* kNoDictionary =
    "tessagram: The English dictionary (WordNet) is not installed. Install Debian's "
    "wordnet-base package.\n";

// Each test gets its own temporary folder holding a small dictionary in a "wordnet" subfolder,
// with TESSAGRAM_WORDNET pointed at it, so the program started by RunProgram reads that dictionary
// and the clues quoted below come from it.
class CluesCommandLine : public ::testing::Test {
  protected:
    CluesCommandLine() {
        // The subfolder is made first and then filled by SmallWordNet().Write, so the variable set
        // next names a folder that already holds the dictionary.
        std::filesystem::create_directory(dir.File("wordnet"));
        SmallWordNet().Write(dir.File("wordnet"));
        ::setenv("TESSAGRAM_WORDNET", dir.File("wordnet").c_str(), 1);
    }
    // The variable is removed so that neither this fixture's path nor the "nowhere" path set by a
    // failure test carries over to tests run later in the same process.
    ~CluesCommandLine() override { ::unsetenv("TESSAGRAM_WORDNET"); }
    // The file is read whole and in binary mode, so the CRLF line ends and quotes of a .tgl list
    // are compared byte for byte.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir.File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDir dir;
};

// The words go in as cat, orbit, cats, dog, terms and come out upper-cased and sorted; DOG and
// TERMS are still written, with an empty clue, so the count reads 3 of 5: CAT, CATS and ORBIT.
TEST_F(CluesCommandLine, GivesTheWordsWithoutAClueTheirFirstOwnCandidate) {
    MiniWordNet::WriteFile(dir.File("words.txt"), "cat\norbit\ncats\ndog\nterms\n");
    const Outcome outcome =
        RunProgram({"--clues", dir.File("out.tgl"), dir.File("words.txt")}, dir);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "Gave clues to 3 of 5 words.\n");
    // CATS in the plural; TERMS has drafts of TERM only, which are not taken.
    EXPECT_EQ(Read("out.tgl"),
              "\"CAT\"\r\n\"Feline mammal usually having thick soft fur\"\r\n"
              "\"CATS\"\r\n\"Informal terms for a youth or man\"\r\n"
              "\"DOG\"\r\n\"\"\r\n"
              "\"ORBIT\"\r\n\"The path described by one celestial body\"\r\n"
              "\"TERMS\"\r\n\"\"\r\n");
}

// LIST is read as --import reads it, with the same options: a semicolon list whose first row
// names its columns, and the same list with that row read as a word and a clue.
TEST_F(CluesCommandLine, TheListIsReadWithTheImportsOptions) {
    // The first row "Word;Clue" is guessed to be a header, leaving 2 words; ORBIT keeps its own
    // clue, comma and all, because the semicolon splits the row, so only CAT is counted as given a
    // clue.
    MiniWordNet::WriteFile(dir.File("words.txt"), "Word;Clue\ncat;\norbit;Round, and round\n");
    const Outcome header = RunProgram({"--clues", dir.File("out.tgl"), dir.File("words.txt")}, dir);
    EXPECT_EQ(header.status, 0);
    EXPECT_EQ(header.output, "Gave clues to 1 of 2 words.\n");
    EXPECT_EQ(Read("out.tgl"),
              "\"CAT\"\r\n\"Feline mammal usually having thick soft fur\"\r\n"
              "\"ORBIT\"\r\n\"Round, and round\"\r\n");
    // With --no-header the row "Word;Clue" is read as a third word, so the total becomes 3 while
    // the count of words given a clue stays 1.
    const Outcome noHeader =
        RunProgram({"--clues", dir.File("out.tgl"), dir.File("words.txt"), "--no-header"}, dir);
    EXPECT_EQ(noHeader.status, 0);
    EXPECT_EQ(noHeader.output, "Gave clues to 1 of 3 words.\n");
    const Outcome plain = RunProgram(
        {"--clues", dir.File("out.tgl"), dir.File("words.txt"), "--format", "plain"}, dir);
    EXPECT_EQ(plain.status, 0);
    // Each line is a word: only "cat;" folds to one the dictionary knows, and no clue is read.
    EXPECT_EQ(plain.output, "Gave clues to 1 of 3 words.\n");
    // Under the plain format ORBIT's clue is never read, so the text of that clue cannot reach the
    // written list.
    EXPECT_EQ(Read("out.tgl").find("Round"), std::string::npos);
}

TEST_F(CluesCommandLine, AllReplacesTheCluesAndTheListMayBeWrittenOverItself) {
    // CAT and DOG carry clues of their own and GUY an empty one.
    const std::string list = "\"CAT\"\r\n\"Pet\"\r\n\"GUY\"\r\n\"\"\r\n\"DOG\"\r\n\"Barks\"\r\n";
    MiniWordNet::WriteFile(dir.File("words.tgl"), list);
    // LIST and OUT are the same path. Without --all only GUY, whose clue was empty, is given one,
    // so the count is 1 of 3, and CAT keeps "Pet".
    const Outcome kept = RunProgram({"--clues", dir.File("words.tgl"), dir.File("words.tgl")}, dir);
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.output, "Gave clues to 1 of 3 words.\n");
    EXPECT_EQ(Read("words.tgl"),
              "\"CAT\"\r\n\"Pet\"\r\n"
              "\"DOG\"\r\n\"Barks\"\r\n"
              "\"GUY\"\r\n\"An informal term for a youth or man\"\r\n");
    // With --all CAT's "Pet" is replaced by the dictionary's clue; DOG, which the dictionary gives
    // nothing, keeps "Barks". GUY is counted again although its clue is the same, so the count is
    // 2 of 3.
    const Outcome all =
        RunProgram({"--clues", dir.File("words.tgl"), dir.File("words.tgl"), "--all"}, dir);
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.output, "Gave clues to 2 of 3 words.\n");
    EXPECT_EQ(Read("words.tgl"),
              "\"CAT\"\r\n\"Feline mammal usually having thick soft fur\"\r\n"
              "\"DOG\"\r\n\"Barks\"\r\n"
              "\"GUY\"\r\n\"An informal term for a youth or man\"\r\n");
}

// Each failure must end with status 1, a message, nothing on standard output and out.tgl still
// holding "old".
TEST_F(CluesCommandLine, FailuresEndWithOneAndLeaveTheOutputAlone) {
    MiniWordNet::WriteFile(dir.File("words.txt"), "cat\n");
    MiniWordNet::WriteFile(dir.File("empty.txt"), "");
    MiniWordNet::WriteFile(dir.File("out.tgl"), "old");
    const struct {
        std::vector<std::string> args;
        std::string errors;
    } cases[] = {
        {{"--clues", dir.File("out.tgl"), dir.File("missing.txt")}, ""},
        {{"--clues", dir.File("out.tgl"), dir.File("empty.txt")}, ""},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunProgram(c.args, dir);
        // The list's path is printed with a failed expectation, so the log shows which case went
        // wrong.
        EXPECT_EQ(outcome.status, 1) << c.args[2];
        EXPECT_NE(outcome.errors, "") << c.args[2];
        EXPECT_EQ(outcome.output, "");
        EXPECT_EQ(Read("out.tgl"), "old");
    }
    ::setenv("TESSAGRAM_WORDNET", dir.File("nowhere").c_str(), 1);
    // TESSAGRAM_WORDNET now names a folder that was never made, so the run must stop with
    // kNoDictionary as its whole error text and leave out.tgl as it was.
    const Outcome none = RunProgram({"--clues", dir.File("out.tgl"), dir.File("words.txt")}, dir);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.errors, kNoDictionary);
    EXPECT_EQ(Read("out.tgl"), "old");
}

// Usage errors end with 2 and never create out.tgl: OUT without a LIST, an OUT that is not .tgl,
// --all without --clues, an unknown format, and --clues given together with --import.
TEST_F(CluesCommandLine, WrongArgumentsEndWithTwo) {
    const std::vector<std::string> cases[] = {
        {"--clues", dir.File("out.tgl")},
        {"--clues", dir.File("out.txt"), dir.File("words.txt")},
        {"--all", dir.File("words.txt")},
        {"--clues", dir.File("out.tgl"), dir.File("words.txt"), "--format", "xls"},
        {"--clues", dir.File("out.tgl"), "--import", dir.File("b.tgl"), dir.File("words.txt")},
    };
    for (const auto& args : cases) {
        const Outcome outcome = RunProgram(args, dir);
        // args[1] is printed with a failed expectation to tell the cases apart.
        EXPECT_EQ(outcome.status, 2) << args[1];
        EXPECT_NE(outcome.errors, "");
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.tgl")));
    }
    // --help must give --clues and --all lines of their own, each starting with two spaces after a
    // line break, and describe what --all replaces.
    const Outcome help = RunProgram({"--help"}, dir);
    EXPECT_NE(help.output.find("\n  --clues OUT.tgl"), std::string::npos);
    EXPECT_NE(help.output.find("\n  --all  "), std::string::npos);
    EXPECT_NE(help.output.find("replacing the clues it has"), std::string::npos);
}

}  // namespace
}  // namespace tg::test
