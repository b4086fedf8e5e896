// Runs the built program as a script would: tessagram --export OUT IN, with no display.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "puz_layout.h"
#include "run_program.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// One 84-byte puzzle file record laid out by hand.
std::string Record(std::int16_t number, std::int16_t across, const std::string& word,
                   const std::string& clue, std::int16_t start) {
    auto le = [](std::int16_t v) { return LayoutShort(static_cast<std::uint16_t>(v)); };
    return le(number) + le(across) + std::string(8, '\0') +
           (word + std::string(20, ' ')).substr(0, 20) +
           (clue + std::string(50, ' ')).substr(0, 50) + le(start);
}

class CommandLineExport : public ::testing::Test {
  protected:
    CommandLineExport() {
        // CAT across and COW down at square 45, TOE down at 47, as saved; the designer in the
        // trailer. The file's title gives the puzzle's name.
        WriteBytes(in, Record(1, -1, "CAT", "Pet", 45) + Record(1, 0, "COW", "Moos", 45) +
                           Record(2, 0, "TOE", "Foot digit", 47) +
                           Record(1944, 0, "ignored", "Zo\xEB", -1944));
    }
    TempDir dir;
    // "Puzzle Été.tgp" in UTF-8, as the file system names it.
    const std::string in = dir.File("Puzzle \xC3\x89t\xC3\xA9.tgp");
};

TEST_F(CommandLineExport, WritesPuzAndIpuzWithoutADisplay) {
    const Outcome puz = RunProgram({"--export", dir.File("out.puz"), in}, dir);
    EXPECT_EQ(puz.status, 0) << puz.errors;
    EXPECT_EQ(puz.errors, "");
    EXPECT_EQ(ReadBytes(dir.File("out.puz")),
              PuzFileByHand(3, 3, "CATO.OW.E", "----.--.-", "Puzzle \xC9t\xE9", "Zo\xEB",
                            {"Pet", "Moos", "Foot digit"}));

    const Outcome ipuz = RunProgram({"--export", dir.File("out.IPUZ"), in}, dir);
    EXPECT_EQ(ipuz.status, 0) << ipuz.errors;
    const std::string json = ReadBytes(dir.File("out.IPUZ"));
    EXPECT_NE(json.find("\"http://ipuz.org/crossword#1\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"Puzzle \xC3\x89t\xC3\xA9\""), std::string::npos) << json;
}

// A file name with characters outside the code page: the ipuz title keeps them, the .puz
// title has "?" for each.
TEST_F(CommandLineExport, TheIpuzTitleKeepsEveryCharacterOfTheFileName) {
    const std::string named = dir.File("R\xC3\xA4tsel \xE6\x97\xA5\xE6\x9C\xAC.1.tgp");
    std::filesystem::copy_file(in, named);
    ASSERT_EQ(RunProgram({"--export", dir.File("t.ipuz"), named}, dir).status, 0);
    EXPECT_NE(ReadBytes(dir.File("t.ipuz")).find("\"R\xC3\xA4tsel \xE6\x97\xA5\xE6\x9C\xAC\""),
              std::string::npos);
    ASSERT_EQ(RunProgram({"--export", dir.File("t.puz"), named}, dir).status, 0);
    EXPECT_NE(ReadBytes(dir.File("t.puz")).find(std::string("R\xE4tsel ??\0Zo\xEB\0", 15)),
              std::string::npos);
}

TEST_F(CommandLineExport, FailuresExitWithAMessageAndWriteNothing) {
    const std::string stray = dir.File("stray.tgp");
    WriteBytes(stray, Record(1, -1, "CAT", "", 1) + Record(2, -1, "DOG", "", 4) +
                          Record(1944, 0, "", "", -1944));
    WriteBytes(dir.File("not-a-puzzle.tgp"), std::string(84, 'x'));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errors;
    };
    const std::string out = dir.File("out.puz");
    const std::string exportUsage =
        "usage: tessagram --export OUT.ipuz|OUT.puz|OUT.pdf IN.tgp\n"
        "       tessagram --export OUT.png|OUT.svg IN.tgp [--answers] [--dpi N] [--transparent]\n";
    const Case cases[] = {
        {{"--export", out, dir.File("missing.tgp")},
         1,
         "tessagram: " + dir.File("missing.tgp") + "\nFile not found.\n"},
        {{"--export", out, dir.File("not-a-puzzle.tgp")},
         1,
         "tessagram: This is Not a correct TGP type file \n" + dir.File("not-a-puzzle.tgp") + "\n"},
        {{"--export", out, stray},
         1,
         "tessagram: Cannot export: the letters CATDOG across from row 1, column 1 are not a "
         "word of the puzzle, and solvers would take them for one.\n"},
        {{"--export", dir.File("out.txt"), in},
         2,
         "tessagram: " + dir.File("out.txt") +
             ": the name of the exported file must end in .ipuz, .puz, .pdf, .png or .svg\n"},
        {{"--export", out}, 2, exportUsage},
        {{"--export", out, in, "extra"}, 2, exportUsage},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunProgram(c.args, dir);
        EXPECT_EQ(outcome.status, c.status) << c.errors;
        EXPECT_EQ(outcome.errors, c.errors);
        EXPECT_FALSE(std::filesystem::exists(out)) << c.errors;
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt"))) << c.errors;
    }
}

}  // namespace
}  // namespace tg::test
