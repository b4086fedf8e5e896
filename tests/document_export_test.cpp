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
    ExportServices services{documents, measure, [this](const PictureRequest&) { return options; }};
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

// The SVG drawing is XML with a shape for every used square, white, at the square's place; its
// size is stated in millimetres (1050 twips are 18.52 mm) and its only texts are the numbers.
TEST_F(DocumentExport, TheSvgHasAShapeForEveryUsedSquare) {
    const std::string svg = Export("grid.svg", kSvgFilter);
    QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(svg)));
    std::vector<QString> fills{"none"};
    std::vector<QRect> whiteRects;
    QStringList texts;
    bool root = true;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
            fills.pop_back();
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (root) {
            ASSERT_EQ(xml.name(), QLatin1String("svg"));
            EXPECT_TRUE(attributes.value("width").endsWith(QLatin1String("mm")));
            EXPECT_NEAR(attributes.value("width").chopped(2).toDouble(), 18.52, 0.1);
            EXPECT_EQ(attributes.value("viewBox"), QLatin1String("0 0 219 219"));
            root = false;
        } else if (xml.name() == QLatin1String("g")) {
            fills.push_back(attributes.hasAttribute("fill") ? attributes.value("fill").toString()
                                                            : fills.back());
        } else if (xml.name() == QLatin1String("rect") && fills.back() == "#ffffff") {
            whiteRects.push_back(QRect(attributes.value("x").toInt(), attributes.value("y").toInt(),
                                       attributes.value("width").toInt(),
                                       attributes.value("height").toInt()));
        } else if (xml.name() == QLatin1String("text")) {
            texts << xml.readElementText().trimmed();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const int edges[] = {0, 73, 146, 219};
    const int used[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
    for (const auto& [column, row] : used) {
        const QRect square(QPoint(edges[column], edges[row]),
                           QPoint(edges[column + 1] - 1, edges[row + 1] - 1));
        EXPECT_NE(std::find(whiteRects.begin(), whiteRects.end(), square), whiteRects.end())
            << column << "," << row;
    }
    EXPECT_EQ(texts, (QStringList{"1", "1", "2"}));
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
