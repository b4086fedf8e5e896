#pragma once

// Runs the built program as a script would, with no display.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "temp_dir.h"

extern char** environ;

namespace tg::test {

struct Outcome {
    int status = -1;
    std::string errors;
    std::string output;
};

// Runs the program with the arguments, without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM,
// its standard output and error going to files of the folder, its state folder (of recovery
// copies) the folder's "state"; in the folder current when it is given, else in this
// program's.
inline Outcome RunProgram(const std::vector<std::string>& args, const TempDir& dir,
                          const std::string& currentFolder = "") {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
            name != "XDG_STATE_HOME")
            env.push_back(entry);
    }
    env.push_back("XDG_STATE_HOME=" + dir.File("state"));
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings = {TESSAGRAM_PROGRAM};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : argStrings) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const std::string errorFile = dir.File("stderr.txt");
    const std::string outputFile = dir.File("stdout.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    if (!currentFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, currentFolder.c_str());
    pid_t pid = 0;
    Outcome outcome;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.errors = ReadBytes(errorFile);
    outcome.output = ReadBytes(outputFile);
    std::remove(errorFile.c_str());
    std::remove(outputFile.c_str());
    return outcome;
}

}  // namespace tg::test
