#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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

// True when some pixel of the rectangle (in pixels) is dark.
bool DarkIn(const QImage& image, QRect area) {
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (image.pixelColor(x, y).lightness() < 128) return true;
        }
    }
    return false;
}

TEST(QtSurface, LinesEndAtTheLeftEdgeOneFontLineDownAndTheSizeIsThePicture) {
    QtSurface surface(3000, 3000, Qt::white);
    surface.SetFont("MS Sans Serif", 12, false);
    surface.SetForeColor(kBlack);
    const double line = surface.TextHeight("");
    EXPECT_GT(line, 240);  // 12 points and some spacing
    EXPECT_LT(line, 400);
    surface.SetPrintPosition(1500, 600);
    surface.EndLine();
    surface.Print("W");
    const QImage& image = surface.image();
    const int top = qRound((600 + line) / 15);
    const int bottom = qRound((600 + 2 * line) / 15);
    EXPECT_TRUE(DarkIn(image, QRect(0, top, 20, bottom - top)));
    EXPECT_FALSE(DarkIn(image, QRect(0, 0, 200, top)));
    EXPECT_FALSE(DarkIn(image, QRect(90, 0, 110, 200)));
    EXPECT_EQ(surface.PageWidth(), 3000);
    EXPECT_EQ(surface.PageHeight(), 3000);
    surface.NewPage();  // a picture's new page is a clear one
    EXPECT_FALSE(DarkIn(image, QRect(0, 0, 200, 200)));
}

TEST(QtDialogs, TheOwnerIsShownBeforeEachBox) {
    QtDialogs dialogs(nullptr);
    int shown = 0;
    dialogs.beforeShow = [&] { ++shown; };
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(shown, 1);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(dialogs.MessageBox("Printer Error", kOkOnly, kAppTitle), kAnswerOk);
    EXPECT_EQ(shown, 1);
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
