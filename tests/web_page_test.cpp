// The web page of Export Puzzle as a file: what it holds, how its texts are escaped, and that
// its answers cannot be read in it. What the page does is tested in a browser (tests/web/).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <filesystem>
#include <optional>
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

// The puzzle data of the page, which its script reads.
QJsonObject Data(const std::string& page) {
    const std::string json =
        Between(page, "<script id=\"puzzle-data\" type=\"application/json\">", "</script>");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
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
    ExportGrid Grid() {
        const ExportBuild built = BuildExportGrid(form.puzzle, form.PuzzleName, form.DesignerName);
        EXPECT_EQ(built.refusal, "");
        return built.grid;
    }
    std::string Page(const WebPageOptions& options = {}) { return EncodeWebPage(Grid(), options); }
    TempDir dir;
    FakeDocuments documents;
    RecordingSurface measure;
    int optionRequests = 0;
    std::optional<WebPageOptions> optionAnswer;
    ExportServices services{documents, measure,
                            [](const PictureRequest&) { return std::optional<PictureOptions>(); },
                            nullptr,
                            [this] {
                                ++optionRequests;
                                return optionAnswer;
                            }};
};

// The options are asked once the file is named; the page is written with them, and nothing is
// written when they are cancelled.
TEST_F(WebPage, ExportPuzzleWritesTheWebPageChosenInTheDialog) {
    PlaceFixture();
    form.PuzzleChanged = false;
    const std::optional<WebPageOptions> answers[] = {
        std::nullopt, WebPageOptions{}, WebPageOptions{.noReveal = true},
        WebPageOptions{.noReveal = true, .wordBank = true, .lengths = true}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer ? answer->noReveal + 2 * answer->wordBank : -1);
        std::filesystem::remove(dir.File("sunday.html"));
        optionRequests = 0;
        optionAnswer = answer;
        dialogs.fileAnswers = {FileChoice{dir.File("sunday"), "sunday", 5}};
        ExportPuzzleCommand(form, services);
        EXPECT_TRUE(dialogs.boxes.empty());
        EXPECT_EQ(optionRequests, 1);
        if (!answer) {
            EXPECT_FALSE(std::filesystem::exists(dir.File("sunday.html")));
            continue;
        }
        const std::string page = ReadBytes(dir.File("sunday.html"));
        EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u) << page.substr(0, 80);
        EXPECT_EQ(page, Page(*answer));
    }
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
    // Control characters and the code page's undefined bytes show as the replacement character.
    EXPECT_EQ(data["across"].toArray(),
              (QJsonArray{QJsonArray{1, 0, 5, "Striped animal"},
                          QJsonArray{3, 15, 3, QString::fromUtf8("Small strummer\uFFFD\uFFFD")}}));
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
    // The page lets only its own style and script run: no inline handler or other address, no
    // other base for its addresses and no form sent anywhere.
    const std::string policy =
        Between(page, "http-equiv=\"Content-Security-Policy\" content=\"", "\"");
    EXPECT_EQ(policy.rfind("default-src 'none'; style-src 'sha256-", 0), 0u) << policy;
    EXPECT_NE(policy.find("; base-uri 'none'"), std::string::npos) << policy;
    EXPECT_NE(policy.find("; form-action 'none'"), std::string::npos) << policy;
    EXPECT_EQ(policy.find("unsafe"), std::string::npos) << policy;
}

// Neither the page with the answers scrambled nor the page without them shows a word.
TEST_F(WebPage, NoAnswerCanBeReadInThePage) {
    // The search finds words written plainly, backwards or spread out.
    for (const char* shown : {"xx zebra", "A.R.B.E.Z", "[\"Z\",\"E\",\"B\",\"R\",\"A\"]"}) {
        EXPECT_TRUE(ShowsWord(shown, "ZEBRA")) << shown;
    }
    EXPECT_FALSE(ShowsWord("ZEB-RX", "ZEBRA"));

    PlaceFixture();
    for (const bool noReveal : {false, true}) {
        SCOPED_TRACE(noReveal);
        const std::string page = Page({.noReveal = noReveal});
        for (const char* answer : {"ZEBRA", "ZULU", "AXIOM", "UKE"}) {
            EXPECT_FALSE(ShowsWord(page, answer)) << answer;
        }
        // Nor the answers' letters row by row, in a run of squares.
        EXPECT_FALSE(ShowsWord(page, "ZEBRAU"));
        EXPECT_FALSE(ShowsWord(page, "ZULUX"));
    }
}

// The page for a test holds nothing of the answers: two puzzles of the same shape and clues
// give the same page but for the key of what the browser keeps. It has no Check or Reveal and
// says that it checks nothing.
TEST_F(WebPage, APageWithoutAnswersHoldsNothingOfThem) {
    PlaceFixture();
    const ExportGrid grid = Grid();
    ExportGrid other = grid;
    std::replace(other.answers.begin(), other.answers.end(), 'E', 'Q');
    std::replace(other.answers.begin(), other.answers.end(), 'Z', 'W');
    auto withoutKey = [this](std::string page) {
        const std::string key = Data(page)["key"].toString().toStdString();
        EXPECT_EQ(key.size(), 16u) << key;
        return page.replace(page.find(key), key.size(), "");
    };
    const std::string page = EncodeWebPage(grid, {.noReveal = true});
    const std::string otherPage = EncodeWebPage(other, {.noReveal = true});
    EXPECT_NE(Data(page)["key"], Data(otherPage)["key"]);
    EXPECT_EQ(withoutKey(page), withoutKey(otherPage));
    // The page with the answers does differ.
    EXPECT_NE(withoutKey(EncodeWebPage(grid)), withoutKey(EncodeWebPage(other)));

    EXPECT_EQ(page.find("id=\"puzzle-answers\""), std::string::npos);
    for (const char* action : {"check-", "reveal-", "clear-wrong", "autocheck", "print-answers"}) {
        const std::string button = std::string("<button type=\"button\" data-action=\"") + action;
        EXPECT_EQ(page.find(button), std::string::npos) << action;
        EXPECT_NE(Page().find(button), std::string::npos) << action;
    }
    EXPECT_NE(page.find("This page checks nothing: it holds no answers."), std::string::npos);
    EXPECT_EQ(Page().find("This page checks nothing"), std::string::npos);
    EXPECT_NE(page.find("data-action=\"print-letters\""), std::string::npos);
}

// What the browser keeps for a page is found under a key of the answers and the shape: the
// same for other clues, another title or the page without answers, and another one for other
// answers or another shape.
TEST_F(WebPage, TheKeyOfWhatIsKeptIsTheAnswersAndTheShape) {
    PlaceFixture();
    const ExportGrid grid = Grid();
    auto key = [this](const ExportGrid& g, WebPageOptions options = {}) {
        return Data(EncodeWebPage(g, options))["key"].toString();
    };
    ExportGrid clues = grid;
    clues.across[0].text = "Horse in stripes";
    clues.title = "Another";
    ExportGrid answers = grid;
    answers.answers[1] = 'Q';
    // The same letters in a rectangle of another width.
    ExportGrid shape = grid;
    shape.width = 1;
    shape.height = 25;
    const std::pair<const ExportGrid*, bool> cases[] = {
        {&clues, true}, {&answers, false}, {&shape, false}};
    for (const auto& [changed, same] : cases) {
        EXPECT_EQ(key(*changed) == key(grid), same) << key(*changed).toStdString();
    }
    EXPECT_EQ(key(grid, {.noReveal = true, .wordBank = true, .lengths = true}), key(grid));
}

// The word bank lists the answers in alphabetical order under the clues; the lengths are
// asked of the script in the data.
TEST_F(WebPage, TheWordBankAndTheLengthsAreThereWhenChosen) {
    PlaceFixture();
    const std::string plain = Page();
    EXPECT_EQ(plain.find("id=\"word-bank\""), std::string::npos);
    EXPECT_FALSE(Data(plain)["lengths"].toBool());
    const std::string page = Page({.wordBank = true, .lengths = true});
    EXPECT_TRUE(Data(page)["lengths"].toBool());
    EXPECT_EQ(Between(page, "<ul id=\"bank\">", "</ul>"),
              "<li>AXIOM</li><li>UKE</li><li>ZEBRA</li><li>ZULU</li>");
    // Under the clue lists.
    EXPECT_LT(page.find("<ol id=\"down\""), page.find("<ul id=\"bank\">"));
    EXPECT_LT(page.find("<ul id=\"bank\">"), page.find("</main>"));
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
    for (const WebPageOptions& options :
         {WebPageOptions{}, WebPageOptions{.wordBank = true, .lengths = true},
          WebPageOptions{.noReveal = true, .wordBank = true, .lengths = true}}) {
        const std::string page = EncodeWebPage(grid, options);
        EXPECT_LT(page.size(), 60u * 1024) << page.size();
    }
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
    // A NUL and an undefined byte of the code page in a clue.
    WriteBytes(good, record(1, -1, "CAT", std::string("Pet\0food \x81", 10), 45) +
                         record(1, 0, "COW", "Moos", 45) + trailer);
    const std::string stray = dir.File("stray.tgp");
    WriteBytes(stray, record(1, -1, "CAT", "", 1) + record(2, -1, "DOG", "", 4) + trailer);

    const Outcome written = RunProgram({"--export", dir.File("out.HTML"), good}, dir);
    EXPECT_EQ(written.status, 0) << written.errors;
    EXPECT_EQ(written.errors, "");
    const std::string page = ReadBytes(dir.File("out.HTML"));
    EXPECT_EQ(Between(page, "<title>", "</title>"), "R\xC3\xA4tsel \xE6\x97\xA5");
    EXPECT_NE(page.find("<p class=\"byline\">by Zo\xC3\xAB</p>"), std::string::npos);
    EXPECT_EQ(Data(page)["across"].toArray()[0].toArray()[3].toString(),
              QString::fromUtf8("Pet\uFFFDfood \uFFFD"));
    EXPECT_NE(page.find("id=\"puzzle-answers\""), std::string::npos);
    EXPECT_EQ(page.find("id=\"bank\""), std::string::npos);
    EXPECT_FALSE(Data(page)["lengths"].toBool());

    // The options of the page.
    const Outcome options = RunProgram(
        {"--export", dir.File("test.html"), good, "--no-reveal", "--word-bank", "--lengths"}, dir);
    EXPECT_EQ(options.status, 0) << options.errors;
    const std::string test = ReadBytes(dir.File("test.html"));
    EXPECT_EQ(test.find("id=\"puzzle-answers\""), std::string::npos);
    EXPECT_EQ(Between(test, "<ul id=\"bank\">", "</ul>"), "<li>CAT</li><li>COW</li>");
    EXPECT_TRUE(Data(test)["lengths"].toBool());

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
