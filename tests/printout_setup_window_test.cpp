/*
 * Drives the real Qt PrintoutSetupWindow and the main window's menu actions. The tests check
 * widget names, places and texts, the pixels drawn in the preview, the sample and the shadow, and
 * how clicks and keys reach the form. The fixture's MainForm is built on FakeDialogs and a
 * RecordingSurface, with grid size 356.25, the Black background and the name Ann. The two
 * main-window tests open the setup modally through a menu action, so a zero-delay timer queued
 * before trigger() does the clicking inside the dialog's event loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "fakes.h"
#include "ui/main_window.h"
#include "ui/printout_setup_window.h"

namespace tg::test {
namespace {

class PrintoutSetupWindowTest : public ::testing::Test {
  protected:
    // 356.25 opens at preview 71 and label 6.28mm, a size off the multiples of 5.
    PrintoutSetupWindowTest() {
        form.GridSize = 356.25f;
        form.BackgroundStyle = 0;
        form.DesignerName = "Ann";
    }
    template <typename T>
    T* Find(QWidget& window, const char* name) {
        T* widget = window.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    FakeDialogs dialogs;
    RecordingSurface grid;
    MainForm form{dialogs, grid};
};

TEST_F(PrintoutSetupWindowTest, ControlsStandAtTheirPlaces) {
    PrintoutSetupWindow window(form, nullptr);
    struct Case {
        const char* name;
        int left, top, width, height;
    };
    // Twips divided by 15, rounded; the three options and the sample sit in Frame1.
    const Case cases[] = {
        {"Label2", 45, 6, 116, 14},           {"Text1", 38, 26, 135, 20},
        {"Frame1", 26, 64, 154, 231},         {"pictbgrd", 6, 19, 142, 110},
        {"Option1(0)", 19, 141, 71, 20},      {"Option1(1)", 19, 173, 71, 14},
        {"Option1(2)", 19, 198, 71, 20},      {"btnDecrease", 211, 19, 20, 20},
        {"Label1", 237, 19, 122, 20},         {"btnincrease", 365, 19, 20, 20},
        {"pictscale", 211, 45, 177, 250},     {"btnscaleok", 26, 314, 71, 23},
        {"btnscalecancel", 122, 314, 71, 23}, {"btnNormal", 262, 314, 71, 23},
    };
    for (const Case& c : cases) {
        auto* widget = Find<QWidget>(window, c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(c.left, c.top, c.width, c.height)) << c.name;
    }
    EXPECT_EQ(window.objectName(), "Frmscale");
    EXPECT_EQ(window.windowTitle(), "Scale Puzzle For PrintOut");
    EXPECT_EQ(window.size(), QSize(425, 356));
    // Equal minimum and maximum sizes fix the window's size, and the flags leave it without close
    // or min/max buttons.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(Find<QLabel>(window, "Label2")->text(), "Designed By....");
    EXPECT_EQ(Find<QGroupBox>(window, "Frame1")->title(), "Puzzle Background");
    EXPECT_EQ(Find<QRadioButton>(window, "Option1(0)")->text(), "Black");
    EXPECT_EQ(Find<QRadioButton>(window, "Option1(1)")->text(), "Clear");
    EXPECT_EQ(Find<QRadioButton>(window, "Option1(2)")->text(), "Lines");
    EXPECT_EQ(Find<QPushButton>(window, "btnDecrease")->text(), "-");
    EXPECT_EQ(Find<QPushButton>(window, "btnincrease")->text(), "+");
    EXPECT_EQ(Find<QPushButton>(window, "btnscaleok")->text(), "Ok");
    EXPECT_EQ(Find<QPushButton>(window, "btnscalecancel")->text(), "Cancel");
    EXPECT_EQ(Find<QPushButton>(window, "btnNormal")->text(), "Default");
    EXPECT_EQ(Find<QLineEdit>(window, "Text1")->maxLength(), 32767);  // no limit of ours
}

TEST_F(PrintoutSetupWindowTest, OpensWithTheSettingsAndShowsThePreviewAndSample) {
    PrintoutSetupWindow window(form, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Find<QLabel>(window, "Label1")->text(), "Grid size = 6.28mm");
    EXPECT_EQ(Find<QLineEdit>(window, "Text1")->text(), "Ann");
    EXPECT_TRUE(Find<QRadioButton>(window, "Option1(0)")->isChecked());
    const QImage preview = Find<QWidget>(window, "pictscale")->grab().toImage();
    // PreviewSize 71: square 1 from (20, 100) to (91, 171) twips, grey inside.
    EXPECT_EQ(preview.pixelColor(3, 9), QColor(192, 192, 192));
    // 170 px is 2550 twips, right of the last column, which ends at 20 + 20 × 71 = 1440, so the
    // preview's white background shows.
    EXPECT_EQ(preview.pixelColor(170, 240), QColor(Qt::white));
    const QImage sample = Find<QWidget>(window, "pictbgrd")->grab().toImage();
    // Black background, the square at (1, 0) of 328 twips white.
    EXPECT_EQ(sample.pixelColor(5, 50), QColor(Qt::black));
    // At 15 twips a pixel, that square covers about pixels 22 to 43 across and the top 21 rows.
    EXPECT_EQ(sample.pixelColor(33, 11), QColor(Qt::white));
    // The shadow right of the preview (5818 to 5868 twips) and below it (4422 to 4472).
    const QImage shot = window.grab().toImage();
    // 389 px is 5835 twips, inside the right shadow. 296 px is 4440, inside the bottom shadow, and
    // 300 px is 4500, past it on the window's own background.
    EXPECT_EQ(shot.pixelColor(389, 133), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(267, 296), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(267, 300), QColor(0xF0, 0xF0, 0xF0));
}

TEST_F(PrintoutSetupWindowTest, ButtonsChangeTheSettingsAndOkCloses) {
    PrintoutSetupWindow window(form, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // From preview 71, plus gives 76 × 4.75 = 361.
    QTest::mouseClick(Find<QPushButton>(window, "btnincrease"), Qt::LeftButton);
    EXPECT_EQ(form.GridSize, 361);
    EXPECT_EQ(Find<QLabel>(window, "Label1")->text(), "Grid size = 6.37mm");
    QTest::mouseClick(Find<QRadioButton>(window, "Option1(2)"), Qt::LeftButton);
    EXPECT_EQ(form.BackgroundStyle, 2);
    auto* name = Find<QLineEdit>(window, "Text1");
    name->selectAll();
    QTest::keyClicks(name, " Bob ");
    QTest::keyClick(name, Qt::Key_Return);     // Enter presses no button
    QTest::keyClick(&window, Qt::Key_Escape);  // nor does Escape close the window
    EXPECT_TRUE(window.isVisible());
    // Text1 reaches the form only on Ok.
    EXPECT_EQ(form.DesignerName, "Ann");
    QTest::mouseClick(Find<QPushButton>(window, "btnscaleok"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Ok trims the typed spaces, closes the window and keeps the grid size set by plus.
    EXPECT_EQ(form.DesignerName, "Bob");
    EXPECT_EQ(form.GridSize, 361);
}

TEST(MainWindowPrinting, PrintoutSetupOpensModallyAndANewNameMarksThePuzzleChanged) {
    FakeDialogs dialogs;
    MainWindow window(&dialogs);
    // The label read later shows 6.17mm, the text for 350 twips.
    window.Startup("/nonexistent-start-dir");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString seen;
    // trigger() blocks while the modal window runs its own event loop, so this zero-delay timer
    // fires inside it. An ASSERT here returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* setup = qobject_cast<PrintoutSetupWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(setup, nullptr);
        seen = setup->findChild<QLabel*>("Label1")->text();
        auto* name = setup->findChild<QLineEdit*>("Text1");
        QTest::keyClicks(name, "Cy");
        QTest::mouseClick(setup->findChild<QPushButton*>("btnscaleok"), Qt::LeftButton);
    });
    window.findChild<QAction*>("menOscale")->trigger();
    EXPECT_EQ(seen, "Grid size = 6.17mm");
    EXPECT_EQ(window.form().DesignerName, "Cy");
    // Typing "Cy" and pressing Ok through the menu changes the name, which marks the puzzle
    // changed.
    EXPECT_TRUE(window.form().PuzzleChanged);
}

TEST(MainWindowPrinting, CancelInTheSetupWindowOfPrintPrintsNothing) {
    FakeDialogs dialogs;
    MainWindow window(&dialogs);
    window.Startup("/nonexistent-start-dir");
    // Enables puzzle commands and refreshes the window state before print is triggered. The shown
    // flag proves the setup window opened.
    window.form().PuzzleCommandsEnabled = true;
    window.ShowState();
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* setup = QApplication::activeModalWidget();
        ASSERT_NE(setup, nullptr);
        shown = true;
        QTest::mouseClick(setup->findChild<QPushButton*>("btnscalecancel"), Qt::LeftButton);
    });
    // Print opens the setup window first. After Cancel, PrintConfirmed is false and no message box
    // or file request follows.
    window.findChild<QAction*>("menFprint")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.form().PrintConfirmed);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(dialogs.fileRequests.empty());
}

}  // namespace
}  // namespace tg::test
