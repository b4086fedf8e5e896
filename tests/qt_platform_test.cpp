#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QTest>
#include <algorithm>

#include "files/file_names.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_surface.h"
#include "temp_dir.h"

namespace tg {
namespace {

TEST(QtDialogs, FilterTextsShowTheDescriptionOnce) {
    EXPECT_EQ(QtFilterText({"Words List (*.TGL)", "*.TGL"}), "Words List (*.TGL)");
    EXPECT_EQ(QtFilterText({"Puzzle file(*.pzl)", "*.PZL"}), "Puzzle file(*.pzl)");
    EXPECT_EQ(QtFilterText({"Anything", "*.X"}), "Anything (*.X)");
}

TEST(QtDialogs, MessageTextsBreakAtCarriageReturns) {
    EXPECT_EQ(QtMessageText("/a/b.tgl\rFile not found."), "/a/b.tgl\nFile not found.");
    EXPECT_EQ(QtMessageText("a\r\nb\nc"), "a\nb\nc");
    // LF CR is one break too, so two of them in a row leave one empty line.
    EXPECT_EQ(QtMessageText("a\n\rb\n\r\n\rc"), "a\nb\n\nc");
    EXPECT_EQ(QtMessageText("a\r\n\r\nb\r\rc\n"), "a\n\nb\n\nc\n");
}

TEST(Keys, ShiftMaskCountsTheModifierGoingDown) {
    EXPECT_EQ(ShiftMask(Qt::Key_Control, Qt::ShiftModifier), 3);
    EXPECT_EQ(ShiftMask(Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier), 3);
    EXPECT_EQ(ShiftMask(Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(ShiftMask(Qt::Key_A, Qt::NoModifier), 0);
    EXPECT_EQ(ShiftMask(Qt::Key_Alt, Qt::NoModifier), 4);
}

TEST(Keys, OnlyKeysThatProduceACharacterHaveACode) {
    EXPECT_EQ(KeyPressCode(Qt::Key_A, "a"), 'a');
    EXPECT_EQ(KeyPressCode(Qt::Key_Backspace, "\b"), 8);
    EXPECT_EQ(KeyPressCode(Qt::Key_Return, "\r"), 13);
    EXPECT_EQ(KeyPressCode(Qt::Key_Delete, QString(QChar(127))), 0);
    EXPECT_EQ(KeyPressCode(Qt::Key_Left, ""), 0);
    EXPECT_EQ(KeyPressCode(Qt::Key_Shift, ""), 0);
}

TEST(QtSurface, BoxesAreFilledAndOutlinedInTheirColours) {
    QtSurface surface(1500, 1500, Qt::white);
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(kCyan);
    surface.SetForeColor(kRed);
    surface.Box(150, 150, 900, 900);  // pixels 10 to 60
    const QImage& image = surface.image();
    EXPECT_EQ(image.pixelColor(30, 30), QColor(0, 255, 255));  // cyan: blue and green
    EXPECT_EQ(image.pixelColor(10, 30), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(60, 60), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    surface.SetFillStyle(kFillTransparent);
    surface.SetForeColor(kBlue);
    surface.Box(150, 150, 900, 900);
    EXPECT_EQ(image.pixelColor(30, 30), QColor(0, 255, 255));
    EXPECT_EQ(image.pixelColor(10, 30), QColor(0, 0, 255));
    surface.Clear();
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
}

TEST(QtSurface, AtRatioTwoBoxesLieOnDevicePixelsWithHairOutlines) {
    QtSurface surface(1500, 1500, Qt::white);
    surface.SetDevicePixelRatio(2);
    const QImage& image = surface.image();
    EXPECT_EQ(image.size(), QSize(200, 200));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(kCyan);
    surface.SetForeColor(kRed);
    surface.Box(150, 150, 900, 900);  // device pixels 20 to 120
    const QColor red(255, 0, 0), cyan(0, 255, 255), white(Qt::white);
    EXPECT_EQ(image.pixelColor(19, 60), white);
    EXPECT_EQ(image.pixelColor(20, 60), red);
    EXPECT_EQ(image.pixelColor(21, 60), cyan);
    EXPECT_EQ(image.pixelColor(119, 60), cyan);
    EXPECT_EQ(image.pixelColor(120, 60), red);
    EXPECT_EQ(image.pixelColor(121, 60), white);
    EXPECT_EQ(image.pixelColor(60, 20), red);
    EXPECT_EQ(image.pixelColor(60, 21), cyan);
    // 250 twips are 33.3 device pixels: the edge lands on the nearest one.
    surface.Box(0, 0, 250, 250);
    EXPECT_EQ(image.pixelColor(33, 10), red);
    EXPECT_EQ(image.pixelColor(34, 10), white);
    surface.Clear();
    EXPECT_EQ(image.pixelColor(60, 60), white);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
}

TEST(QtSurface, ANewRatioKeepsTheDrawingAndTheTextMeasures) {
    QtSurface surface(1500, 1500, Qt::white);
    surface.SetFont("Courier", 12, false);
    const double width = surface.TextWidth("WORD");
    const double height = surface.TextHeight("WORD");
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(kCyan);
    surface.Box(150, 150, 900, 900);
    surface.SetDevicePixelRatio(2);
    EXPECT_EQ(surface.devicePixelRatio(), 2.0);
    EXPECT_EQ(surface.image().size(), QSize(200, 200));
    EXPECT_EQ(surface.image().pixelColor(70, 70), QColor(0, 255, 255));
    EXPECT_EQ(surface.image().pixelColor(150, 150), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(surface.TextWidth("WORD"), width);
    EXPECT_DOUBLE_EQ(surface.TextHeight("WORD"), height);
    // Text is drawn at the device resolution, where it was placed in twips.
    surface.Clear();
    surface.SetForeColor(kBlack);
    surface.SetPrintPosition(750, 750);  // device pixel 100
    surface.Print("W");
    int left = 200, right = -1;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 200; ++y) {
            if (surface.image().pixelColor(x, y).lightness() < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GE(left, 100);
    EXPECT_LE(left, 104);
    // About twice as wide as the letter's advance in logical pixels.
    EXPECT_GT(right - left + 1, 1.5 * surface.TextWidth("W") / 15);
}

TEST(QtSurface, TextIsMeasuredInTwipsAndDrawnInTheForeColour) {
    QtSurface surface(3000, 1500, Qt::white);
    surface.SetFont("Courier", 12, false);
    const double w = surface.TextWidth("W");
    EXPECT_GT(w, 60);
    EXPECT_LT(w, 250);
    EXPECT_DOUBLE_EQ(surface.TextWidth("WW"), 2 * w);
    EXPECT_GT(surface.TextHeight("W"), 150);
    surface.SetForeColor(kBlack);
    surface.SetPrintPosition(0, 0);
    surface.Print("\xc9");  // a Latin-1 capital
    bool dark = false;
    const QImage& image = surface.image();
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 25; ++y) dark = dark || image.pixelColor(x, y).lightness() < 128;
    }
    EXPECT_TRUE(dark);
}

// The file list of a dialog, once the folder has been read.
QStringList ShownFiles(QFileDialog& dialog, int expected) {
    auto* view = dialog.findChild<QAbstractItemView*>("listView");
    QStringList names;
    for (int tries = 0; tries < 100 && names.size() < expected; ++tries) {
        QTest::qWait(20);
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            names << view->model()->index(row, 0, root).data().toString();
        }
    }
    names.sort();
    return names;
}

TEST(QtDialogs, WordListFilterMatchesBothCases) {
    test::TempDir dir;
    for (const char* name : {"a.tgl", "B.TGL", "c.txt"}) test::WriteBytes(dir.File(name), "");
    auto dialog = MakeFileDialog(WordListDialogRequest(dir.path(), true), nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Open Words List File");
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Words List (*.TGL)"});
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    dialog->show();
    EXPECT_EQ(ShownFiles(*dialog, 2), (QStringList{"B.TGL", "a.tgl"}));
}

TEST(QtDialogs, PuzzleDialogsKeepTheirRules) {
    auto save = MakeFileDialog(PuzzleSaveDialogRequest("/tmp"), nullptr);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), "tgp");
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    auto saveList = MakeFileDialog(WordListDialogRequest("/tmp", false), nullptr);
    EXPECT_TRUE(saveList->testOption(QFileDialog::DontConfirmOverwrite));
    auto open = MakeFileDialog(OpenPuzzleDialogRequest("/tmp"), nullptr);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->nameFilters(), (QStringList{"Cross Word (*.tgp)", "Puzzle file(*.pzl)"}));
    EXPECT_EQ(open->directory().absolutePath(), "/tmp");
}

}  // namespace
}  // namespace tg
