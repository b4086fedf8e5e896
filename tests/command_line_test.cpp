// The program's command line, run as a script would run it, with no display.
#include <gtest/gtest.h>

#include <algorithm>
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
    for (const char* option :
         {"--export OUT", "--answers", "--dpi N", "--transparent", "--import OUT.tgl",
          "--min-score N", "--format F", "--header", "--no-header", "--build OUT.tgp",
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
    EXPECT_EQ(outcome.files,
              (std::vector<std::string>{std::filesystem::current_path().string() + "/sunday.tgp",
                                        "/lists/animals.tgl"}));
    EXPECT_EQ(out.str() + err.str(), "");
}

// Wrong arguments end with 2 and say why, the usage after it; no window starts.
TEST(CommandLine, WrongArgumentsAreRefusedWithTheUsage) {
    TempDir dir;
    const std::string usage =
        "Usage: tessagram [FILE...]\n"
        "       tessagram --export OUT.ipuz|OUT.puz|OUT.pdf|OUT.html IN.tgp\n"
        "       tessagram --export OUT.png|OUT.svg IN.tgp [--answers] [--dpi N] [--transparent]\n"
        "       tessagram --import OUT.tgl IN [LIST OPTIONS]\n"
        "       tessagram --build OUT.tgp LIST [--words WORDS.txt [--fill]] [--seed N]\n"
        "                 [LIST OPTIONS]\n"
        "       tessagram --clues OUT.tgl LIST [--all] [LIST OPTIONS]\n"
        "LIST OPTIONS: [--min-score N] [--format F] [--header|--no-header]\n";
    const std::string importUsage = "usage: tessagram --import OUT.tgl IN [LIST OPTIONS]\n";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "tessagram: Unknown option 'bogus'.\n" + usage},
        {{"--export"}, "tessagram: Missing value after '--export'.\n" + usage},
        {{"--min-score", "10", "a.txt"},
         "tessagram: --min-score goes with --import, --build or --clues\n" + usage},
        {{"--import", "a.tgl", "b.txt", "--min-score", "ten"},
         "tessagram: --min-score takes a whole number\n" + usage},
        {{"--import", "a.tgl"}, importUsage},
        {{"--import", "a.tgl", "b.txt", "c.txt"}, importUsage},
        // The options of reading a list go with the commands that read one.
        {{"--format", "csv", "a.txt"},
         "tessagram: --format goes with --import, --build or --clues\n" + usage},
        {{"--header", "a.txt"},
         "tessagram: --header goes with --import, --build or --clues\n" + usage},
        {{"--export", "a.ipuz", "b.tgp", "--no-header"},
         "tessagram: --no-header goes with --import, --build or --clues\n" + usage},
        {{"--import", "a.tgl", "b.txt", "--header", "--no-header"},
         "tessagram: --header and --no-header go one at a time\n" + usage},
        {{"--build", "a.tgp", "b.txt", "--format", "xls"},
         "tessagram: --format takes plain, scored, csv, semicolon or tsv\n" + usage},
        {{"--import", "a.tgl", "b.txt", "--format"},
         "tessagram: Missing value after '--format'.\n" + usage},
        {{"--seed", "3", "a.tgl"}, "tessagram: --seed goes with --build\n" + usage},
        {{"--fill", "a.tgl"}, "tessagram: --fill goes with --build\n" + usage},
        {{"--build", "a.tgp", "b.tgl", "--fill"}, "tessagram: --fill goes with --words\n" + usage},
        {{"--build", "a.tgp", "b.tgl", "--seed", "-1"},
         "tessagram: --seed takes a whole number of 0 or more\n" + usage},
        {{"--build", "a.tgp"},
         "usage: tessagram --build OUT.tgp LIST [--words WORDS.txt [--fill]] [--seed N]\n"
         "                 [LIST OPTIONS]\n"},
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

// The commands that end without a window neither offer a recovery copy that a program left
// behind nor write one: the copy stays as it was, and nothing joins it.
TEST(CommandLine, CommandsWithoutAWindowLeaveTheRecoveryCopiesAlone) {
    TempDir dir;
    const std::string recovery = dir.File("state/tessagram/recovery");
    const std::string copy = recovery + "/1797158520-0";
    std::filesystem::create_directories(copy);
    WriteBytes(copy + "/recovery.txt",
               "Tessagram recovery copy\nchanged: 1797158520\nlist file: list-1.tgl\n"
               "list path: \nlist title: \nlist words: 1\n");
    WriteBytes(copy + "/list-1.tgl", "\"GNU\"\r\n\"Antelope\"\r\n");
    WriteBytes(dir.File("words.txt"), "apple\nbanana\ncherry\n");
    const std::vector<std::vector<std::string>> commands = {
        {"--import", dir.File("words.tgl"), dir.File("words.txt")},
        {"--build", dir.File("p.tgp"), dir.File("words.tgl")},
        {"--export", dir.File("p.ipuz"), dir.File("p.tgp")},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        const Outcome outcome = RunProgram(args, dir);
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(recovery))
            entries.push_back(entry.path().string());
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries,
                  (std::vector<std::string>{copy, copy + "/list-1.tgl", copy + "/recovery.txt"}));
    }
    EXPECT_EQ(ReadBytes(copy + "/list-1.tgl"), "\"GNU\"\r\n\"Antelope\"\r\n");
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

// Nothing to import is a failure: the file and the reason are named, and OUT is left as it was.
TEST_F(CommandLineImport, NothingToImportExitsWithOneAndKeepsTheOldFile) {
    WriteBytes(out, "\"OLD\"\r\n\"\"\r\n");
    std::filesystem::create_directory(dir.File("folder.txt"));
    const std::pair<std::string, std::string> files[] = {
        {"empty.txt", ""},
        {"blank.txt", "\r\n  \n\t\n"},
        {"empty.tgl", ""},
        {"binary.bin", std::string("\x7F"
                                   "ELF\x02\x01\x01\0\0\0",
                                   10)},
        {"sunday.tgp", "CAT       "},
        {"old.pzl", "CAT"},
        {"foreign.txt", "\xD0\xBA\xD0\xBE\xD1\x82\n--\n"},
    };
    const std::string reasons[] = {"is empty",
                                   "is empty",
                                   "is empty",
                                   "holds no text",
                                   "is a puzzle, not a word list",
                                   "is a puzzle, not a word list",
                                   "holds no word that can be stored"};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const auto& [name, bytes] = files[i];
        WriteBytes(dir.File(name), bytes);
        const Outcome outcome = RunProgram({"--import", out, dir.File(name)}, dir);
        EXPECT_EQ(outcome.status, 1) << name;
        EXPECT_EQ(outcome.errors, "tessagram: " + dir.File(name) + ": " + reasons[i] + "\n");
        EXPECT_EQ(outcome.output, "");
    }
    const Outcome folder = RunProgram({"--import", out, dir.File("folder.txt")}, dir);
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.errors, "tessagram: " + dir.File("folder.txt") + ": is a folder\n");
    // A list the reader reports damaged writes nothing.
    WriteBytes(dir.File("damaged.tgl"), "\"CAT\",\"Pet\"\r\n\"DOG\"\r\n");
    const Outcome damaged = RunProgram({"--import", out, dir.File("damaged.tgl")}, dir);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.errors, "tessagram: " + dir.File("damaged.tgl") +
                                  "\nAn error occured while reading from this file.\n"
                                  "The file may have been corrupted at some time.\n");
    EXPECT_EQ(ReadBytes(out), "\"OLD\"\r\n\"\"\r\n");
    // --build reads its list alike.
    const Outcome build = RunProgram({"--build", dir.File("p.tgp"), dir.File("empty.txt")}, dir);
    EXPECT_EQ(build.status, 1);
    EXPECT_EQ(build.errors, "tessagram: " + dir.File("empty.txt") + ": is empty\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("p.tgp")));
}

// The header row and the format are guessed, or given; a quote never closed is counted.
TEST_F(CommandLineImport, TheFormatAndTheHeaderRowCanBeGiven) {
    const std::string places = dir.File("orte.csv");
    WriteBytes(places, "Wort;Hinweis\nK\xC3\xB6ln;Stadt, am Rhein\nBonn;Stadt, einst\n");
    const Outcome guessed = RunProgram({"--import", out, places}, dir);
    EXPECT_EQ(guessed.status, 0) << guessed.errors;
    EXPECT_EQ(guessed.output, "Imported 2 words (0 left out).\n");
    EXPECT_EQ(ReadBytes(out),
              "\"BONN\"\r\n\"Stadt, einst\"\r\n\"KOLN\"\r\n\"Stadt, am Rhein\"\r\n");
    const Outcome noHeader = RunProgram({"--import", out, places, "--no-header"}, dir);
    EXPECT_EQ(noHeader.output, "Imported 3 words (0 left out).\n");
    EXPECT_NE(ReadBytes(out).find("\"WORT\"\r\n\"Hinweis\"\r\n"), std::string::npos);
    const Outcome plain = RunProgram({"--import", out, places, "--format", "plain"}, dir);
    EXPECT_EQ(plain.output, "Imported 3 words (0 left out).\n");
    EXPECT_NE(ReadBytes(out).find("\"KOLNSTADTAMRHEIN\""), std::string::npos);
    const Outcome header =
        RunProgram({"--import", out, places, "--format", "plain", "--header"}, dir);
    EXPECT_EQ(header.output, "Imported 2 words (0 left out).\n");

    WriteBytes(places, "cat,\"Never closed\ndog,Barks\n");
    const Outcome unclosed = RunProgram({"--import", out, places}, dir);
    EXPECT_EQ(unclosed.output,
              "Imported 2 words (0 left out, 1 lines with a quote never closed).\n");

    // --build takes the same options.
    WriteBytes(places, "answer;clue\nhorse;Rides\nhat;On a head\n");
    const Outcome built =
        RunProgram({"--build", dir.File("p.tgp"), places, "--format", "semicolon"}, dir);
    EXPECT_EQ(built.status, 0) << built.errors;
    EXPECT_EQ(built.output, "Placed 2 of 2 words.\n");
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

// --fill places the named words first and fills the grid from the list; a name typed twice
// counts once, case for case, so HORSE counts beside horse and is named as not placed again;
// only the named words left out are named.
TEST_F(CommandLineBuild, FillsTheGridAroundTheNamedWords) {
    WriteBytes(dir.File("theme.txt"), "horse\nHORSE\nhat\nmoose\n");
    const Outcome filled =
        RunProgram({"--build", out, list, "--words", dir.File("theme.txt"), "--fill"}, dir);
    EXPECT_EQ(filled.status, 0) << filled.errors;
    EXPECT_EQ(filled.output, "Placed 4 of 7 words.\nHORSE\nmoose\n");
    const std::string bytes = ReadBytes(out);
    ASSERT_EQ(bytes.size(), 5u * 84);
    for (const char* word : {"HORSE", "HAT", "ROT", "EGG"})
        EXPECT_NE(bytes.find(word), std::string::npos) << word;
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
