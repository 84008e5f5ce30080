#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace astrivo::testing {

// Runs `body` in a child process whose files may not grow past `bytes`: a
// write beyond fails for real (EFBIG), as on a full disk, whoever runs the
// tests. Returns 0 when body returned true, 1 when false, 2 when the child
// could not be set up.
inline int runWithFileSizeLimit(rlim_t bytes, const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
        // Without this the kernel stops the process instead of failing the
        // write.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 2;
    return WEXITSTATUS(status);
}

}  // namespace astrivo::testing
