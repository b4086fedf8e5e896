/*
 * Exercises the picture export options window: its starting options and the size label against the
 * chosen resolution. It also covers the preview callback on each change and the Transparent box
 * for each background style. Finally it checks the modal Ask, which returns the chosen options on
 * export and nothing on cancel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <vector>

#include "ui/picture_options_window.h"

namespace tg::test {
namespace {

// The options window of a 3 by 3 picture at 350 twips a square; its preview records the
// options it is drawn with.
class PictureOptionsWindowTest : public ::testing::Test {
  protected:
    // The size of 1050 by 1050 twips is three squares of 350. The preview lambda captures the
    // fixture, which outlives every window a test makes, records the options and returns an empty
    // string.
    PictureRequest Request(PictureFormat format) {
        return {.format = format, .size = {1050, 1050}, .preview = [this](const PictureOptions& o) {
                    previews.push_back(o);
                    return std::string();
                }};
    }
    // Every option set the preview was called with, in call order.
    std::vector<PictureOptions> previews;
};

TEST_F(PictureOptionsWindowTest, OpensWithBlankSquaresAt300DotsAndShowsThePictureSize) {
    PictureOptionsWindow window(Request(PictureFormat::kPng), nullptr);
    EXPECT_EQ(window.windowTitle(), "PNG Image");
    const PictureOptions options = window.Options();
    EXPECT_FALSE(options.answers);
    EXPECT_EQ(options.dotsPerInch, 300);
    EXPECT_FALSE(options.transparent);
    auto* size = window.findChild<QLabel*>("lblsize");
    ASSERT_NE(size, nullptr);
    // At 1440 twips an inch, 1050 twips are 0.729 inch, or 218.75 pixels at 300 dots, shown as
    // 219.
    EXPECT_TRUE(size->text().startsWith(QString::fromUtf8("219 \u00d7 219 pixels, ")))
        << size->text().toStdString();
    window.findChild<QSpinBox*>("spndpi")->setValue(150);
    // At 150 dots, 218.75 halves to 109.375, shown as 109.
    EXPECT_TRUE(size->text().startsWith(QString::fromUtf8("109 \u00d7 109 pixels, ")))
        << size->text().toStdString();
    // The preview follows each change, drawn to fit its box whatever resolution is chosen.
    ASSERT_GE(previews.size(), 2u);
    EXPECT_FALSE(previews.back().answers);
    // The preview is called with the same resolution before and after the change to 150 dots.
    EXPECT_EQ(previews.back().dotsPerInch, previews.front().dotsPerInch);
    window.findChild<QRadioButton*>("optanswers")->setChecked(true);
    EXPECT_TRUE(previews.back().answers);
    window.findChild<QCheckBox*>("chktransparent")->setChecked(true);
    EXPECT_TRUE(previews.back().transparent);
}

// On a Black background nothing is clear: Transparent is disabled and off. The other
// backgrounds offer it.
TEST_F(PictureOptionsWindowTest, TransparentIsDisabledOnABlackBackground) {
    // For each of the three styles the box must start unchecked; only kFillSolid also disables it.
    for (const int style : {kFillSolid, kFillTransparent, kFillHorizontalLines}) {
        SCOPED_TRACE(style);
        PictureRequest request = Request(PictureFormat::kPng);
        request.backgroundStyle = style;
        PictureOptionsWindow window(request, nullptr);
        auto* transparent = window.findChild<QCheckBox*>("chktransparent");
        ASSERT_NE(transparent, nullptr);
        EXPECT_EQ(transparent->isEnabled(), style != kFillSolid);
        EXPECT_FALSE(window.Options().transparent);
    }
}

// An SVG image states no pixels: only its size on paper.
TEST_F(PictureOptionsWindowTest, AnSvgImageShowsItsSizeOnPaper) {
    PictureOptionsWindow window(Request(PictureFormat::kSvg), nullptr);
    EXPECT_EQ(window.windowTitle(), "SVG Image");
    EXPECT_FALSE(window.findChild<QLabel*>("lblsize")->text().contains("pixels"));
}

TEST_F(PictureOptionsWindowTest, ExportReturnsTheChoiceAndCancelNothing) {
    // Ask runs a modal loop and returns only once the window closes, so the clicks are queued
    // first. The zero-delay timer fires inside that loop, while the window is the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<PictureOptionsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->findChild<QRadioButton*>("optanswers")->setChecked(true);
        window->findChild<QSpinBox*>("spndpi")->setValue(600);
        window->findChild<QCheckBox*>("chktransparent")->setChecked(true);
        QTest::mouseClick(window->findChild<QPushButton*>("btnexport"), Qt::LeftButton);
    });
    // Export returns the options as set in the window: answers, 600 dots and transparent.
    const auto chosen = PictureOptionsWindow::Ask(Request(PictureFormat::kPng), nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->answers);
    EXPECT_EQ(chosen->dotsPerInch, 600);
    EXPECT_TRUE(chosen->transparent);

    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<PictureOptionsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->findChild<QPushButton*>("btncancel"), Qt::LeftButton);
    });
    // Cancel gives an empty result.
    EXPECT_FALSE(PictureOptionsWindow::Ask(Request(PictureFormat::kSvg), nullptr));
}

}  // namespace
}  // namespace tg::test
