// The program's command line, run as a script would run it, with no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "run_program.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

TEST(CommandLine, HelpListsEveryOptionAndVersionPrintsTheVersion) {
    TempDir dir;
    const Outcome help = RunProgram({"--help"}, dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    for (const char* option : {"--export OUT", "--answers", "--dpi N", "--transparent",
                               "--import OUT.tgl", "--min-score N", "--build OUT.tgp",
                               "--words WORDS.txt", "--seed N", "-h, --help", "-v, --version"}) {
        EXPECT_NE(help.output.find("\n  " + std::string(option)), std::string::npos)
            << option << "\n"
            << help.output;
    }
    const Outcome version = RunProgram({"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "Tessagram " TESSAGRAM_VERSION "\n");
}

// Files named for the window are kept with their whole paths, so that the caption and the
// settings name them from any folder.
TEST(CommandLine, FilesForTheWindowGetWholePaths) {
    std::ostringstream out, err;
    const CommandLineOutcome outcome =
        RunCommandLine({"tessagram", "sunday.tgp", "/lists/animals.tgl"}, out, err);
    EXPECT_FALSE(outcome.exitCode.has_value());
    EXPECT_EQ(outcome.files, (std::vector<std::string>{
                                 std::filesystem::current_path().string() + "/sunday.tgp",
                                 "/lists/animals.tgl"}));
    EXPECT_EQ(out.str() + err.str(), "");
}

// Wrong arguments end with 2 and say why, the usage after it; no window starts.
TEST(CommandLine, WrongArgumentsAreRefusedWithTheUsage) {
    TempDir dir;
    const std::string usage =
        "Usage: tessagram [FILE...]\n"
        "       tessagram --export OUT.ipuz|OUT.puz|OUT.pdf IN.tgp\n"
        "       tessagram --export OUT.png|OUT.svg IN.tgp [--answers] [--dpi N] [--transparent]\n"
        "       tessagram --import OUT.tgl IN [--min-score N]\n"
        "       tessagram --build OUT.tgp LIST [--words WORDS.txt] [--seed N]\n"
        "       tessagram --clues OUT.tgl LIST [--all]\n";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "tessagram: Unknown option 'bogus'.\n" + usage},
        {{"--export"}, "tessagram: Missing value after '--export'.\n" + usage},
        {{"--min-score", "10", "a.txt"}, "tessagram: --min-score goes with --import\n" + usage},
        {{"--import", "a.tgl", "b.txt", "--min-score", "ten"},
         "tessagram: --min-score takes a whole number\n" + usage},
        {{"--import", "a.tgl"}, "usage: tessagram --import OUT.tgl IN [--min-score N]\n"},
        {{"--import", "a.tgl", "b.txt", "c.txt"},
         "usage: tessagram --import OUT.tgl IN [--min-score N]\n"},
        {{"--seed", "3", "a.tgl"}, "tessagram: --seed goes with --build\n" + usage},
        {{"--build", "a.tgp", "b.tgl", "--seed", "-1"},
         "tessagram: --seed takes a whole number of 0 or more\n" + usage},
        {{"--build", "a.tgp"},
         "usage: tessagram --build OUT.tgp LIST [--words WORDS.txt] [--seed N]\n"},
        {{"--export", "a.ipuz", "--import", "b.tgl", "c.txt"},
         "tessagram: --export, --import and --build go one at a time\n" + usage},
        // The picture's options go with a picture only.
        {{"--answers", "a.tgp"},
         "tessagram: --answers goes with --export to a .png or .svg file\n" + usage},
        {{"--export", "a.pdf", "b.tgp", "--transparent"},
         "tessagram: --transparent goes with --export to a .png or .svg file\n" + usage},
        {{"--export", "a.ipuz", "b.tgp", "--dpi", "300"},
         "tessagram: --dpi goes with --export to a .png or .svg file\n" + usage},
        {{"--import", "a.tgl", "b.txt", "--answers"},
         "tessagram: --answers goes with --export to a .png or .svg file\n" + usage},
        {{"--export", "a.png", "b.tgp", "--dpi"},
         "tessagram: Missing value after '--dpi'.\n" + usage},
        {{"--export", "a.png", "b.tgp", "--dpi", "ten"},
         "tessagram: --dpi takes a whole number from 72 to 1200\n" + usage},
        {{"--export", "a.svg", "b.tgp", "--dpi", "71"},
         "tessagram: --dpi takes a whole number from 72 to 1200\n" + usage},
        {{"--export", "a.PNG", "b.tgp", "--dpi=1201"},
         "tessagram: --dpi takes a whole number from 72 to 1200\n" + usage},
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

// --build: a list arranged into a new puzzle file, with no window.
class CommandLineBuild : public ::testing::Test {
  protected:
    CommandLineBuild() {
        WriteBytes(list,
                   "\"HORSE\",\"Rides\"\r\n\"HAT\",\"On a head\"\r\n\"ROT\",\"Decay\"\r\n"
                   "\"EGG\",\"Laid\"\r\n\"ICE CREAM\",\"Cold\"\r\n");
    }
    TempDir dir;
    const std::string list = dir.File("words.tgl");
    const std::string out = dir.File("Sunday.tgp");
};

TEST_F(CommandLineBuild, WritesThePuzzleAndNamesTheWordsLeftOut) {
    const Outcome built = RunProgram({"--build", out, list}, dir);
    EXPECT_EQ(built.status, 0) << built.errors;
    EXPECT_EQ(built.output, "Placed 4 of 5 words.\nICE CREAM\n");
    EXPECT_EQ(built.errors, "");
    const std::string bytes = ReadBytes(out);
    ASSERT_EQ(bytes.size(), 5u * 84);  // four words and the trailer
    // The trailer holds the puzzle's name, the file's title.
    EXPECT_EQ(bytes.substr(4 * 84 + 12, 20), "Sunday              ");
    for (const char* clue : {"Rides", "On a head", "Decay", "Laid"})
        EXPECT_NE(bytes.find(clue), std::string::npos) << clue;
    // The same seed builds the same puzzle; the words file names the words to use.
    EXPECT_EQ(RunProgram({"--build", dir.File("again.tgp"), list, "--seed", "1"}, dir).status, 0);
    EXPECT_EQ(ReadBytes(dir.File("again.tgp")).substr(0, 4 * 84), bytes.substr(0, 4 * 84));
    WriteBytes(dir.File("few.txt"), "horse\nhat\nmoose\n");
    const Outcome few =
        RunProgram({"--build", dir.File("few.tgp"), list, "--words", dir.File("few.txt")}, dir);
    EXPECT_EQ(few.status, 0) << few.errors;
    EXPECT_EQ(few.output, "Placed 2 of 3 words.\nmoose\n");
}

TEST_F(CommandLineBuild, FailuresExitWithOneOrTwo) {
    const Outcome missing = RunProgram({"--build", out, dir.File("gone.tgl")}, dir);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.errors, "tessagram: " + dir.File("gone.tgl") + "\nFile not found.\n");
    const Outcome noWords =
        RunProgram({"--build", out, list, "--words", dir.File("gone.txt")}, dir);
    EXPECT_EQ(noWords.status, 1);
    const Outcome unwritable = RunProgram({"--build", dir.File("no/p.tgp"), list}, dir);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.errors, "");
    EXPECT_EQ(unwritable.output, "");
    const Outcome wrongName = RunProgram({"--build", dir.File("p.txt"), list}, dir);
    EXPECT_EQ(wrongName.status, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tg::test
