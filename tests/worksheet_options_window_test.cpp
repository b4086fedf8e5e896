// The worksheet options window, the choices it keeps in the user's configuration, and the
// window's File menu command.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "fakes.h"
#include "temp_dir.h"
#include "ui/main_window.h"
#include "ui/worksheet_options_window.h"

namespace tg::test {
namespace {

// The file of the user's configuration: the test program's own folder (see qt_test_main).
std::string ConfigurationFile() {
    return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")).toStdString() +
           "/tessagram/tessagram.conf";
}

// Acts on the modal window of the worksheet options once it shows.
void WhenShown(const std::function<void(WorksheetOptionsWindow&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* window = qobject_cast<WorksheetOptionsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        act(*window);
    });
}

// Clicks a button, on its indicator where it has one (a box or a circle at its left).
void Click(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    const bool indicator = qobject_cast<QPushButton*>(button) == nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      indicator ? QPoint(6, button->height() / 2) : button->rect().center());
}

// Every choice shows as it is given; the clicks change what the window gives back.
TEST(WorksheetOptionsWindow, ShowsTheChoicesAndGivesBackTheEdits) {
    const WorksheetOptions given{.wordBank = true,
                                 .nameLine = false,
                                 .lengths = true,
                                 .largePrint = false,
                                 .pages = WorksheetPages::kAnswersOnly};
    WorksheetOptionsWindow window(given, nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Worksheet Options");
    EXPECT_EQ(window.Options(), given);
    EXPECT_TRUE(window.findChild<QRadioButton*>("optanswers")->isChecked());
    EXPECT_FALSE(window.findChild<QRadioButton*>("optboth")->isChecked());
    Click(window, "chkwordbank");
    Click(window, "chknameline");
    Click(window, "chklargeprint");
    Click(window, "optpuzzle");
    EXPECT_EQ(window.Options(), (WorksheetOptions{.wordBank = false,
                                                  .nameLine = true,
                                                  .lengths = true,
                                                  .largePrint = true,
                                                  .pages = WorksheetPages::kPuzzleOnly}));
    Click(window, "optboth");
    EXPECT_EQ(window.Options().pages, WorksheetPages::kBoth);
}

// OK gives the choices, Cancel gives nothing.
TEST(WorksheetOptionsWindow, OkGivesTheChoicesAndCancelNothing) {
    WhenShown([](WorksheetOptionsWindow& window) {
        Click(window, "chklengths");
        Click(window, "btnok");
    });
    EXPECT_EQ(WorksheetOptionsWindow::Ask({}, nullptr), WorksheetOptions{.lengths = true});
    WhenShown([](WorksheetOptionsWindow& window) {
        Click(window, "chklengths");
        Click(window, "btncancel");
    });
    EXPECT_EQ(WorksheetOptionsWindow::Ask({}, nullptr), std::nullopt);
}

// The choices are kept in tessagram/tessagram.conf of the configuration folder and read back;
// what is missing or unknown reads as off and both pages.
TEST(WorksheetOptionsWindow, TheChoicesAreKeptInTheUsersConfiguration) {
    std::remove(ConfigurationFile().c_str());
    EXPECT_EQ(ReadWorksheetOptions(), WorksheetOptions{});
    const WorksheetOptions kept[] = {
        {.wordBank = true, .pages = WorksheetPages::kPuzzleOnly},
        {.nameLine = true, .lengths = true, .pages = WorksheetPages::kAnswersOnly},
        {.largePrint = true},
        {},
    };
    for (const WorksheetOptions& options : kept) {
        WriteWorksheetOptions(options);
        EXPECT_EQ(ReadWorksheetOptions(), options);
    }
    WriteWorksheetOptions({.wordBank = true, .pages = WorksheetPages::kAnswersOnly});
    const std::string text = ReadBytes(ConfigurationFile());
    EXPECT_NE(text.find("[Worksheet]"), std::string::npos) << text;
    EXPECT_NE(text.find("WordBank=true"), std::string::npos) << text;
    EXPECT_NE(text.find("Pages=answers"), std::string::npos) << text;
    WriteBytes(ConfigurationFile(), "[Worksheet]\nLengths=true\nPages=teacher\n");
    EXPECT_EQ(ReadWorksheetOptions(), WorksheetOptions{.lengths = true});
    std::remove(ConfigurationFile().c_str());
}

// File, Worksheet Options...: the window over the main window; OK keeps the choices for this
// run and the next, Cancel keeps the old ones. The settings file keeps its one line of seven
// fields.
TEST(MainWindowWorksheet, TheMenuCommandKeepsTheChoices) {
    std::remove(ConfigurationFile().c_str());
    TempDir start;
    FakeDialogs dialogs;
    {
        MainWindow window(&dialogs);
        window.Startup(start.path());
        auto* command = window.findChild<QAction*>("menFworksheet");
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->isEnabled());
        WhenShown([](WorksheetOptionsWindow& shown) {
            Click(shown, "chkwordbank");
            Click(shown, "optanswers");
            Click(shown, "btncancel");
        });
        command->trigger();
        EXPECT_EQ(ReadWorksheetOptions(), WorksheetOptions{});
        WhenShown([](WorksheetOptionsWindow& shown) {
            EXPECT_FALSE(shown.Options().wordBank);
            Click(shown, "chkwordbank");
            Click(shown, "optanswers");
            Click(shown, "btnok");
        });
        command->trigger();
        EXPECT_EQ(ReadWorksheetOptions(),
                  (WorksheetOptions{.wordBank = true, .pages = WorksheetPages::kAnswersOnly}));
        EXPECT_TRUE(window.close());
    }
    EXPECT_EQ(ReadBytes(start.File("tessagram.cfg")), "350,0,\"\",\"\",\"\",\"\",2\r\n");
    // The next run opens the window with the choices kept.
    MainWindow again(&dialogs);
    again.Startup(start.path());
    WhenShown([](WorksheetOptionsWindow& shown) {
        EXPECT_EQ(shown.Options(),
                  (WorksheetOptions{.wordBank = true, .pages = WorksheetPages::kAnswersOnly}));
        Click(shown, "btncancel");
    });
    again.findChild<QAction*>("menFworksheet")->trigger();
    std::remove(ConfigurationFile().c_str());
}

}  // namespace
}  // namespace tg::test
