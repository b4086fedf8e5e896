#include <gtest/gtest.h>

#include <QTest>

#include "fakes.h"
#include "ui/main_window.h"

// Runs with QT_SCALE_FACTOR=2: two device pixels to a logical pixel.
namespace tg::test {
namespace {

TEST(HighDpi, GridLinesAreOneDevicePixelWide) {
    FakeDialogs dialogs;
    MainWindow window(&dialogs);
    window.Startup("/nonexistent-start-dir");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatioF(), 2.0);
    auto* grid = window.findChild<QWidget*>("Pict1");
    ASSERT_NE(grid, nullptr);
    // The picture box keeps its place and size in logical pixels.
    EXPECT_EQ(grid->geometry(), QRect(6, 58, 338, 255));
    const QImage shot = grid->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(676, 510));
    // The edge between squares 1 and 2 lies at 250 twips, device pixel 33: black there, the
    // highlighted square 1 left of it and the grey square 2 right of it.
    const QColor black(0, 0, 0), cyan(0, 255, 255), grey(192, 192, 192);
    EXPECT_EQ(shot.pixelColor(32, 17), cyan);
    EXPECT_EQ(shot.pixelColor(33, 17), black);
    EXPECT_EQ(shot.pixelColor(34, 17), grey);
    // The edge between the first two rows, under square 2.
    EXPECT_EQ(shot.pixelColor(50, 32), grey);
    EXPECT_EQ(shot.pixelColor(50, 33), black);
    EXPECT_EQ(shot.pixelColor(50, 34), grey);
    // A click in logical pixels still finds its square.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(25, 8));  // square 2
    EXPECT_EQ(window.form().puzzle.CurCell, 2);
    EXPECT_EQ(grid->grab().toImage().pixelColor(50, 17), cyan);
}

}  // namespace
}  // namespace tg::test
