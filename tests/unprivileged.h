#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace tg::test {

inline constexpr int kNobody = 65534;
inline constexpr int kCouldNotDropPrivileges = 3;

// Runs body in a child process and returns its exit status: 0 when body returned true, 1 when
// false, -1 when the child did not exit. Root may write any file, so a child of root first
// drops to the unprivileged user and group 65534 (as setpriv does): file permissions then bind
// it as they bind every user. The child ends without the test's cleanup.
inline int RunUnprivileged(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
             ::setresuid(kNobody, kNobody, kNobody) != 0 || ::geteuid() == 0))
            ::_exit(kCouldNotDropPrivileges);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace tg::test
