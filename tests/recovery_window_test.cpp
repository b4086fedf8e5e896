// The Qt side of the recovery copies: the lock files, the background thread, the timer, the
// files on the disk, the box of named buttons, and the main window that joins them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "commands/puzzle_commands.h"
#include "fakes.h"
#include "files/recovery_header.h"
#include "platform/qt/qt_background.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_file_lock.h"
#include "platform/qt/qt_timer.h"
#include "platform/state_files.h"
#include "temp_dir.h"
#include "ui/main_window.h"
#include "unprivileged.h"

namespace tg::test {
namespace {

namespace fs = std::filesystem;

// Long enough for a loaded machine; the waits end as soon as their condition holds.
constexpr int kPatienceMs = 30000;

unsigned Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(QtDialogs, ABoxOfNamedButtonsAnswersEachAndEscapeChoosesItsButton) {
    QtDialogs dialogs(nullptr);
    const std::vector<std::string> buttons = {"Restore", "Discard", "Later"};
    struct Case {
        int press;  // the button clicked, or -1 for the Escape key
        int answer;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(c.press);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            QStringList shown;
            for (QAbstractButton* b : box->buttons()) shown << b->text();
            EXPECT_EQ(shown, (QStringList{"Restore", "Discard", "Later"}));
            EXPECT_EQ(box->defaultButton()->text(), "Restore");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->windowTitle(), "TESSAGRAM");
            EXPECT_EQ(box->text(), "Restore it?");
            if (c.press < 0) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->buttons()[c.press]->click();
            }
        });
        EXPECT_EQ(dialogs.Choose("Restore it?", buttons, 0, 2, kIconQuestion, kAppTitle), c.answer);
        EXPECT_TRUE(seen);
    }
}

TEST(QtFileLocks, ALockHeldHereIsRefusedUntilLetGoHoweverOld) {
    TempDir dir;
    const std::string path = dir.File("copy.lock");
    QtFileLocks locks;
    const auto first = locks.Make(path);
    const auto second = locks.Make(path);
    ASSERT_TRUE(first->TryLock());
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(second->TryLock().number, kFileAlreadyOpen);
    // A lock an hour old is as good as new while its program runs.
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(path, hourAgo);
    EXPECT_EQ(second->TryLock().number, kFileAlreadyOpen);
    first->Unlock();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(second->TryLock());
}

TEST(QtFileLocks, TheLockOfAProgramThatEndedIsTakenOver) {
    TempDir dir;
    const std::string path = dir.File("copy.lock");
    // A process that takes the lock and ends without letting it go, as a crash ends.
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(QString::fromStdString(path));
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(path));
    QtFileLocks locks;
    EXPECT_TRUE(locks.Make(path)->TryLock());
}

TEST(QtBackground, RunsTheWorkInTurnOffThisThreadAndTheDonesOnIt) {
    QtBackground background;
    const auto main = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<bool> offThread{true};
    std::vector<int> dones;
    bool donesOnMain = true;
    for (int i = 0; i < 5; ++i) {
        background.Run(
            [&, i] {
                if (std::this_thread::get_id() == main) offThread = false;
                QThread::msleep(5);
                order.push_back(i);  // one piece at a time: no two pieces share the vector
            },
            [&, i] {
                donesOnMain = donesOnMain && std::this_thread::get_id() == main;
                dones.push_back(i);
            });
    }
    // The dones come from the event loop...
    EXPECT_TRUE(QTest::qWaitFor([&] { return dones.size() >= 2; }, kPatienceMs));
    // ...or from Wait, which returns once everything has run.
    background.Wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(dones, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(offThread);
    EXPECT_TRUE(donesOnMain);
}

TEST(QtTimer, FiresOnceAfterItsDelayAndAStartReplacesTheLast) {
    QtTimer timer;
    std::vector<int> fired;
    timer.Start(10, [&] { fired.push_back(1); });
    timer.Start(20, [&] { fired.push_back(2); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fired.empty(); }, kPatienceMs));
    QTest::qWait(50);
    EXPECT_EQ(fired, std::vector<int>{2});
    timer.Start(10, [&] { fired.push_back(3); });
    timer.Stop();
    QTest::qWait(50);
    EXPECT_EQ(fired, std::vector<int>{2});
}

TEST(DiskStateFiles, FoldersAndFilesAreTheUsersAlone) {
    TempDir dir;
    DiskStateFiles files;
    const std::string folder = dir.File("state/tessagram/recovery");
    ASSERT_TRUE(files.MakePrivateFolder(folder));
    EXPECT_EQ(Mode(dir.File("state")), 0700u);
    EXPECT_EQ(Mode(folder), 0700u);
    ASSERT_TRUE(files.Write(JoinPath(folder, "a.txt"), "abc"));
    EXPECT_EQ(Mode(JoinPath(folder, "a.txt")), 0600u);
    // A folder open to others is closed to them; the user's own access is left alone.
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(files.MakePrivateFolder(folder));
    EXPECT_EQ(Mode(folder), 0700u);
    ::chmod(folder.c_str(), 0550);
    ASSERT_TRUE(files.MakePrivateFolder(folder));
    EXPECT_EQ(Mode(folder), 0500u);
    ::chmod(folder.c_str(), 0700);
    // A file in the folder's place.
    WriteBytes(dir.File("plain"), "x");
    EXPECT_FALSE(files.MakePrivateFolder(dir.File("plain")));
    EXPECT_FALSE(files.MakePrivateFolder(dir.File("plain/below")));
}

TEST(DiskStateFiles, AFolderTheUserMayNotWriteRefusesTheWriteAndKeepsTheOldFile) {
    TempDir dir;
    const std::string folder = dir.File("recovery");
    DiskStateFiles files;
    ASSERT_TRUE(files.MakePrivateFolder(folder));
    ASSERT_TRUE(files.Write(JoinPath(folder, "a.txt"), "old"));
    ::chown(dir.path().c_str(), kNobody, kNobody);
    ::chown(folder.c_str(), kNobody, kNobody);
    ::chown(JoinPath(folder, "a.txt").c_str(), kNobody, kNobody);
    ::chmod(folder.c_str(), 0500);
    const int status = RunUnprivileged([&] {
        const FileResult written = files.Write(JoinPath(folder, "a.txt"), "new");
        return !written && !written.reason.empty() && ReadBytes(JoinPath(folder, "a.txt")) == "old";
    });
    ::chmod(folder.c_str(), 0700);
    ASSERT_NE(status, kCouldNotDropPrivileges);
    EXPECT_EQ(status, 0);
}

TEST(RecoveryFolder, IsInTheStateFolderThatTheEnvironmentNames) {
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const QByteArray home = qgetenv("HOME");
    struct Case {
        const char* state;  // nullptr: unset
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"/x/state", "/home/ann", "/x/state/tessagram/recovery"},
        {"/x/state/", "/home/ann", "/x/state/tessagram/recovery"},
        {nullptr, "/home/ann", "/home/ann/.local/state/tessagram/recovery"},
        {"", "/home/ann", "/home/ann/.local/state/tessagram/recovery"},
        // A relative path would depend on the folder current at start: it does not count.
        {"state", "/home/ann", "/home/ann/.local/state/tessagram/recovery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "unset");
        if (c.state) {
            qputenv("XDG_STATE_HOME", c.state);
        } else {
            qunsetenv("XDG_STATE_HOME");
        }
        qputenv("HOME", c.home);
        EXPECT_EQ(RecoveryFolder(), c.folder);
    }
    qputenv("XDG_STATE_HOME", state);
    qputenv("HOME", home);
}

// The main window with the real clock, timer, thread, files and locks, in a state folder of
// the test's own.
class RecoveryWindow : public ::testing::Test {
  protected:
    RecoveryWindow() {
        previous_ = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(dir.File("state")));
    }
    ~RecoveryWindow() override { qputenv("XDG_STATE_HOME", previous_); }
    std::string Root() const { return dir.File("state/tessagram/recovery"); }
    static std::string HeaderOf(MainWindow& window) {
        return ReadBytes(JoinPath(window.recovery().CopyFolder(), kRecoveryHeaderName));
    }

    TempDir dir;
    FakeDialogs dialogs;

  private:
    QByteArray previous_;
};

TEST_F(RecoveryWindow, AChangeIsCopiedSoonAfterAndExitingWithNoRemovesTheCopy) {
    MainWindow window(&dialogs);
    window.Startup(dir.path());
    window.form().puzzle.CurCell = 21;
    window.form().ClueText = "Hoots";
    window.form().PlaceWord("OWL");
    window.ShowState();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return HeaderOf(window).find("puzzle words: 1\n") != std::string::npos; },
        kPatienceMs));
    EXPECT_EQ(Mode(Root()), 0700u);
    // The name typed in its box reaches the copy too.
    auto* name = window.findChild<QLineEdit*>("txtpuzzlenum");
    QTest::keyClicks(name, "Owls");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return HeaderOf(window).find("puzzle name: Owls\n") != std::string::npos; },
        kPatienceMs));
    const std::string folder = window.recovery().CopyFolder();
    dialogs.answers = {kAnswerNo};
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(folder + ".lock"));
}

TEST_F(RecoveryWindow, ACopyLeftByAWindowThatNeverClosedIsOfferedAndRestored) {
    {
        auto lost = std::make_unique<MainWindow>(&dialogs);
        lost->Startup(dir.path());
        lost->form().PuzzleNameKeyPress();
        lost->form().PuzzleName = "Lost";
        lost->ShowState();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !HeaderOf(*lost).empty(); }, kPatienceMs));
        // Gone without its exit routine: its lock goes, its copy stays.
    }
    MainWindow window(&dialogs);
    window.Startup(dir.path());
    dialogs.answers = {0};  // Restore
    window.OfferRecoveryCopies();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].buttons, (std::vector<std::string>{"Restore", "Discard", "Later"}));
    EXPECT_EQ(window.findChild<QLineEdit*>("txtpuzzlenum")->text(), "Lost");
    EXPECT_TRUE(window.form().PuzzleChanged);
    // The restored copy goes once the window's own copy holds its work.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            int copies = 0;
            for (const auto& entry : fs::directory_iterator(Root())) copies += entry.is_directory();
            return copies == 1 && !HeaderOf(window).empty();
        },
        kPatienceMs));
    dialogs.answers = {kAnswerNo};
    window.close();
}

}  // namespace
}  // namespace tg::test
