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

// --help ends with 0 and writes nothing to the error stream; each option is looked for with a line
// break and two spaces before it, so an option named only inside another line's text does not
// pass.
TEST(CommandLine, HelpListsEveryOptionAndVersionPrintsTheVersion) {
    TempDir dir;
    const Outcome help = RunProgram({"--help"}, dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    for (const char* option :
         {"--export OUT",      "--answers",   "--dpi N",          "--transparent",
          "--word-bank",       "--name-line", "--lengths",        "--large-print",
          "--pages P",         "--no-reveal", "--import OUT.tgl", "--min-score N",
          "--format F",        "--header",    "--no-header",      "--build OUT.tgp",
          "--words WORDS.txt", "--seed N",    "-h, --help",       "-v, --version"}) {
        // On a miss the option and the whole help text are printed, so the log shows what the help
        // says instead.
        EXPECT_NE(help.output.find("\n  " + std::string(option)), std::string::npos)
            << option << "\n"
            << help.output;
    }
    const Outcome version = RunProgram({"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    // TESSAGRAM_VERSION is joined to the literals around it at compile time, so the build must
    // define it as a string literal.
    EXPECT_EQ(version.output, "Tessagram " TESSAGRAM_VERSION "\n");
}

// The manual page names every option that --help lists (as groff writes a hyphen: \-), and
// the environment the program reads.
TEST(CommandLine, TheManualPageNamesEveryOptionOfHelp) {
    // TESSAGRAM_MANUAL_PAGE is a path supplied at build time; the page is read as raw bytes so its
    // groff escapes stay as written.
    const std::string page = ReadBytes(TESSAGRAM_MANUAL_PAGE);
    const std::string help = CommandLineHelp();
    // Only the text from the "Options:" heading on is scanned, so the usage lines above it are not
    // taken for option lines.
    std::istringstream lines(help.substr(help.find("\nOptions:\n")));
    std::vector<std::string> named;
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 tests for a prefix: only lines starting with two spaces and a
        // hyphen are read as option lines.
        if (line.rfind("  -", 0) != 0) continue;
        // The names before the value and the description: "  -h, --help  Show this help".
        std::istringstream words(line);
        // Words are taken while they begin with a hyphen, so "  -h, --help  Show this help" yields
        // "-h," and "--help" and stops at "Show"; a value such as N or OUT.tgl ends the loop too.
        for (std::string word; words >> word && word[0] == '-';) {
            if (word.back() == ',') word.pop_back();
            named.push_back(word);
            std::string groff;
            // Each hyphen becomes backslash-hyphen, so "--help" is looked for in the page as
            // \-\-help.
            for (const char c : word) groff += c == '-' ? std::string("\\-") : std::string(1, c);
            EXPECT_NE(page.find(groff), std::string::npos) << word << " is not in the manual page";
        }
    }
    // These options must be among those found, so an empty or renamed Options section cannot make
    // the loop above pass without checking anything.
    for (const char* option : {"--export", "--pages", "-h", "--help", "--version"})
        EXPECT_NE(std::find(named.begin(), named.end(), option), named.end()) << option;
    // The section runs from its heading to the next .SH heading, or to the end of the page.
    const auto environment = page.find("\n.SH ENVIRONMENT\n");
    ASSERT_NE(environment, std::string::npos);
    const auto next = page.find("\n.SH ", environment + 1);
    // When no later heading exists, npos is passed as the length and substr takes the rest of the
    // page; otherwise the length is the distance between the two headings.
    const std::string section =
        page.substr(environment, next == std::string::npos ? next : next - environment);
    for (const char* variable : {"PAPERSIZE", "PAPERCONF", "LC_ALL", "LC_PAPER", "LANG",
                                 "TESSAGRAM_WORDNET", "XDG_CONFIG_HOME"})
        EXPECT_NE(section.find(variable), std::string::npos) << variable;
}

// Files named for the window are kept with their whole paths, so that the caption and the
// settings name them from any folder.
TEST(CommandLine, FilesForTheWindowGetWholePaths) {
    // RunCommandLine is called in this process with string streams, so nothing is printed and no
    // window starts.
    std::ostringstream out, err;
    const CommandLineOutcome outcome =
        RunCommandLine({"tessagram", "sunday.tgp", "/lists/animals.tgl"}, out, err);
    // No exit code is set, so the run is not ended and the named files are left in outcome.files.
    EXPECT_FALSE(outcome.exitCode.has_value());
    // The relative name is joined to the current folder; the name that already starts at the root
    // is kept as given.
    EXPECT_EQ(outcome.files,
              (std::vector<std::string>{std::filesystem::current_path().string() + "/sunday.tgp",
                                        "/lists/animals.tgl"}));
    EXPECT_EQ(out.str() + err.str(), "");
}

// Wrong arguments end with 2 and say why, the usage after it; no window starts.
TEST(CommandLine, WrongArgumentsAreRefusedWithTheUsage) {
    TempDir dir;
    // The full usage follows every general error message below.
    const std::string usage =
        "Usage: tessagram [FILE...]\n"
        "       tessagram --export OUT.ipuz|OUT.puz|OUT.pdf IN.tgp\n"
        "       tessagram --export OUT.png|OUT.svg IN.tgp [--answers] [--dpi N] [--transparent]\n"
        "       tessagram --export OUT.pdf IN.tgp [WORKSHEET OPTIONS]\n"
        "       tessagram --export OUT.html IN.tgp [--no-reveal] [--word-bank] [--lengths]\n"
        "       tessagram --import OUT.tgl IN [LIST OPTIONS]\n"
        "       tessagram --build OUT.tgp LIST [--words WORDS.txt [--fill]] [--seed N]\n"
        "                 [LIST OPTIONS]\n"
        "       tessagram --clues OUT.tgl LIST [--all] [LIST OPTIONS]\n"
        "LIST OPTIONS: [--min-score N] [--format F] [--header|--no-header]\n"
        "WORKSHEET OPTIONS: [--word-bank] [--name-line] [--lengths] [--large-print]\n"
        "                   [--pages both|puzzle|answers]\n";
    // Wrong counts of arguments to --import get only this one usage line, with no "tessagram:"
    // message before it.
    const std::string importUsage = "usage: tessagram --import OUT.tgl IN [LIST OPTIONS]\n";
    // Each case pairs the arguments with the whole error stream expected. Worth noting:
    // "--dpi=1201" with an upper-case "a.PNG" fails on the range, not on the pairing, so the value
    // may follow an equals sign and the extension is matched in any case; "--seed -1" is refused
    // as below 0; --lengths with --build is refused for lacking a .pdf or .html export.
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
        // The word bank and the lengths go with the printed pages and the web page, the other
        // worksheet options with the printed pages only, --no-reveal with the web page only.
        {{"--export", "a.ipuz", "b.tgp", "--word-bank"},
         "tessagram: --word-bank goes with --export to a .pdf or .html file\n" + usage},
        {{"--export", "a.png", "b.tgp", "--lengths"},
         "tessagram: --lengths goes with --export to a .pdf or .html file\n" + usage},
        {{"--build", "a.tgp", "b.tgl", "--lengths"},
         "tessagram: --lengths goes with --export to a .pdf or .html file\n" + usage},
        {{"--export", "a.png", "b.tgp", "--name-line"},
         "tessagram: --name-line goes with --export to a .pdf file\n" + usage},
        {{"--export", "a.html", "b.tgp", "--name-line"},
         "tessagram: --name-line goes with --export to a .pdf file\n" + usage},
        {{"--import", "a.tgl", "b.txt", "--large-print"},
         "tessagram: --large-print goes with --export to a .pdf file\n" + usage},
        {{"--pages", "puzzle", "a.tgp"},
         "tessagram: --pages goes with --export to a .pdf file\n" + usage},
        {{"--export", "a.pdf", "b.tgp", "--pages", "teacher"},
         "tessagram: --pages takes both, puzzle or answers\n" + usage},
        {{"--export", "a.pdf", "b.tgp", "--pages"},
         "tessagram: Missing value after '--pages'.\n" + usage},
        {{"--export", "a.pdf", "b.tgp", "--no-reveal"},
         "tessagram: --no-reveal goes with --export to a .html file\n" + usage},
        {{"--export", "a.html", "b.tgp", "--answers"},
         "tessagram: --answers goes with --export to a .png or .svg file\n" + usage},
    };
    // Every case must end with 2, print exactly the expected error text and write nothing to
    // standard output.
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
    // The recovery copy is placed where the test expects the program to look for recovery copies
    // when run in dir.
    const std::string recovery = dir.File("state/tessagram/recovery");
    const std::string copy = recovery + "/1797158520-0";
    std::filesystem::create_directories(copy);
    WriteBytes(copy + "/recovery.txt",
               "Tessagram recovery copy\nchanged: 1797158520\nlist file: list-1.tgl\n"
               "list path: \nlist title: \nlist words: 1\n");
    WriteBytes(copy + "/list-1.tgl", "\"GNU\"\r\n\"Antelope\"\r\n");
    WriteBytes(dir.File("words.txt"), "apple\nbanana\ncherry\n");
    // The commands depend on each other in this order: --import writes words.tgl, --build reads it
    // into p.tgp, and --export reads p.tgp.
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
        // After each command the recovery tree is listed and sorted, and must still be exactly the
        // copy's folder and its two files, with nothing added.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(recovery))
            entries.push_back(entry.path().string());
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries,
                  (std::vector<std::string>{copy, copy + "/list-1.tgl", copy + "/recovery.txt"}));
    }
    // The list inside the copy keeps its bytes after all three commands.
    EXPECT_EQ(ReadBytes(copy + "/list-1.tgl"), "\"GNU\"\r\n\"Antelope\"\r\n");
}

// Five scored lines: Banana and banana differ only in case, and cherry has no score.
class CommandLineImport : public ::testing::Test {
  protected:
    CommandLineImport() { WriteBytes(in, "apple;60\nBanana;40\ncherry\ndate;75\nbanana;90\n"); }
    TempDir dir;
    const std::string in = dir.File("scores.txt");
    const std::string out = dir.File("words.tgl");
};

// By default apple 60, date 75 and banana 90 are kept, while Banana 40 and the unscored cherry are
// left out: 3 imported, 2 left out, written sorted and upper-cased with empty clues.
TEST_F(CommandLineImport, WritesTheListAsSaveWordListWritesIt) {
    const Outcome standard = RunProgram({"--import", out, in}, dir);
    EXPECT_EQ(standard.status, 0) << standard.errors;
    EXPECT_EQ(standard.output, "Imported 3 words (2 left out).\n");
    EXPECT_EQ(standard.errors, "");
    EXPECT_EQ(ReadBytes(out), "\"APPLE\"\r\n\"\"\r\n\"BANANA\"\r\n\"\"\r\n\"DATE\"\r\n\"\"\r\n");

    const Outcome all = RunProgram({"--import", out, in, "--min-score", "0"}, dir);
    EXPECT_EQ(all.status, 0) << all.errors;
    // banana is there twice: once among the words, and counted as repeated.
    EXPECT_EQ(all.output, "Imported 3 words (1 left out, 1 repeated).\n");

    // The option may be written with an equals sign and before --import. At 80 only banana 90 is
    // kept; the lower-scored Banana is counted among the 4 left out, not as repeated.
    const Outcome few = RunProgram({"--min-score=80", "--import", out, in}, dir);
    EXPECT_EQ(few.output, "Imported 1 word (4 left out).\n");
    EXPECT_EQ(ReadBytes(out), "\"BANANA\"\r\n\"\"\r\n");
}

// An old list is written first so that each failure can be checked to leave it unchanged.
TEST_F(CommandLineImport, FailuresExitWithOneAndKeepTheOldFile) {
    WriteBytes(out, "\"OLD\"\r\n\"\"\r\n");
    const Outcome missing = RunProgram({"--import", out, dir.File("gone.txt")}, dir);
    EXPECT_EQ(missing.status, 1);
    // A missing input gives its path, a line break and the reason.
    EXPECT_EQ(missing.errors, "tessagram: " + dir.File("gone.txt") + "\nFile not found.\n");
    EXPECT_EQ(missing.output, "");
    // The folder "no" does not exist, so the write fails; only the start of the message is
    // compared, as the reason after it comes from the system.
    const Outcome unwritable = RunProgram({"--import", dir.File("no/words.tgl"), in}, dir);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(
        unwritable.errors.rfind(
            "tessagram: " + dir.File("no/words.tgl") + "\nThis file could not be written: ", 0),
        0u)
        << unwritable.errors;
    // A .txt OUT is a usage error, ending with 2; no file of that name is made and the old list is
    // untouched after all three runs.
    const Outcome wrongName = RunProgram({"--import", dir.File("words.txt"), in}, dir);
    EXPECT_EQ(wrongName.status, 2);
    EXPECT_EQ(ReadBytes(out), "\"OLD\"\r\n\"\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("words.txt")));
}

// Nothing to import is a failure: the file and the reason are named, and OUT is left as it was.
TEST_F(CommandLineImport, NothingToImportExitsWithOneAndKeepsTheOldFile) {
    WriteBytes(out, "\"OLD\"\r\n\"\"\r\n");
    std::filesystem::create_directory(dir.File("folder.txt"));
    // files[i] is paired with reasons[i], so the two arrays must keep the same length and order.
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
        // The message is the path, a colon and the reason, on one line, with status 1 and nothing
        // on standard output.
        EXPECT_EQ(outcome.errors, "tessagram: " + dir.File(name) + ": " + reasons[i] + "\n");
        EXPECT_EQ(outcome.output, "");
    }
    // A folder whose name ends in .txt is refused as a folder.
    const Outcome folder = RunProgram({"--import", out, dir.File("folder.txt")}, dir);
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.errors, "tessagram: " + dir.File("folder.txt") + ": is a folder\n");
    // A list the reader reports damaged writes nothing.
    WriteBytes(dir.File("damaged.tgl"), "\"CAT\",\"Pet\"\r\n\"DOG\"\r\n");
    // The first record of damaged.tgl holds two quoted fields on one line; the reader's message is
    // expected with the path on its own line and nothing written.
    const Outcome damaged = RunProgram({"--import", out, dir.File("damaged.tgl")}, dir);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.errors, "tessagram: " + dir.File("damaged.tgl") +
                                  "\nAn error occured while reading from this file.\n"
                                  "The file may have been corrupted at some time.\n");
    // After every failure above, OUT still holds the old list.
    EXPECT_EQ(ReadBytes(out), "\"OLD\"\r\n\"\"\r\n");
    // --build reads its list alike.
    const Outcome build = RunProgram({"--build", dir.File("p.tgp"), dir.File("empty.txt")}, dir);
    // --build refuses the empty file with the same message and makes no puzzle file.
    EXPECT_EQ(build.status, 1);
    EXPECT_EQ(build.errors, "tessagram: " + dir.File("empty.txt") + ": is empty\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("p.tgp")));
}

// Lists as spreadsheets and other programs write them come in as meant: a comma CSV whose
// clues hold semicolons, scored lists with TABs, commas and decimal scores, Excel's separator
// line; clues with characters that a word list cannot hold are counted on the error stream.
TEST_F(CommandLineImport, ListsOfOtherProgramsComeInAsWritten) {
    // options are appended after the input file, and an empty note means the error stream must
    // stay empty.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> options;
        std::string output;
        std::string note;  // on the error stream, after the file's name
        std::string list;
    };
    // Worked scores: in tabs.txt plum 55.5 is kept and pear 40 left out; in decimal.txt 60,5 is
    // kept and 49,9 left out; with --min-score 55 apple 60.5 passes and fig 50 does not. In
    // emoji.csv CAT's clue ends in the single byte \x80 while OWL's and EMU's characters become ?,
    // so the note counts 2.
    const Case cases[] = {
        {"capitals.csv",
         "Paris,Capital; France\r\nRome,Capital; Italy\r\n",
         {},
         "Imported 2 words (0 left out).\n",
         "",
         "\"PARIS\"\r\n\"Capital; France\"\r\n\"ROME\"\r\n\"Capital; Italy\"\r\n"},
        {"tabs.txt",
         "apple\t60\npear\t40\nplum\t55.5\n",
         {"--format", "scored"},
         "Imported 2 words (1 left out).\n",
         "",
         "\"APPLE\"\r\n\"\"\r\n\"PLUM\"\r\n\"\"\r\n"},
        {"decimal.txt",
         "apple;60,5\npear;49,9\n",
         {},
         "Imported 1 word (1 left out).\n",
         "",
         "\"APPLE\"\r\n\"\"\r\n"},
        {"scores.csv",
         "word,score\r\napple,60.5\r\nfig,50\r\n",
         {"--min-score", "55"},
         "Imported 1 word (1 left out).\n",
         "",
         "\"APPLE\"\r\n\"\"\r\n"},
        {"excel.csv",
         "sep=;\r\nWord;Clue\r\nkiwi;Bird, small\r\n",
         {},
         "Imported 1 word (0 left out).\n",
         "",
         "\"KIWI\"\r\n\"Bird, small\"\r\n"},
        {"emoji.csv",
         "owl,Hoots \xF0\x9F\xA6\x89\nemu,Runs \xE2\x86\x92 fast\ncat,Pet \xE2\x82\xAC\n",
         {},
         "Imported 3 words (0 left out).\n",
         "2 clues held characters a word list cannot store; each became ?",
         "\"CAT\"\r\n\"Pet \x80\"\r\n\"EMU\"\r\n\"Runs ? fast\"\r\n\"OWL\"\r\n\"Hoots ?\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(c.name);
        WriteBytes(file, c.bytes);
        std::vector<std::string> args = {"--import", out, file};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome outcome = RunProgram(args, dir);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.output, c.output);
        // The error line is expected only when the case has a note.
        EXPECT_EQ(outcome.errors,
                  c.note.empty() ? "" : "tessagram: " + file + ": " + c.note + "\n");
        EXPECT_EQ(ReadBytes(out), c.list);
    }
}

// The header row and the format are guessed, or given; a quote never closed is counted.
TEST_F(CommandLineImport, TheFormatAndTheHeaderRowCanBeGiven) {
    const std::string places = dir.File("orte.csv");
    WriteBytes(places, "Wort;Hinweis\nK\xC3\xB6ln;Stadt, am Rhein\nBonn;Stadt, einst\n");
    // The first row is guessed to be a header, so 2 words are imported and written sorted, BONN
    // before KOLN.
    const Outcome guessed = RunProgram({"--import", out, places}, dir);
    EXPECT_EQ(guessed.status, 0) << guessed.errors;
    EXPECT_EQ(guessed.output, "Imported 2 words (0 left out).\n");
    EXPECT_EQ(ReadBytes(out),
              "\"BONN\"\r\n\"Stadt, einst\"\r\n\"KOLN\"\r\n\"Stadt, am Rhein\"\r\n");
    // With --no-header the first row is imported as WORT with the clue Hinweis, making 3 words.
    const Outcome noHeader = RunProgram({"--import", out, places, "--no-header"}, dir);
    EXPECT_EQ(noHeader.output, "Imported 3 words (0 left out).\n");
    EXPECT_NE(ReadBytes(out).find("\"WORT\"\r\n\"Hinweis\"\r\n"), std::string::npos);
    // Under plain each whole line is one word with only its letters kept, so the clue joins the
    // name as KOLNSTADTAMRHEIN and the header line counts as a word too.
    const Outcome plain = RunProgram({"--import", out, places, "--format", "plain"}, dir);
    EXPECT_EQ(plain.output, "Imported 3 words (0 left out).\n");
    EXPECT_NE(ReadBytes(out).find("\"KOLNSTADTAMRHEIN\""), std::string::npos);
    // --header with plain drops only the first line, leaving 2.
    const Outcome header =
        RunProgram({"--import", out, places, "--format", "plain", "--header"}, dir);
    EXPECT_EQ(header.output, "Imported 2 words (0 left out).\n");

    WriteBytes(places, "cat,\"Never closed\ndog,Barks\n");
    // The line with the unclosed quote is still imported, and the closing count adds how many such
    // lines there were.
    const Outcome unclosed = RunProgram({"--import", out, places}, dir);
    EXPECT_EQ(unclosed.output,
              "Imported 2 words (0 left out, 1 line with a quote never closed).\n");

    // --build takes the same options.
    WriteBytes(places, "answer;clue\nhorse;Rides\nhat;On a head\n");
    const Outcome built =
        RunProgram({"--build", dir.File("p.tgp"), places, "--format", "semicolon"}, dir);
    EXPECT_EQ(built.status, 0) << built.errors;
    EXPECT_EQ(built.output, "Placed 2 of 2 words (layout 1).\n");
}

// --build: a list arranged into a new puzzle file, with no window.
class CommandLineBuild : public ::testing::Test {
  protected:
    // Five quoted records; ICE CREAM holds a space.
    CommandLineBuild() {
        WriteBytes(list,
                   "\"HORSE\",\"Rides\"\r\n\"HAT\",\"On a head\"\r\n\"ROT\",\"Decay\"\r\n"
                   "\"EGG\",\"Laid\"\r\n\"ICE CREAM\",\"Cold\"\r\n");
    }
    TempDir dir;
    const std::string list = dir.File("words.tgl");
    const std::string out = dir.File("Sunday.tgp");
};

// The whole list: the count of its words left out on standard error, not each word.
TEST_F(CommandLineBuild, WritesThePuzzleAndCountsTheWordsLeftOut) {
    // Four of the five are placed; the error stream gives only the count of those left out, not
    // the word.
    const Outcome built = RunProgram({"--build", out, list}, dir);
    EXPECT_EQ(built.status, 0) << built.errors;
    EXPECT_EQ(built.output, "Placed 4 of 5 words (layout 1).\n");
    EXPECT_EQ(built.errors, "1 word of the list did not go in.\n");
    const std::string bytes = ReadBytes(out);
    // The file is five 84-byte blocks: one per placed word and one for the trailer.
    ASSERT_EQ(bytes.size(), 5u * 84);  // four words and the trailer
    // The trailer holds the puzzle's name, the file's title.
    EXPECT_EQ(bytes.substr(4 * 84 + 12, 20), "Sunday              ");
    for (const char* clue : {"Rides", "On a head", "Decay", "Laid"})
        EXPECT_NE(bytes.find(clue), std::string::npos) << clue;
    // The same seed builds the same puzzle.
    const Outcome again = RunProgram({"--build", dir.File("again.tgp"), list, "--seed", "1"}, dir);
    EXPECT_EQ(again.status, 0);
    // Seed 1 gives the same word blocks as the default run, which also reported layout 1; the
    // trailers are not compared because they hold different file titles.
    EXPECT_EQ(ReadBytes(dir.File("again.tgp")).substr(0, 4 * 84), bytes.substr(0, 4 * 84));
    // Another seed reports its own layout number.
    EXPECT_EQ(RunProgram({"--build", dir.File("two.tgp"), list, "--seed", "2"}, dir).output,
              "Placed 4 of 5 words (layout 2).\n");
}

// A big list: one line of count, however many words stay out.
TEST_F(CommandLineBuild, ABigListGivesOneLineOfCount) {
    std::string big;
    // 3000 distinct words: "Q", then the digits of i from the last one as letters A to J, padded
    // with A to at least four letters; 0 gives QAAA, 12 gives QCBA, 1000 gives QAAAB.
    for (int i = 0; i < 3000; ++i) {
        std::string word = "Q";
        for (int n = i; n > 0 || word.size() < 4; n /= 10) word += static_cast<char>('A' + n % 10);
        big += "\"" + word + "\",\"\"\r\n";
    }
    WriteBytes(dir.File("big.tgl"), big);
    const Outcome built = RunProgram({"--build", out, dir.File("big.tgl")}, dir);
    EXPECT_EQ(built.status, 0) << built.errors;
    // The placed count is read from after "Placed " up to the next space, since the test does not
    // fix how many go in.
    const std::size_t space = built.output.find(' ', 7);
    ASSERT_EQ(built.output.substr(0, 7), "Placed ");
    const int placed = std::stoi(built.output.substr(7, space - 7));
    EXPECT_EQ(built.output, "Placed " + std::to_string(placed) + " of 3000 words (layout 1).\n");
    // More than 20 must be placed, and all the rest are reported as one count.
    EXPECT_GT(placed, 20);
    EXPECT_EQ(built.errors, std::to_string(3000 - placed) + " words of the list did not go in.\n");
}

// The named words: the count of those typed on standard output; each typed word left out with
// its reason on standard error, once, and never a word placed unless it was named more than
// once; the rest of the list as a count.
TEST_F(CommandLineBuild, NamesEachTypedWordLeftOutWithItsReason) {
    // moose and Moose are one word, so 4 are typed; each word left out is named once with its
    // reason, and without --fill the rest of the list is not counted.
    WriteBytes(dir.File("few.txt"), "horse\nhat\nmoose\nMoose\nice cream\n");
    const Outcome few =
        RunProgram({"--build", dir.File("few.tgp"), list, "--words", dir.File("few.txt")}, dir);
    EXPECT_EQ(few.status, 0) << few.errors;
    EXPECT_EQ(few.output, "Placed 2 of 4 words (layout 1).\n");
    EXPECT_EQ(few.errors,
              "moose: is not in the word list\n"
              "ICE CREAM: holds a character other than a letter or a digit\n");

    // HORSE named in three cases counts once, making 3 typed words; it is placed and still
    // reported as named 3 times. --fill adds ROT and EGG from the list, and ICE CREAM is the 1
    // more left out.
    WriteBytes(dir.File("theme.txt"), "horse\nHORSE\nHorse\nhat\nmoose\n");
    const Outcome filled =
        RunProgram({"--build", out, list, "--words", dir.File("theme.txt"), "--fill"}, dir);
    EXPECT_EQ(filled.status, 0) << filled.errors;
    EXPECT_EQ(filled.output, "Placed 2 of 3 words you typed and 2 from the list (layout 1).\n");
    EXPECT_EQ(filled.errors,
              "HORSE: is named 3 times\nmoose: is not in the word list\n"
              "1 more word of the list did not go in.\n");
    const std::string bytes = ReadBytes(out);
    ASSERT_EQ(bytes.size(), 5u * 84);
    for (const char* word : {"HORSE", "HAT", "ROT", "EGG"})
        EXPECT_NE(bytes.find(word), std::string::npos) << word;
}

// A missing list or words file, or an unwritable folder, ends with 1; a wrong OUT extension ends
// with 2; no run makes Sunday.tgp.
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
