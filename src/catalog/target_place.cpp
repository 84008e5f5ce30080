#include "catalog/target_place.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <string_view>

namespace astrivo {

namespace {

// Links followed at most before a path counts as a loop, as in the kernel.
constexpr int kMaxLinks = 40;

// The kernel's rule for links in shared folders: in a folder that is sticky
// and writable by others, only a link of the caller or of the folder's
// owner is followed, so that no one can send another user's writes through
// a link planted where everyone may make files.
bool mayFollow(const struct stat& folder, const struct stat& link) {
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & kShared) != kShared) return true;
    return link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The non-empty components of a path, in order, before those still to walk.
void prependComponents(std::string_view path, std::deque<std::string>& rest) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    rest.insert(rest.begin(), parts.begin(), parts.end());
}

// The folder the walk stands in: held open, and its name.
class Cursor {
  public:
    bool toRoot() {
        path_.assign(1, '/');
        return open(AT_FDCWD, "/");
    }
    bool toWorkingFolder() {
        char name[PATH_MAX];
        path_ = ::getcwd(name, sizeof name) != nullptr ? name : ".";
        return open(AT_FDCWD, ".");
    }
    bool enter(const std::string& name) {
        if (path_ != "/") path_ += '/';
        path_ += name;
        return open(fd_.get(), name.c_str());
    }
    bool up() {
        const std::size_t slash = path_.rfind('/');
        if (slash != std::string::npos) path_.erase(slash == 0 ? 1 : slash);
        return open(fd_.get(), "..");
    }
    int fd() const { return fd_.get(); }
    const std::string& path() const { return path_; }
    OwnedDescriptor take() { return std::move(fd_); }

  private:
    bool open(int at, const char* name) {
        fd_.reset(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        return fd_.valid();
    }

    OwnedDescriptor fd_;
    std::string path_;
};

TargetPlace refused(ReplaceFailure failure, std::string folderPath = {}) {
    TargetPlace place;
    place.failure = failure;
    place.folderPath = std::move(folderPath);
    return place;
}

}  // namespace

TargetPlace findTargetPlace(const std::string& path) {
    // A path ending in a slash names a folder, which is never replaced.
    if (path.empty() || path.back() == '/') {
        errno = path.empty() ? ENOENT : EISDIR;
        return refused(ReplaceFailure::NotReplaceable);
    }
    Cursor at;
    if (!(path.front() == '/' ? at.toRoot() : at.toWorkingFolder())) {
        return refused(ReplaceFailure::NotReplaceable);
    }
    std::deque<std::string> rest;
    prependComponents(path, rest);
    int links = 0;
    while (!rest.empty()) {
        const std::string name = std::move(rest.front());
        rest.pop_front();
        const bool last = rest.empty();
        if (name == "." || name == "..") {
            // The walk must end on a file's name, not on a folder.
            if (last) errno = EISDIR;
            if (last || (name == ".." && !at.up())) break;
            continue;
        }
        struct stat entry {};
        if (::fstatat(at.fd(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !last) break;
            entry.st_mode = 0;  // a name not yet taken
        }
        if (S_ISLNK(entry.st_mode)) {
            struct stat folder {};
            if (::fstat(at.fd(), &folder) != 0) break;
            if (!mayFollow(folder, entry)) return refused(ReplaceFailure::UntrustedLink, at.path());
            char text[PATH_MAX];
            const ssize_t length = ::readlinkat(at.fd(), name.c_str(), text, sizeof text);
            if (++links > kMaxLinks || length <= 0 || length == ssize_t{sizeof text}) {
                if (length > 0) errno = links > kMaxLinks ? ELOOP : ENAMETOOLONG;
                break;
            }
            const std::string_view target(text, static_cast<std::size_t>(length));
            // A link ending in a slash names a folder, as a path does.
            if (last && target.back() == '/') {
                errno = EISDIR;
                break;
            }
            if (target.front() == '/' && !at.toRoot()) break;
            prependComponents(target, rest);
            continue;
        }
        if (last) {
            TargetPlace place;
            place.folderPath = at.path();
            place.folder = at.take();
            place.name = name;
            return place;
        }
        if (!S_ISDIR(entry.st_mode)) {
            errno = ENOTDIR;
            break;
        }
        if (!at.enter(name)) break;
    }
    return refused(ReplaceFailure::NotReplaceable);
}

}  // namespace astrivo
