// The program's window in a real process, killed with SIGKILL once its work is copied, or in
// the middle of writing a copy; the next start restores the work, and its saves write what a
// run that saved before the kill wrote. The window is worked by recovery_driver.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"

extern char** environ;

namespace tg::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Generous: a loaded machine with two cores may take long to start a window. Every wait ends
// as soon as what it waits for has happened.
constexpr auto kPatience = std::chrono::minutes(3);

// The initial word list, and a puzzle of no words named Sunday, designed by Ann.
constexpr const char* kAnimals =
    "\"ANT\"\r\n\"Small\"\r\n\"EMU\"\r\n\"Bird\"\r\n\"OWL\"\r\n\"Hoots\"\r\n\"YAK\"\r\n\"Ox\"\r\n";

std::string EmptyPuzzle() {
    std::string record(84, '\0');
    record[0] = static_cast<char>(0x98);  // 1944
    record[1] = 0x07;
    const std::string name = "Sunday";
    const std::string designer = "Ann";
    for (int i = 0; i < 20; ++i) record[12 + i] = i < 6 ? name[i] : ' ';
    for (int i = 0; i < 50; ++i) record[32 + i] = i < 3 ? designer[i] : ' ';
    record[82] = 0x68;  // -1944
    record[83] = static_cast<char>(0xF8);
    return record;
}

class Process {
  public:
    // Starts the driver in the folder, offscreen, with no standard input, its own state folder
    // and a home folder of its own beside it, so that nothing of the user's is read or written.
    Process(const std::string& mode, const std::string& folder, const std::string& state) {
        const std::string home = state + "-home";
        fs::create_directories(home);
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
                name != "HOME" && !name.starts_with("XDG_"))
                env.push_back(entry);
        }
        env.push_back("QT_QPA_PLATFORM=offscreen");
        env.push_back("XDG_STATE_HOME=" + state);
        env.push_back("HOME=" + home);
        std::vector<char*> envp;
        for (auto& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = RECOVERY_DRIVER;
        std::string modeArg = mode;
        char* argv[] = {program.data(), modeArg.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        errors_ = folder + "/stderr-" + mode + ".txt";
        posix_spawn_file_actions_addopen(&actions, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        if (pid_ > 0) Kill();
    }
    bool Started() const { return pid_ > 0; }
    bool Running() {
        int status = 0;
        if (pid_ <= 0) return false;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
        pid_ = -1;
        status_ = status;
        return false;
    }
    // SIGKILL, as a crash or the end of a session ends the program.
    void Kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
        pid_ = -1;
    }
    // The exit status once the process has ended by itself; -1 when it had to be killed.
    int Finish() {
        const auto end = Clock::now() + kPatience;
        while (Running() && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (pid_ > 0) {
            Kill();
            return -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    std::string Errors() const { return ReadBytes(errors_); }

  private:
    pid_t pid_ = -1;
    int status_ = 0;
    std::string errors_;
};

// Waits until the condition holds, or the process ends, or patience runs out.
template <typename F>
bool WaitFor(Process& process, F condition) {
    const auto end = Clock::now() + kPatience;
    while (Clock::now() < end) {
        if (condition()) return true;
        if (!process.Running()) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class KilledProgram : public ::testing::Test {
  protected:
    KilledProgram() {
        for (const std::string& folder : {run, saved}) {
            fs::create_directories(folder);
            WriteBytes(folder + "/animals.tgl", kAnimals);
            WriteBytes(folder + "/Sunday.tgp", EmptyPuzzle());
            WriteBytes(folder + "/tessagram.cfg", "350,0,\"" + folder +
                                                      "/animals.tgl\",\"animals.tgl\",\"" + folder +
                                                      "/Sunday.tgp\",\"Sunday\",2\r\n");
        }
    }
    std::string Recovery() const { return state + "/tessagram/recovery"; }
    // The header of a copy in the state folder that holds the work named, if any.
    bool CopyHolds(const std::vector<std::string>& lines) const {
        if (!fs::exists(Recovery())) return false;
        for (const auto& entry : fs::directory_iterator(Recovery())) {
            if (!entry.is_directory()) continue;
            const std::string header = ReadBytes(entry.path().string() + "/recovery.txt");
            bool all = !header.empty();
            for (const std::string& line : lines)
                all = all && header.find(line) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    // The entries of the state folder's copies: none once a restore has been saved.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        if (!fs::exists(Recovery())) return names;
        for (const auto& entry : fs::directory_iterator(Recovery()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // A run that does the same work and saves it, and the run that restores the killed one's
    // work and saves it: the same window state, the same files.
    void RestoreAndCompareWithASavedRun() {
        Process savedRun("saved", saved, state + "-saved");
        ASSERT_TRUE(savedRun.Started());
        ASSERT_EQ(savedRun.Finish(), 0) << savedRun.Errors();
        Process restoreRun("restore", run, state);
        ASSERT_TRUE(restoreRun.Started());
        ASSERT_EQ(restoreRun.Finish(), 0) << restoreRun.Errors();

        const std::string boxes = ReadBytes(run + "/boxes.txt");
        const std::regex question(
            "Tessagram ended without saving\\. Restore the puzzle Sunday best \\(4 words\\) and "
            "the word list animals\\.tgl \\(changed\\), last changed [1-9][0-9]? "
            "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) 20[0-9][0-9] [0-2][0-9]:[0-5][0-9]"
            "\\?\n"
            // Exit asks about the word list, whose changed mark stays after a save.
            "Save changes to Words list First \\?\n");
        EXPECT_TRUE(std::regex_match(boxes, question)) << boxes;
        EXPECT_EQ(ReadBytes(saved + "/boxes.txt"), "Save changes to Words list First ?\n");
        const std::string restored = ReadBytes(run + "/state.txt");
        EXPECT_NE(restored.find("word 1022 A ANT / A small insect\n"), std::string::npos)
            << restored;
        EXPECT_NE(restored.find("changed 1 1\n"), std::string::npos) << restored;
        EXPECT_EQ(restored, ReadBytes(saved + "/state.txt"));
        EXPECT_EQ(ReadBytes(run + "/Sunday.tgp"), ReadBytes(saved + "/Sunday.tgp"));
        EXPECT_EQ(ReadBytes(run + "/animals.tgl"), ReadBytes(saved + "/animals.tgl"));
        EXPECT_EQ(ReadBytes(run + "/Sunday.tgp").size(), 84u * 5);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }

    TempDir dir;
    const std::string run = dir.File("run");
    const std::string saved = dir.File("saved");
    const std::string state = dir.File("state");
};

TEST_F(KilledProgram, RestoresTheWorkOfItsCopy) {
    {
        Process work("work", run, state);
        ASSERT_TRUE(work.Started());
        ASSERT_TRUE(WaitFor(work, [&] {
            return CopyHolds(
                {"puzzle name: Sunday best\n", "puzzle words: 4\n", "list words: 6\n"});
        })) << work.Errors();
        work.Kill();
    }
    // Nothing of the killed run's work reached its own files.
    EXPECT_EQ(ReadBytes(run + "/Sunday.tgp"), EmptyPuzzle());
    EXPECT_EQ(ReadBytes(run + "/animals.tgl"), kAnimals);
    RestoreAndCompareWithASavedRun();
}

TEST_F(KilledProgram, KilledWhileWritingACopyRestoresThePreviousCopy) {
    {
        Process work("work-hang", run, state);
        ASSERT_TRUE(work.Started());
        ASSERT_TRUE(WaitFor(work, [&] { return fs::exists(run + "/hanging"); })) << work.Errors();
        work.Kill();
    }
    // The copy's folder holds the half-written file of the write that was cut short.
    ASSERT_TRUE(CopyHolds({"puzzle name: Sunday best\n", "puzzle words: 4\n", "list words: 6\n"}));
    bool partial = false;
    for (const auto& entry : fs::recursive_directory_iterator(Recovery()))
        partial = partial || entry.path().filename() == ".tessagram-partial";
    EXPECT_TRUE(partial);
    RestoreAndCompareWithASavedRun();
}

}  // namespace
}  // namespace tg::test
