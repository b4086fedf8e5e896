// The web page of Export Puzzle as a file: what it holds, how its texts are escaped, and that
// its answers cannot be read in it. What the page does is tested in a browser (tests/web/).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "export/export_command.h"
#include "export/web_page.h"
#include "fakes.h"
#include "form_fixture.h"
#include "model/puzzle.h"
#include "run_program.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// The text between the first `open` after `from` and the `close` that follows it.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const auto start = text.find(open);
    if (start == std::string::npos) return "<missing " + open + ">";
    const auto end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Whether the word stands in the text in either case, forwards or backwards, also with
// characters other than letters and digits between its letters ("Z", "E", ... or Z-E-B).
bool ShowsWord(const std::string& text, std::string word) {
    for (int pass = 0; pass < 2; ++pass) {
        std::string pattern;
        for (const char c : word) {
            if (!pattern.empty()) pattern += "[^A-Za-z0-9]*";
            pattern += c;
        }
        if (std::regex_search(text, std::regex(pattern, std::regex::icase))) return true;
        word.assign(word.rbegin(), word.rend());
    }
    return false;
}

// The puzzle of these tests, from square 1:
//   Z E B R A     ZEBRA across and ZULU down share number 1, AXIOM down is 2,
//   U . . . X     UKE across is 3.
//   L . . . I
//   U K E . O
//   . . . . M
class WebPage : public FormTest {
  protected:
    void PlaceFixture(const std::string& hostileClue = "Striped animal") {
        PlaceWithClue("ZEBRA", hostileClue, 1, true);
        PlaceWithClue("ZULU", "Letter after Yankee", 1, false);
        PlaceWithClue("AXIOM",
                      "\x93Self-evident\x94 truth \x96 \x80"
                      "0 \"quoted\" \\ back",
                      5, false);
        PlaceWithClue("UKE", "Small strummer\x01\x81", 61, true);
        form.PuzzleName = "Caf\xE9 <b>&\x01";
        form.DesignerName = "Zo\xEB 'Ann' <i>";
        ASSERT_TRUE(dialogs.boxes.empty());
    }
    std::string Page() {
        const ExportBuild built = BuildExportGrid(form.puzzle, form.PuzzleName, form.DesignerName);
        EXPECT_EQ(built.refusal, "");
        return EncodeWebPage(built.grid);
    }
    QJsonObject Data(const std::string& page) {
        const std::string json =
            Between(page, "<script id=\"puzzle-data\" type=\"application/json\">", "</script>");
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
        return document.object();
    }
    TempDir dir;
    FakeDocuments documents;
    RecordingSurface measure;
    ExportServices services{documents, measure,
                            [](const PictureRequest&) { return std::optional<PictureOptions>(); }};
};

TEST_F(WebPage, ExportPuzzleWritesTheWebPageChosenInTheDialog) {
    PlaceFixture();
    form.PuzzleChanged = false;
    dialogs.fileAnswers = {FileChoice{dir.File("sunday"), "sunday", 5}};
    ExportPuzzleCommand(form, services);
    EXPECT_TRUE(dialogs.boxes.empty());
    const std::string page = ReadBytes(dir.File("sunday.html"));
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u) << page.substr(0, 80);
    EXPECT_EQ(page, Page());
    EXPECT_FALSE(form.PuzzleChanged);
}

TEST_F(WebPage, TheDataHoldsTheRectangleTheWordsAndTheirClues) {
    PlaceFixture();
    const QJsonObject data = Data(Page());
    EXPECT_EQ(data["w"].toInt(), 5);
    EXPECT_EQ(data["h"].toInt(), 5);
    EXPECT_EQ(data["squares"].toString(),
              "....."
              ".###."
              ".###."
              "...#."
              "####.");
    // [number, first square row by row, length, clue]
    EXPECT_EQ(data["across"].toArray(),
              (QJsonArray{QJsonArray{1, 0, 5, "Striped animal"},
                          QJsonArray{3, 15, 3, QString::fromUtf8("Small strummer\x01\u0081")}}));
    EXPECT_EQ(data["down"].toArray(),
              (QJsonArray{QJsonArray{1, 0, 4, "Letter after Yankee"},
                          QJsonArray{2, 4, 5,
                                     QString::fromUtf8("\u201cSelf-evident\u201d truth \u2013 "
                                                       "\u20ac0 \"quoted\" \\ back")}}));
}

// Each text in the markup has its markup characters as references and its control characters
// replaced; the code page's characters become UTF-8.
TEST_F(WebPage, TheTitleAndDesignerAreEscapedUtf8) {
    PlaceFixture();
    const std::string page = Page();
    const std::string title = "Caf\xC3\xA9 &lt;b&gt;&amp;\xEF\xBF\xBD";
    EXPECT_EQ(Between(page, "<title>", "</title>"), title);
    EXPECT_EQ(Between(page, "<h1>", "</h1>"), title);
    EXPECT_NE(page.find("<p class=\"byline\">by Zo\xC3\xAB &#39;Ann&#39; &lt;i&gt;</p>"),
              std::string::npos);

    // Without a designer there is no byline; without a title the page still has one.
    form.PuzzleName = "";
    form.DesignerName = "";
    const std::string bare = Page();
    EXPECT_EQ(bare.find("<p class=\"byline\""), std::string::npos);
    EXPECT_EQ(Between(bare, "<title>", "</title>"), "Crossword");
}

// A clue cannot end the script element that holds it or start markup: it is data, shown as
// text by the script.
TEST_F(WebPage, AHostileClueStaysInsideItsData) {
    PlaceFixture("</script><img src=x onerror=alert(1)>");
    const std::string page = Page();
    EXPECT_EQ(Occurrences(page, "<script"), 3u);
    EXPECT_EQ(Occurrences(page, "</script>"), 3u);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    const QJsonObject data = Data(page);
    EXPECT_EQ(data["across"].toArray()[0].toArray()[3].toString(),
              "</script><img src=x onerror=alert(1)>");
    // The page lets only its own style and script run: no inline handler or other address.
    const std::string policy =
        Between(page, "http-equiv=\"Content-Security-Policy\" content=\"", "\"");
    EXPECT_EQ(policy.rfind("default-src 'none'; style-src 'sha256-", 0), 0u) << policy;
    EXPECT_EQ(policy.find("unsafe"), std::string::npos) << policy;
}

TEST_F(WebPage, NoAnswerCanBeReadInThePage) {
    // The search finds words written plainly, backwards or spread out.
    for (const char* shown : {"xx zebra", "A.R.B.E.Z", "[\"Z\",\"E\",\"B\",\"R\",\"A\"]"}) {
        EXPECT_TRUE(ShowsWord(shown, "ZEBRA")) << shown;
    }
    EXPECT_FALSE(ShowsWord("ZEB-RX", "ZEBRA"));

    PlaceFixture();
    const std::string page = Page();
    for (const char* answer : {"ZEBRA", "ZULU", "AXIOM", "UKE"}) {
        EXPECT_FALSE(ShowsWord(page, answer)) << answer;
    }
    // Nor the answers' letters row by row, in a run of squares.
    EXPECT_FALSE(ShowsWord(page, "ZEBRAU"));
    EXPECT_FALSE(ShowsWord(page, "ZULUX"));
}

// The same answers in another puzzle are scrambled differently: the key is the page's data.
TEST_F(WebPage, TheScrambleDependsOnThePuzzle) {
    PlaceFixture();
    const std::string first =
        Between(Page(), "id=\"puzzle-answers\" type=\"application/json\">", "</script>");
    form.NewPuzzle();
    PlaceFixture("Another clue");
    const std::string second =
        Between(Page(), "id=\"puzzle-answers\" type=\"application/json\">", "</script>");
    EXPECT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
}

// A grid of 149 words, the most a puzzle holds, each with a clue of 50 characters: blocks on
// every fourth diagonal make words of three letters across and down; two more blocks (the last
// square, in no word, and the third of the second row) leave 149 words.
ExportGrid FullGrid() {
    ExportGrid grid;
    grid.width = kColumns;
    grid.height = kRows;
    grid.title = "The biggest puzzle of all, with a long title";
    grid.author = "A designer with a long name";
    const int size = kColumns * kRows;
    grid.answers.assign(static_cast<std::size_t>(size), '\0');
    for (int i = 0; i < size; ++i) {
        if ((i / kColumns + i % kColumns) % 4 != 0)
            grid.answers[static_cast<std::size_t>(i)] = static_cast<char>('A' + (i * 7) % 26);
    }
    grid.answers[22] = '\0';
    grid.answers[static_cast<std::size_t>(size - 1)] = '\0';
    grid.numbers.assign(static_cast<std::size_t>(size), 0);
    int number = 0;
    auto starts = [&](int i, int step, bool across) {
        const bool before = across ? i % kColumns > 0 && !grid.IsBlock(i - 1)
                                   : i >= kColumns && !grid.IsBlock(i - kColumns);
        const bool after = across ? i % kColumns < kColumns - 1 && !grid.IsBlock(i + step)
                                  : i + step < size && !grid.IsBlock(i + step);
        return !grid.IsBlock(i) && !before && after;
    };
    std::string clue = "A clue of fifty characters, caf\xE9 \x93quoted\x94 \x96 ";
    clue.resize(50, '.');
    for (int i = 0; i < size; ++i) {
        const bool across = starts(i, 1, true), down = starts(i, kColumns, false);
        if (!across && !down) continue;
        grid.numbers[static_cast<std::size_t>(i)] = ++number;
        if (across) grid.across.push_back({number, clue});
        if (down) grid.down.push_back({number, clue});
    }
    return grid;
}

TEST(WebPageSize, ThePageOfTheBiggestPuzzleIsUnder60Kilobytes) {
    const ExportGrid grid = FullGrid();
    ASSERT_EQ(grid.across.size() + grid.down.size(), static_cast<std::size_t>(kMaxPlacedWords));
    ASSERT_EQ(grid.across[0].text.size(), 50u);
    const std::string page = EncodeWebPage(grid);
    EXPECT_LT(page.size(), 60u * 1024) << page.size();
}

// tessagram --export OUT.html writes the page as the dialog does; a puzzle that solvers could
// not take is refused and nothing is written.
TEST(WebPageCommandLine, WritesThePageOrRefusesWithTheExportsMessage) {
    TempDir dir;
    auto record = [](std::int16_t number, std::int16_t across, const std::string& word,
                     const std::string& clue, std::int16_t start) {
        auto le = [](std::int16_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
        };
        return le(number) + le(across) + std::string(8, '\0') +
               (word + std::string(20, ' ')).substr(0, 20) +
               (clue + std::string(50, ' ')).substr(0, 50) + le(start);
    };
    const std::string trailer = record(1944, 0, "", "Zo\xEB", -1944);
    // The title is the file's name, with characters the code page has not.
    const std::string good = dir.File("R\xC3\xA4tsel \xE6\x97\xA5.tgp");
    WriteBytes(good, record(1, -1, "CAT", "Pet", 45) + record(1, 0, "COW", "Moos", 45) + trailer);
    const std::string stray = dir.File("stray.tgp");
    WriteBytes(stray, record(1, -1, "CAT", "", 1) + record(2, -1, "DOG", "", 4) + trailer);

    const Outcome written = RunProgram({"--export", dir.File("out.HTML"), good}, dir);
    EXPECT_EQ(written.status, 0) << written.errors;
    EXPECT_EQ(written.errors, "");
    const std::string page = ReadBytes(dir.File("out.HTML"));
    EXPECT_EQ(Between(page, "<title>", "</title>"), "R\xC3\xA4tsel \xE6\x97\xA5");
    EXPECT_NE(page.find("<p class=\"byline\">by Zo\xC3\xAB</p>"), std::string::npos);

    const Outcome refused = RunProgram({"--export", dir.File("stray.html"), stray}, dir);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors,
              "tessagram: Cannot export: the letters CATDOG across from row 1, column 1 are not a "
              "word of the puzzle, and solvers would take them for one.\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("stray.html")));

    const Outcome unwritable = RunProgram({"--export", dir.File("missing/out.html"), good}, dir);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(
        unwritable.errors.rfind(
            "tessagram: " + dir.File("missing/out.html") + "\nThis file could not be written: ", 0),
        0u)
        << unwritable.errors;
}

}  // namespace
}  // namespace tg::test
