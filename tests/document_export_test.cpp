// Export Puzzle's PDF document and pictures, drawn by Qt and read back as files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "export/export_command.h"
#include "fakes.h"
#include "form_fixture.h"
#include "pdf_text.h"
#include "platform/qt/qt_documents.h"
#include "platform/qt/qt_surface.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

constexpr int kPdfFilter = 2;
constexpr int kPngFilter = 3;
constexpr int kSvgFilter = 4;

// The puzzle of these tests, in rows 3 to 5 and columns 5 to 7 of the grid:
//   C A T      CAT across and COW down from square 45 (number 1), TOE down from square 47
//   O # O      (number 2). At 350 twips a square and 300 dots to the inch, the square edges
//   W # E      fall on pixels 0, 73 (72.9), 146 (145.8) and 219 (218.75).
class DocumentExport : public FormTest {
  protected:
    DocumentExport() {
        PlaceWithClue("CAT", "Small pet that purrs", 45, true);
        PlaceWithClue("COW", "Farm animal giving milk", 45, false);
        PlaceWithClue("TOE", "Part of a foot", 47, false);
        form.PuzzleName = "Sunday 12";
        form.DesignerName = "Ann Lee";
        form.GridSize = 350;
        form.BackgroundStyle = kFillTransparent;
        dialogs.boxes.clear();
    }
    // Exports through the menu's command into the folder, with the filter of the format.
    std::string Export(const std::string& name, int filter) {
        dialogs.fileAnswers = {FileChoice{dir.File(name), name, filter}};
        ExportPuzzleCommand(form, services);
        EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
        return dir.File(name);
    }
    QImage Png(PictureOptions chosen = {}) {
        options = chosen;
        const QImage image(QString::fromStdString(Export("grid.png", kPngFilter)));
        EXPECT_FALSE(image.isNull());
        return image;
    }

    TempDir dir;
    QtDocuments documents;
    QtSurface measure{15, 15, Qt::white};
    std::optional<PictureOptions> options = PictureOptions{};
    // No web page is exported here, and the pages have no worksheet options.
    ExportServices services{
        documents, measure, [this](const PictureRequest&) { return options; }, nullptr, {}};
};

TEST_F(DocumentExport, ThePdfHoldsTheHeadingEveryClueAndEveryAnswer) {
    const std::string pdf = Export("puzzle.pdf", kPdfFilter);
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2) << pages.join("\n=====\n").toStdString();
    for (const char* text :
         {"PUZZLE ..... Sunday 12", "DESIGNED BY..... Ann Lee", "ACROSS", "DOWN",
          "1 Small pet that purrs", "1 Farm animal giving milk", "2 Part of a foot"}) {
        EXPECT_TRUE(pages[0].contains(text)) << text << "\n" << pages[0].toStdString();
    }
    for (const char* text : {"ANSWERS TO PUZZLE No.. Sunday 12", "1 CAT", "1 COW", "2 TOE"}) {
        EXPECT_TRUE(pages[1].contains(text)) << text << "\n" << pages[1].toStdString();
    }
}

// The pages keep the printout's layout: the heading stands at the corner of the printable area,
// half an inch (36 points) into the paper.
TEST_F(DocumentExport, ThePdfPagesHaveHalfInchMargins) {
    const std::string pdf = Export("puzzle.pdf", kPdfFilter);
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression heading(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">PUZZLE<");
    const QRegularExpressionMatch match = heading.match(boxes);
    ASSERT_TRUE(match.hasMatch()) << boxes.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble(), 36, 1.5);
    EXPECT_NEAR(match.captured(2).toDouble(), 36, 3);
}

// The picture is the used rectangle at the printout's square size: its side in pixels is the
// side in twips times the dots per inch over 1440, to the nearest pixel.
TEST_F(DocumentExport, ThePngsSizeFollowsFromTheRectangleAndTheSquareSize) {
    struct Case {
        float gridSize;
        int dotsPerInch;
        bool wider;  // OWL in row 6 makes the rectangle 7 columns wide and 4 rows high
        int width;
        int height;
        int dotsPerMetre;  // the resolution the file states
    };
    const Case cases[] = {
        {350, 300, false, 219, 219, 11811},  // 3 x 350 / 1440 x 300 = 218.75
        {350, 96, false, 70, 70, 3780},      // 70
        {400, 150, false, 125, 125, 5906},   // 125
        {350, 300, true, 510, 292, 11811},   // 510.42 and 291.67
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        form.GridSize = c.gridSize;
        if (c.wider) Place("OWL", 109, true);
        const QImage image = Png({.dotsPerInch = c.dotsPerInch});
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_EQ(image.dotsPerMeterX(), c.dotsPerMetre);
        EXPECT_EQ(image.dotsPerMeterY(), c.dotsPerMetre);
    }
}

// Grid lines are black and two pixels wide at 300 dots to the inch, the outer ones inside the
// picture; a blank square is white; under a number the pixels are dark. No pixel of a row
// through the squares is grey: the lines stand on whole pixels.
TEST_F(DocumentExport, ThePngHasBlackLinesWhiteSquaresAndDarkNumbers) {
    const QImage image = Png();
    ASSERT_EQ(image.size(), QSize(219, 219));
    auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    const QPoint onLines[] = {{72, 36},  {73, 36},  {145, 109}, {146, 109}, {36, 72}, {36, 73},
                              {0, 100},  {1, 100},  {217, 100}, {218, 100}, {100, 0}, {180, 1},
                              {36, 217}, {36, 218}, {180, 145}, {180, 146}};
    for (const QPoint& p : onLines) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    }
    // Inside A's square (no number) and inside the squares of O and E.
    const QPoint inSquares[] = {{109, 36}, {109, 60}, {36, 109}, {182, 182}, {36, 182}};
    for (const QPoint& p : inSquares) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    }
    // The number 1 in the first square, and the same place in A's square that has none.
    auto darkest = [&](int left) {
        int least = 255;
        for (int y = 4; y < 40; ++y) {
            for (int x = left + 4; x < left + 34; ++x) least = std::min(least, grey(x, y));
        }
        return least;
    };
    EXPECT_LT(darkest(0), 100);
    EXPECT_EQ(darkest(73), 255);
    for (const int y : {109, 182}) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            EXPECT_TRUE(pixel == QColor(Qt::black) || pixel == QColor(Qt::white))
                << x << "," << y << " " << pixel.name().toStdString();
        }
    }
}

// At the smallest resolution a line is still one pixel wide and black.
TEST_F(DocumentExport, LinesAreAtLeastOnePixelWide) {
    const QImage image = Png({.dotsPerInch = kMinPictureDotsPerInch});
    ASSERT_EQ(image.size(), QSize(53, 53));  // 1050 / 1440 x 72 = 52.5, a half rounded up
    int blackColumns = 0;
    for (int x = 0; x < image.width(); ++x) blackColumns += image.pixelColor(x, 26) == Qt::black;
    // The four vertical lines of the first row, a pixel each.
    EXPECT_EQ(blackColumns, 4);
}

// The background behind the squares is the printout's: the square that no word uses is black,
// white, or crossed by black lines with white between; with a transparent background nothing
// stands behind a clear grid, while the squares stay white.
TEST_F(DocumentExport, TheBackgroundIsThePrintoutsAndMayBeTransparent) {
    auto blockRows = [](const QImage& image) {
        int black = 0;
        for (int y = 76; y < 143; ++y) black += image.pixelColor(109, y) == Qt::black;
        return black;
    };
    form.BackgroundStyle = kFillSolid;
    EXPECT_EQ(blockRows(Png()), 143 - 76);
    form.BackgroundStyle = kFillTransparent;
    EXPECT_EQ(blockRows(Png()), 0);
    form.BackgroundStyle = kFillHorizontalLines;
    const QImage lined = Png();
    // 350 twips hold about three lines of 15 twips (3 pixels) each.
    EXPECT_GE(blockRows(lined), 6);
    EXPECT_LE(blockRows(lined), 12);
    EXPECT_EQ(lined.pixelColor(109, 36), QColor(Qt::white));

    form.BackgroundStyle = kFillTransparent;
    const QImage clear = Png({.transparent = true});
    EXPECT_EQ(clear.pixelColor(109, 109).alpha(), 0);
    EXPECT_EQ(clear.pixelColor(36, 109), QColor(Qt::white));
    EXPECT_EQ(clear.pixelColor(72, 109), QColor(Qt::black));
}

// The answer key has each letter in its square; the blank grid has none.
TEST_F(DocumentExport, TheAnswersFillTheSquares) {
    auto darkIn = [](const QImage& image, int left, int top) {
        int dark = 0;
        for (int y = top + 34; y < top + 70; ++y) {
            for (int x = left + 20; x < left + 54; ++x) dark += qGray(image.pixel(x, y)) < 128;
        }
        return dark;
    };
    const QImage blank = Png();
    const QImage answers = Png({.answers = true});
    // A, then O and E down the last column.
    for (const QPoint square : {QPoint(73, 0), QPoint(146, 73), QPoint(146, 146)}) {
        EXPECT_EQ(darkIn(blank, square.x(), square.y()), 0);
        EXPECT_GT(darkIn(answers, square.x(), square.y()), 40);
    }
}

// The elements of an SVG drawing, each white square's outline rectangle (the geometry of its
// stroke) and the texts.
struct SvgElements {
    int elements = 0;
    std::vector<QRectF> whiteSquares;  // rectangles filled white with a stroke
    QStringList texts;
    QXmlStreamAttributes root;
};
SvgElements ReadSvg(const std::string& bytes) {
    SvgElements svg;
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (svg.elements++ == 0) svg.root = attributes;
        if (xml.name() == QLatin1String("rect") &&
            attributes.value("fill") == QLatin1String("#ffffff") &&
            attributes.hasAttribute("stroke")) {
            svg.whiteSquares.emplace_back(
                attributes.value("x").toDouble(), attributes.value("y").toDouble(),
                attributes.value("width").toDouble(), attributes.value("height").toDouble());
        } else if (xml.name() == QLatin1String("text")) {
            svg.texts << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

// The SVG drawing is XML with one white rectangle for every used square, at the square's
// place, and one text for every number; its size is stated in millimetres (219 pixels at 300
// dots to the inch are 18.54 mm) and its texts name a list of fonts that ends in sans-serif.
// At 300 dots to the inch a line is two pixels: the stroke runs through the middle of the
// line's pixels, and the outer lines lie inside the picture (x from 1 for the first column,
// the last ending at 218).
TEST_F(DocumentExport, TheSvgHasAShapeForEveryUsedSquareAndATextForEveryNumber) {
    const SvgElements svg = ReadSvg(ReadBytes(Export("grid.svg", kSvgFilter)));
    EXPECT_TRUE(svg.root.value("width").endsWith(QLatin1String("mm")));
    EXPECT_NEAR(svg.root.value("width").chopped(2).toDouble(), 18.54, 0.01);
    EXPECT_EQ(svg.root.value("viewBox"), QLatin1String("0 0 219 219"));
    EXPECT_TRUE(svg.root.value("font-family").endsWith(QLatin1String(", sans-serif")))
        << svg.root.value("font-family").toString().toStdString();
    const double starts[] = {1, 73, 146};
    const double sides[] = {72, 73, 72};
    const int used[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
    ASSERT_EQ(svg.whiteSquares.size(), std::size(used));
    for (const auto& [column, row] : used) {
        const QRectF square(starts[column], starts[row], sides[column], sides[row]);
        EXPECT_NE(std::find(svg.whiteSquares.begin(), svg.whiteSquares.end(), square),
                  svg.whiteSquares.end())
            << column << "," << row;
    }
    // Each number once, though CAT and COW share theirs.
    EXPECT_EQ(svg.texts, (QStringList{"1", "2"}));
    EXPECT_LE(svg.elements, 7 + 2 + 10);
}

// A puzzle of 147 words in all 15 rows, two letters each: Across pairs in rows 1 to 8, Down
// pairs from rows 9, 11 and 13, Across pairs in row 15; 294 squares.
void FullPuzzle(Puzzle& puzzle) {
    std::vector<std::pair<int, bool>> starts;
    for (int row = 1; row <= 8; ++row) {
        for (int c = 1; c < 20; c += 2) starts.emplace_back((row - 1) * 20 + c, true);
    }
    for (int row = 9; row <= 13; row += 2) {
        for (int c = 1; c <= 20; ++c) starts.emplace_back((row - 1) * 20 + c, false);
    }
    for (int c = 1; c < 14; c += 2) starts.emplace_back(14 * 20 + c, true);
    for (const auto& [start, across] : starts) {
        PuzzleWord& word = puzzle.Words[puzzle.WordCount++];
        StoreFixed(word.Word, "AB");
        StoreFixed(word.Clue, "Clue");
        word.StartCell = static_cast<std::int16_t>(start);
        word.Across = across ? kTrue : kFalse;
    }
}

// A full puzzle's drawing stays small: an element for each square and each number and a few
// more, whatever the background, in well under 60 KB.
TEST_F(DocumentExport, TheSvgOfAFullPuzzleIsLean) {
    form.NewPuzzle();
    FullPuzzle(form.puzzle);
    ASSERT_EQ(form.puzzle.WordCount, 147);
    for (const int style : {kFillSolid, kFillTransparent, kFillHorizontalLines}) {
        SCOPED_TRACE(style);
        form.BackgroundStyle = style;
        const std::string bytes =
            GridPictureBytes(form, documents, PictureFormat::kSvg, PictureOptions{});
        EXPECT_LT(bytes.size(), 60u * 1024u);
        const SvgElements svg = ReadSvg(bytes);
        EXPECT_EQ(svg.whiteSquares.size(), 294u);
        EXPECT_EQ(svg.texts.size(), 147u);
        EXPECT_LE(svg.elements, 294 + 147 + 10);
    }
}

// The SVG drawing, drawn by rsvg-convert at the PNG's size, has the PNG's pixels: its lines,
// squares and background lie where the PNG's do, and its texts where the PNG's are, in each
// background, with and without the answers and a transparent background.
TEST_F(DocumentExport, TheSvgDrawsAsThePng) {
    QProcess probe;
    probe.start("rsvg-convert", {"--version"});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    struct Case {
        int style;
        PictureOptions options;
    };
    const Case cases[] = {
        {kFillSolid, {}},
        {kFillTransparent, {.transparent = true}},
        {kFillHorizontalLines, {.answers = true}},
        {kFillHorizontalLines, {.dotsPerInch = 150}},
        {kFillTransparent, {.answers = true, .dotsPerInch = kMinPictureDotsPerInch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " at " + std::to_string(c.options.dotsPerInch));
        form.BackgroundStyle = c.style;
        const QImage png = Png(c.options).convertToFormat(QImage::Format_ARGB32);
        options = c.options;
        const std::string svg = Export("grid.svg", kSvgFilter);
        const QString drawn = QString::fromStdString(dir.File("drawn.png"));
        QProcess rsvg;
        rsvg.start("rsvg-convert",
                   {"-w", QString::number(png.width()), "-h", QString::number(png.height()), "-f",
                    "png", "-o", drawn, QString::fromStdString(svg)});
        ASSERT_TRUE(rsvg.waitForFinished(30000));
        ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
        const QImage image = QImage(drawn).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), png.size());
        // Pixels that differ clearly: the edges of letters may shade a little otherwise.
        int differ = 0;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                const QColor a = png.pixelColor(x, y);
                const QColor b = image.pixelColor(x, y);
                const bool clear = a.alpha() == 0 && b.alpha() == 0;
                const int gap = clear ? 0
                                      : std::max(std::abs(a.alpha() - b.alpha()),
                                                 std::abs(qGray(a.rgb()) - qGray(b.rgb())));
                differ += gap > 96;
            }
        }
        EXPECT_LE(differ, png.width() * png.height() / 200) << differ;
    }
}

// A puzzle that solvers could not take is refused before a picture is made: no file, and no
// options asked.
TEST_F(DocumentExport, APuzzleTheExportRefusesWritesNoImage) {
    Place("DOG", 48, true);  // runs on from CAT: CATDOG
    bool asked = false;
    services.choosePictureOptions = [&](const PictureRequest&) {
        asked = true;
        return options;
    };
    const std::pair<const char*, int> pictures[] = {{"grid.png", kPngFilter},
                                                    {"grid.svg", kSvgFilter}};
    for (const auto& [name, filter] : pictures) {
        dialogs.boxes.clear();
        dialogs.fileAnswers = {FileChoice{dir.File(name), name, filter}};
        ExportPuzzleCommand(form, services);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << name;
        EXPECT_EQ(dialogs.boxes[0].text.rfind("Cannot export: the letters CATDOG", 0), 0u)
            << dialogs.boxes[0].text;
        EXPECT_FALSE(std::filesystem::exists(dir.File(name))) << name;
    }
    EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace tg::test
