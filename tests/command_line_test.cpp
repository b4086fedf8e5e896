// The program's command line, run as a script would run it, with no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

TEST(CommandLine, HelpListsEveryOptionAndVersionPrintsTheVersion) {
    TempDir dir;
    const Outcome help = RunProgram({"--help"}, dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    for (const char* option :
         {"--export OUT", "--import OUT.tgl", "--min-score N", "-h, --help", "-v, --version"}) {
        EXPECT_NE(help.output.find("\n  " + std::string(option)), std::string::npos)
            << option << "\n"
            << help.output;
    }
    const Outcome version = RunProgram({"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "Tessagram " TESSAGRAM_VERSION "\n");
}

// Wrong arguments end with 2 and say why, the usage after it; no window starts.
TEST(CommandLine, WrongArgumentsAreRefusedWithTheUsage) {
    TempDir dir;
    const std::string usage =
        "Usage: tessagram [FILE...]\n"
        "       tessagram --export OUT.ipuz|OUT.puz IN.tgp\n"
        "       tessagram --import OUT.tgl IN [--min-score N]\n";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "tessagram: Unknown option 'bogus'.\n" + usage},
        {{"--export"}, "tessagram: Missing value after '--export'.\n" + usage},
        {{"--min-score", "10", "a.txt"}, "tessagram: --min-score goes with --import\n" + usage},
        {{"--import", "a.tgl", "b.txt", "--min-score", "ten"},
         "tessagram: --min-score takes a whole number\n" + usage},
        {{"--import", "a.tgl"}, "usage: tessagram --import OUT.tgl IN [--min-score N]\n"},
        {{"--import", "a.tgl", "b.txt", "c.txt"},
         "usage: tessagram --import OUT.tgl IN [--min-score N]\n"},
        {{"--export", "a.ipuz", "--import", "b.tgl", "c.txt"},
         "tessagram: --export and --import go one at a time\n" + usage},
    };
    for (const auto& [args, errors] : cases) {
        const Outcome outcome = RunProgram(args, dir);
        EXPECT_EQ(outcome.status, 2) << args[0];
        EXPECT_EQ(outcome.errors, errors);
        EXPECT_EQ(outcome.output, "");
    }
}

class CommandLineImport : public ::testing::Test {
  protected:
    CommandLineImport() { WriteBytes(in, "apple;60\nBanana;40\ncherry\ndate;75\nbanana;90\n"); }
    TempDir dir;
    const std::string in = dir.File("scores.txt");
    const std::string out = dir.File("words.tgl");
};

TEST_F(CommandLineImport, WritesTheListAsSaveWordListWritesIt) {
    const Outcome standard = RunProgram({"--import", out, in}, dir);
    EXPECT_EQ(standard.status, 0) << standard.errors;
    EXPECT_EQ(standard.output, "Imported 3 words (2 left out).\n");
    EXPECT_EQ(standard.errors, "");
    EXPECT_EQ(ReadBytes(out), "\"APPLE\"\r\n\"\"\r\n\"BANANA\"\r\n\"\"\r\n\"DATE\"\r\n\"\"\r\n");

    const Outcome all = RunProgram({"--import", out, in, "--min-score", "0"}, dir);
    EXPECT_EQ(all.status, 0) << all.errors;
    EXPECT_EQ(all.output, "Imported 3 words (1 left out).\n");

    const Outcome few = RunProgram({"--min-score=80", "--import", out, in}, dir);
    EXPECT_EQ(few.output, "Imported 1 words (4 left out).\n");
    EXPECT_EQ(ReadBytes(out), "\"BANANA\"\r\n\"\"\r\n");
}

TEST_F(CommandLineImport, FailuresExitWithOneAndKeepTheOldFile) {
    WriteBytes(out, "\"OLD\"\r\n\"\"\r\n");
    const Outcome missing = RunProgram({"--import", out, dir.File("gone.txt")}, dir);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.errors, "tessagram: " + dir.File("gone.txt") + "\nFile not found.\n");
    EXPECT_EQ(missing.output, "");
    const Outcome unwritable = RunProgram({"--import", dir.File("no/words.tgl"), in}, dir);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(
        unwritable.errors.rfind(
            "tessagram: " + dir.File("no/words.tgl") + "\nThis file could not be written: ", 0),
        0u)
        << unwritable.errors;
    const Outcome wrongName = RunProgram({"--import", dir.File("words.txt"), in}, dir);
    EXPECT_EQ(wrongName.status, 2);
    EXPECT_EQ(ReadBytes(out), "\"OLD\"\r\n\"\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("words.txt")));
}

}  // namespace
}  // namespace tg::test
