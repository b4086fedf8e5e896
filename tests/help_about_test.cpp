/*
 * Drives the help window, the about box and the application icon as real Qt widgets, with
 * FakeDialogs recording each message box instead of showing it. The help window tests check that a
 * layout given in twips ends up as pixel geometry, that hovering recolours the labels and that
 * clicks show an entry's text. The main window tests trigger its Help menu actions by object name:
 * Contents runs the help window modally inside its own event loop, while About opens a modeless
 * box that is destroyed after closing, so counting boxes needs deferred deletes processed first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "fakes.h"
#include "ui/about_window.h"
#include "ui/app_icon.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace tg::test {
namespace {

// The labels lblhelp(0) to lblhelp(10), by index.
std::vector<QLabel*> HelpLabels(QWidget& window) {
    // Labels share the object name lblhelp and are told apart by their index property; an index
    // out of range is skipped, and a slot no label fills stays null, which the fixture reports as
    // a failure.
    std::vector<QLabel*> labels(kHelpEntryCount, nullptr);
    for (QLabel* label : window.findChildren<QLabel*>("lblhelp")) {
        const int index = label->property("index").toInt();
        if (index >= 0 && index < kHelpEntryCount) labels[index] = label;
    }
    return labels;
}

QColor TextColour(const QWidget* widget) {
    // WindowText is the palette role a QLabel draws its text in, so this is the colour the label
    // is actually shown in.
    return widget->palette().color(QPalette::WindowText);
}

class HelpWindowTest : public ::testing::Test {
  protected:
    HelpWindowTest() : window(nullptr, &dialogs) {
        // Shown and exposed before any check, so geometry, grabbing and mouse moves act on a
        // laid-out window.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        labels = HelpLabels(window);
        for (QLabel* label : labels) EXPECT_NE(label, nullptr);
    }
    // The indexes of the labels shown in black; every other label must be blue.
    std::vector<int> Black() const {
        std::vector<int> black;
        for (int i = 0; i < kHelpEntryCount; ++i) {
            // Only pure blue counts as the other state, so a label left in any third colour fails
            // here.
            if (TextColour(labels[i]) == QColor(Qt::black)) {
                black.push_back(i);
            } else {
                EXPECT_EQ(TextColour(labels[i]), QColor(0, 0, 255)) << i;
            }
        }
        return black;
    }

    FakeDialogs dialogs;
    HelpWindow window;
    std::vector<QLabel*> labels;
};

TEST_F(HelpWindowTest, ControlsStandWhereLoadPutThem) {
    EXPECT_EQ(window.windowTitle(), "HELP CONTENTS");
    // The title bar carries neither a close box nor minimize and maximize buttons, and the equal
    // minimum and maximum sizes below keep the window from resizing.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // Twips divided by 15, rounded; the window's outer height 4180 is 279 pixels.
    EXPECT_EQ(window.width(), 368);
    EXPECT_EQ(window.frameGeometry().height(), 279);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // The File column's twips tops 600, 910, ..., 2770 divided by 15: 910 / 15 = 60.67 rounds to
    // 61 and 1840 / 15 = 122.67 to 123; the left 360 gives 24.
    const int tops[] = {40, 61, 81, 102, 123, 143, 164, 185};
    const int widths[] = {81, 89, 89, 89, 89, 89, 97, 81};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(labels[i]->geometry(), QRect(24, tops[i], widths[i], 17)) << i;
    }
    // Label 8 at 2040, 600, 1092 by 260 twips: 136, 40, 72.8 rounded to 73, and 17.33 rounded to
    // 17.
    EXPECT_EQ(labels[8]->geometry(), QRect(136, 40, 73, 17));
    EXPECT_EQ(labels[9]->geometry(), QRect(136, 61, 73, 17));
    EXPECT_EQ(labels[10]->geometry(), QRect(240, 40, 81, 17));
    const char* captions[] = {"New",
                              "Open Word File",
                              "Open Crossword",
                              "Save Puzzle",
                              "Save Puzzle As",
                              "Save Word List",
                              "Save Word List As",
                              "Print",
                              "Delete Word",
                              "Edit Word List",
                              "Printout Setup"};
    for (int i = 0; i < kHelpEntryCount; ++i) {
        EXPECT_EQ(labels[i]->text(), captions[i]) << i;
        EXPECT_TRUE(labels[i]->font().underline()) << i;
        // Only the two word list saving labels, 5 and 6, keep the arrow pointer.
        EXPECT_EQ(labels[i]->cursor().shape(),
                  i == 5 || i == 6 ? Qt::ArrowCursor : Qt::PointingHandCursor)
            << i;
    }
    const char* heads[] = {"Label1", "Label2", "Label3"};
    const char* headCaptions[] = {"File", "Edit", "Options"};
    for (int i = 0; i < 3; ++i) {
        auto* head = window.findChild<QLabel*>(heads[i]);
        ASSERT_NE(head, nullptr) << heads[i];
        EXPECT_EQ(head->text(), headCaptions[i]);
        EXPECT_EQ(TextColour(head), QColor(255, 0, 0));
        EXPECT_TRUE(head->font().bold());
    }
    auto* ok = window.findChild<QPushButton*>("btnquit");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(166, 160, 73, 25));
}

TEST_F(HelpWindowTest, LinesAreDrawnAroundTheColumns) {
    // The window's own pixels; a pixel counts as part of a line when its lightness is under 100.
    const QImage shot = window.grab().toImage();
    auto dark = [&](int x, int y) { return shot.pixelColor(x, y).lightness() < 100; };
    // Line4 along the top at 32, Line6 under the File column at 212, Line7 under the Edit
    // column at 99, Line8 under the Options column at 64; Line5, Line1, Line2 and Line3 at
    // 13, 130, 234 and 331.
    EXPECT_TRUE(dark(100, 32));
    EXPECT_TRUE(dark(70, 212));
    EXPECT_TRUE(dark(180, 99));
    EXPECT_TRUE(dark(300, 64));
    EXPECT_TRUE(dark(13, 200));
    EXPECT_TRUE(dark(130, 200));
    EXPECT_TRUE(dark(234, 90));
    EXPECT_TRUE(dark(331, 50));
    // Points two pixels under Line6, and below the ends of Line7, Line8 and Line2, stay light: the
    // lines are thin and stop where their twips end points put them.
    EXPECT_FALSE(dark(70, 214));
    EXPECT_FALSE(dark(180, 120));
    EXPECT_FALSE(dark(300, 80));
    EXPECT_FALSE(dark(234, 120));
}

TEST_F(HelpWindowTest, TheLabelUnderThePointerTurnsBlack) {
    EXPECT_EQ(Black(), std::vector<int>{});
    // Moving onto a label makes it the only black one; moving on to another label turns the first
    // back to blue.
    QTest::mouseMove(labels[3], labels[3]->rect().center());
    EXPECT_EQ(Black(), std::vector<int>{3});
    QTest::mouseMove(labels[9], labels[9]->rect().center());
    EXPECT_EQ(Black(), std::vector<int>{9});
    // Over the button nothing changes; over the empty area all turn blue.
    auto* ok = window.findChild<QPushButton*>("btnquit");
    QTest::mouseMove(ok, ok->rect().center());
    EXPECT_EQ(Black(), std::vector<int>{9});
    QTest::mouseMove(&window, QPoint(300, 150));
    EXPECT_EQ(Black(), std::vector<int>{});
    // Label 5 has the arrow pointer yet still turns black, so hovering applies to every label.
    QTest::mouseMove(labels[5], labels[5]->rect().center());
    EXPECT_EQ(Black(), std::vector<int>{5});
}

TEST_F(HelpWindowTest, AClickOnALabelShowsItsMessage) {
    // The message box title is the entry's title, which for label 8 is the same as its caption.
    QTest::mouseClick(labels[8], Qt::LeftButton, {}, labels[8]->rect().center());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Delete Word");
    EXPECT_EQ(dialogs.boxes[0].text, HelpEntries()[8].text);
    EXPECT_EQ(dialogs.boxes[0].style, kOkOnly);
    // After the box is dismissed each label has its own pointer back: the hand for 8, the arrow
    // for 6.
    EXPECT_EQ(labels[8]->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(labels[6], Qt::LeftButton, {}, labels[6]->rect().center());
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].title, "Save Word List As");
    EXPECT_EQ(labels[6]->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HelpWindowTest, OkClosesTheWindow) {
    QTest::mouseClick(window.findChild<QPushButton*>("btnquit"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // OK accepts the dialog, so result() reports Accepted.
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// Only OK closes the window: Escape, which closes other dialogs, does nothing here.
TEST_F(HelpWindowTest, EscapeLeavesTheWindowOpen) {
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(window.findChild<QPushButton*>("btnquit"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

class MainWindowHelpTest : public ::testing::Test {
  protected:
    MainWindowHelpTest() : window(&dialogs) {
        window.Startup("/nonexistent-start-dir");
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void Trigger(const char* name) {
        auto* action = window.findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    std::vector<AboutWindow*> AboutBoxes() {
        // A closed about box is only destroyed once deferred deletes run, so they are flushed
        // first or it would still be counted as a child.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto boxes = window.findChildren<AboutWindow*>();
        return {boxes.begin(), boxes.end()};
    }

    FakeDialogs dialogs;
    MainWindow window;
};

TEST_F(MainWindowHelpTest, ContentsShowsTheHelpModalWithTheWindowsDialogs) {
    bool checked = false;
    QTimer inside;  // runs once the help window waits in its own loop
    inside.setSingleShot(true);
    // Triggering Contents blocks in the help window's modal loop, so this zero-delay timer fires
    // from inside that loop. If some other modal is active it is closed so the test cannot hang,
    // and checked stays false, failing the test.
    QObject::connect(&inside, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* help = qobject_cast<HelpWindow*>(modal);
        if (help == nullptr) {
            if (modal != nullptr) modal->close();
            return;
        }
        checked = true;
        EXPECT_EQ(help->objectName(), "frmhelp");
        EXPECT_EQ(help->frameGeometry().height(), 279);
        // Label 7 is Print; its box must be recorded by the main window's FakeDialogs, as checked
        // after the loop returns.
        QLabel* print = HelpLabels(*help)[7];
        QTest::mouseClick(print, Qt::LeftButton, {}, print->rect().center());
        // OK ends the modal loop, letting Trigger return.
        QTest::mouseClick(help->findChild<QPushButton*>("btnquit"), Qt::LeftButton);
    });
    inside.start(0);
    Trigger("menHcontents");
    EXPECT_TRUE(checked);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Print");
    // Once closed, the help window is no longer among the main window's children.
    EXPECT_EQ(window.findChild<HelpWindow*>(), nullptr);
}

TEST_F(MainWindowHelpTest, AboutShowsTitleVersionAndDescription) {
    Trigger("menHabout");
    auto boxes = AboutBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    AboutWindow* about = boxes[0];
    EXPECT_TRUE(about->isVisible());
    // The about box is modeless, so Trigger returns while it is still open.
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->objectName(), "frmAbout");
    EXPECT_EQ(about->windowTitle(), "About TESSAGRAM");
    auto text = [&](const char* name) {
        auto* label = about->findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    };
    EXPECT_EQ(text("lblTitle"), "TESSAGRAM");
    EXPECT_EQ(text("lblVersion"), "Version 2.3.0");
    EXPECT_EQ(text("lblDescription"),
              "Tessagram ,  the crossword puzzle  program that \n"
              "makes the job of puzzle designing FUN and easy.\n"
              "Kids and adults alike will have fun designing their\n"
              "own puzzles with this simple to use program.");
    // Only that a disclaimer is present is checked, not its wording.
    EXPECT_FALSE(text("lblDisclaim").isEmpty());
    auto* icon = about->findChild<QLabel*>("picIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->geometry(), QRect(16, 16, 32, 32));
    auto* ok = about->findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), QRect(282, 224, 84, 26));
    EXPECT_EQ(about->size(), QSize(382, 285));
    // The about box has no system information button.
    EXPECT_EQ(about->findChild<QPushButton*>("cmdSysInfo"), nullptr);
}

TEST_F(MainWindowHelpTest, OneAboutBoxAtATimeAndEachKeyClosesIt) {
    Trigger("menHabout");
    // A second About while one is open still leaves a single box.
    Trigger("menHabout");
    ASSERT_EQ(AboutBoxes().size(), 1u);
    QPointer<AboutWindow> first = AboutBoxes()[0];
    // Escape, Return (OK is the default button), a click on OK and the close box each destroy the
    // box, which the QPointer shows by going null.
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(AboutBoxes().empty());
    EXPECT_TRUE(first.isNull());

    Trigger("menHabout");
    ASSERT_EQ(AboutBoxes().size(), 1u);
    QPointer<AboutWindow> second = AboutBoxes()[0];
    EXPECT_EQ(second->findChild<QLabel*>("lblVersion")->text(), "Version 2.3.0");
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_TRUE(AboutBoxes().empty());
    EXPECT_TRUE(second.isNull());

    Trigger("menHabout");
    ASSERT_EQ(AboutBoxes().size(), 1u);
    QPointer<AboutWindow> third = AboutBoxes()[0];
    QTest::mouseClick(third->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(AboutBoxes().empty());
    EXPECT_TRUE(third.isNull());
    Trigger("menHabout");
    QPointer<AboutWindow> fourth = AboutBoxes()[0];
    fourth->close();  // the close box
    EXPECT_TRUE(AboutBoxes().empty());
    EXPECT_TRUE(fourth.isNull());
}

TEST(AppIcon, DrawsACrosswordGrid) {
    // The icon is drawn at the size asked for: 32 pixels here and 256 below.
    const QImage icon = AppIcon().pixmap(QSize(32, 32), 1.0).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);                   // the tile's rounded corner
    EXPECT_EQ(icon.pixelColor(16, 16), QColor(255, 255, 255));     // a white square
    EXPECT_EQ(icon.pixelColor(7, 7), QColor(0, 255, 255));         // the highlighted square
    EXPECT_EQ(icon.pixelColor(11, 11), QColor(0x1f, 0x3b, 0x63));  // a black square
    const QImage big = AppIcon().pixmap(QSize(256, 256), 1.0).toImage();
    EXPECT_EQ(big.size(), QSize(256, 256));
}

}  // namespace
}  // namespace tg::test
