/*
 * Checks the dialog that picks the web page's options. Each of its three check boxes, found by
 * object name, sets one field of the WebPageOptions returned by Options(). Ask shows the dialog
 * modally and returns the options on Export and no value on Cancel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/web_page_options_window.h"

namespace tg::test {
namespace {

// The window opens with every option off: the page that Export Puzzle wrote before; each box
// gives its own option.
TEST(WebPageOptionsWindow, EachBoxGivesItsOption) {
    WebPageOptionsWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Web Page Options");
    EXPECT_EQ(window.Options(), WebPageOptions{});
    const std::pair<const char*, WebPageOptions> boxes[] = {
        {"chknoreveal", {.noReveal = true}},
        {"chkwordbank", {.wordBank = true}},
        {"chklengths", {.lengths = true}},
    };
    for (const auto& [name, options] : boxes) {
        SCOPED_TRACE(name);
        auto* box = window.findChild<QCheckBox*>(name);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        EXPECT_EQ(window.Options(), options);
        // Unticking brings back the defaults, so each box is compared on its own.
        box->setChecked(false);
    }
}

TEST(WebPageOptionsWindow, ExportReturnsTheChoiceAndCancelNothing) {
    // Ask blocks in the dialog's event loop, so a zero-delay timer acts on the modal window once
    // it is shown.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<WebPageOptionsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->findChild<QCheckBox*>("chknoreveal")->setChecked(true);
        window->findChild<QCheckBox*>("chklengths")->setChecked(true);
        QTest::mouseClick(window->findChild<QPushButton*>("btnexport"), Qt::LeftButton);
    });
    const auto chosen = WebPageOptionsWindow::Ask(nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (WebPageOptions{.noReveal = true, .lengths = true}));

    // The word bank box is ticked before Cancel to show that Cancel discards the choice.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<WebPageOptionsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->findChild<QCheckBox*>("chkwordbank")->setChecked(true);
        QTest::mouseClick(window->findChild<QPushButton*>("btncancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(WebPageOptionsWindow::Ask(nullptr));
}

}  // namespace
}  // namespace tg::test
