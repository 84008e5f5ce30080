#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace astrivo::testing {

// Runs `body` as the unprivileged user "nobody" in a child process when the
// tests run as root, for whom every file is readable and writable; otherwise
// runs it here. Returns 0 when body returned true, 1 when false, 2 when the
// child could not give up its privileges.
inline int runUnprivileged(const std::function<bool()>& body) {
    if (::geteuid() != 0) return body() ? 0 : 1;
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
        constexpr int kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 2;
    return WEXITSTATUS(status);
}

}  // namespace astrivo::testing
