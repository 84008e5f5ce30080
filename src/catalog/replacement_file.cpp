#include "catalog/replacement_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace astrivo {

namespace {

namespace fs = std::filesystem;

// Links followed at most before a path counts as a loop, as in the kernel.
constexpr int kMaxLinks = 40;
// Hidden names tried before giving up when each is taken.
constexpr int kNameAttempts = 100;

// The file a save replaces: the path with its links followed, also a last
// link whose target does not exist yet, and its folder made canonical.
std::string resolveTarget(const std::string& path) {
    fs::path p = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(p, error)) break;
        const fs::path next = fs::read_symlink(p, error);
        if (error) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(p, error);
    return error || resolved.empty() ? p.string() : resolved.string();
}

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A short hidden name in the folder, unlikely to be taken: its length does
// not depend on the target's, so a target of any legal length can be
// replaced.
std::string hiddenName(const std::string& folder) {
    static std::uint64_t serial = 0;
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        bits = (static_cast<std::uint64_t>(::getpid()) << 32) ^
               static_cast<std::uint64_t>(std::time(nullptr)) ^ ++serial;
    }
    char name[24];
    std::snprintf(name, sizeof name, "/.%012llx",
                  static_cast<unsigned long long>(bits & 0xffffffffffffULL));
    return folder + name;
}

// Mode for the new file: the old file's mode when one is replaced, otherwise
// what a plain fopen would give under the current umask.
mode_t modeFor(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Whether a new file may be put at the path: nothing stands there yet, or a
// regular file that could be opened for writing as it stands. The probe
// opens it without truncating, so a refusal leaves it intact; anything but a
// regular file (a folder, a device, a pipe) is never replaced.
bool mayReplace(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    const int probe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) return false;
    ::close(probe);
    return true;
}

ReplaceFailure creationFailure(int error) {
    if (error == EACCES || error == EPERM || error == EROFS) {
        return ReplaceFailure::FolderNotWritable;
    }
    return ReplaceFailure::NotReplaceable;
}

// Writes the folder's entries to disk, so that the rename survives a power
// cut. The file is in place already: a failure here changes nothing.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplacementFile::open(const std::string& target) {
    discard();
    failed_ = false;
    failure_ = ReplaceFailure::None;
    target_ = resolveTarget(target);
    folder_ = folderOf(target_);
    if (!mayReplace(target_)) {
        failure_ = ReplaceFailure::NotReplaceable;
        return false;
    }
    // A nameless file is named at commit through its /proc link.
    anonymous_ = false;
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        anonymous_ = fd_ >= 0;
    }
    // Without O_TMPFILE in this file system: a hidden name from the start.
    for (int attempt = 0; fd_ < 0 && attempt < kNameAttempts; ++attempt) {
        temporary_ = hiddenName(folder_);
        fd_ = ::open(temporary_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        failure_ = creationFailure(errno);
        temporary_.clear();
        return false;
    }
    ::fchmod(fd_, modeFor(target_));
    return true;
}

bool ReplacementFile::write(const char* data, std::size_t size) {
    if (fd_ < 0) return false;
    while (size > 0 && !failed_) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return !failed_;
}

bool ReplacementFile::nameAnonymousFile() {
    char link[40];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = hiddenName(folder_);
        if (::linkat(AT_FDCWD, link, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary_ = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool ReplacementFile::commit() {
    if (fd_ < 0) return false;
    bool ok = !failed_ && ::fsync(fd_) == 0;
    // A link cannot take the target's name while the target exists: the
    // file gets a hidden name first and is renamed over the target.
    ok = ok && (!anonymous_ || nameAnonymousFile());
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        failure_ = ReplaceFailure::WriteFailed;
        discard();
        return false;
    }
    temporary_.clear();
    syncFolder(folder_);
    return true;
}

void ReplacementFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) std::remove(temporary_.c_str());
    temporary_.clear();
}

}  // namespace astrivo
