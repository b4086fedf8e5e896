/*
 * Tests the Qt platform layer: text conversions for file filters and message boxes, the
 * translation of Qt key events into character codes, shift masks and virtual key codes, message
 * boxes and file dialogs, and the QtSurface drawing that works in twips. Tests of modal dialogs
 * first queue a zero-delay QTimer and then make the blocking call. The timer fires inside the
 * dialog's own event loop, inspects QApplication::activeModalWidget() and clicks a button so the
 * call returns. Surface tests read pixels at 15 twips per logical pixel: a 1500-twip surface is
 * 100 pixels wide, or 200 device pixels at ratio 2.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "export/export_command.h"
#include "files/file_names.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_surface.h"
#include "temp_dir.h"

namespace tg {
namespace {

// A description that already ends in its pattern in parentheses is returned unchanged, even when
// the case differs from the pattern (pzl against PZL). Otherwise the pattern is appended in
// parentheses after a space.
TEST(QtDialogs, FilterTextsShowTheDescriptionOnce) {
    EXPECT_EQ(QtFilterText({"Words List (*.TGL)", "*.TGL"}), "Words List (*.TGL)");
    EXPECT_EQ(QtFilterText({"Puzzle file(*.pzl)", "*.PZL"}), "Puzzle file(*.pzl)");
    EXPECT_EQ(QtFilterText({"Anything", "*.X"}), "Anything (*.X)");
}

// Each of CR, CRLF, LF and LFCR becomes a single LF.
TEST(QtDialogs, MessageTextsBreakAtCarriageReturns) {
    EXPECT_EQ(QtMessageText("/a/b.tgl\rFile not found."), "/a/b.tgl\nFile not found.");
    EXPECT_EQ(QtMessageText("a\r\nb\nc"), "a\nb\nc");
    // LF CR is one break too, so two of them in a row leave one empty line.
    EXPECT_EQ(QtMessageText("a\n\rb\n\r\n\rc"), "a\nb\n\nc");
    // Traced: CRLF, CRLF gives two breaks, CR, CR gives two more, and the final LF is kept.
    EXPECT_EQ(QtMessageText("a\r\n\r\nb\r\rc\n"), "a\n\nb\n\nc\n");
}

// The bits are Shift 1, Ctrl 2 and Alt 4. A modifier key being pressed adds its own bit even when
// the modifiers lack it, so Key_Control with only Shift gives 1 + 2 = 3.
TEST(Keys, ShiftMaskCountsTheModifierGoingDown) {
    EXPECT_EQ(ShiftMask(Qt::Key_Control, Qt::ShiftModifier), 3);
    EXPECT_EQ(ShiftMask(Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier), 3);
    EXPECT_EQ(ShiftMask(Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(ShiftMask(Qt::Key_A, Qt::NoModifier), 0);
    EXPECT_EQ(ShiftMask(Qt::Key_Alt, Qt::NoModifier), 4);
}

// A code of 0 means the key types nothing. Printable characters keep their Latin-1 value, and any
// other character becomes '?'.
TEST(Keys, OnlyKeysThatProduceACharacterHaveACode) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int code;
    };
    // Ctrl with a letter gives the letter's place in the alphabet: C is 3, V is 22 and X is 24.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {Qt::Key_5, Qt::KeypadModifier, "5", '5'},
        {Qt::Key_Space, Qt::NoModifier, " ", ' '},
        {Qt::Key_Adiaeresis, Qt::NoModifier, QString(QChar(0xE4)), 0xE4},
        {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), '?'},  // euro: not Latin-1
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
        // Ctrl with a letter types its control character, whatever text the system gives.
        {Qt::Key_C, Qt::ControlModifier, "", 3},
        {Qt::Key_V, Qt::ControlModifier, "\x16", 22},
        {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, "", 24},
        // Keys that type nothing: Tab moves the focus and nothing else.
        {Qt::Key_Tab, Qt::NoModifier, "\t", 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, "\t", 0},
        {Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), 0},
        {Qt::Key_Left, Qt::NoModifier, "", 0},
        {Qt::Key_Shift, Qt::ShiftModifier, "", 0},
        {Qt::Key_F1, Qt::NoModifier, "", 0},
    };
    // Streaming c.key names the failing case in the report.
    for (const Case& c : cases)
        EXPECT_EQ(KeyPressCode(c.key, c.modifiers, c.text), c.code) << c.key;
}

// Letters and main-keyboard digits give their uppercase ASCII value. Keypad digits give 96 plus
// the digit, F1 is 112 so F12 is 123, punctuation falls in 186 to 222, and an unknown key gives 0.
TEST(Keys, VirtualKeyCodesOfTheOldPlatform) {
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // The keypad modifier separates keypad '*' (106) from Shift+8's '*' (56). The same goes for
    // '+', '-', '.' and '/', which have main-keyboard codes in the 180s.
    const Case cases[] = {
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},
        {Qt::Key_0, pad, 96},
        {Qt::Key_1, pad, 97},
        {Qt::Key_9, pad, 105},
        {Qt::Key_Asterisk, pad, 106},
        {Qt::Key_Plus, pad, 107},
        {Qt::Key_Comma, pad, 108},
        {Qt::Key_Minus, pad, 109},
        {Qt::Key_Period, pad, 110},
        {Qt::Key_Slash, pad, 111},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F11, {}, 122},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, pad, 13},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, {}, 17},
        {Qt::Key_Alt, {}, 18},
        {Qt::Key_CapsLock, {}, 20},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_PageUp, {}, 33},
        {Qt::Key_PageDown, {}, 34},
        {Qt::Key_End, {}, 35},
        {Qt::Key_Home, pad, 36},  // the keypad without Num Lock moves like the main keys
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Print, {}, 42},
        {Qt::Key_Insert, {}, 45},
        {Qt::Key_Delete, {}, 46},
        // Shifted characters of the main keyboard give the code of their key.
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        {Qt::Key_Semicolon, {}, 186},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Period, {}, 190},
        {Qt::Key_Slash, {}, 191},
        {Qt::Key_BracketLeft, {}, 219},
        {Qt::Key_Apostrophe, {}, 222},
        {Qt::Key_unknown, {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyCode(c.key, c.modifiers), c.code) << c.key;
}

// A KeyPress handler sees each typed character and may type another one or drop it; keys
// that type nothing never reach it.
TEST(Keys, AKeyPressHandlerChangesOrDropsTheCharacter) {
    QLineEdit edit;
    std::vector<int> seen;
    // The handler's return value is the character actually typed, and 0 drops the key.
    OnKeyPress(&edit, [&](int code) {
        seen.push_back(code);
        // Lowercase letters are raised by 32, so 'a' (97) becomes 'A' (65).
        if (code >= 'a' && code <= 'z') return code - 32;
        return code == '0' ? 0 : code;
    });
    // Traced: 'a' and 'b' become A and B, '0' is dropped, and 'C' and '1' pass, giving "ABC1".
    QTest::keyClicks(&edit, "ab0C1");
    EXPECT_EQ(edit.text(), "ABC1");
    // Left moves the cursor before '1' and Tab types nothing, so Backspace then deletes 'C'.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Tab);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "AB1");
    // Backspace reaches the handler as 8, while Left and Tab, which type nothing, are absent.
    EXPECT_EQ(seen, (std::vector<int>{'a', 'b', '0', 'C', '1', 8}));
}

TEST(Keys, KeyUpDeliversTheOldKeyCodeAndShiftState) {
    QLineEdit edit;
    std::vector<std::pair<int, int>> seen;
    OnKeyUp(&edit, [&](int code, int shift) { seen.emplace_back(code, shift); });
    auto release = [&](int key, Qt::KeyboardModifiers modifiers, bool repeat = false) {
        // sendEvent delivers synchronously, so seen is filled before the next release is built.
        QKeyEvent event(QEvent::KeyRelease, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(&edit, &event);
    };
    release(Qt::Key_B, Qt::ShiftModifier);
    release(Qt::Key_Shift, Qt::ShiftModifier);
    release(Qt::Key_3, Qt::KeypadModifier);
    release(Qt::Key_F5, Qt::ControlModifier);
    release(Qt::Key_A, Qt::NoModifier, true);  // a held key's repeats are no KeyUp
    // Releasing Shift reports mask 0, since its own bit is gone. Keypad 3 is 96 + 3 = 99 and F5 is
    // 112 + 4 = 116, with Ctrl's 2.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{66, 1}, {16, 0}, {99, 0}, {116, 2}}));
}

// The real message box: for each style, its buttons, icon, default button, title and text,
// and the answer of every button.
TEST(QtDialogs, MessageBoxesShowTheirStyleAndAnswerEachButton) {
    using B = QMessageBox::StandardButton;
    // From the table, the style sums a button set from 0 to 5, an icon (16 Critical, 32 Question,
    // 48 Warning, 64 Information) and 256, which makes the second button the default.
    struct Case {
        int style;
        std::vector<std::pair<B, int>> buttons;  // in order, with their answers
        QMessageBox::Icon icon;
        B defaultButton;
    };
    const Case cases[] = {
        {0, {{B::Ok, 1}}, QMessageBox::NoIcon, B::Ok},
        {1, {{B::Ok, 1}, {B::Cancel, 2}}, QMessageBox::NoIcon, B::Ok},
        {1 + 32 + 256, {{B::Ok, 1}, {B::Cancel, 2}}, QMessageBox::Question, B::Cancel},
        {2 + 16, {{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}}, QMessageBox::Critical, B::Abort},
        {2 + 256, {{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}}, QMessageBox::NoIcon, B::Retry},
        {3 + 32, {{B::Yes, 6}, {B::No, 7}, {B::Cancel, 2}}, QMessageBox::Question, B::Yes},
        {3 + 48 + 256, {{B::Yes, 6}, {B::No, 7}, {B::Cancel, 2}}, QMessageBox::Warning, B::No},
        {4 + 48, {{B::Yes, 6}, {B::No, 7}}, QMessageBox::Warning, B::Yes},
        {5 + 64, {{B::Retry, 4}, {B::Cancel, 2}}, QMessageBox::Information, B::Retry},
        {0 + 16, {{B::Ok, 1}}, QMessageBox::Critical, B::Ok},
    };
    // No owner widget is given, so each box opens on its own.
    QtDialogs dialogs(nullptr);
    for (const Case& c : cases) {
        // Every button of every style gets its own box, so each answer is checked.
        for (const auto& [pressed, answer] : c.buttons) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << ", button " << pressed);
            bool seen = false;
            // The lambda captures a copy of the pressed button, so it keeps the button this
            // iteration is testing.
            QTimer::singleShot(0, [&, pressed = pressed] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // A failed ASSERT returns only from this lambda, and seen then stays false, so the
                // check after the call reports it.
                ASSERT_NE(box, nullptr);
                seen = true;
                QList<B> shown;
                // Only the count and the membership of the buttons are compared, not their order.
                for (QAbstractButton* b : box->buttons()) shown << box->standardButton(b);
                EXPECT_EQ(shown.size(), static_cast<qsizetype>(c.buttons.size()));
                for (const auto& button : c.buttons) EXPECT_TRUE(shown.contains(button.first));
                EXPECT_EQ(box->icon(), c.icon);
                EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
                EXPECT_EQ(box->windowTitle(), "Some title");
                EXPECT_EQ(box->text(), "First line\nsecond line");
                // The click closes the box and ends its modal loop, and MessageBox returns that
                // button's answer.
                box->button(pressed)->click();
            });
            EXPECT_EQ(dialogs.MessageBox("First line\rsecond line", c.style, "Some title"), answer);
            EXPECT_TRUE(seen);
        }
    }
}

TEST(QtSurface, BoxesAreFilledAndOutlinedInTheirColours) {
    // 1500 twips at 15 twips per pixel make a 100 by 100 white image.
    QtSurface surface(1500, 1500, Qt::white);
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(kCyan);
    surface.SetForeColor(kRed);
    // 150 / 15 = 10 and 900 / 15 = 60.
    surface.Box(150, 150, 900, 900);  // pixels 10 to 60
    const QImage& image = surface.image();
    EXPECT_EQ(image.pixelColor(30, 30), QColor(0, 255, 255));  // cyan: blue and green
    EXPECT_EQ(image.pixelColor(10, 30), QColor(255, 0, 0));
    // The corner at (60, 60) is outlined, so the far edges are part of the box.
    EXPECT_EQ(image.pixelColor(60, 60), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    // With a transparent fill the interior keeps its cyan, and only the outline is redrawn in
    // blue.
    surface.SetFillStyle(kFillTransparent);
    surface.SetForeColor(kBlue);
    surface.Box(150, 150, 900, 900);
    EXPECT_EQ(image.pixelColor(30, 30), QColor(0, 255, 255));
    EXPECT_EQ(image.pixelColor(10, 30), QColor(0, 0, 255));
    // Clear repaints the whole image in the background colour given at construction.
    surface.Clear();
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
}

TEST(QtSurface, AtRatioTwoBoxesLieOnDevicePixelsWithHairOutlines) {
    QtSurface surface(1500, 1500, Qt::white);
    // The image doubles to 200 device pixels and carries ratio 2, so its logical size stays 100.
    surface.SetDevicePixelRatio(2);
    const QImage& image = surface.image();
    EXPECT_EQ(image.size(), QSize(200, 200));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(kCyan);
    surface.SetForeColor(kRed);
    // 150 twips are 10 logical pixels, which are 20 device pixels, and 900 twips end at 120.
    surface.Box(150, 150, 900, 900);  // device pixels 20 to 120
    const QColor red(255, 0, 0), cyan(0, 255, 255), white(Qt::white);
    EXPECT_EQ(image.pixelColor(19, 60), white);
    // The outline is one device pixel wide: the pixel on each side of it is fill or background.
    EXPECT_EQ(image.pixelColor(20, 60), red);
    EXPECT_EQ(image.pixelColor(21, 60), cyan);
    EXPECT_EQ(image.pixelColor(119, 60), cyan);
    EXPECT_EQ(image.pixelColor(120, 60), red);
    EXPECT_EQ(image.pixelColor(121, 60), white);
    EXPECT_EQ(image.pixelColor(60, 20), red);
    EXPECT_EQ(image.pixelColor(60, 21), cyan);
    // 250 twips are 33.3 device pixels: the edge lands on the nearest one.
    surface.Box(0, 0, 250, 250);
    // 250 / 15 × 2 = 33.3, so the edge lands on device pixel 33.
    EXPECT_EQ(image.pixelColor(33, 10), red);
    EXPECT_EQ(image.pixelColor(34, 10), white);
    surface.Clear();
    EXPECT_EQ(image.pixelColor(60, 60), white);
    // Clear keeps the ratio the surface was given.
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
}

TEST(QtSurface, ANewRatioKeepsTheDrawingAndTheTextMeasures) {
    QtSurface surface(1500, 1500, Qt::white);
    surface.SetFont("Courier", 12, false);
    // These measures are taken at ratio 1 and compared after the change.
    const double width = surface.TextWidth("WORD");
    const double height = surface.TextHeight("WORD");
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(kCyan);
    surface.Box(150, 150, 900, 900);
    // The drawing made at ratio 1 is carried into the doubled image: device pixel 70 lies inside
    // 20 to 120, and 150 lies outside.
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
    // The bounds start past both ends, so a blank image fails both checks that follow.
    int left = 200, right = -1;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 200; ++y) {
            if (surface.image().pixelColor(x, y).lightness() < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // A few pixels of slack allow for the glyph's side bearing.
    EXPECT_GE(left, 100);
    EXPECT_LE(left, 104);
    // About twice as wide as the letter's advance in logical pixels.
    EXPECT_GT(right - left + 1, 1.5 * surface.TextWidth("W") / 15);
}

TEST(QtSurface, TextIsMeasuredInTwipsAndDrawnInTheForeColour) {
    // 3000 by 1500 twips make a 200 by 100 image.
    QtSurface surface(3000, 1500, Qt::white);
    surface.SetFont("Courier", 12, false);
    const double w = surface.TextWidth("W");
    // These are loose bounds for one 12-point glyph, in twips.
    EXPECT_GT(w, 60);
    EXPECT_LT(w, 250);
    EXPECT_DOUBLE_EQ(surface.TextWidth("WW"), 2 * w);
    // 12 points are 240 twips, so the height is more than 150.
    EXPECT_GT(surface.TextHeight("W"), 150);
    surface.SetForeColor(kBlack);
    surface.SetPrintPosition(0, 0);
    // The string is the single byte 0xC9, so Print takes Latin-1 text, not UTF-8.
    surface.Print("\xc9");  // a Latin-1 capital
    bool dark = false;
    const QImage& image = surface.image();
    // The scan covers 20 by 25 pixels from the origin, which is 300 by 375 twips.
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 25; ++y) dark = dark || image.pixelColor(x, y).lightness() < 128;
    }
    EXPECT_TRUE(dark);
}

// True when some pixel of the rectangle (in pixels) is dark.
bool DarkIn(const QImage& image, QRect area) {
    // right() and bottom() are the last pixels inside a QRect, so both loops include them.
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
    // An empty text measures the font's line height.
    const double line = surface.TextHeight("");
    EXPECT_GT(line, 240);  // 12 points and some spacing
    EXPECT_LT(line, 400);
    surface.SetPrintPosition(1500, 600);
    // EndLine moves to x 0 and one line down from y 600.
    surface.EndLine();
    surface.Print("W");
    const QImage& image = surface.image();
    // Traced with a line of 300 twips: the second line spans (600 + 300) / 15 = 60 to (600 + 600)
    // / 15 = 80 pixels.
    const int top = qRound((600 + line) / 15);
    const int bottom = qRound((600 + 2 * line) / 15);
    EXPECT_TRUE(DarkIn(image, QRect(0, top, 20, bottom - top)));
    EXPECT_FALSE(DarkIn(image, QRect(0, 0, 200, top)));
    // This area covers x 90 to 199, which includes pixel 100, the x of 1500 twips: nothing printed
    // stayed at the old x.
    EXPECT_FALSE(DarkIn(image, QRect(90, 0, 110, 200)));
    // A picture's page size is the size given at construction, in twips.
    EXPECT_EQ(surface.PageWidth(), 3000);
    EXPECT_EQ(surface.PageHeight(), 3000);
    surface.NewPage();  // a picture's new page is a clear one
    EXPECT_FALSE(DarkIn(image, QRect(0, 0, 200, 200)));
}

TEST(QtDialogs, TheOwnerIsShownBeforeEachBox) {
    QtDialogs dialogs(nullptr);
    int shown = 0;
    // beforeShow runs before the box opens: the timer already sees a count of 1, and no second
    // call follows.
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

// A text that looks like markup is shown as written, tags and all.
TEST(QtDialogs, MessageBoxesShowTheirTextAsWritten) {
    QtDialogs dialogs(nullptr);
    const std::string text = "/home/u/<I>tems & <b>old</b>.tgl\rFile not found.";
    QString shownText;
    // The format starts at AutoText, so if no box is found the check for PlainText fails.
    Qt::TextFormat format = Qt::AutoText;
    QString label;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        format = box->textFormat();
        // The inner label is looked up by its Qt object name. If it is not found, label stays
        // empty and the last check fails.
        if (auto* shown = box->findChild<QLabel*>("qt_msgbox_label")) label = shown->text();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.MessageBox(text, kOkOnly, kAppTitle);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shownText.toStdString(), "/home/u/<I>tems & <b>old</b>.tgl\nFile not found.");
    EXPECT_EQ(label.toStdString(), "/home/u/<I>tems & <b>old</b>.tgl\nFile not found.");
}

// The file list of a dialog, once the folder has been read.
QStringList ShownFiles(QFileDialog& dialog, int expected) {
    // The file system model reads the folder in the background, so this polls every 20 ms, up to
    // 100 times. It re-reads the whole list on each try and stops once the expected count is
    // shown.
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
    // The sort is case-sensitive by code unit, so "B.TGL" (66) comes before "a.tgl" (97).
    names.sort();
    return names;
}

TEST(QtDialogs, WordListFilterMatchesBothCases) {
    test::TempDir dir;
    for (const char* name : {"a.tgl", "B.TGL", "c.txt"}) test::WriteBytes(dir.File(name), "");
    // The second argument of true makes it an open dialog, as the title shows.
    auto dialog = MakeFileDialog(WordListDialogRequest(dir.path(), true), nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Open Words List File");
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Words List (*.TGL)"});
    // AnyFile accepts a name that does not exist yet.
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    dialog->show();
    // Both cases of the extension match, and c.txt is filtered out.
    EXPECT_EQ(ShownFiles(*dialog, 2), (QStringList{"B.TGL", "a.tgl"}));
}

TEST(QtDialogs, PuzzleDialogsKeepTheirRules) {
    auto save = MakeFileDialog(PuzzleSaveDialogRequest("/tmp"), nullptr);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), "tgp");
    // Saving a puzzle keeps Qt's overwrite question, while saving a word list turns it off.
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    auto saveList = MakeFileDialog(WordListDialogRequest("/tmp", false), nullptr);
    EXPECT_TRUE(saveList->testOption(QFileDialog::DontConfirmOverwrite));
    auto open = MakeFileDialog(OpenPuzzleDialogRequest("/tmp"), nullptr);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->nameFilters(), (QStringList{"Cross Word (*.tgp)", "Puzzle file(*.pzl)"}));
    EXPECT_EQ(open->directory().absolutePath(), "/tmp");
}

// A name typed without an extension gets that of the filter chosen, and the choice reports
// which filter it was.
TEST(QtDialogs, TheExportDialogFollowsAndReportsTheChosenFilter) {
    test::TempDir dir;
    QtDialogs dialogs(nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->defaultSuffix(), "ipuz");
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        // Down in the type combo selects the second filter, whose suffix then becomes the default.
        QTest::keyClick(types, Qt::Key_Down);
        EXPECT_EQ(dialog->selectedNameFilter(), "Across Lite puzzle (*.puz)");
        EXPECT_EQ(dialog->defaultSuffix(), "puz");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText("sunday");
        // Return accepts the typed name, which gets the suffix puz of the filter now selected.
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto chosen = dialogs.ChooseFile(ExportDialogRequest({.folder = dir.path(), .name = ""}));
    EXPECT_TRUE(seen);
    ASSERT_TRUE(chosen);
    // The filter is reported as its index in the list, so the second filter is 1.
    EXPECT_EQ(chosen->filter, 1);
    EXPECT_EQ(chosen->path, dir.File("sunday.puz"));
    EXPECT_EQ(chosen->title, "sunday.puz");
}

}  // namespace
}  // namespace tg
