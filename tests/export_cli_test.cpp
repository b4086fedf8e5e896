// Runs the built program as a script would: tessagram --export OUT IN, with no display.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pdf_text.h"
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
        "       tessagram --export OUT.png|OUT.svg IN.tgp [--answers] [--dpi N] [--transparent]\n"
        "       tessagram --export OUT.pdf IN.tgp [--word-bank] [--name-line] [--lengths]\n"
        "                 [--large-print] [--pages both|puzzle|answers]\n"
        "       tessagram --export OUT.html IN.tgp [--no-reveal] [--word-bank] [--lengths]\n";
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
             ": the name of the exported file must end in .ipuz, .puz, .pdf, .png, .svg or "
             ".html\n"},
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

// An export never replaces the puzzle it reads: OUT that is IN, by its name or through a
// symbolic link either way, is refused and the puzzle stays as it was.
TEST_F(CommandLineExport, AnExportIntoItsOwnPuzzleIsRefused) {
    const std::string bytes = ReadBytes(in);
    const std::string same = dir.File("same.pdf");  // a puzzle file with a PDF's name
    std::filesystem::copy_file(in, same);
    const std::string link = dir.File("link.svg");
    std::filesystem::create_symlink(in, link);
    const std::string linkedIn = dir.File("linked.tgp");
    std::filesystem::create_symlink(same, linkedIn);
    struct Case {
        std::string out, in, puzzle;
    };
    const Case cases[] = {
        {same, same, same},
        {dir.File("./same.pdf"), same, same},
        {link, in, in},
        {same, linkedIn, same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out + " " + c.in);
        const Outcome outcome = RunProgram({"--export", c.out, c.in}, dir, dir.path());
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.errors, "tessagram: Cannot export into " + c.out +
                                      ": it is the puzzle's own file, which the export would "
                                      "replace.\n");
        EXPECT_EQ(ReadBytes(c.puzzle), bytes);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // Another name in the same folder is no refusal.
    EXPECT_EQ(RunProgram({"--export", dir.File("other.pdf"), same}, dir, dir.path()).status, 0);
}

// The PDF names itself: its title is the puzzle's name and its XMP metadata names the designer
// as the creator of its content.
TEST_F(CommandLineExport, ThePdfsTitleIsThePuzzleAndItsCreatorTheDesigner) {
    const std::string pdf = dir.File("named.pdf");
    ASSERT_EQ(RunProgram({"--export", pdf, in}, dir, dir.path()).status, 0);
    EXPECT_EQ(PdfInfoField(PdfInfo(pdf), "Title"), QString::fromUtf8("Puzzle \xC3\x89t\xC3\xA9"));
    const QString meta = PdfInfo(pdf, {"-meta"});
    QXmlStreamReader xml(meta.mid(meta.indexOf("<x:xmpmeta")));
    QStringList creators;
    bool inCreator = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (xml.name() == QLatin1String("creator"))
            inCreator = token == QXmlStreamReader::StartElement;
        if (inCreator && token == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("li"))
            creators << xml.readElementText();
    }
    EXPECT_EQ(creators, QStringList{QString::fromUtf8("Zo\xC3\xAB")}) << meta.toStdString();
}

// The printed pages as PDF and the grid as PNG and SVG, with no display, run in a folder
// without tessagram.cfg: the default square size (350 twips) and background (Lines), and the
// designer of the puzzle file. CAT, COW and TOE make a 3 by 3 rectangle: 219 pixels a side at
// 300 dots to the inch, the square edges on pixels 0, 73, 146 and 219.
TEST_F(CommandLineExport, WritesPdfPngAndSvgWithoutADisplay) {
    const Outcome pdf = RunProgram({"--export", dir.File("out.pdf"), in}, dir, dir.path());
    EXPECT_EQ(pdf.status, 0) << pdf.errors;
    EXPECT_EQ(pdf.errors, "");
    const QStringList pages = PdfPages(dir.File("out.pdf"));
    ASSERT_EQ(pages.size(), 2);
    for (const char* text : {"PUZZLE ..... Puzzle \xC3\x89t\xC3\xA9", "DESIGNED BY..... Zo\xC3\xAB",
                             "1 Pet", "1 Moos", "2 Foot digit"}) {
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text << pages[0].toStdString();
    }
    for (const char* text : {"1 CAT", "1 COW", "2 TOE"}) {
        EXPECT_TRUE(pages[1].contains(text)) << text << pages[1].toStdString();
    }

    const Outcome png = RunProgram({"--export", dir.File("out.PNG"), in}, dir, dir.path());
    EXPECT_EQ(png.status, 0) << png.errors;
    EXPECT_EQ(png.errors, "");
    const QImage image(QString::fromStdString(dir.File("out.PNG")));
    ASSERT_EQ(image.size(), QSize(219, 219));
    EXPECT_EQ(image.pixelColor(72, 36), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(109, 36), QColor(Qt::white));
    int lined = 0;  // the Lines background in the square that no word uses
    for (int y = 76; y < 143; ++y) lined += image.pixelColor(109, y) == Qt::black;
    EXPECT_GT(lined, 0);

    const Outcome svg = RunProgram({"--export", dir.File("out.svg"), in}, dir, dir.path());
    EXPECT_EQ(svg.status, 0) << svg.errors;
    EXPECT_EQ(svg.errors, "");
    QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(dir.File("out.svg"))));
    int rects = 0;
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("svg"));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("rect"))
            ++rects;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GE(rects, 7);
}

// The worksheet options given on the command line shape the pages; the choices that the
// window keeps in the user's configuration are never taken, whatever they are.
TEST_F(CommandLineExport, ThePdfTakesTheWorksheetOptionsGivenOnly) {
    TempDir config;
    std::filesystem::create_directories(config.File("tessagram"));
    WriteBytes(config.File("tessagram/tessagram.conf"),
               "[Worksheet]\nWordBank=true\nNameLine=true\nLengths=true\nLargePrint=true\n"
               "Pages=answers\n");
    const QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
    struct Case {
        std::vector<std::string> options;
        int pages;
        std::vector<const char*> onFirst;  // texts on the first page
        std::vector<const char*> nowhere;
    };
    const Case cases[] = {
        {{}, 2, {"1 Pet", "2 Foot digit"}, {"WORD BANK", "Name _", "(3)"}},
        {{"--word-bank", "--name-line", "--lengths"},
         2,
         {"Name ________________ Date __________", "1 Pet (3)", "1 Moos (3)", "2 Foot digit (3)",
          "WORD BANK", "CAT", "COW", "TOE"},
         {}},
        {{"--pages", "answers"}, 1, {"ANSWERS TO PUZZLE No.. Puzzle", "1 CAT"}, {"DESIGNED BY"}},
        {{"--pages", "puzzle", "--large-print"}, 1, {"DESIGNED BY", "1 Pet"}, {"ANSWERS"}},
        {{"--pages=both"}, 2, {"DESIGNED BY"}, {"WORD BANK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.empty() ? "none" : c.options[0]);
        std::vector<std::string> args = {"--export", dir.File("sheet.pdf"), in};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome outcome = RunProgram(args, dir, dir.path());
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(outcome.errors, "");
        const QStringList pages = PdfPages(dir.File("sheet.pdf"));
        ASSERT_EQ(pages.size(), c.pages);
        for (const char* text : c.onFirst)
            EXPECT_TRUE(pages[0].contains(text)) << text << "\n" << pages[0].toStdString();
        for (const char* text : c.nowhere) EXPECT_FALSE(pages.join("").contains(text)) << text;
    }
    qputenv("XDG_CONFIG_HOME", userConfig);
}

// tessagram.cfg in the current folder gives the square size and the background; the word list
// and puzzle it names are not opened. The options make the answer key, the resolution and a
// transparent background.
TEST_F(CommandLineExport, PicturesTakeTheSettingsFileAndTheOptions) {
    TempDir folder;
    // 400 twips a square, a Clear background; the files it names do not exist.
    WriteBytes(folder.File("tessagram.cfg"),
               "400,0,\"/nonexistent/w.tgl\",\"w.tgl\",\"/nonexistent/p.tgp\",\"p\",1\r\n");
    struct Case {
        std::vector<std::string> options;
        int side;      // 3 x 400 / 1440 x dots per inch
        int block;     // the alpha in the middle of the square that no word uses
        bool letters;  // whether A's square holds a letter
    };
    const Case cases[] = {
        {{}, 250, 255, false},
        {{"--dpi", "150", "--transparent"}, 125, 0, false},
        {{"--answers"}, 250, 255, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--export", dir.File("grid.png"), in};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome outcome = RunProgram(args, dir, folder.path());
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(outcome.errors, "");
        const QImage image(QString::fromStdString(dir.File("grid.png")));
        ASSERT_EQ(image.size(), QSize(c.side, c.side));
        const QColor block = image.pixelColor(c.side / 2, c.side / 2);
        EXPECT_EQ(block.alpha(), c.block);
        if (c.block) {
            EXPECT_EQ(block, QColor(Qt::white));
        }
        int dark = 0;  // the lower half of A's square, clear of its outline
        for (int y = c.side / 6; y < c.side / 3 - 4; ++y) {
            for (int x = c.side * 3 / 8; x < c.side * 5 / 8; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        }
        EXPECT_EQ(dark > 0, c.letters) << dark;
    }
}

// The pictures refuse what the export refuses; the PDF takes every puzzle with words. Nothing
// is written where it fails.
TEST_F(CommandLineExport, PicturesAndPdfFailWithAMessageAndWriteNothing) {
    const std::string stray = dir.File("stray.tgp");
    WriteBytes(stray, Record(1, -1, "CAT", "", 1) + Record(2, -1, "DOG", "", 4) +
                          Record(1944, 0, "", "", -1944));
    const std::string empty = dir.File("empty.tgp");
    WriteBytes(empty, Record(1944, 0, "", "", -1944));
    const std::string refusal =
        "tessagram: Cannot export: the letters CATDOG across from row 1, column 1 are not a "
        "word of the puzzle, and solvers would take them for one.\n";
    struct Case {
        std::string out;
        std::string in;
        int status;
        std::string errors;  // the start of the messages
    };
    const Case cases[] = {
        {dir.File("out.png"), stray, 1, refusal},
        {dir.File("out.svg"), stray, 1, refusal},
        {dir.File("out.pdf"), empty, 1, "tessagram: Cannot export: the puzzle has no words.\n"},
        {dir.File("missing/out.png"), in, 1,
         "tessagram: " + dir.File("missing/out.png") + "\nThis file could not be written: "},
        {dir.File("missing/out.pdf"), in, 1,
         "tessagram: " + dir.File("missing/out.pdf") + "\nThis file could not be written: "},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunProgram({"--export", c.out, c.in}, dir, dir.path());
        EXPECT_EQ(outcome.status, c.status) << c.out;
        EXPECT_EQ(outcome.errors.rfind(c.errors, 0), 0u) << outcome.errors;
        EXPECT_FALSE(std::filesystem::exists(c.out)) << c.out;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
    const Outcome pdf = RunProgram({"--export", dir.File("stray.pdf"), stray}, dir, dir.path());
    EXPECT_EQ(pdf.status, 0) << pdf.errors;
    EXPECT_EQ(PdfPages(dir.File("stray.pdf")).size(), 2);
}

}  // namespace
}  // namespace tg::test
