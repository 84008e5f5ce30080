#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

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

// A new folder that the user "nobody" can reach, for what runUnprivileged
// does there: below /tmp, which every user may enter, not below TMPDIR,
// which may lie in a folder closed to others. Removed with what it holds.
class FolderOpenToAll {
  public:
    explicit FolderOpenToAll(const std::string& name)
        : path_(std::filesystem::path("/tmp") / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        std::filesystem::permissions(path_, std::filesystem::perms(0755));
    }
    ~FolderOpenToAll() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    FolderOpenToAll(const FolderOpenToAll&) = delete;
    FolderOpenToAll& operator=(const FolderOpenToAll&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace astrivo::testing
