#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "export/export_command.h"
#include "export/ipuz_format.h"
#include "export/puz_format.h"
#include "fakes.h"
#include "files/file_names.h"
#include "form_fixture.h"
#include "puz_layout.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// The puzzle of these tests, in rows 3 to 5 and columns 5 to 7 of the grid:
//   C A T      CAT across and COW down start at square 45 and share number 1,
//   O # O      TOE down starts at square 47 and has number 2.
//   W # E
// The words are placed Down first, so the Across clue must be moved before the Down clue of
// the same number in the .puz file.
class Export : public FormTest {
  protected:
    void PlaceFixture() {
        PlaceWithClue("TOE", "Foot digit", 47, false);
        PlaceWithClue("COW", "  Moos  ", 45, false);
        PlaceWithClue("CAT", "Pet", 45, true);
        form.PuzzleName = "Puzzle \xC9t\xE9";  // Latin-1
        form.DesignerName = "Zo\xEB";
        ASSERT_TRUE(dialogs.boxes.empty());
    }
    ExportGrid Built() {
        const ExportBuild built = BuildExportGrid(form.puzzle, form.PuzzleName, form.DesignerName);
        EXPECT_EQ(built.refusal, "");
        return built.grid;
    }
    void ExportCommand() { ExportPuzzleCommand(form, services); }
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    TempDir dir;
    FakeDocuments documents;
    RecordingSurface measure;
    std::vector<PictureRequest> pictureRequests;
    std::optional<PictureOptions> pictureAnswer = PictureOptions{};
    int webPageRequests = 0;
    ExportServices services{documents, measure,
                            [this](const PictureRequest& request) {
                                pictureRequests.push_back(request);
                                return pictureAnswer;
                            },
                            nullptr,
                            [this] {
                                ++webPageRequests;
                                return std::optional<WebPageOptions>(WebPageOptions{});
                            }};
};

TEST_F(Export, TheGridIsCutToTheWordsAndNumberedAsSaved) {
    PlaceFixture();
    const ExportGrid grid = Built();
    EXPECT_EQ(grid.width, 3);
    EXPECT_EQ(grid.height, 3);
    EXPECT_EQ(grid.answers, std::string("CATO\0OW\0E", 9));
    EXPECT_EQ(grid.numbers, (std::vector<int>{1, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(grid.across, (std::vector<ExportClue>{{1, "Pet"}}));
    EXPECT_EQ(grid.down, (std::vector<ExportClue>{{1, "Moos"}, {2, "Foot digit"}}));
    EXPECT_EQ(grid.title, "Puzzle \xC9t\xE9");
    EXPECT_EQ(grid.author, "Zo\xEB");
    // The puzzle itself keeps its order of placement.
    EXPECT_EQ(form.puzzle.Words[0].WordText(), "TOE");
}

TEST_F(Export, TheRectangleReachesFromTheFirstToTheLastUsedRowAndColumn) {
    struct Case {
        const char* name;
        std::vector<std::tuple<std::string, int, bool>> words;
        int width, height;
    };
    const Case cases[] = {
        {"whole grid",
         {{"ABCDEFGHIJKLMNO", 1, false}, {"OPQRSTUVWXYZABCDEFGH", 281, true}},
         20,
         15},
        {"one word in the last column", {{"DOG", 260, false}}, 1, 3},
        {"one word in the last row", {{"DOG", 298, true}}, 3, 1},
    };
    for (const Case& c : cases) {
        form.NewPuzzle();
        for (const auto& [word, square, across] : c.words) Place(word, square, across);
        ASSERT_TRUE(dialogs.boxes.empty()) << c.name;
        const ExportGrid grid = Built();
        EXPECT_EQ(grid.width, c.width) << c.name;
        EXPECT_EQ(grid.height, c.height) << c.name;
    }
}

TEST_F(Export, IpuzParsesWithTheGridNumbersSolutionAndClues) {
    PlaceFixture();
    const std::string bytes = EncodeIpuz(Built());
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << bytes;
    const QJsonObject ipuz = document.object();
    EXPECT_EQ(ipuz["version"].toString(), "http://ipuz.org/v2");
    EXPECT_EQ(ipuz["kind"].toArray(), QJsonArray{"http://ipuz.org/crossword#1"});
    EXPECT_EQ(ipuz["dimensions"].toObject(), (QJsonObject{{"width", 3}, {"height", 3}}));
    const QJsonArray puzzle{QJsonArray{1, 0, 2}, QJsonArray{0, "#", 0}, QJsonArray{0, "#", 0}};
    EXPECT_EQ(ipuz["puzzle"].toArray(), puzzle);
    const QJsonArray solution{QJsonArray{"C", "A", "T"}, QJsonArray{"O", "#", "O"},
                              QJsonArray{"W", "#", "E"}};
    EXPECT_EQ(ipuz["solution"].toArray(), solution);
    const QJsonObject clues{
        {"Across", QJsonArray{QJsonArray{1, "Pet"}}},
        {"Down", QJsonArray{QJsonArray{1, "Moos"}, QJsonArray{2, "Foot digit"}}},
    };
    EXPECT_EQ(ipuz["clues"].toObject(), clues);
    // The texts' bytes become UTF-8 characters.
    EXPECT_NE(bytes.find("\"Puzzle \xC3\x89t\xC3\xA9\""), std::string::npos);
    EXPECT_NE(bytes.find("\"Zo\xC3\xAB\""), std::string::npos);
}

// Texts are Windows-1252: the bytes 128 to 159 are the quotes, dashes and the euro sign that
// were typed, in the ipuz as the characters they are; the .puz keeps the bytes. Small letters
// are exported as capitals.
TEST_F(Export, TextsAreWindows1252AndAnswersCapitals) {
    PlaceWithClue("dog",
                  "\x93"
                  "Barks\x94 \x96 \x80"
                  "5",
                  1, true);
    form.PuzzleName = "Caf\xE9 \x85";
    const ExportGrid grid = Built();
    EXPECT_EQ(grid.answers, "DOG");
    const QJsonObject ipuz =
        QJsonDocument::fromJson(QByteArray::fromStdString(EncodeIpuz(grid))).object();
    EXPECT_EQ(ipuz["clues"].toObject()["Across"].toArray(),
              (QJsonArray{QJsonArray{1, QString::fromUtf8("\u201cBarks\u201d \u2013 \u20ac5")}}));
    EXPECT_EQ(ipuz["title"].toString(), QString::fromUtf8("Caf\u00e9 \u2026"));
    EXPECT_EQ(ipuz["solution"].toArray(), (QJsonArray{QJsonArray{"D", "O", "G"}}));
    const std::string puz = EncodePuz(grid);
    EXPECT_NE(puz.find("\x93"
                       "Barks\x94 \x96 \x80"
                       "5"),
              std::string::npos);
    EXPECT_NE(puz.find("Caf\xE9 \x85"), std::string::npos);
}

// A puzzle name from a file name keeps in the ipuz the characters the code page has not; the
// .puz and the name box have "?" for them. A name typed since is the name exported.
TEST_F(Export, TheIpuzTitleKeepsTheFileNamesCharacters) {
    Place("DOG", 1, true);
    form.PuzzleNameUnicode = "R\xC3\xA4tsel \xE6\x97\xA5";  // Rätsel and a CJK character
    form.PuzzleName = "R\xE4tsel ?";
    dialogs.fileAnswers = {FileChoice{dir.File("t.ipuz"), "t.ipuz", 0},
                           FileChoice{dir.File("t.puz"), "t.puz", 1}};
    ExportCommand();
    ExportCommand();
    const QJsonObject ipuz =
        QJsonDocument::fromJson(QByteArray::fromStdString(ReadBytes(dir.File("t.ipuz")))).object();
    EXPECT_EQ(ipuz["title"].toString(), QString::fromUtf8("R\u00e4tsel \u65e5"));
    EXPECT_NE(ReadBytes(dir.File("t.puz")).find(std::string("R\xE4tsel ?\0", 10)),
              std::string::npos);

    form.PuzzleName = "Sunday";
    dialogs.fileAnswers = {FileChoice{dir.File("t.ipuz"), "t.ipuz", 0}};
    ExportCommand();
    const QJsonObject typed =
        QJsonDocument::fromJson(QByteArray::fromStdString(ReadBytes(dir.File("t.ipuz")))).object();
    EXPECT_EQ(typed["title"].toString(), "Sunday");
}

TEST(PuzChecksum, RotatesRightBeforeEachByte) {
    // 0 + 'A' = 0x0041; 0x0041 rotated right is 0x8020, + 'B' = 0x8062.
    EXPECT_EQ(PuzChecksum("AB"), 0x8062);
    // 0x0001 rotated is 0x8000; + 0 stays.
    EXPECT_EQ(PuzChecksum(std::string_view("\0", 1), 1), 0x8000);
}

TEST_F(Export, PuzMatchesTheLayoutByteForByte) {
    PlaceFixture();
    const std::string expected = PuzFileByHand(3, 3, "CATO.OW.E", "----.--.-", "Puzzle \xC9t\xE9",
                                               "Zo\xEB", {"Pet", "Moos", "Foot digit"});
    const std::string bytes = EncodePuz(Built());
    // Header, two grids, then title, author, copyright, three clues and notes with their NULs.
    EXPECT_EQ(bytes.size(), 52u + 9 + 9 + 11 + 4 + 1 + 4 + 5 + 11 + 1);
    EXPECT_EQ(bytes, expected);
}

TEST_F(Export, PuzWithoutTitleOrAuthorLeavesThemOutOfTheChecksums) {
    form.ClueText = "";
    Place("DOG", 1, true);
    const std::string expected = PuzFileByHand(3, 1, "DOG", "---", "", "", {""});
    EXPECT_EQ(EncodePuz(Built()), expected);
}

// A clue holds what follows a NUL too (the web page shows it); the formats whose texts end at a
// NUL end the clue there, as they always did.
TEST_F(Export, TheSolvingFormatsEndAClueAtItsFirstNul) {
    PlaceWithClue("DOG", std::string(" Pet\0food \0\0", 12), 1, true);
    const ExportGrid grid = Built();
    EXPECT_EQ(grid.across, (std::vector<ExportClue>{{1, std::string("Pet\0food", 8)}}));
    const QJsonObject ipuz =
        QJsonDocument::fromJson(QByteArray::fromStdString(EncodeIpuz(grid))).object();
    EXPECT_EQ(ipuz["clues"].toObject()["Across"].toArray(), (QJsonArray{QJsonArray{1, "Pet"}}));
    EXPECT_EQ(EncodePuz(grid), PuzFileByHand(3, 1, "DOG", "---", "", "", {"Pet"}));
}

TEST_F(Export, PuzzlesTheFormatsCannotExpressAreRefusedAndNothingIsWritten) {
    struct Case {
        std::vector<std::tuple<std::string, int, bool>> words;
        const char* message;
    };
    const Case cases[] = {
        {{}, "Cannot export: the puzzle has no words."},
        {{{"CAT", 1, true}, {"DOG", 4, true}},
         "Cannot export: the letters CATDOG across from row 1, column 1 are not a word of the "
         "puzzle, and solvers would take them for one."},
        {{{"CAT", 41, true}, {"DOG", 61, true}},
         "Cannot export: the letters CD down from row 3, column 1 are not a word of the puzzle, "
         "and solvers would take them for one."},
        {{{"X", 1, true}},
         "Cannot export: the word X has a single letter, and solvers take only runs of two or "
         "more letters for words."},
        {{{"CATS", 1, true}, {"CAT", 1, true}},
         "Cannot export: the word CAT across from row 1, column 1 is part of a longer run of "
         "letters, and solvers would see only the run."},
        {{{"ICE CREAM", 1, true}},
         "Cannot export: the word ICE CREAM holds \" \", which solvers cannot type; only letters "
         "and digits can be exported."},
        // The grid takes only A to Z for letters; a solver cannot type the others.
        {{{"NI\xD1O", 1, true}},
         "Cannot export: the word NI\xC3\x91O holds \"\xC3\x91\", which solvers cannot type; "
         "only letters and digits can be exported."},
        {{{"MA\xDF"
           "E",
           1, true}},
         "Cannot export: the word MA\xC3\x9F"
         "E holds \"\xC3\x9F\", which solvers cannot "
         "type; only letters and digits can be exported."},
        {{{std::string("CA\0T", 4), 1, true}},
         "Cannot export: the word CA?T holds the character of code 0, which solvers cannot type; "
         "only letters and digits can be exported."},
        {{{"cat", 1, true}, {"CAT", 1, true}},
         "Cannot export: the words cat and CAT both fill the squares across from row 1, column "
         "1."},
        {{{"R2D2", 1, true}, {"XY", 2, false}},
         "Cannot export: the word R2D2 reads RXD2 in the grid, where crossing words wrote over "
         "it."},
    };
    // The formats that solvers and pictures take, by their filter in the dialog.
    const std::pair<const char*, int> formats[] = {
        {"ipuz", 0}, {"puz", 1}, {"png", 3}, {"svg", 4}, {"html", 5}};
    for (const Case& c : cases) {
        for (const auto& [format, filter] : formats) {
            SCOPED_TRACE(format);
            form.NewPuzzle();
            for (const auto& [word, square, across] : c.words) Place(word, square, across);
            ASSERT_TRUE(dialogs.boxes.empty()) << c.message;
            dialogs.fileRequests.clear();
            dialogs.fileAnswers = {FileChoice{dir.File("out"), "out", filter}};
            ExportCommand();
            ASSERT_EQ(dialogs.boxes.size(), 1u) << c.message;
            EXPECT_EQ(dialogs.boxes[0].text, c.message);
            EXPECT_EQ(dialogs.boxes[0].style, kOkOnly);
            EXPECT_EQ(dialogs.boxes[0].title, "TESSAGRAM");
            // A puzzle without words is refused before the dialog; the others once the format
            // is known.
            EXPECT_EQ(dialogs.fileRequests.size(), c.words.empty() ? 0u : 1u) << c.message;
            EXPECT_TRUE(pictureRequests.empty()) << c.message;
            EXPECT_EQ(webPageRequests, 0) << c.message;
            EXPECT_TRUE(documents.pictures.empty()) << c.message;
            EXPECT_TRUE(FilesInDir().empty()) << c.message;
            dialogs.boxes.clear();
        }
    }
}

// The PDF document holds the printed pages, whatever runs of letters the grid has: the puzzle
// check is Print Preview's. Only a puzzle without words is refused.
TEST_F(Export, APdfDocumentTakesEveryPuzzleWithWords) {
    Place("CAT", 1, true);
    Place("DOG", 4, true);  // CATDOG is no word of the puzzle
    form.PuzzleName = "Sunday";
    form.DesignerName = "Ann Lee";
    form.GridSize = 400;
    form.BackgroundStyle = kFillSolid;
    form.PuzzleChanged = false;
    dialogs.fileAnswers = {FileChoice{dir.File("out"), "out", 2}};
    ExportCommand();
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
    EXPECT_EQ(ReadBytes(dir.File("out.pdf")), documents.bytes);
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"out.pdf"});
    // The pages as Print draws them, at the setup's square size, background and designer.
    const RecordingSurface& pages = documents.pdf;
    EXPECT_EQ(documents.pdfsStarted, 1);
    EXPECT_EQ(pages.documentsEnded, 1);
    EXPECT_EQ(pages.page, 1);
    ASSERT_FALSE(pages.texts.empty());
    EXPECT_EQ(pages.texts[0].text,
              "PUZZLE ..... Sunday                    DESIGNED BY..... Ann Lee");
    ASSERT_FALSE(pages.boxes.empty());
    EXPECT_EQ(pages.boxes[0].fillStyle, kFillSolid);
    EXPECT_EQ(pages.boxes[0].x2, 6 * 400);
    EXPECT_FALSE(form.PuzzleChanged);

    form.NewPuzzle();
    dialogs.fileAnswers = {FileChoice{dir.File("empty"), "empty", 2}};
    ExportCommand();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kExportNoWords});
    EXPECT_EQ(documents.pdfsStarted, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.pdf")));
}

// The PDF document is titled with the puzzle's name, as typed where the code page cannot hold
// it, and names the designer as its author; a puzzle without a name keeps the program's.
TEST_F(Export, ThePdfDocumentIsNamedByThePuzzleAndItsDesigner) {
    PlaceFixture();
    struct Case {
        std::string name, unicode, designer;
        std::string title, author;
    };
    const Case cases[] = {
        {"Puzzle \xC9t\xE9", "", "Zo\xEB", "Puzzle \xC3\x89t\xC3\xA9", "Zo\xC3\xAB"},
        {"  Sunday 12 ", "", "", "Sunday 12", ""},
        {"R\xE4tsel ??", "R\xC3\xA4tsel \xE6\x97\xA5\xE6\x9C\xAC", "Ann",
         "R\xC3\xA4tsel \xE6\x97\xA5\xE6\x9C\xAC", "Ann"},
        {"", "", "Ann", "Tessagram", "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        form.PuzzleName = c.name;
        form.PuzzleNameUnicode = c.unicode;
        form.DesignerName = c.designer;
        dialogs.fileAnswers = {FileChoice{dir.File("out.pdf"), "out.pdf", 2}};
        ExportCommand();
        EXPECT_EQ(documents.pdfInfo.title, c.title);
        EXPECT_EQ(documents.pdfInfo.author, c.author);
    }
}

// The dialog proposes the puzzle's name in the folder of its file, or in the start folder for
// a puzzle never saved; a "/" of the name cannot name a folder.
TEST_F(Export, TheDialogProposesThePuzzlesNameInItsFolder) {
    PlaceFixture();
    form.PuzzleName = "Sunday 1/2";
    ExportCommand();
    form.PuzzlePath = dir.File("sunday.tgp");
    ExportCommand();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].startDir, form.StartDir);
    EXPECT_EQ(dialogs.fileRequests[0].fileName, "Sunday 1-2");
    EXPECT_EQ(dialogs.fileRequests[1].startDir, dir.path());
    EXPECT_EQ(dialogs.fileRequests[1].fileName, "Sunday 1-2");
}

// An export over the open puzzle's own file, by its name or through a link, is refused: the
// puzzle file stays, and no picture's options are asked.
TEST_F(Export, AnExportOverTheOpenPuzzlesFileIsRefused) {
    PlaceFixture();
    form.PuzzlePath = dir.File("same.ipuz");  // a puzzle file with an export's name
    WriteBytes(form.PuzzlePath, "puzzle");
    std::filesystem::create_symlink(form.PuzzlePath, dir.File("link.png"));
    const std::pair<std::string, int> choices[] = {{"same.ipuz", 0}, {"same", 0}, {"link.png", 3}};
    for (const auto& [name, filter] : choices) {
        SCOPED_TRACE(name);
        dialogs.boxes.clear();
        dialogs.fileAnswers = {FileChoice{dir.File(name), name, filter}};
        // A name without its extension names the puzzle once the extension is forced on it:
        // the question whether to replace it comes first.
        const bool forced = name == "same";
        const std::string chosen = dir.File(forced ? "same.ipuz" : name);
        std::vector<std::string> expected;
        if (forced) {
            dialogs.answers = {kAnswerYes};
            expected.push_back(ReplaceFileQuestion(chosen));
        }
        expected.push_back("Cannot export into " + chosen +
                           ": it is the puzzle's own file, which the export would replace.");
        ExportCommand();
        EXPECT_EQ(dialogs.Texts(), expected);
        EXPECT_EQ(ReadBytes(form.PuzzlePath), "puzzle");
    }
    EXPECT_TRUE(pictureRequests.empty());
    // Another file of the folder is written.
    dialogs.boxes.clear();
    dialogs.fileAnswers = {FileChoice{dir.File("other.ipuz"), "other.ipuz", 0}};
    ExportCommand();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(std::filesystem::exists(dir.File("other.ipuz")));
}

// A picture's options are asked once the file is named; the picture is drawn with them, at the
// used rectangle's size, and Cancel in the options writes nothing.
TEST_F(Export, APictureIsMadeWithTheOptionsChosen) {
    PlaceFixture();
    form.GridSize = 400;
    form.BackgroundStyle = kFillTransparent;
    struct Case {
        const char* file;
        int filter;
        PictureFormat format;
    };
    const Case cases[] = {{"grid.png", 3, PictureFormat::kPng},
                          {"grid.svg", 4, PictureFormat::kSvg}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        pictureRequests.clear();
        documents.pictures.clear();
        pictureAnswer = PictureOptions{.answers = true, .dotsPerInch = 150, .transparent = true};
        dialogs.fileAnswers = {FileChoice{dir.File(c.file), c.file, c.filter}};
        ExportCommand();
        EXPECT_TRUE(dialogs.boxes.empty());
        ASSERT_EQ(pictureRequests.size(), 1u);
        EXPECT_EQ(pictureRequests[0].format, c.format);
        EXPECT_EQ(pictureRequests[0].size.width, 1200);
        EXPECT_EQ(pictureRequests[0].size.height, 1200);
        EXPECT_EQ(pictureRequests[0].backgroundStyle, kFillTransparent);
        ASSERT_EQ(documents.pictures.size(), 1u);
        const FakeDocuments::PictureCall& drawn = documents.pictures[0];
        EXPECT_EQ(drawn.format, c.format);
        EXPECT_EQ(drawn.width, 1200);
        EXPECT_EQ(drawn.height, 1200);
        EXPECT_EQ(drawn.dotsPerInch, 150);
        EXPECT_TRUE(drawn.transparent);
        // Two numbers (CAT and COW share one) and seven letters.
        EXPECT_EQ(documents.picture.texts.size(), 2u + 7u);
        EXPECT_EQ(ReadBytes(dir.File(c.file)), documents.bytes);

        // The window's preview is the picture as a PNG image, drawn with the options shown.
        const std::string preview = pictureRequests[0].preview(PictureOptions{.dotsPerInch = 40});
        EXPECT_EQ(preview, documents.bytes);
        EXPECT_EQ(documents.pictures.back().format, PictureFormat::kPng);
        EXPECT_EQ(documents.pictures.back().dotsPerInch, 40);
        EXPECT_EQ(documents.picture.texts.size(), 2u);

        std::filesystem::remove(dir.File(c.file));
        pictureAnswer.reset();
        documents.pictures.clear();
        dialogs.fileAnswers = {FileChoice{dir.File(c.file), c.file, c.filter}};
        ExportCommand();
        EXPECT_TRUE(documents.pictures.empty());
        EXPECT_TRUE(FilesInDir().empty());
    }
}

TEST_F(Export, TheChosenFilterGivesTheFormatAndTheExtension) {
    PlaceFixture();
    form.PuzzleChanged = false;
    dialogs.fileAnswers = {FileChoice{dir.File("out"), "out", 1},
                           FileChoice{dir.File("out.ipz"), "out.ipz", 0}};
    ExportCommand();
    ExportCommand();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    const FileDialogRequest& request = dialogs.fileRequests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Export Puzzle");
    EXPECT_EQ(request.filters, (std::vector<FileFilter>{{"ipuz puzzle (*.ipuz)", "*.ipuz"},
                                                        {"Across Lite puzzle (*.puz)", "*.puz"},
                                                        {"PDF document (*.pdf)", "*.pdf"},
                                                        {"PNG image (*.png)", "*.png"},
                                                        {"SVG image (*.svg)", "*.svg"},
                                                        {"Web page (*.html)", "*.html"}}));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.startDir, form.StartDir);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(ReadBytes(dir.File("out.puz")).substr(2, 12), std::string("ACROSS&DOWN\0", 12));
    EXPECT_EQ(ReadBytes(dir.File("out.ipuz")).front(), '{');
    // Exporting is no change of the puzzle.
    EXPECT_FALSE(form.PuzzleChanged);
    EXPECT_EQ(form.PuzzlePath, "");
}

// A name typed with the extension of one of the offered types is written in that type, whatever
// filter was chosen; any other name takes the chosen filter's type. The type's extension is
// forced as ever: a period cuts the name.
TEST_F(Export, ATypedExtensionOfAnOfferedTypeChoosesThatType) {
    PlaceFixture();
    enum Kind { kIpuz, kPuz, kPdf, kHtml };
    struct Case {
        const char* typed;
        int filter;
        const char* written;
        Kind kind;
    };
    const Case cases[] = {
        {"p.html", 0, "p.html", kHtml},  // typed .html while ipuz was chosen
        {"p.ipuz", 1, "p.ipuz", kIpuz},
        {"p.PUZ", 5, "p.puz", kPuz},
        {"p.pdf", 0, "p.pdf", kPdf},
        {"p.txt", 1, "p.puz", kPuz},  // no offered type: the chosen filter's
        {"p", 2, "p.pdf", kPdf},
        {"Sunday 12.5.html", 0, "Sunday 12.html", kHtml},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const auto& name : FilesInDir()) std::filesystem::remove(dir.File(name));
        const int pdfs = documents.pdfsStarted;
        dialogs.fileAnswers = {FileChoice{dir.File(c.typed), c.typed, c.filter}};
        ExportCommand();
        EXPECT_TRUE(dialogs.boxes.empty());
        ASSERT_EQ(FilesInDir(), std::vector<std::string>{c.written});
        const std::string bytes = ReadBytes(dir.File(c.written));
        EXPECT_EQ(documents.pdfsStarted, pdfs + (c.kind == kPdf ? 1 : 0));
        switch (c.kind) {
            case kIpuz:
                EXPECT_EQ(bytes.front(), '{');
                break;
            case kPuz:
                EXPECT_EQ(bytes.substr(2, 12), std::string("ACROSS&DOWN\0", 12));
                break;
            case kPdf:
                EXPECT_EQ(bytes, documents.bytes);
                break;
            case kHtml:
                EXPECT_EQ(bytes.rfind("<!DOCTYPE html>", 0), 0u);
                break;
        }
    }
}

// A period in the name cuts it where the extension is forced: the dialog asked about the
// name given, so replacing the other file that this names is asked first.
TEST_F(Export, AForcedNameThatNamesAnotherExistingFileIsAskedAbout) {
    PlaceFixture();
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        WriteBytes(dir.File("Sunday 12.ipuz"), "old");
        dialogs.boxes.clear();
        dialogs.answers = {answer};
        dialogs.fileAnswers = {FileChoice{dir.File("Sunday 12.5.ipuz"), "Sunday 12.5.ipuz", 0}};
        ExportCommand();
        ASSERT_EQ(dialogs.boxes.size(), 1u) << answer;
        EXPECT_EQ(dialogs.boxes[0].text,
                  dir.File("Sunday 12.ipuz") + " already exists.\rDo you want to replace it?");
        EXPECT_EQ(dialogs.boxes[0].style, kYesNo + kIconExclamation + kDefaultButton2);
        const std::string bytes = ReadBytes(dir.File("Sunday 12.ipuz"));
        if (answer == kAnswerNo) {
            EXPECT_EQ(bytes, "old");
        } else {
            EXPECT_EQ(bytes.front(), '{');
        }
        EXPECT_EQ(FilesInDir(), std::vector<std::string>{"Sunday 12.ipuz"}) << answer;
    }
}

TEST_F(Export, AFailedWriteIsReportedAndKeepsTheOldFile) {
    PlaceFixture();
    WriteBytes(dir.File("old.ipuz"), "old");
    dialogs.fileAnswers = {FileChoice{dir.File("old.ipuz"), "old.ipuz", 0}};
    {
        const FileSizeLimit limit(16);
        ExportCommand();
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const std::string& text = dialogs.boxes[0].text;
    EXPECT_EQ(text.rfind(dir.File("old.ipuz") + "\rThis file could not be written: ", 0), 0u)
        << text;
    EXPECT_EQ(ReadBytes(dir.File("old.ipuz")), "old");
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"old.ipuz"});
}

}  // namespace
}  // namespace tg::test
