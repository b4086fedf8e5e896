/*
 * Reads the program's arguments with Qt's QCommandLineParser and then does one of three things:
 * runs one windowless command (--export, --import, --build or --clues), prints the help or the
 * version, or hands the window the files to open. The kOptions table both registers the options
 * with the parser and writes the help's option list, so a row added there shows up in both.
 * RunCommandLine checks, in order: parse errors, help, version, which commands may go together,
 * the list-reading options, the build options, the export options, and last the positional count
 * of the chosen command. Each refusal made through Refuse prints the full usage and yields status
 * 2; only the window path leaves exitCode empty.
 */
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "cli/build_command_line.h"
#include "cli/clues_command_line.h"
#include "cli/export_command_line.h"
#include "cli/import_command_line.h"
#include "files/list_import.h"
#include "model/about_box.h"

namespace tg {
namespace {

// One row of the option table. names holds one or two names, and the help gives a one-letter name
// a single dash and a longer one two.
struct OptionText {
    QStringList names;
    const char* valueName;  // empty for an option without a value
    const char* description;
};

// The order of the rows is the order of the help's option list. The value in parentheses at the
// end of some descriptions is the one the help names as the default, such as seed 1, which
// RunCommandLine sets itself.
const OptionText kOptions[] = {
    {{"export"},
     "OUT",
     "Export the puzzle file IN.tgp to OUT and end, without a window: .ipuz or .puz for solving "
     "programs, .pdf for the printed pages, .png or .svg for a picture of the grid, .html for a "
     "web page to solve it in a browser."},
    {{"answers"}, "", "With --export to .png or .svg: fill the squares with the answers."},
    {{"dpi"},
     "N",
     "With --export to .png or .svg: the picture's dots per inch, from 72 to 1200 (300)."},
    {{"transparent"},
     "",
     "With --export to .png or .svg: leave the background transparent instead of white."},
    {{"word-bank"},
     "",
     "With --export to .pdf or .html: list the answers in alphabetical order under the clues."},
    {{"name-line"},
     "",
     "With --export to .pdf: print a line for the name and the date below the heading."},
    {{"lengths"},
     "",
     "With --export to .pdf or .html: follow each clue with its answer's length, as in \"Cold "
     "dessert (8)\"."},
    {{"large-print"}, "", "With --export to .pdf: print the clue lists 1.4 times the size."},
    {{"pages"},
     "P",
     "With --export to .pdf: the pages, both (the puzzle page, then the answers page unless "
     "word 1 is all X), puzzle (the puzzle page only) or answers (the answers page only) "
     "(both)."},
    {{"no-reveal"},
     "",
     "With --export to .html: leave the answers out of the page (for a test): no Check, Reveal "
     "or solved message."},
    {{"import"},
     "OUT.tgl",
     "Convert the word list IN (plain, scored, tab-separated or CSV) into the Tessagram word "
     "list OUT.tgl and end, without a window."},
    {{"min-score"},
     "N",
     "With --import, --build or --clues: leave out the words of a scored list whose score is "
     "below N (50)."},
    {{"format"},
     "F",
     "With --import, --build or --clues: read the list as plain, scored, csv, semicolon or tsv "
     "instead of recognising its format."},
    {{"header"},
     "",
     "With --import, --build or --clues: the list's first row names the columns; skip it."},
    {{"no-header"},
     "",
     "With --import, --build or --clues: the list's first row is a word, even when it reads like a "
     "column name."},
    {{"build"},
     "OUT.tgp",
     "Arrange the words of the word list LIST into a new puzzle, save it as OUT.tgp and end, "
     "without a window. Prints \"Placed K of N words (layout S).\"; each named word left out "
     "goes to standard error with its reason (\"moose: is not in the word list\"), and the "
     "words of the list left out as a count."},
    {{"words"},
     "WORDS.txt",
     "With --build: arrange only the words that WORDS.txt names, one a line."},
    {{"fill"},
     "",
     "With --build and --words: place the named words first, then fill the rest of the grid "
     "from LIST."},
    {{"seed"}, "N", "With --build: the layout to make; each N gives its own (1)."},
    {{"clues"},
     "OUT.tgl",
     "Give every word of the word list LIST that has no clue the first draft clue of its own "
     "form from the WordNet dictionary, save the list as OUT.tgl (which may be LIST) and end, "
     "without a window."},
    {{"all"}, "", "With --clues: give every word a draft clue, replacing the clues it has."},
    {{"h", "help"}, "", "Show this help and end."},
    {{"v", "version"}, "", "Show the version and end."},
};

// Printed on err after every refusal and placed at the head of the --help text.
constexpr const char* kUsage =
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
// This and the three usages below go out only when their command gets other than one positional
// argument; they replace the full usage.
constexpr const char* kExportUsage =
    "usage: tessagram --export OUT.ipuz|OUT.puz|OUT.pdf IN.tgp\n"
    "       tessagram --export OUT.png|OUT.svg IN.tgp [--answers] [--dpi N] [--transparent]\n"
    "       tessagram --export OUT.pdf IN.tgp [--word-bank] [--name-line] [--lengths]\n"
    "                 [--large-print] [--pages both|puzzle|answers]\n"
    "       tessagram --export OUT.html IN.tgp [--no-reveal] [--word-bank] [--lengths]\n";
constexpr const char* kImportUsage = "usage: tessagram --import OUT.tgl IN [LIST OPTIONS]\n";
constexpr const char* kCluesUsage =
    "usage: tessagram --clues OUT.tgl LIST [--all] [LIST OPTIONS]\n";
constexpr const char* kBuildUsage =
    "usage: tessagram --build OUT.tgp LIST [--words WORDS.txt [--fill]] [--seed N]\n"
    "                 [LIST OPTIONS]\n";

// One accepted --format name and the list format it selects.
struct FormatOption {
    const char* name;
    ListFormat format;
};

// The names are compared exactly, so --format CSV is refused.
constexpr FormatOption kFormatOptions[] = {{"plain", ListFormat::kPlain},
                                           {"scored", ListFormat::kScored},
                                           {"csv", ListFormat::kCsv},
                                           {"semicolon", ListFormat::kCsvSemicolon},
                                           {"tsv", ListFormat::kTabSeparated}};

// Turns a Qt path back into bytes in the file system's encoding, the reverse of the decodeName
// applied to the arguments.
std::string Bytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// Always returns 2, so a caller can pass its result on as the exit status.
int Refuse(std::ostream& err, const std::string& why) {
    err << "tessagram: " << why << "\n" << kUsage;
    return 2;
}

// The worksheet options, which go with --export to a .pdf file (printedPages), the word bank and
// the lengths also with a web page; nothing, after the refusal, when one goes with anything else
// or --pages names no pages.
std::optional<WorksheetOptions> WorksheetOfCommandLine(const QCommandLineParser& parser,
                                                       bool printedPages, bool webPage,
                                                       std::ostream& err) {
    // The word bank and the lengths are allowed with a .pdf or a .html file; the three options of
    // the next loop only with a .pdf.
    for (const char* option : {"word-bank", "lengths"}) {
        if (parser.isSet(option) && !printedPages && !webPage) {
            Refuse(err, std::string("--") + option + " goes with --export to a .pdf or .html file");
            return std::nullopt;
        }
    }
    for (const char* option : {"name-line", "large-print", "pages"}) {
        if (parser.isSet(option) && !printedPages) {
            Refuse(err, std::string("--") + option + " goes with --export to a .pdf file");
            return std::nullopt;
        }
    }
    // pages is left at its default here and changed only when --pages is given.
    WorksheetOptions worksheet{.wordBank = parser.isSet("word-bank"),
                               .nameLine = parser.isSet("name-line"),
                               .lengths = parser.isSet("lengths"),
                               .largePrint = parser.isSet("large-print")};
    if (!parser.isSet("pages")) return worksheet;
    // The first name that matches the value exactly sets the pages; --pages Both matches none.
    for (const WorksheetPagesName& option : kWorksheetPagesNames) {
        if (parser.value("pages") != option.name) continue;
        worksheet.pages = option.pages;
        return worksheet;
    }
    // Reached only when --pages was given and no name matched it.
    Refuse(err, "--pages takes both, puzzle or answers");
    return std::nullopt;
}

}  // namespace

// Builds the usage, a short note on starting the window, and then one line for each row of
// kOptions.
std::string CommandLineHelp() {
    std::string help = kUsage;
    help +=
        "\nWithout an option Tessagram starts its window and opens each FILE named: a puzzle "
        "(.tgp, .pzl),\na word list (.tgl), or any other word list through Import Word List.\n"
        "\nOptions:\n";
    for (const OptionText& option : kOptions) {
        std::string names;
        // Joins the names with a comma, so "h" and "help" become "-h, --help".
        for (const QString& name : option.names)
            names += (names.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") +
                     name.toStdString();
        if (*option.valueName) names += std::string(" ") + option.valueName;
        // Pads the names column to 22 characters and always leaves at least two spaces before the
        // description. "-h, --help" has 10 characters and is padded to 22, while a 25-character
        // column would grow to 27.
        names.resize(std::max<std::size_t>(names.size() + 2, 22), ' ');
        help += "  " + names + option.description + "\n";
    }
    return help;
}

CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err) {
    QCommandLineParser parser;
    // Lets a single-dash word such as -export be read as --export, while -h and -v stay the short
    // names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionText& option : kOptions) {
        QCommandLineOption added(option.names, option.description);
        if (*option.valueName) added.setValueName(option.valueName);
        parser.addOption(added);
    }
    QStringList arguments;
    for (const std::string& arg : args) arguments << QFile::decodeName(arg.c_str());
    // The parser takes the first argument as the program's name, so an empty args list gets one;
    // without it the parser would have no name to skip.
    if (arguments.isEmpty()) arguments << "tessagram";
    // Unknown options and options missing their values end here, with Qt's own message ahead of
    // the usage.
    if (!parser.parse(arguments)) return {Refuse(err, parser.errorText().toStdString()), {}};
    // Help and version come before every other check, so --help prints the help even next to
    // options that would be refused.
    if (parser.isSet("help")) {
        out << CommandLineHelp();
        return {0, {}};
    }
    if (parser.isSet("version")) {
        out << "Tessagram " << VersionNumber(ProgramVersion()) << "\n";
        return {0, {}};
    }
    const QStringList positional = parser.positionalArguments();
    const bool exporting = parser.isSet("export");
    const bool importing = parser.isSet("import");
    const bool building = parser.isSet("build");
    const bool giving = parser.isSet("clues");
    // Each bool adds 0 or 1, so the sum counts the commands named; --clues is checked on its own
    // below so that it gets its own message.
    if (exporting + importing + building > 1)
        return {Refuse(err, "--export, --import and --build go one at a time"), {}};
    if (giving && exporting + importing + building > 0)
        return {Refuse(err, "--clues goes without --export, --import and --build"), {}};
    if (parser.isSet("all") && !giving) return {Refuse(err, "--all goes with --clues"), {}};
    // The options of reading a list go with the commands that read one.
    for (const char* option : {"min-score", "format", "header", "no-header"}) {
        // Refuses a list-reading option unless one of the three commands that read a list is
        // given.
        if (parser.isSet(option) && !importing && !building && !giving)
            return {
                Refuse(err, std::string("--") + option + " goes with --import, --build or --clues"),
                {}};
    }
    if (parser.isSet("header") && parser.isSet("no-header"))
        return {Refuse(err, "--header and --no-header go one at a time"), {}};
    ListReading reading;
    // QString::toInt reports no whole number for text such as "5x" or a value beyond the range of
    // int; a sign is accepted.
    if (parser.isSet("min-score")) {
        bool whole = false;
        reading.minimumScore = parser.value("min-score").toInt(&whole);
        if (!whole) return {Refuse(err, "--min-score takes a whole number"), {}};
    }
    if (parser.isSet("format")) {
        const QString name = parser.value("format");
        // The loop has no break, but the names all differ, so at most one row matches.
        // reading.format is tested as a truth value below and is left as it was when no row
        // matched.
        for (const FormatOption& option : kFormatOptions)
            if (name == option.name) reading.format = option.format;
        if (!reading.format)
            return {Refuse(err, "--format takes plain, scored, csv, semicolon or tsv"), {}};
    }
    // The header is set only when one of the two options is given; with neither, reading keeps its
    // own default.
    if (parser.isSet("header") || parser.isSet("no-header"))
        reading.header = parser.isSet("header");
    for (const char* option : {"words", "fill", "seed"}) {
        if (parser.isSet(option) && !building)
            return {Refuse(err, std::string("--") + option + " goes with --build"), {}};
    }
    // A name with an unknown extension leaves exportFormat empty, so toPicture, toWebPage and
    // toPages are all false. Any picture, web or worksheet option is then refused, and without one
    // ExportFromCommandLine refuses the name itself with status 2.
    const auto exportFormat =
        exporting ? ExportFormatOfName(Bytes(parser.value("export"))) : std::nullopt;
    const bool toPicture = exportFormat && IsPictureFormat(*exportFormat);
    const bool toWebPage = exportFormat && IsWebPageFormat(*exportFormat);
    // Comparing an empty optional with a value gives false, so an unknown extension never counts
    // as .pdf.
    const bool toPages = exportFormat == ExportFormat::kPdf;
    for (const char* option : {"answers", "dpi", "transparent"}) {
        if (parser.isSet(option) && !toPicture)
            return {Refuse(err, std::string("--") + option +
                                    " goes with --export to a .png or .svg file"),
                    {}};
    }
    if (parser.isSet("no-reveal") && !toWebPage)
        return {Refuse(err, "--no-reveal goes with --export to a .html file"), {}};
    // Runs for every command, not only --export, so --word-bank given with --import is refused
    // here too. The refusal has already been printed, hence the bare 2.
    const auto worksheet = WorksheetOfCommandLine(parser, toPages, toWebPage, err);
    if (!worksheet) return {2, {}};
    if (exporting) {
        // Exactly one IN.tgp; any other count prints the export usage alone.
        if (positional.size() != 1) {
            err << kExportUsage;
            return {2, {}};
        }
        PictureOptions picture;
        picture.answers = parser.isSet("answers");
        picture.transparent = parser.isSet("transparent");
        // Both bounds are inclusive: 72 and 1200 pass, and 71 is refused.
        if (parser.isSet("dpi")) {
            bool whole = false;
            picture.dotsPerInch = parser.value("dpi").toInt(&whole);
            if (!whole || picture.dotsPerInch < kMinPictureDotsPerInch ||
                picture.dotsPerInch > kMaxPictureDotsPerInch)
                return {Refuse(err, "--dpi takes a whole number from 72 to 1200"), {}};
        }
        // The web page takes its word bank and lengths from the worksheet options, so --word-bank
        // and --lengths mean the same for .html and .pdf.
        const WebPageOptions web{.noReveal = parser.isSet("no-reveal"),
                                 .wordBank = worksheet->wordBank,
                                 .lengths = worksheet->lengths};
        return {ExportFromCommandLine(Bytes(parser.value("export")), Bytes(positional[0]), picture,
                                      web, err, *worksheet),
                {}};
    }
    if (importing) {
        if (positional.size() != 1) {
            err << kImportUsage;
            return {2, {}};
        }
        return {ImportFromCommandLine(Bytes(parser.value("import")), Bytes(positional[0]), reading,
                                      out, err),
                {}};
    }
    if (giving) {
        if (positional.size() != 1) {
            err << kCluesUsage;
            return {2, {}};
        }
        return {CluesFromCommandLine(Bytes(parser.value("clues")), Bytes(positional[0]),
                                     parser.isSet("all"), reading, out, err),
                {}};
    }
    if (building) {
        if (positional.size() != 1) {
            err << kBuildUsage;
            return {2, {}};
        }
        // Checked after the positional count, so a wrong count is reported first.
        if (parser.isSet("fill") && !parser.isSet("words"))
            return {Refuse(err, "--fill goes with --words"), {}};
        // The layout used when --seed is absent.
        std::uint32_t seed = 1;
        if (parser.isSet("seed")) {
            bool whole = false;
            // toUInt refuses a sign and values beyond 32 bits: 4294967295 is accepted and
            // 4294967296 is refused.
            seed = parser.value("seed").toUInt(&whole);
            if (!whole) return {Refuse(err, "--seed takes a whole number of 0 or more"), {}};
        }
        return {BuildFromCommandLine(Bytes(parser.value("build")), Bytes(positional[0]),
                                     parser.isSet("words") ? Bytes(parser.value("words")) : "",
                                     parser.isSet("fill"), reading, seed, out, err),
                {}};
    }
    // The window keeps the paths of its files (in the caption and the settings) whole, so that
    // they name the same files from any folder.
    CommandLineOutcome window;
    for (const QString& file : positional)
        window.files.push_back(Bytes(QFileInfo(file).absoluteFilePath()));
    // Reached only when no command ran; the empty exitCode tells the caller to start the window,
    // with no files when none were named.
    return window;
}

}  // namespace tg
